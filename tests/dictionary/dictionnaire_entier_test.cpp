// Every entry of the verb list in every tense, on the screen page and the printer:
// each one reaches its model, its usage note or the no-model path, and every row
// that its layout gives a form holds one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "conjugaison.h"
#include "liste_verbes.h"
#include "selection.h"
#include "surface_page.h"
#include "texte.h"

namespace tempora {
namespace {

// A text page that keeps what went where: each line is the list of pieces of
// text that start at a column (line start or a Tab target).
class SurfaceSegments : public SurfacePage {
 public:
  struct Segment {
    int colonne;
    std::string texte;
  };
  using Ligne = std::vector<Segment>;

  void Ecrit(std::string_view texte) override {
    if (m_courante.empty()) m_courante.push_back({m_position + 1, {}});
    m_courante.back().texte.append(texte);
    m_position += static_cast<int>(NombreCaracteres(texte));
  }
  void Tab(int colonne) override {
    if (m_position > colonne - 1) FinLigne();
    m_position = std::max(colonne - 1, 0);
    m_courante.push_back({colonne, {}});
  }
  void FinLigne() override {
    m_lignes.push_back(std::move(m_courante));
    m_courante.clear();
    m_position = 0;
  }
  void LigneVide() override { FinLigne(); }
  int PositionHorizontale() const override { return m_position; }
  int LargeurUtile() const override { return 1 << 20; }

  void Efface() {
    m_lignes.clear();
    m_courante.clear();
    m_position = 0;
  }
  // Ended lines, then the open one when anything stands on it.
  std::vector<Ligne> Lignes() const {
    std::vector<Ligne> lignes = m_lignes;
    if (!m_courante.empty()) lignes.push_back(m_courante);
    return lignes;
  }

 private:
  std::vector<Ligne> m_lignes;
  Ligne m_courante;
  int m_position = 0;
};

bool EstReciproque(std::string_view verbe) { return CommencePar(verbe, "s'entr"); }

// Pieces of text on a person row, by tense: pronoun and form (simple tenses),
// pronoun, auxiliary and participle (compound tenses), "que" in front in the
// subjunctive, the reflexive pronoun in front of the form of pronominal verbs,
// and the imperatives without a pronoun.
int PiecesAttendues(int temps, bool pronominal) {
  const int prefixe = pronominal ? 1 : 0;
  switch (temps) {
    case 8:
      return 1;
    case 9:
      return 2;  // pronominal verbs have no imperative past
    case 13:
    case 14:
      return 3 + prefixe;
    case 15:
    case 16:
      return 4 + prefixe;
    default:
      return (kTemps[static_cast<std::size_t>(temps)].numeroAuxiliaire != 0 ? 3 : 2) + prefixe;
  }
}

std::string Decrit(const std::vector<SurfaceSegments::Ligne>& lignes) {
  std::ostringstream texte;
  for (const auto& ligne : lignes) {
    texte << "\n    |";
    for (const auto& s : ligne) texte << " @" << s.colonne << " \"" << s.texte << "\"";
  }
  return texte.str();
}

// The "form does not exist" block, as the screen and the printer write it.
bool EstFormeInexistante(const std::vector<SurfaceSegments::Ligne>& lignes, bool imprimante) {
  const auto une = [](const SurfaceSegments::Ligne& l, int colonne, std::string_view texte) {
    return l.size() == 1 && l[0].colonne == colonne && l[0].texte == texte;
  };
  if (imprimante) {
    return lignes.size() == 4 && lignes[0].empty() &&
           une(lignes[1], 1, "cette forme n'existe pas") && lignes[2].empty() &&
           une(lignes[3], 6, "ou n'est plus employée !");
  }
  return lignes.size() == 5 && lignes[0].empty() && une(lignes[1], 1, "cette forme n'existe pas") &&
         lignes[2].empty() && lignes[3].empty() &&
         une(lignes[4], 1, "     ou n'est plus employée !");
}

// What is wrong with the lines of one tense, or "" when nothing is.
std::string DefautDesLignes(std::string_view verbe, int temps, bool imprimante,
                            const std::vector<SurfaceSegments::Ligne>& lignes) {
  const bool inexistante = std::any_of(lignes.begin(), lignes.end(), [](const auto& l) {
    return std::any_of(l.begin(), l.end(), [](const auto& s) {
      return s.texte.find("cette forme n'existe pas") != std::string::npos;
    });
  });
  if (inexistante) {
    return EstFormeInexistante(lignes, imprimante) ? "" : "damaged \"form does not exist\" block";
  }
  if (lignes.size() > 6) return "more than six rows";
  const int attendues = PiecesAttendues(temps, EstPronominal(verbe));
  int formes = 0;
  for (std::size_t rang = 0; rang < lignes.size(); ++rang) {
    const SurfaceSegments::Ligne& ligne = lignes[rang];
    if (ligne.empty()) continue;
    for (const auto& s : ligne) {
      if (s.texte.empty() || s.texte.front() == ' ' || s.texte.back() == ' ') {
        return "row " + std::to_string(rang + 1) + " holds a blank or empty piece";
      }
    }
    const bool barre = ligne.size() == 1 && ligne[0].texte == "/";
    if (barre) {
      if (!EstReciproque(verbe)) return "a \"/\" row for a verb that is not reciprocal";
      continue;
    }
    if (static_cast<int>(ligne.size()) != attendues) {
      return "row " + std::to_string(rang + 1) + " has " + std::to_string(ligne.size()) +
             " pieces instead of " + std::to_string(attendues);
    }
    ++formes;
  }
  if (formes == 0) return "no form at all";
  return "";
}

struct Bilan {
  std::map<std::string, int> parResultat;
  std::vector<std::string> defauts;
};

Bilan ConjugueTout(bool imprimante) {
  Conjugaison c;
  SurfaceSegments ecran;
  SurfaceSegments papier;
  Bilan bilan;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    const std::string verbe(EntreeListe(numero));
    const Modele modele = ModeleDuVerbe(verbe);
    for (int temps = 0; temps < kNombreTemps; ++temps) {
      ecran.Efface();
      papier.Efface();
      c.VerbeCourant = verbe;
      c.ChoisitTemps(temps);
      const ResultatConjugaison resultat = imprimante ? c.ConjugueSur(papier, Support::Imprimante)
                                                      : c.ConjugueSur(ecran, Support::Ecran);
      const auto lignes = (imprimante ? papier : ecran).Lignes();
      const std::string ou =
          std::to_string(numero) + " \"" + verbe + "\", tense " + std::to_string(temps) + ": ";
      std::string defaut;
      switch (resultat) {
        case ResultatConjugaison::Ecrite:
        case ResultatConjugaison::TropLarge:
          ++bilan.parResultat["model"];
          if (modele == Modele::Note || modele == Modele::Aucun)
            defaut = "conjugated, but the chain gives no model";
          else
            defaut = DefautDesLignes(verbe, temps, imprimante, lignes);
          break;
        case ResultatConjugaison::Note:
          ++bilan.parResultat["note"];
          if (modele != Modele::Note)
            defaut = "usage note for a verb of no note list";
          else if (c.DerniereNote() != TexteNote(verbe))
            defaut = "wrong note text";
          else if (!lignes.empty())
            defaut = "lines written besides the note";
          break;
        case ResultatConjugaison::SansModele:
          ++bilan.parResultat["no model"];
          if (modele != Modele::Aucun) {
            defaut = "refused although the chain gives a model";
          } else if (!lignes.empty()) {
            defaut = "lines written for a verb without model";
          }
          break;
      }
      if (!defaut.empty()) bilan.defauts.push_back(ou + defaut + Decrit(lignes));
    }
  }
  return bilan;
}

void Verifie(const Bilan& bilan) {
  std::ostringstream rapport;
  const std::size_t montres = std::min<std::size_t>(bilan.defauts.size(), 40);
  for (std::size_t i = 0; i < montres; ++i) rapport << "  " << bilan.defauts[i] << '\n';
  EXPECT_TRUE(bilan.defauts.empty())
      << bilan.defauts.size() << " faulty conjugations, the first " << montres << ":\n"
      << rapport.str();
  // Every tense of every entry went one of the three ways.
  int total = 0;
  for (const auto& [resultat, nombre] : bilan.parResultat) total += nombre;
  EXPECT_EQ(total, kNombreEntrees * kNombreTemps);
  // The note verbs and the verbs without a model are so in every tense.
  int notes = 0;
  int sansModele = 0;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    const Modele modele = ModeleDuVerbe(EntreeListe(numero));
    notes += modele == Modele::Note ? 1 : 0;
    sansModele += modele == Modele::Aucun ? 1 : 0;
  }
  const auto nombre = [&](const char* cle) {
    const auto it = bilan.parResultat.find(cle);
    return it == bilan.parResultat.end() ? 0 : it->second;
  };
  EXPECT_EQ(nombre("note"), notes * kNombreTemps);
  EXPECT_EQ(nombre("no model"), sansModele * kNombreTemps);
}

TEST(DictionnaireEntier, ChaqueEntreeAChaqueTempsSurLEcran) { Verifie(ConjugueTout(false)); }

TEST(DictionnaireEntier, ChaqueEntreeAChaqueTempsSurLImprimante) { Verifie(ConjugueTout(true)); }

}  // namespace
}  // namespace tempora

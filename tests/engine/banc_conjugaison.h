// Test bench of the engine: one state on text pages, its lines folded to one text, and the cases
// every model test checks (forms, header fields, written lines).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conjugaison.h"
#include "liste_verbes.h"
#include "selection.h"
#include "surface_texte.h"

namespace tempora {

using Lignes = std::vector<std::string>;
using Slots = std::array<Morceau, 7>;

struct BancConjugaison {
  Conjugaison c;
  SurfaceTexte ecran;
  SurfaceTexte imprimante;

  // Runs the engine for `verbe` in tense `temps` onto a cleared screen page; answers its lines.
  Lignes Conjugue(const std::string& verbe, int temps) {
    ecran.Efface();
    c.VerbeCourant = verbe;
    c.ChoisitTemps(temps);
    resultat = c.ConjugueSur(ecran, Support::Ecran);
    return ecran.Lignes();
  }

  // The same onto a cleared printer page.
  Lignes Imprime(const std::string& verbe, int temps) {
    imprimante.Efface();
    c.VerbeCourant = verbe;
    c.ChoisitTemps(temps);
    resultat = c.ConjugueSur(imprimante, Support::Imprimante);
    return imprimante.Lignes();
  }

  ResultatConjugaison resultat = ResultatConjugaison::SansModele;

  // Prepares the state as ConjugueVerbe would before a model runs, for tests
  // that fill the slots themselves and call one output step.
  void Prepare(const std::string& verbe, int temps) {
    ecran.Efface();
    imprimante.Efface();
    c.VerbeCourant = verbe;
    c.ChoisitTemps(temps);
    c.Pronoms = {"", "je", "tu", "il", "nous", "vous", "ils"};
    c.PronomsReflechis = {"", "me", "te", "se", "nous", "vous", "se"};
    c.PrendVerbe();
  }

  // Fills the state as a model would, runs one output step (SortieFormes,
  // FormesPronominales), lays its value out on the screen page and answers
  // the lines folded by Resume().
  std::string Sortie(void (EtatConjugaison::*etape)(), const std::string& verbe, int temps,
                     const std::string& radical, const Slots& slots, Auxiliaire auxiliaire,
                     const std::string& participe);
};

// Runs the engine on one verb and tense; the value is in c.Valeur.
inline ResultatModele Conjugue(Conjugaison& c, std::string_view verbe, int temps) {
  c.VerbeCourant = std::string(verbe);
  c.ChoisitTemps(temps);
  return c.ConjugueVerbe();
}

// The lines with the column padding folded to one blank, joined by "|":
// "j' aime|tu aimes|..."; an empty line shows as nothing between two bars.
inline std::string Resume(const Lignes& lignes) {
  std::string resume;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) resume += '|';
    std::string ligne;
    bool blanc = false;
    for (char c : lignes[i]) {
      if (c == ' ') {
        blanc = !ligne.empty();
        continue;
      }
      if (blanc) ligne += ' ';
      blanc = false;
      ligne += c;
    }
    resume += ligne;
  }
  return resume;
}

inline std::string BancConjugaison::Sortie(void (EtatConjugaison::*etape)(), const std::string& verbe,
                                           int temps, const std::string& radical,
                                           const Slots& slots, Auxiliaire auxiliaire,
                                           const std::string& participe) {
  Prepare(verbe, temps);
  c.Radical = radical;
  c.Terminaisons = slots;
  c.AuxiliaireDuVerbe = auxiliaire;
  c.Participe = participe;
  (c.*etape)();
  EcritTemps(c.Valeur, kColonnesEcran, Support::Ecran, ecran);
  return Resume(ecran.Lignes());
}

// What a tense that a verb lacks shows on the screen page, folded by Resume().
inline constexpr const char* kPageInexistante =
    "|cette forme n'existe pas|||ou n'est plus employée !";

inline constexpr std::array<std::string_view, kNombreTemps> kNomsCourts = {
    "present",      "imparfait",   "passe_simple", "futur",      "passe_compose",
    "pqp",          "passe_ant",   "futur_ant",    "imperatif",  "imperatif_passe",
    "conditionnel", "cond_passe1", "cond_passe2",  "subjonctif", "subj_imparfait",
    "subj_passe",   "subj_pqp"};

// A GoogleTest name for a verb and a tense (none when `temps` is -1): accents
// flattened, other signs as "_", "vide" for no verb at all.
inline std::string NomDeCas(std::string_view verbe, int temps) {
  static constexpr std::array<std::pair<std::string_view, char>, 12> kAccents = {{
      {"é", 'e'},
      {"è", 'e'},
      {"ê", 'e'},
      {"ë", 'e'},
      {"â", 'a'},
      {"à", 'a'},
      {"î", 'i'},
      {"ï", 'i'},
      {"ô", 'o'},
      {"û", 'u'},
      {"ù", 'u'},
      {"ç", 'c'},
  }};
  std::string nom = verbe.empty() ? "vide" : "";
  for (std::size_t i = 0; i < verbe.size();) {
    bool remplace = false;
    for (const auto& [accent, lettre] : kAccents) {
      if (verbe.substr(i, accent.size()) == accent) {
        nom += lettre;
        i += accent.size();
        remplace = true;
        break;
      }
    }
    if (remplace) continue;
    const unsigned char c = static_cast<unsigned char>(verbe[i++]);
    nom += (c < 0x80 && std::isalnum(c)) ? static_cast<char>(c) : '_';
  }
  if (temps >= 0) nom.append("_").append(kNomsCourts[static_cast<std::size_t>(temps)]);
  return nom;
}

// ---- Cases of the model tests ----------------------------------------------
// Each file instantiates the suites below with its own rows:
//   INSTANTIATE_TEST_SUITE_P(Ir, FormesDuModele, testing::Values(...), NomDuCas<CasFormes>);

// `formes`: stem + slot of each person the tense writes, blank-separated: six
// persons, or the three imperative persons; "-" skips a person. `radical`,
// when given, is what the model leaves in Radical.
struct CasFormes {
  const char* verbe;
  int temps;
  const char* formes;
  const char* radical = nullptr;
  std::string Nom() const { return NomDeCas(verbe, temps); }
};

// The header fields, after the present and after the passé composé.
struct CasEntete {
  const char* verbe;
  const char* participe;
  const char* auxiliaire;  // as the header writes it
  int groupe = 3;
  std::string Nom() const { return NomDeCas(verbe, -1); }
};

// The lines of one tense on the screen page, folded by Resume().
struct CasLignes {
  const char* verbe;
  int temps;
  const char* lignes;
  std::string Nom() const { return NomDeCas(verbe, temps); }
};

inline void PrintTo(const CasFormes& cas, std::ostream* os) { *os << cas.Nom(); }
inline void PrintTo(const CasEntete& cas, std::ostream* os) { *os << cas.Nom(); }
inline void PrintTo(const CasLignes& cas, std::ostream* os) { *os << cas.Nom(); }

template <typename Cas>
std::string NomDuCas(const testing::TestParamInfo<Cas>& info) {
  return info.param.Nom();
}

inline std::vector<std::string> Mots(const std::string& texte) {
  std::istringstream flux(texte);
  std::vector<std::string> mots;
  for (std::string mot; flux >> mot;) mots.push_back(mot);
  return mots;
}

class FormesDuModele : public testing::TestWithParam<CasFormes> {};
class EnteteDuModele : public testing::TestWithParam<CasEntete> {};
class LignesDuModele : public testing::TestWithParam<CasLignes> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FormesDuModele);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EnteteDuModele);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LignesDuModele);

TEST_P(FormesDuModele, RadicalSuiviDesTerminaisons) {
  const CasFormes& cas = GetParam();
  Conjugaison c;
  Conjugue(c, cas.verbe, cas.temps);
  if (cas.radical != nullptr) {
    EXPECT_EQ(c.Radical, cas.radical);
  }
  const std::vector<std::string> attendues = Mots(cas.formes);
  ASSERT_EQ(attendues.size(), cas.temps == 8 ? 3U : 6U);
  for (std::size_t k = 0; k < attendues.size(); ++k) {
    if (attendues[k] == "-") continue;
    EXPECT_EQ(c.Radical + c.Terminaisons[k + 1], attendues[k]) << "personne " << k + 1;
  }
}

// The model must set the auxiliary itself, so the state starts from another one.
TEST_P(EnteteDuModele, AuxiliaireParticipeEtGroupe) {
  const CasEntete& cas = GetParam();
  for (int temps : {0, 4}) {
    SCOPED_TRACE(temps);
    Conjugaison c;
    c.AuxiliaireDuVerbe = Auxiliaire::Aucun;
    ASSERT_EQ(Conjugue(c, cas.verbe, temps), ResultatModele::Conjugue);
    EXPECT_EQ(c.ParticipeEntete, cas.participe);
    // The compound tenses of être agree the participle in the state itself.
    if (temps == 0) {
      EXPECT_EQ(c.Participe, cas.participe);
    }
    EXPECT_EQ(c.Entete().texteAuxiliaire, cas.auxiliaire);
    EXPECT_EQ(c.Groupe, cas.groupe);
  }
}

TEST_P(LignesDuModele, SurLaPage) {
  BancConjugaison banc;
  EXPECT_EQ(Resume(banc.Conjugue(GetParam().verbe, GetParam().temps)), GetParam().lignes);
  EXPECT_EQ(banc.resultat, ResultatConjugaison::Ecrite);
}

// Every verb of the list that the chain sends to one of `modeles`, in all
// seventeen tenses: a conjugation is written (never refused), on lines of
// valid UTF-8, and the reflexive prefix never reaches a form.
inline void VerifieToutLeVocabulaire(std::initializer_list<Modele> modeles) {
  BancConjugaison banc;
  int verbes = 0;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    const std::string verbe(EntreeListe(numero));
    if (std::find(modeles.begin(), modeles.end(), ModeleDuVerbe(verbe)) == modeles.end()) continue;
    ++verbes;
    // "s'abst", "se souv": the prefix glued to the stem.
    const std::size_t prefixe = NombreCaracteres(verbe) - NombreCaracteres(PartieVerbe(verbe));
    const std::string colle(prefixe == 0 ? "" : Premiers(verbe, prefixe + 3));
    for (int temps = 0; temps < kNombreTemps; ++temps) {
      const Lignes lignes = banc.Conjugue(verbe, temps);
      EXPECT_NE(banc.resultat, ResultatConjugaison::Note) << verbe << " " << temps;
      EXPECT_NE(banc.resultat, ResultatConjugaison::SansModele) << verbe << " " << temps;
      ASSERT_FALSE(lignes.empty()) << verbe << " " << temps;
      for (const std::string& ligne : lignes) {
        EXPECT_TRUE(EstUtf8Valide(ligne)) << verbe << " " << temps;
        if (!colle.empty()) {
          EXPECT_EQ(ligne.find(colle), std::string::npos) << verbe << " " << temps << ": " << ligne;
        }
      }
    }
  }
  EXPECT_GT(verbes, 0);
}

}  // namespace tempora

// tempora-conjugue: prints the conjugation of French verbs as the book page lays it out.
#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conjugue.h"
#include "liste_verbes.h"
#include "mise_en_page.h"
#include "recherche.h"
#include "surface_texte.h"
#include "temps.h"
#include "texte.h"

namespace tempora {
namespace {

constexpr std::string_view kNomOutil = "tempora-conjugue";
// Far above the longest infinitive; anything longer cannot be a verb.
constexpr std::size_t kLongueurMax = 50;
// What is kept of one line of standard input while it is read.
constexpr std::size_t kOctetsMax = 4 * kLongueurMax + 4;

constexpr std::string_view kUsage =
    "Usage : tempora-conjugue [--temps N]... [VERBE]...\n"
    "        tempora-conjugue [--temps N]... --tous\n"
    "Conjugue chaque VERBE (un verbe par ligne de l'entrée standard quand aucun n'est donné),\n"
    "ou avec --tous chaque verbe du dictionnaire une fois, dans l'ordre du dictionnaire,\n"
    "aux dix-sept temps, ou aux temps donnés par --temps N (N de 0 à 16) :\n"
    "  0 à 7   indicatif : présent, imparfait, passé simple, futur simple, passé composé,\n"
    "          plus-que-parfait, passé antérieur, futur antérieur\n"
    "  8, 9    impératif : présent, passé\n"
    "  10 à 12 conditionnel : présent, passé 1ère forme, passé 2ème forme\n"
    "  13 à 16 subjonctif : présent, imparfait, passé, plus-que-parfait\n";

enum class Issue { Conjugue, Note, Refuse };

constexpr std::string_view kSansModele = "Aucun modèle de conjugaison ne s'applique à ce verbe.";

// Standard output, gathered in one text and written in large blocks: --tous
// writes some twenty megabytes, line by line.
class Sortie {
 public:
  static constexpr std::size_t kBloc = 64 * 1024;

  Sortie() { m_texte.reserve(2 * kBloc); }
  ~Sortie() { Vide(); }

  std::string& Texte() { return m_texte; }
  Sortie& operator<<(std::string_view texte) {
    m_texte.append(texte);
    return *this;
  }
  Sortie& operator<<(char c) {
    m_texte.push_back(c);
    return *this;
  }
  // Writes the gathered text once a block is full.
  void VideSiPlein() {
    if (m_texte.size() >= kBloc) Vide();
  }
  // Writes everything gathered and flushes it, so that standard error (tied
  // to standard output) and a reader waiting on a pipe see it in order.
  void Vide() {
    std::cout.write(m_texte.data(), static_cast<std::streamsize>(m_texte.size()));
    std::cout.flush();
    m_texte.clear();
  }

 private:
  std::string m_texte;
};

// Conjugates verbs one after the other with one engine and one text page.
class Pupitre {
 public:
  explicit Pupitre(std::vector<Temps> temps) : m_temps(std::move(temps)) {}

  // Writes the verb's header and its tenses to `sortie`, or nothing at all
  // when the engine has no model for it (Refuse). A verb that the engine
  // answers with a usage note gets its header line and the note.
  Issue Conjugue(const std::string& verbe, Sortie& sortie) {
    // The header is the one the present indicative leaves.
    const ResultatModele resultat = m_conjugueur.Conjugue(verbe, Temps::PresentIndicatif);
    if (resultat == ResultatModele::SansModele) return Issue::Refuse;
    sortie << "Verbe \"" << verbe << "\"\n";
    if (resultat == ResultatModele::Note) {
      sortie << m_conjugueur.Note() << "\n\n";
      return Issue::Note;
    }
    EcritEntete(m_conjugueur.Entete(), sortie);
    // The engine still holds the present conjugated for the header.
    bool presentConjugue = true;
    for (const Temps temps : m_temps) {
      if (temps != Temps::PresentIndicatif || !presentConjugue) m_conjugueur.Conjugue(verbe, temps);
      presentConjugue = false;
      sortie << '\n' << Titre(temps) << '\n';
      m_page.Efface();
      EcritTemps(m_conjugueur.Valeur(), kColonnesEcran, Support::Ecran, m_page);
      m_page.AjouteLignes(sortie.Texte());
    }
    sortie << '\n';
    return Issue::Conjugue;
  }

 private:
  static void EcritEntete(const EnteteVerbe& entete, Sortie& sortie) {
    sortie << TexteGroupe(entete.groupe) << '\n';
    if (!entete.participe.empty()) {
      sortie << "Participe passé : " << entete.participe;
      if (!entete.varianteParticipe.empty()) {
        sortie << " (ou \"" << entete.varianteParticipe << "\")";
      }
      sortie << '\n';
    }
    sortie << "Auxiliaire : " << entete.texteAuxiliaire << '\n';
  }

  // The seventeen titles, composed once.
  static std::string_view Titre(Temps temps) {
    static const std::array<std::string, kNombreTemps> kTitres = [] {
      std::array<std::string, kNombreTemps> titres;
      for (int i = 0; i < kNombreTemps; ++i) titres[static_cast<std::size_t>(i)] = TitreDuTemps(i);
      return titres;
    }();
    return kTitres[static_cast<std::size_t>(Indice(temps))];
  }

  Conjugueur m_conjugueur;
  SurfaceTexte m_page;
  std::vector<Temps> m_temps;
};

struct Options {
  std::vector<Temps> temps;
  std::vector<std::string> verbes;
  bool tous = false;
};

void Erreur(std::string_view message) { std::cerr << kNomOutil << " : " << message << '\n'; }

std::optional<int> LitNumeroTemps(std::string_view texte) {
  if (texte.empty() || texte.size() > 2) return std::nullopt;
  int numero = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
    numero = numero * 10 + (c - '0');
  }
  if (numero >= kNombreTemps) return std::nullopt;
  return numero;
}

// Reads the command line; nullopt after a usage error (already reported) or
// when the usage text was asked for.
std::optional<Options> LitOptions(int argc, char** argv, int& statut) {
  Options options;
  bool finDesOptions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!finDesOptions && CommencePar(argument, "-") && argument.size() > 1) {
      if (argument == "--") {
        finDesOptions = true;
        continue;
      }
      if (argument == "--aide" || argument == "--help" || argument == "-h") {
        std::cout << kUsage;
        statut = EXIT_SUCCESS;
        return std::nullopt;
      }
      if (argument == "--tous") {
        options.tous = true;
        continue;
      }
      std::optional<std::string_view> valeur;
      if (argument == "--temps") {
        if (i + 1 < argc) valeur = argv[++i];
      } else if (CommencePar(argument, "--temps=")) {
        valeur = argument.substr(8);
      } else {
        Erreur("option inconnue ; voir tempora-conjugue --aide.");
        statut = 2;
        return std::nullopt;
      }
      const std::optional<int> numero = valeur ? LitNumeroTemps(*valeur) : std::nullopt;
      if (!numero) {
        Erreur("--temps attend un numéro de temps de 0 à 16.");
        statut = 2;
        return std::nullopt;
      }
      options.temps.push_back(TempsDIndice(*numero));
      continue;
    }
    options.verbes.emplace_back(argument);
  }
  if (options.tous && !options.verbes.empty()) {
    Erreur("--tous conjugue tout le dictionnaire et ne prend pas de verbe.");
    statut = 2;
    return std::nullopt;
  }
  if (options.temps.empty()) {
    for (const DescriptionTemps& temps : kTemps) options.temps.push_back(temps.temps);
  }
  return options;
}

std::string_view SansBlancs(std::string_view texte) {
  constexpr std::string_view kBlancs = " \t\r";
  const std::size_t debut = texte.find_first_not_of(kBlancs);
  if (debut == std::string_view::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(kBlancs) - debut + 1);
}

bool ContientControle(std::string_view texte) {
  for (char c : texte) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet < 0x20 || octet == 0x7F) return true;
  }
  return false;
}

// Conjugates an entry of the dictionary. An entry that no model takes gets its
// line and the reason instead of the tenses; false then.
bool ConjugueEntree(const std::string& verbe, Pupitre& pupitre, Sortie& sortie) {
  if (pupitre.Conjugue(verbe, sortie) != Issue::Refuse) return true;
  sortie << "Verbe \"" << verbe << "\"\n" << kSansModele << "\n\n";
  return false;
}

// Checks one verb as typed and looks it up (blanks around it do not count);
// "départir" shows its note and becomes "se départir". `origine` names where
// the verb came from in messages ("argument 2", "ligne 5"). False when the
// verb is refused, unknown or without a model.
bool TraiteVerbe(std::string_view saisie, bool tropLongue, std::string_view origine,
                 Pupitre& pupitre, Sortie& sortie) {
  const std::string_view verbe = SansBlancsAutour(saisie);
  const auto refuse = [origine, &sortie](std::string_view raison) {
    sortie.Vide();
    Erreur(std::string(origine) + " : " + std::string(raison));
    return false;
  };
  const std::string tropLong =
      "verbe trop long (" + std::to_string(kLongueurMax) + " caractères au plus).";
  // A cut line may end inside a character: its length is what went wrong.
  if (tropLongue) return refuse(tropLong);
  if (!EstUtf8Valide(verbe)) return refuse("le texte n'est pas en UTF-8.");
  if (NombreCaracteres(verbe) > kLongueurMax) return refuse(tropLong);
  if (verbe.empty()) return refuse("verbe vide.");
  if (ContientControle(verbe)) return refuse("le verbe contient un caractère de contrôle.");

  const RechercheVerbe recherche = ChercheVerbe(verbe);
  if (!recherche.Trouve()) {
    sortie.Vide();
    std::cerr << "VERBE INCONNU ! \"" << verbe << "\"\n";
    return false;
  }
  if (recherche.renvoiDepartir) {
    sortie << "Verbe \"" << kVerbeDepartir << "\"\n" << kNoteDepartir << "\n\n";
  }
  return ConjugueEntree(recherche.verbe, pupitre, sortie);
}

// Every distinct entry once, in dictionary order. The entries that no model
// takes are listed with their reason and do not make the run fail.
void ConjugueTout(Pupitre& pupitre, Sortie& sortie) {
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    const std::string_view entree = EntreeListe(numero);
    if (EstDoublon(numero)) continue;
    ConjugueEntree(std::string(entree), pupitre, sortie);
    sortie.VideSiPlein();
  }
}

// Reads one line of at most kOctetsMax bytes; the rest of a longer line is
// skipped and reported through `tropLongue`. False at the end of the input.
bool LitLigne(std::istream& entree, std::string& ligne, bool& tropLongue) {
  ligne.clear();
  tropLongue = false;
  char c = 0;
  bool lu = false;
  while (entree.get(c)) {
    lu = true;
    if (c == '\n') return true;
    if (ligne.size() < kOctetsMax) {
      ligne.push_back(c);
    } else {
      tropLongue = true;
    }
  }
  return lu;
}

int Principal(int argc, char** argv) {
  int statut = EXIT_SUCCESS;
  const std::optional<Options> options = LitOptions(argc, argv, statut);
  if (!options) return statut;

  Pupitre pupitre(options->temps);
  Sortie sortie;
  bool toutVaBien = true;
  if (options->tous) {
    ConjugueTout(pupitre, sortie);
  } else if (!options->verbes.empty()) {
    for (std::size_t i = 0; i < options->verbes.size(); ++i) {
      const std::string& verbe = options->verbes[i];
      const std::string origine = "argument " + std::to_string(i + 1);
      toutVaBien &= TraiteVerbe(verbe, false, origine, pupitre, sortie);
      sortie.VideSiPlein();
    }
  } else {
    std::string ligne;
    bool tropLongue = false;
    int numero = 0;
    int lus = 0;
    while (LitLigne(std::cin, ligne, tropLongue)) {
      ++numero;
      // A line ending in CR LF ends before the CR.
      if (FinitPar(ligne, "\r")) ligne.pop_back();
      // Blank lines separate verbs in a list; they are not verbs.
      if (!tropLongue && SansBlancs(ligne).empty()) continue;
      ++lus;
      toutVaBien &=
          TraiteVerbe(ligne, tropLongue, "ligne " + std::to_string(numero), pupitre, sortie);
      // Whoever feeds the lines one by one reads each answer before the next.
      sortie.Vide();
    }
    if (lus == 0) {
      Erreur("aucun verbe à conjuguer sur l'entrée standard.");
      toutVaBien = false;
    }
  }
  sortie.Vide();
  return toutVaBien ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tempora

int main(int argc, char** argv) {
  // Standard output is written in blocks by Sortie; the C streams are not used.
  std::ios::sync_with_stdio(false);
  return tempora::Principal(argc, argv);
}

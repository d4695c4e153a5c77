// tempora-conjugue: prints the conjugation of French verbs as the book page lays it out.
#include "conjugue.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyse.h"
#include "conjugue.h"
#include "formes.h"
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
    "        tempora-conjugue [--temps N]... --corrige [VERBE]...\n"
    "        tempora-conjugue --analyse [FORME]...\n"
    "Conjugue chaque VERBE (un verbe par ligne de l'entrée standard quand aucun n'est donné),\n"
    "ou avec --tous chaque verbe du dictionnaire une fois, dans l'ordre du dictionnaire,\n"
    "aux dix-sept temps, ou aux temps donnés par --temps N (N de 0 à 16) :\n"
    "  0 à 7   indicatif : présent, imparfait, passé simple, futur simple, passé composé,\n"
    "          plus-que-parfait, passé antérieur, futur antérieur\n"
    "  8, 9    impératif : présent, passé\n"
    "  10 à 12 conditionnel : présent, passé 1ère forme, passé 2ème forme\n"
    "  13 à 16 subjonctif : présent, imparfait, passé, plus-que-parfait\n"
    "Un verbe inconnu est signalé avec les verbes proches (« Suggestions : ... ») ;\n"
    "avec --corrige, le premier d'entre eux est conjugué à sa place.\n"
    "--analyse dit pour chaque FORME conjuguée (une par ligne de l'entrée standard quand\n"
    "aucune n'est donnée) son infinitif, son numéro de temps (ou « participe ») et sa\n"
    "personne (0 pour un participe), une ligne par lecture, séparées par des tabulations.\n"
    "Options de forme, à combiner :\n"
    "  --negatif                forme négative\n"
    "  --interrogatif           forme interrogative (avec --negatif : interro-négative)\n"
    "  --feminin                au féminin\n"
    "  --passif                 à la voix passive\n"
    "  --auxiliaire avoir|être  l'auxiliaire d'un verbe qui en a deux\n"
    "  --rectifiee              orthographe rectifiée de 1990\n";

enum class Issue { Conjugue, Note, Refuse };

// Exit status when standard input cannot be read or standard output written.
constexpr int kStatutEntreeSortie = 3;

constexpr std::string_view kSansModele = "Aucun modèle de conjugaison ne s'applique à ce verbe.";

void Erreur(std::string_view message) { std::cerr << kNomOutil << " : " << message << '\n'; }

// errno of the first failed write on standard output; 0 while every write has gone through.
int& ErreurSortie() {
  static int erreur = 0;
  return erreur;
}

// Writes `texte` on standard output at once, so that standard error and a
// reader waiting on a pipe see it in order. After a failed write (full disk,
// closed output, a reader gone) nothing more is written: the failure is told
// on standard error, once, and false is returned from then on.
bool EcritSortieStandard(std::string_view texte) {
  if (ErreurSortie() != 0) return false;
  while (!texte.empty()) {
    const ssize_t ecrits = write(STDOUT_FILENO, texte.data(), texte.size());
    if (ecrits > 0) {
      texte.remove_prefix(static_cast<std::size_t>(ecrits));
      continue;
    }
    if (ecrits < 0 && errno == EINTR) continue;
    ErreurSortie() = ecrits < 0 ? errno : EIO;
    Erreur("écriture impossible sur la sortie standard (" +
           std::string(std::strerror(ErreurSortie())) + ").");
    return false;
  }
  return true;
}

// One line of output made of `morceaux`.
void EcritLigne(SurfaceTexte& page, std::initializer_list<std::string_view> morceaux) {
  for (std::string_view morceau : morceaux) page.Ecrit(morceau);
  page.FinLigne();
}

// A verb that is answered with one message instead of its conjugation.
void EcritVerbeEtMessage(SurfaceTexte& page, std::string_view verbe, std::string_view message) {
  EcritLigne(page, {"Verbe \"", verbe, "\""});
  EcritLigne(page, {message});
  page.FinLigne();
}

// Standard output: lines gathered on one text page and written in large
// blocks (--tous writes some twenty megabytes, line by line).
class Sortie {
 public:
  static constexpr std::size_t kBloc = 64 * 1024;

  SurfaceTexte& Page() { return m_page; }
  // Writes the gathered lines once a block is full. False once a write has failed.
  bool VideSiPlein() { return m_page.Texte().size() < kBloc ? ErreurSortie() == 0 : Vide(); }
  // Writes everything gathered. False once a write has failed.
  bool Vide() {
    const bool ecrit = EcritSortieStandard(m_page.Texte());
    m_page.Efface();
    return ecrit;
  }

 private:
  // A block and the longest verb's lines: the buffer never grows, and is touched once.
  SurfaceTexte m_page{SurfaceTexte::kLargeurIllimitee, kBloc + 16 * 1024};
};

// Standard input line by line, read in blocks. A line ends at LF, CR LF or CR
// alone; a UTF-8 byte order mark before the first line is dropped. Lines are
// counted on 64 bits: a pipe may bring more than 2^31 of them.
class EntreeStandard {
 public:
  // Reads the next line, without its end, into `ligne`, cut to `maximum`
  // bytes (`tropLongue` is then set). Empty lines are counted but not
  // returned. False at the end of the input or after a read error.
  bool LigneSuivante(std::string& ligne, std::size_t maximum, bool& tropLongue) {
    ligne.clear();
    tropLongue = false;
    bool commencee = false;
    bool auDebutDuFlux = false;
    for (;;) {
      if (m_debut == m_fin && !Remplit()) {
        if (!commencee) return false;
        break;  // a last line without its end
      }
      if (m_apresCR) {
        m_apresCR = false;
        if (m_tampon[m_debut] == '\n') {
          ++m_debut;
          continue;
        }
      }
      if (!commencee) {
        // Runs of empty lines are only counted.
        while (m_debut < m_fin && m_tampon[m_debut] == '\n') {
          ++m_debut;
          ++m_numero;
          m_auDebutDuFlux = false;
        }
        if (m_debut == m_fin) continue;
        commencee = true;
        auDebutDuFlux = m_auDebutDuFlux;
        m_auDebutDuFlux = false;
      }
      const char* debut = m_tampon.data() + m_debut;
      const char* fin = m_tampon.data() + m_fin;
      const char* finDeLigne = debut;
      while (finDeLigne != fin && *finDeLigne != '\n' && *finDeLigne != '\r') ++finDeLigne;
      const std::size_t longueur = static_cast<std::size_t>(finDeLigne - debut);
      const std::size_t place = maximum - std::min(maximum, ligne.size());
      ligne.append(debut, std::min(longueur, place));
      if (longueur > place) tropLongue = true;
      m_debut += longueur;
      if (finDeLigne != fin) {
        m_apresCR = *finDeLigne == '\r';
        ++m_debut;
        break;
      }
    }
    ++m_numero;
    if (auDebutDuFlux && CommencePar(ligne, kBom)) ligne.erase(0, kBom.size());
    return true;
  }

  // Number of the last line read, from 1.
  std::uint64_t Numero() const { return m_numero; }
  // errno of a failed read; 0 when the input was read to its end.
  int Erreur() const { return m_erreur; }

 private:
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";

  bool Remplit() {
    while (!m_finie) {
      const ssize_t lus = read(STDIN_FILENO, m_tampon.data(), m_tampon.size());
      if (lus > 0) {
        m_debut = 0;
        m_fin = static_cast<std::size_t>(lus);
        return true;
      }
      if (lus < 0 && errno == EINTR) continue;
      if (lus < 0) m_erreur = errno;
      m_finie = true;
    }
    return false;
  }

  std::string m_tampon = std::string(64 * 1024, '\0');
  std::size_t m_debut = 0;
  std::size_t m_fin = 0;
  bool m_apresCR = false;
  bool m_auDebutDuFlux = true;
  bool m_finie = false;
  std::uint64_t m_numero = 0;
  int m_erreur = 0;
};

// Conjugates verbs one after the other with one engine and one text page.
class Pupitre {
 public:
  Pupitre(std::vector<Temps> temps, const ChoixFormes& choix)
      : m_temps(std::move(temps)), m_choix(choix) {}

  // Writes the verb's header and its tenses on `page`, or nothing at all
  // when the engine has no model for it (Refuse). A verb that the engine
  // answers with a usage note gets its header line and the note.
  // `pronominalDe`: the plain entry whose pronominal form `verbe` is, or "".
  Issue Conjugue(const std::string& verbe, SurfaceTexte& page,
                 std::string_view pronominalDe = {}) {
    const auto conjugue = [&](Temps temps) {
      return pronominalDe.empty()
                 ? m_conjugueur.Conjugue(verbe, temps, m_choix)
                 : m_conjugueur.ConjuguePronominal(pronominalDe, temps, m_choix);
    };
    // The header is the one the present indicative leaves.
    const ResultatModele resultat = conjugue(Temps::PresentIndicatif);
    if (resultat == ResultatModele::SansModele) return Issue::Refuse;
    if (resultat == ResultatModele::Note) {
      EcritVerbeEtMessage(page, verbe, m_conjugueur.Note());
      return Issue::Note;
    }
    EcritLigne(page, {"Verbe \"", verbe, "\""});
    EcritEntete(m_conjugueur.Entete(), page);
    // The engine still holds the present conjugated for the header.
    bool presentConjugue = true;
    for (const Temps temps : m_temps) {
      if (temps != Temps::PresentIndicatif || !presentConjugue) conjugue(temps);
      presentConjugue = false;
      page.FinLigne();
      EcritLigne(page, {Titre(temps)});
      EcritTemps(m_conjugueur.Valeur(), kColonnesEcran, Support::Ecran, page);
      page.TermineLigne();
    }
    page.FinLigne();
    return Issue::Conjugue;
  }

 private:
  static void EcritEntete(const EnteteVerbe& entete, SurfaceTexte& page) {
    if (!entete.pronominalDe.empty()) {
      EcritLigne(page, {"Forme pronominale du verbe \"", entete.pronominalDe, "\""});
    }
    EcritLigne(page, {TexteGroupe(entete.groupe)});
    if (!entete.participe.empty()) EcritLigne(page, {LigneParticipe(entete)});
    EcritLigne(page, {LigneAuxiliaire(entete)});
  }

  // The seventeen titles, composed once.
  std::string_view Titre(Temps temps) {
    if (m_titres[0].empty()) {
      for (int i = 0; i < kNombreTemps; ++i) {
        m_titres[static_cast<std::size_t>(i)] = TitreDuTemps(TempsDIndice(i), m_choix);
      }
    }
    return m_titres[static_cast<std::size_t>(Indice(temps))];
  }

  ConjugueurFormes m_conjugueur;
  std::vector<Temps> m_temps;
  ChoixFormes m_choix;
  std::array<std::string, kNombreTemps> m_titres;
};

struct Options {
  std::vector<Temps> temps;
  std::vector<std::string> verbes;
  bool tous = false;
  bool analyse = false;
  bool corrige = false;
  ChoixFormes choix;
};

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
        EcritSortieStandard(kUsage);
        statut = EXIT_SUCCESS;
        return std::nullopt;
      }
      if (argument == "--version" || argument == "-v") {
        EcritSortieStandard("tempora-conjugue (Tempora) " TEMPORA_VERSION
                            "\nLe conjugueur en ligne de commande de Tempora.\n");
        statut = EXIT_SUCCESS;
        return std::nullopt;
      }
      if (argument == "--tous") {
        options.tous = true;
        continue;
      }
      if (argument == "--analyse") {
        options.analyse = true;
        continue;
      }
      if (argument == "--corrige") {
        options.corrige = true;
        continue;
      }
      ChoixFormes& choix = options.choix;
      if (argument == "--negatif") {
        choix.phrase = choix.Interrogative() ? TypePhrase::InterroNegative : TypePhrase::Negative;
        continue;
      }
      if (argument == "--interrogatif") {
        choix.phrase = choix.Negative() ? TypePhrase::InterroNegative : TypePhrase::Interrogative;
        continue;
      }
      if (argument == "--feminin" || argument == "--passif" || argument == "--rectifiee") {
        (argument == "--feminin" ? choix.feminin
         : argument == "--passif" ? choix.passif
                                  : choix.rectifiee) = true;
        continue;
      }
      if (argument == "--auxiliaire" || CommencePar(argument, "--auxiliaire=")) {
        std::string_view nom;
        if (argument != "--auxiliaire") {
          nom = argument.substr(13);
        } else if (i + 1 < argc) {
          nom = argv[++i];
        }
        if (nom == "avoir") {
          choix.auxiliaire = ChoixAuxiliaire::Avoir;
        } else if (nom == "être" || nom == "etre") {
          choix.auxiliaire = ChoixAuxiliaire::Etre;
        } else {
          Erreur("--auxiliaire attend « avoir » ou « être ».");
          statut = 2;
          return std::nullopt;
        }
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
  if (options.analyse && (options.tous || options.corrige)) {
    Erreur("--analyse ne se combine ni avec --tous ni avec --corrige.");
    statut = 2;
    return std::nullopt;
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

// Checks one verb as typed and looks it up (blanks around it do not count);
// "départir" shows its note and becomes "se départir". `origine` names where
// the verb came from in messages ("argument 2", "ligne 5"). False when the
// verb is refused, unknown or without a model: the reason goes to standard
// error, after what was gathered for standard output.
// The reason `saisie` (trimmed: `texte`) cannot even be looked up, or "".
std::string TexteRefuse(std::string_view texte, bool tropLongue, std::string_view quoi) {
  const std::string tropLong =
      std::string(quoi) + " trop long (" + std::to_string(kLongueurMax) + " caractères au plus).";
  // A cut line may end inside a character: its length is what went wrong.
  if (tropLongue) return tropLong;
  if (!EstUtf8Valide(texte)) return "le texte n'est pas en UTF-8.";
  if (NombreCaracteres(texte) > kLongueurMax) return tropLong;
  if (texte.empty()) return std::string(quoi) + " vide.";
  if (ContientControle(texte)) {
    return "le " + std::string(quoi) + " contient un caractère de contrôle.";
  }
  return {};
}

bool TraiteVerbe(std::string_view saisie, bool tropLongue, std::string_view origine, bool corrige,
                 Pupitre& pupitre, Sortie& sortie) {
  const std::string_view verbe = SansBlancsAutour(saisie);
  const auto refuse = [origine, &sortie](std::string_view raison) {
    if (sortie.Vide()) Erreur(std::string(origine) + " : " + std::string(raison));
    return false;
  };
  if (const std::string raison = TexteRefuse(verbe, tropLongue, "verbe"); !raison.empty()) {
    return refuse(raison);
  }

  const RechercheVerbe recherche = ChercheVerbe(verbe);
  if (recherche.Trouve()) {
    if (recherche.renvoiDepartir) {
      EcritVerbeEtMessage(sortie.Page(), kVerbeDepartir, kNoteDepartir);
    }
    if (pupitre.Conjugue(recherche.verbe, sortie.Page()) != Issue::Refuse) return true;
    return refuse("\"" + recherche.verbe + "\" : " + std::string(kSansModele));
  }
  if (const std::optional<VerbeConnu> connu = VerbeOuFormePronominale(verbe)) {
    if (pupitre.Conjugue(connu->verbe, sortie.Page(), connu->pronominalDe) != Issue::Refuse) {
      return true;
    }
    return refuse("\"" + connu->verbe + "\" : " + std::string(kSansModele));
  }

  const std::vector<Proposition> propositions = Analyseur::Commun().Propose(verbe);
  if (!sortie.Vide()) return false;
  std::cerr << "VERBE INCONNU ! \"" << verbe << "\"\n";
  if (propositions.empty()) return false;
  std::string noms;
  std::vector<std::string_view> vus;
  for (const Proposition& p : propositions) {
    if (std::find(vus.begin(), vus.end(), p.verbe) != vus.end()) continue;
    vus.push_back(p.verbe);
    noms.append(noms.empty() ? "" : ", ").append(p.verbe);
  }
  std::cerr << "Suggestions : " << noms << '\n';
  if (!corrige) return false;
  const Proposition& premiere = propositions.front();
  if (pupitre.Conjugue(premiere.verbe, sortie.Page(), premiere.pronominalDe) != Issue::Refuse) {
    return true;
  }
  return refuse("\"" + premiere.verbe + "\" : " + std::string(kSansModele));
}

// One line per reading of `saisie`; "VERBE INCONNU !" when it has none.
bool AnalyseForme(std::string_view saisie, bool tropLongue, std::string_view origine,
                  Sortie& sortie) {
  const std::string_view forme = SansBlancs(saisie);
  if (const std::string raison = TexteRefuse(forme, tropLongue, "texte"); !raison.empty()) {
    if (sortie.Vide()) Erreur(std::string(origine) + " : " + raison);
    return false;
  }
  const std::vector<Lecture> lectures = Analyseur::Commun().Analyse(forme);
  if (lectures.empty()) {
    if (sortie.Vide()) std::cerr << "VERBE INCONNU ! \"" << forme << "\"\n";
    return false;
  }
  for (const Lecture& lecture : lectures) {
    const char personne = static_cast<char>('0' + lecture.personne);
    EcritLigne(sortie.Page(),
               {forme, "\t", lecture.Verbe(), "\t",
                lecture.temps ? std::to_string(Indice(*lecture.temps)) : std::string("participe"),
                "\t", std::string_view(&personne, 1)});
  }
  return true;
}

// Every distinct entry once, in dictionary order. The entries that no model
// takes are listed with their reason and do not make the run fail. Stops at
// the first failed write.
void ConjugueTout(Pupitre& pupitre, Sortie& sortie) {
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    if (EstDoublon(numero)) continue;
    const std::string entree(EntreeListe(numero));
    if (pupitre.Conjugue(entree, sortie.Page()) == Issue::Refuse) {
      EcritVerbeEtMessage(sortie.Page(), entree, kSansModele);
    }
    if (!sortie.VideSiPlein()) return;
  }
}

int Principal(int argc, char** argv) {
  int statut = EXIT_SUCCESS;
  const std::optional<Options> options = LitOptions(argc, argv, statut);
  if (!options) return statut;

  Pupitre pupitre(options->temps, options->choix);
  Sortie sortie;
  bool toutVaBien = true;
  const auto traite = [&](std::string_view texte, bool tropLongue, std::string_view origine) {
    return options->analyse
               ? AnalyseForme(texte, tropLongue, origine, sortie)
               : TraiteVerbe(texte, tropLongue, origine, options->corrige, pupitre, sortie);
  };
  if (options->tous) {
    ConjugueTout(pupitre, sortie);
  } else if (!options->verbes.empty()) {
    for (std::size_t i = 0; i < options->verbes.size() && ErreurSortie() == 0; ++i) {
      const std::string& verbe = options->verbes[i];
      const std::string origine = "argument " + std::to_string(i + 1);
      toutVaBien &= traite(verbe, false, origine);
      sortie.VideSiPlein();
    }
  } else {
    EntreeStandard entree;
    std::string ligne;
    bool tropLongue = false;
    bool unVerbe = false;
    while (ErreurSortie() == 0 && entree.LigneSuivante(ligne, kOctetsMax, tropLongue)) {
      // Blank lines separate verbs in a list; they are not verbs.
      if (!tropLongue && SansBlancs(ligne).empty()) continue;
      unVerbe = true;
      toutVaBien &= traite(ligne, tropLongue, "ligne " + std::to_string(entree.Numero()));
      // Whoever feeds the lines one by one reads each answer before the next.
      sortie.Vide();
    }
    if (ErreurSortie() == 0 && sortie.Vide() && entree.Erreur() != 0) {
      Erreur("lecture impossible sur l'entrée standard (" +
             std::string(std::strerror(entree.Erreur())) + ").");
      return kStatutEntreeSortie;
    }
    if (!unVerbe && ErreurSortie() == 0) {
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
  // Standard output is written in blocks by Sortie, straight to its descriptor; the C streams
  // are not used.
  std::ios::sync_with_stdio(false);
  // The system's reasons for a failed read or write in the user's language.
  std::setlocale(LC_MESSAGES, "");
  const int statut = tempora::Principal(argc, argv);
  // A write that failed on the way fails the run.
  if (!tempora::EcritSortieStandard({})) return tempora::kStatutEntreeSortie;
  return statut;
}

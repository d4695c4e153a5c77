// The command-line conjugator run as a process: dictionary check, "départir", notes, --tous.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "liste_verbes.h"
#include "recherche.h"
#include "selection.h"

extern char** environ;

namespace tempora {
namespace {

struct Execution {
  int statut = -1;
  std::string sortie;
  std::string erreurs;
};

std::string LitFichier(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  std::ostringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

// Runs the conjugator with `arguments` (passed as they are, no shell) and
// `entree` on its standard input.
Execution Lance(const std::vector<std::string>& arguments, const std::string& entree = "") {
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() /
                                        ("conjugue_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string cheminEntree = (dossier / "entree").string();
  const std::string cheminSortie = (dossier / "sortie").string();
  const std::string cheminErreurs = (dossier / "erreurs").string();
  std::ofstream(cheminEntree, std::ios::binary) << entree;

  std::vector<char*> argv;
  std::string programme = TEMPORA_CONJUGUE;
  argv.push_back(programme.data());
  std::vector<std::string> copies = arguments;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, cheminEntree.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, cheminSortie.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, cheminErreurs.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Execution execution;
  pid_t pid = 0;
  if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    execution.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
  }
  posix_spawn_file_actions_destroy(&actions);
  execution.sortie = LitFichier(cheminSortie);
  execution.erreurs = LitFichier(cheminErreurs);
  std::filesystem::remove_all(dossier);
  return execution;
}

// The verbs named by the "Verbe" header lines of an output, in order.
std::vector<std::string> VerbesEntete(const std::string& sortie) {
  std::vector<std::string> verbes;
  std::istringstream lignes(sortie);
  const std::string debut = "Verbe \"";
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.rfind(debut, 0) == 0 && ligne.size() > debut.size() && ligne.back() == '"') {
      verbes.push_back(ligne.substr(debut.size(), ligne.size() - debut.size() - 1));
    }
  }
  return verbes;
}

struct CasInconnu {
  const char* nom;
  std::string texte;
  bool repete;  // the message quotes the text (trimmed)
};

class TexteInconnu : public testing::TestWithParam<CasInconnu> {};

// Nothing but "VERBE INCONNU !": no model runs, nothing is written on standard output.
TEST_P(TexteInconnu, EnArgumentEtSurLEntree) {
  const CasInconnu& c = GetParam();
  const std::string attendu =
      c.repete ? "VERBE INCONNU ! \"" + std::string(SansBlancsAutour(c.texte)) + "\"\n"
               : std::string("VERBE INCONNU !\n");
  const Execution argument = Lance({"--temps", "0", c.texte});
  EXPECT_EQ(argument.statut, 1);
  EXPECT_EQ(argument.sortie, "");
  EXPECT_EQ(argument.erreurs, attendu);

  const Execution entree = Lance({"--temps", "0"}, c.texte + "\n");
  EXPECT_EQ(entree.statut, 1);
  EXPECT_EQ(entree.sortie, "");
  EXPECT_EQ(entree.erreurs, attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Conjugue, TexteInconnu,
    testing::Values(CasInconnu{"majuscule", "Aimer", true},
                    CasInconnu{"majuscules", "AIMER", true},
                    CasInconnu{"sans_accent", "ceder", true},
                    CasInconnu{"sans_pronom", "écrier", true},
                    CasInconnu{"pronom_seul", "se ", true},
                    CasInconnu{"apostrophe_seule", "s'", true},
                    CasInconnu{"deux_blancs_apres_se", "se  blottir", true},
                    CasInconnu{"initiale_x", "xérographier", true},
                    CasInconnu{"initiale_a_grave", "àimer", true},
                    CasInconnu{"tabulation", "aimer\t", false},
                    CasInconnu{"binaire", std::string("\xff\xfe\x01\x1b[2J", 7), false},
                    CasInconnu{"utf8_coupe", "aim\xC3", false},
                    CasInconnu{"tres_long", std::string(20000, 'a'), false},
                    CasInconnu{"long_pronominal", "se " + std::string(60, 'z'), false}),
    [](const testing::TestParamInfo<CasInconnu>& info) { return std::string(info.param.nom); });

TEST(Conjugue, AccepteLesEntreesAvecDesBlancsAutour) {
  const Execution e = Lance({"--temps", "0", "  aimer ", "se blottir"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"aimer", "se blottir"}));
  EXPECT_NE(e.sortie.find("j'    aime\n"), std::string::npos) << e.sortie;
  EXPECT_EQ(e.erreurs, "");
}

TEST(Conjugue, LesLignesFinissantParCrLfSontLues) {
  const Execution e = Lance({"--temps", "0"}, "aimer\r\n\r\ns'écrier\r\n");
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"aimer", "s'écrier"}));
}

TEST(Conjugue, DepartirDonneSaNotePuisSeDepartir) {
  const Execution e = Lance({"--temps", "0", "départir"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"départir", "se départir"}));
  EXPECT_EQ(e.sortie.rfind("Verbe \"départir\"\n" + std::string(kNoteDepartir) + "\n\n", 0), 0u)
      << e.sortie;
  EXPECT_NE(e.sortie.find("je    me    dépars"), std::string::npos) << e.sortie;
}

TEST(Conjugue, UnVerbeANoteDonneSaNoteAuLieuDesTemps) {
  for (const char* verbe : {"avérer", "ouïr", "chaloir", "assavoir"}) {
    const Execution e = Lance({verbe});
    EXPECT_EQ(e.statut, 0) << verbe;
    EXPECT_EQ(e.sortie, "Verbe \"" + std::string(verbe) + "\"\n" + TexteNote(verbe) + "\n\n");
  }
}

TEST(Conjugue, UneEntreeSansModeleLeDit) {
  const Execution e = Lance({"embatre", "aimer"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"embatre", "aimer"}));
  EXPECT_EQ(e.sortie.rfind(
                "Verbe \"embatre\"\nAucun modèle de conjugaison ne s'applique à ce verbe.\n\n", 0),
            0u);
}

TEST(Conjugue, TousNePrendPasDeVerbe) {
  const Execution e = Lance({"--tous", "aimer"});
  EXPECT_EQ(e.statut, 2);
  EXPECT_EQ(e.sortie, "");
  EXPECT_NE(e.erreurs, "");
}

// Every distinct entry once, in number order, each in all seventeen tenses.
TEST(Conjugue, TousDonneChaqueEntreeUneFoisDansLOrdre) {
  std::vector<std::string> attendus;
  std::set<std::string_view> vus;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    if (vus.insert(EntreeListe(numero)).second) attendus.emplace_back(EntreeListe(numero));
  }
  ASSERT_EQ(attendus.size(), 6820u);

  const Execution e = Lance({"--tous"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreurs, "");
  EXPECT_EQ(VerbesEntete(e.sortie), attendus);
  // Each conjugated entry shows the seventeen tense titles.
  std::size_t titres = 0;
  for (std::size_t i = e.sortie.find("Présent du subjonctif\n"); i != std::string::npos;
       i = e.sortie.find("Présent du subjonctif\n", i + 1)) {
    ++titres;
  }
  std::size_t sansTemps = 0;
  for (const std::string& verbe : attendus) {
    const int etape = EtapeDuModele(verbe);
    sansTemps += ((etape >= 2 && etape <= 4) || etape == kNombreEtapes) ? 1 : 0;
  }
  EXPECT_EQ(titres, attendus.size() - sansTemps);
}

}  // namespace
}  // namespace tempora

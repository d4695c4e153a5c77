// The command-line conjugator run as a program: its output, its options, its error paths.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Execution {
  int statut = -1;
  std::string sortie;
  std::string erreurs;
};

std::string Lit(const std::string& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  std::ostringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

// Runs the tool with `arguments` (no shell in between) and `entree` on its standard input.
Execution Lance(const std::vector<std::string>& arguments, const std::string& entree = "") {
  static int compteur = 0;
  const std::string base = testing::TempDir() + "conjugue_" + std::to_string(getpid()) + "_" +
                           std::to_string(++compteur);
  const std::string cheminEntree = base + ".in";
  const std::string cheminSortie = base + ".out";
  const std::string cheminErreurs = base + ".err";
  std::ofstream(cheminEntree, std::ios::binary) << entree;

  std::vector<char*> argv;
  std::string programme = TEMPORA_CONJUGUE;
  argv.push_back(programme.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  Execution execution;
  const pid_t enfant = fork();
  if (enfant == 0) {
    const int in = open(cheminEntree.c_str(), O_RDONLY);
    const int out = open(cheminSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(cheminErreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int etat = 0;
  if (enfant > 0 && waitpid(enfant, &etat, 0) == enfant) {
    // A crash shows as a signal, never as an exit status.
    execution.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 1000 + WTERMSIG(etat);
  }
  execution.sortie = Lit(cheminSortie);
  execution.erreurs = Lit(cheminErreurs);
  std::remove(cheminEntree.c_str());
  std::remove(cheminSortie.c_str());
  std::remove(cheminErreurs.c_str());
  return execution;
}

TEST(Conjugue, AimerEnteteEtDixSeptTemps) {
  const Execution e = Lance({"aimer"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreurs, "");
  const std::string debut =
      "Verbe \"aimer\"\n"
      "1er groupe\n"
      "Participe passé : aimé\n"
      "Auxiliaire : avoir\n"
      "\n"
      "Présent de l'indicatif\n"
      "j'    aime\n"
      "tu    aimes\n"
      "il    aime\n"
      "nous  aimons\n"
      "vous  aimez\n"
      "ils   aiment\n"
      "\n"
      "Imparfait de l'indicatif\n";
  EXPECT_EQ(e.sortie.substr(0, debut.size()), debut);

  // Every title stands after an empty line, in index order; the verb ends with an empty line.
  const std::vector<std::string> titres = {
      "Présent de l'indicatif",           "Imparfait de l'indicatif",
      "Passé simple de l'indicatif",      "Futur simple de l'indicatif",
      "Passé composé de l'indicatif",     "Plus-que-parfait de l'indicatif",
      "Passé antérieur de l'indicatif",   "Futur antérieur de l'indicatif",
      "Présent de l'impératif",           "Passé de l'impératif",
      "Présent du conditionnel",          "Passé 1ère forme du conditionnel",
      "Passé 2ème forme du conditionnel", "Présent du subjonctif",
      "Imparfait du subjonctif",          "Passé du subjonctif",
      "Plus-que-parfait du subjonctif"};
  std::size_t position = 0;
  for (const std::string& titre : titres) {
    const std::size_t trouve = e.sortie.find("\n\n" + titre + "\n", position);
    ASSERT_NE(trouve, std::string::npos) << titre;
    position = trouve + titre.size();
  }
  const std::string fin = "\nqu'  ils   eussent   aimé\n\n";
  ASSERT_GT(e.sortie.size(), fin.size());
  EXPECT_EQ(e.sortie.substr(e.sortie.size() - fin.size()), fin);
}

TEST(Conjugue, TempsChoisisDansLOrdreDonne) {
  const Execution e = Lance({"--temps", "9", "--temps=0", "monter"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie,
            "Verbe \"monter\"\n"
            "1er groupe\n"
            "Participe passé : monté\n"
            "Auxiliaire : \"être\" (ou \"avoir\")\n"
            "\n"
            "Passé de l'impératif\n"
            "\n"
            "      sois      monté\n"
            "\n"
            "      soyons    montés\n"
            "      soyez     montés\n"
            "\n"
            "Présent de l'indicatif\n"
            "je    monte\n"
            "tu    montes\n"
            "il    monte\n"
            "nous  montons\n"
            "vous  montez\n"
            "ils   montent\n"
            "\n");
}

TEST(Conjugue, EnteteDesAuxiliaires) {
  const Execution e = Lance({"--temps", "0", "être", "avoir"});
  EXPECT_EQ(e.statut, 0);
  const std::string etre =
      "Verbe \"être\"\nAuxiliaire\nParticipe passé : été\nAuxiliaire :  avoir\n\n";
  EXPECT_EQ(e.sortie.substr(0, etre.size()), etre);
  EXPECT_NE(
      e.sortie.find("Verbe \"avoir\"\nAuxiliaire\nParticipe passé : eu\nAuxiliaire : avoir\n"),
      std::string::npos);
}

TEST(Conjugue, VerbeInconnuSignaleApresLesAutres) {
  const Execution e = Lance({"--temps", "0", "aimer", "xyz", "avoir"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "VERBE INCONNU ! \"xyz\"\n");
  const std::size_t aimer = e.sortie.find("Verbe \"aimer\"");
  const std::size_t avoir = e.sortie.find("Verbe \"avoir\"");
  EXPECT_EQ(aimer, 0u);
  EXPECT_NE(avoir, std::string::npos);
  EXPECT_EQ(e.sortie.find("xyz"), std::string::npos);
}

TEST(Conjugue, VerbeAvecNoteDUsage) {
  const Execution e = Lance({"assavoir"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "Verbe \"assavoir\"\nCe verbe est employé uniquement à l'infinitif, \n\n");
}

TEST(Conjugue, LitLesVerbesSurLEntreeStandard) {
  const Execution e = Lance({"--temps", "0"}, "aimer\n\n  se lamenter \r\ns'entraider");
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreurs, "");
  EXPECT_NE(e.sortie.find("Verbe \"aimer\""), std::string::npos);
  EXPECT_NE(e.sortie.find("Verbe \"se lamenter\"\n1er groupe\nParticipe passé : lamenté\n"
                          "Auxiliaire : être\n\nPrésent de l'indicatif\nje    me    lamente\n"),
            std::string::npos);
  EXPECT_NE(e.sortie.find("ils   s'    entraident\n\n"), std::string::npos);
}

struct CasErreur {
  const char* nom;
  std::vector<std::string> arguments;
  std::string entree;
  int statut;
  std::string message;
};

class ErreurTest : public testing::TestWithParam<CasErreur> {};

TEST_P(ErreurTest, MessageClairEtStatut) {
  const CasErreur& cas = GetParam();
  const Execution e = Lance(cas.arguments, cas.entree);
  EXPECT_EQ(e.statut, cas.statut);
  EXPECT_NE(e.erreurs.find(cas.message), std::string::npos) << e.erreurs;
  EXPECT_EQ(e.sortie.find("Verbe"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Saisies, ErreurTest,
    testing::Values(
        CasErreur{"argument_vide", {""}, "", 1, "argument 1 : verbe vide."},
        CasErreur{"argument_blanc", {"   "}, "", 1, "argument 1 : verbe vide."},
        CasErreur{"argument_trop_long",
                  {std::string(5000, 'a')},
                  "",
                  1,
                  "argument 1 : verbe trop long (50 caractères au plus)."},
        CasErreur{
            "argument_pas_utf8", {"aim\xe9r"}, "", 1, "argument 1 : le texte n'est pas en UTF-8."},
        CasErreur{"caractere_de_controle", {"ai\tmer"}, "", 1, "caractère de contrôle"},
        CasErreur{"entree_vide", {}, "", 1, "aucun verbe à conjuguer sur l'entrée standard."},
        CasErreur{"entree_blanche", {}, "  \n\n\t\n", 1, "aucun verbe à conjuguer"},
        CasErreur{"ligne_longue_accentuee",
                  {},
                  std::string(203, 'a') + "éééé",
                  1,
                  "ligne 1 : verbe trop long (50 caractères au plus)."},
        CasErreur{"ligne_pas_utf8", {}, "\nabc\xff\n", 1, "ligne 2 : le texte n'est pas en UTF-8."},
        CasErreur{"utf8_tronque", {}, "caf\xc3", 1, "ligne 1 : le texte n'est pas en UTF-8."},
        CasErreur{"temps_hors_bornes",
                  {"--temps", "17", "aimer"},
                  "",
                  2,
                  "--temps attend un numéro de temps de 0 à 16."},
        CasErreur{"temps_manquant", {"aimer", "--temps"}, "", 2, "--temps attend"},
        CasErreur{"temps_pas_un_nombre", {"--temps=-1", "aimer"}, "", 2, "--temps attend"},
        CasErreur{"option_inconnue", {"--bidule", "aimer"}, "", 2, "option inconnue"}),
    [](const testing::TestParamInfo<CasErreur>& info) { return std::string(info.param.nom); });

TEST(Conjugue, LigneDemesureeSignaleeEtLaSuiteConjuguee) {
  std::string entree(2'000'000, 'x');
  entree += "\naimer\n";
  const Execution e = Lance({"--temps", "0"}, entree);
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "tempora-conjugue : ligne 1 : verbe trop long (50 caractères au plus).\n");
  EXPECT_EQ(e.sortie.find("Verbe \"aimer\""), 0u);
}

TEST(Conjugue, Aide) {
  const Execution e = Lance({"--aide"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie.rfind("Usage : tempora-conjugue [--temps N]... [VERBE]...", 0), 0u);
}

}  // namespace

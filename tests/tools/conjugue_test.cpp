// The command-line conjugator run as a program: its output, its options, its error paths,
// the dictionary check and --tous.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "liste_verbes.h"
#include "recherche.h"
#include "selection.h"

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

// ---- The dictionary check ----------------------------------------------------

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
};

class TexteInconnu : public testing::TestWithParam<CasInconnu> {};

// Well-formed text that the dictionary does not hold reaches no model: only
// "VERBE INCONNU !" on the error output, nothing on standard output.
TEST_P(TexteInconnu, EnArgumentEtSurLEntree) {
  const CasInconnu& c = GetParam();
  const std::string attendu =
      "VERBE INCONNU ! \"" + std::string(tempora::SansBlancsAutour(c.texte)) + "\"\n";
  const Execution argument = Lance({"--temps", "0", "--", c.texte});
  EXPECT_EQ(argument.statut, 1);
  EXPECT_EQ(argument.sortie, "");
  EXPECT_EQ(argument.erreurs, attendu);

  const Execution entree = Lance({"--temps", "0"}, c.texte + "\n");
  EXPECT_EQ(entree.statut, 1);
  EXPECT_EQ(entree.sortie, "");
  EXPECT_EQ(entree.erreurs, attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Dictionnaire, TexteInconnu,
    testing::Values(CasInconnu{"majuscule", "Aimer"}, CasInconnu{"majuscules", "AIMER"},
                    CasInconnu{"sans_accent", "ceder"}, CasInconnu{"sans_pronom", "écrier"},
                    CasInconnu{"pronom_seul", "se "}, CasInconnu{"apostrophe_seule", "s'"},
                    CasInconnu{"deux_blancs_apres_se", "se  blottir"},
                    CasInconnu{"initiale_x", "xérographier"}, CasInconnu{"initiale_y", "yoyoter"},
                    CasInconnu{"initiale_a_grave", "àimer"}, CasInconnu{"trait_d_union", "-aimer"},
                    CasInconnu{"long_pronominal", "se " + std::string(47, 'z')},
                    CasInconnu{"signes", "s'\"'- ~#{[|`\\^@]}"}),
    [](const testing::TestParamInfo<CasInconnu>& info) { return std::string(info.param.nom); });

TEST(Conjugue, AccepteLesEntreesAvecDesBlancsAutour) {
  const Execution e = Lance({"--temps", "0", "  aimer ", "se blottir", "crapaüter"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"aimer", "se blottir", "crapaüter"}));
  EXPECT_EQ(e.erreurs, "");
}

TEST(Conjugue, DepartirDonneSaNotePuisSeDepartir) {
  const Execution e = Lance({"--temps", "0", " départir"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"départir", "se départir"}));
  EXPECT_EQ(
      e.sortie.rfind("Verbe \"départir\"\n" + std::string(tempora::kNoteDepartir) + "\n\n", 0), 0u)
      << e.sortie;
  EXPECT_NE(e.sortie.find("je    me    dépars\n"), std::string::npos) << e.sortie;
}

TEST(Conjugue, UnVerbeANoteDonneSaNoteAuLieuDesTemps) {
  for (const char* verbe : {"avérer", "ouïr", "chaloir", "gésir"}) {
    const Execution e = Lance({verbe});
    EXPECT_EQ(e.statut, 0) << verbe;
    EXPECT_EQ(e.sortie,
              "Verbe \"" + std::string(verbe) + "\"\n" + tempora::TexteNote(verbe) + "\n\n");
  }
}

TEST(Conjugue, UneEntreeSansModeleLeDit) {
  const Execution e = Lance({"embatre", "aimer"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "");
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"embatre", "aimer"}));
  EXPECT_EQ(e.sortie.rfind(
                "Verbe \"embatre\"\nAucun modèle de conjugaison ne s'applique à ce verbe.\n\n", 0),
            0u);
}

TEST(Conjugue, TousNePrendPasDeVerbe) {
  const Execution e = Lance({"--tous", "aimer"});
  EXPECT_EQ(e.statut, 2);
  EXPECT_EQ(e.sortie, "");
  EXPECT_NE(e.erreurs.find("--tous"), std::string::npos);
}

// Every distinct entry once, in number order, each in all seventeen tenses.
TEST(Conjugue, TousDonneChaqueEntreeUneFoisDansLOrdre) {
  std::vector<std::string> attendus;
  std::set<std::string_view> vus;
  for (int numero = 1; numero <= tempora::kNombreEntrees; ++numero) {
    const std::string_view entree = tempora::EntreeListe(numero);
    if (vus.insert(entree).second) attendus.emplace_back(entree);
  }
  ASSERT_EQ(attendus.size(), 6820u);

  const Execution e = Lance({"--tous"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreurs, "");
  EXPECT_EQ(VerbesEntete(e.sortie), attendus);
  // The entries that a model takes show the seventeen tenses; the others none.
  std::size_t sansTemps = 0;
  for (const std::string& verbe : attendus) {
    const tempora::Modele modele = tempora::ModeleDuVerbe(verbe);
    sansTemps += (modele == tempora::Modele::Note || modele == tempora::Modele::Aucun) ? 1 : 0;
  }
  for (const char* titre : {"\nPrésent de l'indicatif\n", "\nPlus-que-parfait du subjonctif\n"}) {
    std::size_t titres = 0;
    for (std::size_t i = e.sortie.find(titre); i != std::string::npos;
         i = e.sortie.find(titre, i + 1)) {
      ++titres;
    }
    EXPECT_EQ(titres, attendus.size() - sansTemps) << titre;
  }
}

}  // namespace

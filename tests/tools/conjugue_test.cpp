// The command-line conjugator run as a program: its output, its options, its error paths,
// the dictionary check and --tous.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "liste_verbes.h"
#include "recherche.h"
#include "selection.h"

namespace {

// Runs the command-line conjugator as a separate process and checks its exit status, its standard
// output and its standard error. Lance prepares the input, forks, plugs the three streams,
// executes the tool, waits for it and reads the results back into an Execution. The tests compare
// that text directly or cut it up first with VerbesEntete or MessagesParMot. The parameterised
// suites keep their cases in small structures whose name becomes the test's name, and two of them
// share a run among their cases. In the expectations, status 0 means success, 1 a refused text, 2
// bad options and 3 a failed stream.
struct Execution {
  // Stays at -1 when a pipe, the fork or the wait fails, a value that no test expects.
  int statut = -1;
  std::string sortie;
  std::string erreurs;
};

// Reads the bytes as they are, without converting line ends. A file that was never created gives
// an empty string, which is what Lance gets for the output when that stream was plugged elsewhere.
std::string Lit(const std::string& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  std::ostringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

// What the tool's standard streams are plugged into.
enum class Flux {
  Fichier,          // a file: the given input, or the output read back
  Tube,             // input: a pipe fed by another process
  DevFull,          // /dev/full: every write fails for want of space
  Ferme,            // no descriptor at all
  TubeSansLecteur,  // a pipe whose reader is gone, SIGPIPE ignored: writes fail with EPIPE
  Dossier,          // a folder: every read fails
};

// The order of the fields matters: the cases write {Flux::DevFull} to change the output alone and
// {Flux::Fichier, Flux::Dossier} to change the input.
struct Branchement {
  Flux sortie = Flux::Fichier;
  Flux entree = Flux::Fichier;
  // Flux::Tube: the empty lines the pipe brings before the given input.
  std::uint64_t lignesVidesDevant = 0;
};

// Writes `nombre` line feeds, then `texte`, on `fd`.
void EcritTube(int fd, std::uint64_t nombre, const std::string& texte) {
  // One block of 1 MiB serves all the writes: 2^31 line feeds take about 2048 calls instead of one
  // per line.
  const std::string bloc(1 << 20, '\n');
  while (nombre > 0) {
    const std::size_t taille =
        static_cast<std::size_t>(std::min<std::uint64_t>(nombre, bloc.size()));
    const ssize_t ecrits = write(fd, bloc.data(), taille);
    // A write that fails or moves nothing ends the feeding; otherwise the count would never go
    // down and the loop would not end.
    if (ecrits <= 0) return;
    // A write may take less than was offered, so only the bytes really written are deducted.
    nombre -= static_cast<std::uint64_t>(ecrits);
  }
  // GCC still warns about an unused write result behind a plain cast to void; the negation uses
  // the value and silences it.
  if (!texte.empty()) (void)!write(fd, texte.data(), texte.size());
}

// Runs the tool with `arguments` (no shell in between), `entree` on its standard input, and its
// standard streams plugged as `branchement` says. The tool runs in the C locale.
Execution Lance(const std::vector<std::string>& arguments, const std::string& entree = "",
                const Branchement& branchement = {}) {
  // The process number keeps test programs running side by side apart, and the counter keeps the
  // runs of one program apart, so no two runs share their files.
  static int compteur = 0;
  const std::string base = testing::TempDir() + "conjugue_" + std::to_string(getpid()) + "_" +
                           std::to_string(++compteur);
  const std::string cheminEntree = base + ".in";
  const std::string cheminSortie = base + ".out";
  const std::string cheminErreurs = base + ".err";
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before the tool opens it.
  if (branchement.entree == Flux::Fichier) std::ofstream(cheminEntree, std::ios::binary) << entree;

  std::vector<char*> argv;
  std::string programme = TEMPORA_CONJUGUE;
  argv.push_back(programme.data());
  // execv wants pointers to writable characters, hence these copies. The pointers in argv aim into
  // them, so neither the vector nor its strings may change before the call.
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);

  // Every descriptor opened here closes at exec; their copies on 0, 1 and 2 stay.
  int tubeEntree[2] = {-1, -1};
  // A value of -1 marks an end that was not opened; the closing loop below skips it.
  int tubeSortie[2] = {-1, -1};
  if (branchement.entree == Flux::Tube && pipe2(tubeEntree, O_CLOEXEC) != 0) return {};
  if (branchement.sortie == Flux::TubeSansLecteur) {
    if (pipe2(tubeSortie, O_CLOEXEC) != 0) return {};
    close(tubeSortie[0]);  // the reader leaves before the tool starts
  }
  pid_t producteur = -1;
  if (branchement.entree == Flux::Tube) {
    // The writer has to be a process of its own. A pipe holds little, so writing gigabytes from
    // here would block before the tool had been started to read them.
    producteur = fork();
    if (producteur == 0) {
      close(tubeEntree[0]);  // the tool's end: a tool that stops early stops this writer too
      EcritTube(tubeEntree[1], branchement.lignesVidesDevant, entree);
      // _exit leaves at once, without running the exit handlers inherited from the test program or
      // flushing its copied output buffers a second time.
      _exit(0);
    }
  }
  // The descriptor of one standard stream, -1 to leave it closed.
  const auto ouvre = [&](Flux flux, const std::string& fichier, int mode) {
    // Called in the child only, so the descriptors it opens do not pile up in the test program.
    switch (flux) {
      case Flux::Fichier:
        // An input file must already exist, so reading adds no creation flags; an output file is
        // created or emptied.
        return open(fichier.c_str(), mode | O_CLOEXEC | (mode == O_RDONLY ? 0 : O_CREAT | O_TRUNC),
                    0600);
      case Flux::Tube:
        return tubeEntree[0];
      case Flux::DevFull:
        return open("/dev/full", mode | O_CLOEXEC);
      case Flux::TubeSansLecteur:
        return tubeSortie[1];
      case Flux::Dossier:
        // A folder can be opened for reading, but read() on it then fails with EISDIR. The failure
        // thus comes at the tool's first read, not here.
        return open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      case Flux::Ferme:
        break;
    }
    return -1;
  };

  Execution execution;
  const pid_t enfant = fork();
  if (enfant == 0) {
    const int in = ouvre(branchement.entree, cheminEntree, O_RDONLY);
    const int out = ouvre(branchement.sortie, cheminSortie, O_WRONLY);
    // Standard error goes to a file whatever the plugging, so that the message about a broken
    // stream can still be read back.
    const int err = open(cheminErreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A descriptor of -1 is normal for a stream that is meant to be closed and a failed
    // preparation for the others. Status 126 keeps that failure apart from the tool's own
    // statuses.
    if ((in < 0 && branchement.entree != Flux::Ferme) ||
        (out < 0 && branchement.sortie != Flux::Ferme) || err < 0) {
      _exit(126);
    }
    for (const auto& [source, cible] : {std::pair{in, 0}, std::pair{out, 1}, std::pair{err, 2}}) {
      if (source < 0) {
        // With the number itself closed, the tool's first read or write on it fails with EBADF.
        close(cible);
      } else {
        dup2(source, cible);
      }
    }
    // An ignored signal stays ignored across execv. Without this line, writing to the pipe would
    // kill the tool before it could report EPIPE.
    if (branchement.sortie == Flux::TubeSansLecteur) signal(SIGPIPE, SIG_IGN);
    // LC_ALL wins over LANG and the other locale variables, so the system's error texts do not
    // change with the machine's language.
    setenv("LC_ALL", "C", 1);
    execv(argv[0], argv.data());
    // Reached only when execv fails, since a successful call does not return.
    _exit(127);
  }
  // The test program has to drop its own copies of the pipe ends. While it held the writing end,
  // the tool would never see the end of its input; while it held the reading end, a writer left
  // without the tool would block on a full pipe and the wait for it below would hang. The reading
  // end of the output pipe is already closed.
  for (int fd : {tubeEntree[0], tubeEntree[1], tubeSortie[1]}) {
    if (fd >= 0) close(fd);
  }
  int etat = 0;
  if (enfant > 0 && waitpid(enfant, &etat, 0) == enfant) {
    // A crash shows as a signal, never as an exit status.
    execution.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 1000 + WTERMSIG(etat);
  }
  // The writer is waited for after the tool, because it may not finish until the tool has read
  // everything or gone away. The wait also keeps it from staying behind as a zombie.
  if (producteur > 0) waitpid(producteur, nullptr, 0);
  // The files are read once the tool has ended, when all its output is in them.
  execution.sortie = Lit(cheminSortie);
  execution.erreurs = Lit(cheminErreurs);
  // A plugging that made no such file just makes the removal fail, and that result is ignored.
  std::remove(cheminEntree.c_str());
  std::remove(cheminSortie.c_str());
  std::remove(cheminErreurs.c_str());
  return execution;
}

// The verbs named by the "Verbe" header lines of an output, in order.
std::vector<std::string> VerbesEntete(const std::string& sortie) {
  std::vector<std::string> verbes;
  std::istringstream lignes(sortie);
  const std::string debut = "Verbe \"";
  for (std::string ligne; std::getline(lignes, ligne);) {
    // rfind from position 0 can match only at the start of the line. The size condition rejects a
    // line that holds the prefix alone, whose final quote is the opening one.
    if (ligne.rfind(debut, 0) == 0 && ligne.size() > debut.size() && ligne.back() == '"') {
      // For Verbe "aimer", 13 bytes long, the prefix takes 7 and the closing quote 1, which leaves
      // the 5 bytes of aimer.
      verbes.push_back(ligne.substr(debut.size(), ligne.size() - debut.size() - 1));
    }
  }
  return verbes;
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
  // Compares the beginning only; the other tenses are checked by their titles and the end of the
  // output by its last row.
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
  // Each search starts where the previous title was found, so a title out of order is not found
  // even if it stands elsewhere in the output.
  std::size_t position = 0;
  for (const std::string& titre : titres) {
    // The two line feeds in front require the empty line, and the one behind requires the title to
    // be the whole line.
    const std::size_t trouve = e.sortie.find("\n\n" + titre + "\n", position);
    ASSERT_NE(trouve, std::string::npos) << titre;
    position = trouve + titre.size();
  }
  const std::string fin = "\nqu'  ils   eussent   aimé\n\n";
  // Stops the test on an output that is too short; the subtraction below is unsigned and would
  // wrap to a huge position.
  ASSERT_GT(e.sortie.size(), fin.size());
  EXPECT_EQ(e.sortie.substr(e.sortie.size() - fin.size()), fin);
}

// Tense 9 comes out before tense 0 because it was asked for first. Both spellings of the option,
// with a blank and with an equals sign, are used in one run.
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

// The form options combine, in any order, in the usual layout; the titles say which form, the
// header which auxiliary.
TEST(Conjugue, FormesCombinees) {
  // Options stand on both sides of the verb, and --negatif with --interrogatif gives the single
  // interro-negative form. The choice of avoir also turns the header round: the chosen auxiliary
  // comes first, the other in brackets.
  const Execution e = Lance({"--feminin", "--temps", "4", "--negatif", "--auxiliaire=avoir",
                             "--passif", "monter", "--temps", "8", "--interrogatif"});
  // The imperative has no interrogative form, yet the status stays 0: the explaining sentence
  // takes the place of the rows and is not an error.
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie,
            "Verbe \"monter\"\n"
            "1er groupe\n"
            "Participe passé : monté\n"
            "Auxiliaire : \"avoir\" (ou \"être\")\n"
            "\n"
            "Passé composé de l'indicatif – forme interro-négative, féminin, voix passive\n"
            "n'ai-je pas été montée ?\n"
            "n'as-tu pas été montée ?\n"
            "n'a-t-elle pas été montée ?\n"
            "n'avons-nous pas été montées ?\n"
            "n'avez-vous pas été montées ?\n"
            "n'ont-elles pas été montées ?\n"
            "\n"
            "Présent de l'impératif – forme interro-négative, féminin, voix passive\n"
            "\n"
            "L'impératif n'a pas de\n"
            "forme interrogative.\n"
            "\n");
  // Here the auxiliary is given as a separate argument, where the run above used an equals sign.
  const Execution f = Lance({"--temps", "3", "--rectifiee", "--auxiliaire", "être", "épousseter"});
  EXPECT_EQ(f.statut, 0);
  EXPECT_NE(f.sortie.find("Futur simple de l'indicatif – orthographe rectifiée\n"
                          "j'    époussèterai\n"),
            std::string::npos)
      << f.sortie;
}

TEST(Conjugue, EnteteDesAuxiliaires) {
  const Execution e = Lance({"--temps", "0", "être", "avoir"});
  EXPECT_EQ(e.statut, 0);
  // The header of être has two blanks before avoir, that of avoir has one. The comparison is
  // exact, so both spacings are fixed here.
  const std::string etre =
      "Verbe \"être\"\nAuxiliaire\nParticipe passé : été\nAuxiliaire :  avoir\n\n";
  EXPECT_EQ(e.sortie.substr(0, etre.size()), etre);
  EXPECT_NE(
      e.sortie.find("Verbe \"avoir\"\nAuxiliaire\nParticipe passé : eu\nAuxiliaire : avoir\n"),
      std::string::npos);
}

TEST(Conjugue, VerbeInconnuSignaleApresLesAutres) {
  const Execution e = Lance({"--temps", "0", "aimer", "xyz", "avoir"});
  // One unknown verb is enough for status 1, although the verbs before and after it are
  // conjugated.
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "VERBE INCONNU ! \"xyz\"\n");
  const std::size_t aimer = e.sortie.find("Verbe \"aimer\"");
  const std::size_t avoir = e.sortie.find("Verbe \"avoir\"");
  EXPECT_EQ(aimer, 0u);
  EXPECT_NE(avoir, std::string::npos);
  // The refused word appears on standard error only, so standard output can be used without
  // filtering.
  EXPECT_EQ(e.sortie.find("xyz"), std::string::npos);
}

TEST(Conjugue, VerbeAvecNoteDUsage) {
  const Execution e = Lance({"assavoir"});
  EXPECT_EQ(e.statut, 0);
  // The blank after the comma belongs to the note and has to stay in the expected text.
  EXPECT_EQ(e.sortie, "Verbe \"assavoir\"\nCe verbe est employé uniquement à l'infinitif, \n\n");
}

TEST(Conjugue, LitLesVerbesSurLEntreeStandard) {
  // One input covers an empty line, blanks around a verb, a carriage return before the line feed,
  // and a last line with no end.
  const Execution e = Lance({"--temps", "0"}, "aimer\n\n  se lamenter \r\ns'entraider");
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreurs, "");
  EXPECT_NE(e.sortie.find("Verbe \"aimer\""), std::string::npos);
  EXPECT_NE(e.sortie.find("Verbe \"se lamenter\"\n1er groupe\nParticipe passé : lamenté\n"
                          "Auxiliaire : être\n\nPrésent de l'indicatif\nje    me    lamente\n"),
            std::string::npos);
  EXPECT_NE(e.sortie.find("ils   s'    entraident\n\n"), std::string::npos);
}

// A case for input that must be refused. The status tells a bad verb (1) from a bad option (2),
// and the message is looked for anywhere in standard error, so a case may give only its telling
// part.
struct CasErreur {
  // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores.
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
  // No header may appear, even when a valid verb stands next to the bad option, as in "--temps 17
  // aimer": options are checked before anything is conjugated.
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
        CasErreur{"option_inconnue", {"--bidule", "aimer"}, "", 2, "option inconnue"},
        CasErreur{"auxiliaire_inconnu", {"--auxiliaire", "aller", "monter"}, "", 2,
                  "--auxiliaire attend « avoir » ou « être »."},
        CasErreur{"auxiliaire_manquant", {"monter", "--auxiliaire"}, "", 2, "--auxiliaire attend"}),
    [](const testing::TestParamInfo<CasErreur>& info) { return std::string(info.param.nom); });

TEST(Conjugue, LigneDemesureeSignaleeEtLaSuiteConjuguee) {
  // Two million characters without a line end, far over the limit of 50. The tool has to skip to
  // the end of that line, report it once, and take the next line as a verb of its own.
  std::string entree(2'000'000, 'x');
  entree += "\naimer\n";
  const Execution e = Lance({"--temps", "0"}, entree);
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "tempora-conjugue : ligne 1 : verbe trop long (50 caractères au plus).\n");
  EXPECT_EQ(e.sortie.find("Verbe \"aimer\""), 0u);
}

// How standard input is cut into lines.
struct CasLignes {
  const char* nom;
  std::string entree;
  std::vector<std::string> verbes;  // the verbs conjugated, in order
  // The whole of standard error, compared exactly; empty also means that status 0 is expected.
  std::string erreurs;
};

class LignesTest : public testing::TestWithParam<CasLignes> {};

TEST_P(LignesTest, VerbesEtMessages) {
  const CasLignes& cas = GetParam();
  const Execution e = Lance({"--temps", "0"}, cas.entree);
  // The expected status follows from the messages, so a case cannot contradict itself.
  EXPECT_EQ(e.statut, cas.erreurs.empty() ? 0 : 1);
  EXPECT_EQ(VerbesEntete(e.sortie), cas.verbes);
  EXPECT_EQ(e.erreurs, cas.erreurs);
}

INSTANTIATE_TEST_SUITE_P(
    EntreeStandard, LignesTest,
    testing::Values(
        CasLignes{"fins_lf", "aimer\nfinir\n", {"aimer", "finir"}, ""},
        CasLignes{"fins_cr_lf", "aimer\r\nfinir\r\n", {"aimer", "finir"}, ""},
        CasLignes{"fins_cr_seules", "aimer\rfinir\r", {"aimer", "finir"}, ""},
        CasLignes{"fins_melangees", "aimer\r\nfinir\rsortir\n", {"aimer", "finir", "sortir"}, ""},
        CasLignes{"derniere_sans_fin", "aimer\nfinir", {"aimer", "finir"}, ""},
        CasLignes{"numeros_apres_cr",
                  "aimer\r\r\n\xff\n",
                  {"aimer"},
                  "tempora-conjugue : ligne 3 : le texte n'est pas en UTF-8.\n"},
        CasLignes{"bom_utf8",
                  "\xEF\xBB\xBF"
                  "aimer\nfinir\n",
                  {"aimer", "finir"},
                  ""},
        CasLignes{"bom_puis_ligne_vide", "\xEF\xBB\xBF\naimer\n", {"aimer"}, ""},
        CasLignes{"bom_ailleurs_garde",
                  "aimer\n\xEF\xBB\xBF"
                  "finir\n",
                  {"aimer"},
                  "VERBE INCONNU ! \"\xEF\xBB\xBF"
                  "finir\"\n"}),
    [](const testing::TestParamInfo<CasLignes>& info) { return std::string(info.param.nom); });

// The line numbers in messages go past 2^31 lines.
TEST(Conjugue, NumerosDeLigneSur64Bits) {
  Branchement tube;
  tube.entree = Flux::Tube;
  tube.lignesVidesDevant = std::uint64_t{1} << 31;
  const Execution e = Lance({"--temps", "0"}, "\xff\naimer\n", tube);
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "tempora-conjugue : ligne 2147483649 : le texte n'est pas en UTF-8.\n");
  // The verb after the refused line is still conjugated, so reading goes on past that line number.
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"aimer"}));
}

// A standard stream that fails: one clear message on standard error, status 3, and nothing more
// is done after the first failed write.
struct CasFlux {
  // A case for a broken stream: what the tool is given, how its streams are plugged, and the whole
  // of standard error.
  const char* nom;
  std::vector<std::string> arguments;
  std::string entree;
  Branchement branchement;
  std::string erreurs;
};

class FluxTest : public testing::TestWithParam<CasFlux> {};

TEST_P(FluxTest, MessageEtStatut3) {
  const CasFlux& cas = GetParam();
  const Execution e = Lance(cas.arguments, cas.entree, cas.branchement);
  EXPECT_EQ(e.statut, 3);
  // An exact comparison, so a second message after the first failure would fail the test.
  EXPECT_EQ(e.erreurs, cas.erreurs);
}

// Builds the expected message with the system's own text for the error number. It matches as long
// as this program and the tool use the same locale, which is why Lance sets LC_ALL.
std::string EcritureImpossible(int erreur) {
  return "tempora-conjugue : écriture impossible sur la sortie standard (" +
         std::string(std::strerror(erreur)) + ").\n";
}

std::string LectureImpossible(int erreur) {
  return "tempora-conjugue : lecture impossible sur l'entrée standard (" +
         std::string(std::strerror(erreur)) + ").\n";
}

// The failures come from the system itself: /dev/full opens normally and refuses the data with
// ENOSPC, a closed descriptor gives EBADF, a pipe without a reader EPIPE, and a folder read as a
// file EISDIR. The output cases cover a single verb, the whole list, the help text and verbs read
// from standard input.
INSTANTIATE_TEST_SUITE_P(
    Pannes, FluxTest,
    testing::Values(
        CasFlux{"verbe_disque_plein", {"aimer"}, "", {Flux::DevFull}, EcritureImpossible(ENOSPC)},
        CasFlux{"tous_disque_plein", {"--tous"}, "", {Flux::DevFull}, EcritureImpossible(ENOSPC)},
        CasFlux{"aide_disque_plein", {"--aide"}, "", {Flux::DevFull}, EcritureImpossible(ENOSPC)},
        // The unknown verb after the failed write is not looked at.
        CasFlux{"entree_disque_plein",
                {"--temps", "0"},
                "aimer\nxyz\n",
                {Flux::DevFull},
                EcritureImpossible(ENOSPC)},
        CasFlux{"sortie_fermee", {"aimer"}, "", {Flux::Ferme}, EcritureImpossible(EBADF)},
        CasFlux{
            "lecteur_parti", {"--tous"}, "", {Flux::TubeSansLecteur}, EcritureImpossible(EPIPE)},
        CasFlux{
            "entree_illisible", {}, "", {Flux::Fichier, Flux::Dossier}, LectureImpossible(EISDIR)},
        CasFlux{"entree_fermee", {}, "", {Flux::Fichier, Flux::Ferme}, LectureImpossible(EBADF)}),
    [](const testing::TestParamInfo<CasFlux>& info) { return std::string(info.param.nom); });

TEST(Conjugue, Aide) {
  const Execution e = Lance({"--aide"});
  EXPECT_EQ(e.statut, 0);
  // Only the start of the help is fixed; the rest can be reworded without touching this test.
  EXPECT_EQ(e.sortie.rfind("Usage : tempora-conjugue [--temps N]... [VERBE]...", 0), 0u);
}

// ---- The dictionary check ----------------------------------------------------

struct CasInconnu {
  const char* nom;
  std::string texte;
};

// Each unknown word's messages on the error output: "VERBE INCONNU !" and what follows it.
std::vector<std::string> MessagesParMot(const std::string& erreurs) {
  std::vector<std::string> messages;
  std::size_t debut = 0;
  while (debut < erreurs.size()) {
    // The line feed in front of the searched text keeps the search from finding the message that
    // starts at debut itself.
    std::size_t fin = erreurs.find("\nVERBE INCONNU ! ", debut);
    // Adding 1 leaves the line feed with the message it ends, so a suggestions line stays with its
    // word and the next piece starts at its own "VERBE INCONNU !".
    fin = fin == std::string::npos ? erreurs.size() : fin + 1;
    messages.push_back(erreurs.substr(debut, fin - debut));
    debut = fin;
  }
  return messages;
}

// One run of the tool over many unknown words, each on the command line or each on a line of
// its standard input: the forms index is built once per run rather than once per word.
struct RunCommun {
  Execution execution;
  std::vector<std::string> messages;  // by word, in the order given
};
RunCommun LanceTous(const std::vector<std::string>& mots, bool surEntree) {
  RunCommun run;
  if (surEntree) {
    std::string lignes;
    for (const std::string& mot : mots) lignes += mot + "\n";
    run.execution = Lance({"--temps", "0"}, lignes);
  } else {
    // The double dash ends the options; without it "-aimer" would be taken for one instead of a
    // word to look up.
    std::vector<std::string> arguments = {"--temps", "0", "--"};
    arguments.insert(arguments.end(), mots.begin(), mots.end());
    run.execution = Lance(arguments);
  }
  run.messages = MessagesParMot(run.execution.erreurs);
  return run;
}

// Near misses of real entries and odd shapes. The long case is "se " and 47 letters, exactly 50
// characters: it is still within the limit, so it must be unknown and not too long.
const std::vector<CasInconnu> kInconnus = {
    {"majuscule", "Aimer"},
    {"majuscules", "AIMER"},
    {"sans_accent", "ceder"},
    {"sans_pronom", "écrier"},
    {"pronom_seul", "se "},
    {"apostrophe_seule", "s'"},
    {"deux_blancs_apres_se", "se  blottir"},
    {"initiale_x", "xérographier"},
    {"initiale_y", "yoyoter"},
    {"initiale_a_grave", "àimer"},
    {"trait_d_union", "-aimer"},
    {"long_pronominal", "se " + std::string(47, 'z')},
    {"signes", "s'\"'- ~#{[|`\\^@]}"},
};

class TexteInconnu : public testing::TestWithParam<CasInconnu> {};

// Well-formed text that the dictionary does not hold reaches no model: only
// "VERBE INCONNU !" on the error output, perhaps followed by the suggestions
// line, and nothing on standard output.
TEST_P(TexteInconnu, EnArgumentEtSurLEntree) {
  // Built by the first case that runs and then shared: the words go once through the command line
  // and once through standard input, instead of two runs for each word.
  static const std::array<RunCommun, 2> runs = [] {
    std::vector<std::string> mots;
    for (const CasInconnu& c : kInconnus) mots.push_back(c.texte);
    return std::array<RunCommun, 2>{LanceTous(mots, false), LanceTous(mots, true)};
  }();
  const CasInconnu& c = GetParam();
  // Compares the addresses of the names, not their letters. That works because the parameter is a
  // copy of an element of kInconnus and points to the same literal. The place found is also the
  // place of the word's message.
  const auto place = std::find_if(kInconnus.begin(), kInconnus.end(),
                                  [&c](const CasInconnu& autre) { return autre.nom == c.nom; });
  const auto i = static_cast<std::size_t>(place - kInconnus.begin());
  // The tool quotes the word without the blanks around it: "se " is reported as "se".
  const std::string attendu =
      "VERBE INCONNU ! \"" + std::string(tempora::SansBlancsAutour(c.texte)) + "\"\n";
  for (const RunCommun& run : runs) {
    EXPECT_EQ(run.execution.statut, 1);
    EXPECT_EQ(run.execution.sortie, "");
    // One message for each word is needed before indexing; a missing or extra one would shift all
    // those after it.
    ASSERT_EQ(run.messages.size(), kInconnus.size()) << run.execution.erreurs;
    const std::string& message = run.messages[i];
    ASSERT_EQ(message.substr(0, attendu.size()), attendu);
    const std::string suite = message.substr(attendu.size());
    if (!suite.empty()) {
      EXPECT_EQ(suite.rfind("Suggestions : ", 0), 0u) << suite;
      // Exactly one line feed, so nothing follows the suggestions line.
      EXPECT_EQ(std::count(suite.begin(), suite.end(), '\n'), 1) << suite;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dictionnaire, TexteInconnu, testing::ValuesIn(kInconnus),
                         [](const testing::TestParamInfo<CasInconnu>& info) {
                           return std::string(info.param.nom);
                         });

// ---- A word that is no entry -------------------------------------------------

struct CasSuggestion {
  const char* nom;
  std::string texte;
  std::string suggestions;  // the line's beginning; "" for no line at all
};

// The end of each text decides how much is fixed. With a final line feed, as for allions, the list
// must be complete; with a comma and a blank, more verbs must follow; with neither, as for Aimer,
// the list may go on or stop.
const std::vector<CasSuggestion> kSuggestions = {
    {"sans_accents", "etre", "Suggestions : être, "},
    {"majuscule", "Aimer", "Suggestions : aimer"},
    {"pronom_manquant", "écrier", "Suggestions : s'écrier, "},
    {"forme_conjuguee", "sommes", "Suggestions : être, sommer"},
    {"deux_lectures", "allions", "Suggestions : aller, allier\n"},
    {"consonne_doublee", "apeller", "Suggestions : appeler, "},
    {"lettre_manquante", "conaitre", "Suggestions : connaître, "},
    {"rien_de_proche", "xqwzk", ""},
};

class Suggestions : public testing::TestWithParam<CasSuggestion> {};

TEST_P(Suggestions, ApresVerbeInconnu) {
  // One run for all the cases, with the words as arguments; the message of each is found by its
  // place in kSuggestions.
  static const RunCommun run = [] {
    std::vector<std::string> mots;
    for (const CasSuggestion& c : kSuggestions) mots.push_back(c.texte);
    return LanceTous(mots, false);
  }();
  const CasSuggestion& c = GetParam();
  const auto place = std::find_if(kSuggestions.begin(), kSuggestions.end(),
                                  [&c](const CasSuggestion& autre) { return autre.nom == c.nom; });
  EXPECT_EQ(run.execution.statut, 1);
  EXPECT_EQ(run.execution.sortie, "");
  ASSERT_EQ(run.messages.size(), kSuggestions.size()) << run.execution.erreurs;
  const std::string& message = run.messages[static_cast<std::size_t>(place - kSuggestions.begin())];
  const std::string inconnu = "VERBE INCONNU ! \"" + c.texte + "\"\n";
  // With no suggestion expected, the message must be equal to the refusal alone; comparing the
  // beginning would let a suggestions line through.
  if (c.suggestions.empty()) {
    EXPECT_EQ(message, inconnu);
  } else {
    EXPECT_EQ(message.substr(0, inconnu.size() + c.suggestions.size()), inconnu + c.suggestions)
        << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Recherches, Suggestions, testing::ValuesIn(kSuggestions),
                         [](const testing::TestParamInfo<CasSuggestion>& info) {
                           return std::string(info.param.nom);
                         });

TEST(Conjugue, CorrigeConjugueLaPremiereSuggestion) {
  // The three words cover a corrected verb, one that cannot be corrected and one that is already
  // right. The header shows the corrected spelling être, not the typed etre.
  const Execution e = Lance({"--corrige", "--temps", "0", "etre", "xqwzk", "aimer"});
  EXPECT_EQ(e.statut, 1);  // xqwzk has nothing near it
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"être", "aimer"}));
  EXPECT_NE(e.erreurs.find("VERBE INCONNU ! \"xqwzk\""), std::string::npos);
  EXPECT_EQ(Lance({"--corrige", "--temps", "0", "apeller"}).sortie.rfind("Verbe \"appeler\"", 0),
            0u);
}

TEST(Conjugue, FormePronominaleDUneEntreeSimple) {
  // Tense 4 shows the pronoun in front with the auxiliary être, and tense 8, the imperative, shows
  // it after the verb: "lave-toi", "amusez-vous".
  const Execution e = Lance({"--temps", "4", "--temps", "8", "se laver", "s'amuser"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  EXPECT_EQ(e.sortie.rfind("Verbe \"se laver\"\nForme pronominale du verbe \"laver\"\n"
                           "1er groupe\nParticipe passé : lavé\nAuxiliaire : être\n",
                           0),
            0u)
      << e.sortie;
  EXPECT_NE(e.sortie.find("ils   se    sont      lavés\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("lave-toi\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("amusez-vous\n"), std::string::npos);
  // Impersonal verbs and the auxiliaries have none; "se " wants a consonant.
  for (const char* verbe : {"se falloir", "se pleuvoir", "s'être", "se amuser", "s'laver"}) {
    // Each form has a run of its own, so that one refusal cannot hide that another was accepted.
    const Execution refus = Lance({"--temps", "0", verbe});
    EXPECT_EQ(refus.statut, 1) << verbe;
    EXPECT_EQ(refus.sortie, "") << verbe;
  }
}

TEST(Conjugue, AnalyseUneLigneParLecture) {
  // Each line holds the text, the infinitive, the tense and the person, separated by tabs. Tenses
  // follow the numbering of --temps and persons go from 1 to 6: "sommes" is être, tense 0, person
  // 4, and also sommer, person 2, in tenses 0 and 13. A participle has the word "participe" for
  // its tense and 0 for its person.
  const Execution e = Lance({"--analyse", "sommes", "j'aie", "prît", "eu", "xqwzk", "eussent"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie,
            "sommes\têtre\t0\t4\n"
            "sommes\tsommer\t0\t2\n"
            "sommes\tsommer\t13\t2\n"
            "j'aie\tavoir\t13\t1\n"
            "prît\tprendre\t14\t3\n"
            "eu\tavoir\tparticipe\t0\n"
            "eussent\tavoir\t14\t6\n");
  EXPECT_EQ(e.erreurs, "VERBE INCONNU ! \"xqwzk\"\n");

  // The pronoun narrows the readings: "Nous sommes" keeps être and loses sommer, which has that
  // form with tu. The text is printed back without the blanks around it but with its capital.
  const Execution entree = Lance({"--analyse"}, "allions\n\n  Nous sommes  \r\nje me lave\n");
  EXPECT_EQ(entree.statut, 0) << entree.erreurs;
  EXPECT_EQ(entree.sortie,
            "allions\taller\t1\t4\nallions\taller\t13\t4\n"
            "allions\tallier\t0\t4\nallions\tallier\t8\t4\n"
            "Nous sommes\têtre\t0\t4\n"
            "je me lave\tse laver\t0\t1\nje me lave\tse laver\t13\t1\n");
}

TEST(Conjugue, AnalyseRefuseLeTexteMalForme) {
  for (const auto& [texte, message] : std::vector<std::pair<std::string, std::string>>{
           {"", "argument 1 : texte vide."},
           {std::string(10000, 'a'), "argument 1 : texte trop long"},
           {"som\xffmes", "argument 1 : le texte n'est pas en UTF-8."},
           {"som\x01mes", "argument 1 : le texte contient un caractère de contrôle."},
           {"'", "VERBE INCONNU ! \"'\""},
           {"se ", "VERBE INCONNU ! \"se\""}}) {
    // The first four texts are refused for their shape with their argument number; the last two
    // are well formed and simply unknown. All give status 1 and an empty standard output.
    const Execution e = Lance({"--analyse", texte});
    EXPECT_EQ(e.statut, 1) << message;
    EXPECT_EQ(e.sortie, "") << message;
    EXPECT_NE(e.erreurs.find(message), std::string::npos) << e.erreurs;
  }
  // The two modes exclude each other, which is an error in the options and so gives status 2.
  EXPECT_EQ(Lance({"--analyse", "--tous"}).statut, 2);
}

TEST(Conjugue, AccepteLesEntreesAvecDesBlancsAutour) {
  const Execution e = Lance({"--temps", "0", "  aimer ", "se blottir", "crapaüter"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  // The headers show the entries without the blanks typed around them.
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"aimer", "se blottir", "crapaüter"}));
  EXPECT_EQ(e.erreurs, "");
}

TEST(Conjugue, DepartirDonneSaNotePuisSeDepartir) {
  const Execution e = Lance({"--temps", "0", " départir"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  // One argument gives two headers: the plain verb with its note, then the pronominal verb with
  // its tenses.
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"départir", "se départir"}));
  EXPECT_EQ(
      e.sortie.rfind("Verbe \"départir\"\n" + std::string(tempora::kNoteDepartir) + "\n\n", 0), 0u)
      << e.sortie;
  EXPECT_NE(e.sortie.find("je    me    dépars\n"), std::string::npos) << e.sortie;
}

TEST(Conjugue, UnVerbeANoteDonneSaNoteAuLieuDesTemps) {
  for (const char* verbe : {"avérer", "ouïr", "chaloir", "gésir"}) {
    // No tense is chosen here, so the note has to replace all seventeen. The whole output is
    // compared: header, note and empty line.
    const Execution e = Lance({verbe});
    EXPECT_EQ(e.statut, 0) << verbe;
    EXPECT_EQ(e.sortie,
              "Verbe \"" + std::string(verbe) + "\"\n" + tempora::TexteNote(verbe) + "\n\n");
  }
}

// A verb that no model takes is refused like an unknown one: its reason on standard error, the
// other verbs still conjugated.
TEST(Conjugue, UneEntreeSansModeleLeDitSurLaSortieDErreur) {
  const Execution e = Lance({"embatre", "aimer"});
  EXPECT_EQ(e.statut, 1);
  // The reason names the argument's place and the verb, unlike the plain "VERBE INCONNU !" of a
  // word missing from the dictionary.
  EXPECT_EQ(e.erreurs,
            "tempora-conjugue : argument 1 : \"embatre\" : Aucun modèle de conjugaison ne "
            "s'applique à ce verbe.\n");
  EXPECT_EQ(VerbesEntete(e.sortie), (std::vector<std::string>{"aimer"}));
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
    // insert reports true only the first time a text is seen, so a repeated entry keeps the place
    // of its lowest number.
    if (vus.insert(entree).second) attendus.emplace_back(entree);
  }
  // Fixes the number of distinct entries, so that a list that shrinks or comes out empty cannot
  // agree with an equally poor output.
  ASSERT_EQ(attendus.size(), 6820u);

  const Execution e = Lance({"--tous"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreurs, "");
  // Compares the names and their order together; a missing, repeated or moved entry fails here.
  EXPECT_EQ(VerbesEntete(e.sortie), attendus);
  // The entries that a model takes show the seventeen tenses; the others none.
  std::size_t sansTemps = 0;
  for (const std::string& verbe : attendus) {
    const tempora::Modele modele = tempora::ModeleDuVerbe(verbe);
    // Counts the entries whose model is Note or Aucun; they are printed without any tense.
    sansTemps += (modele == tempora::Modele::Note || modele == tempora::Modele::Aucun) ? 1 : 0;
  }
  // The first and the last tense stand for the seventeen. The line feeds on both sides keep a
  // title from matching inside a longer line.
  for (const char* titre : {"\nPrésent de l'indicatif\n", "\nPlus-que-parfait du subjonctif\n"}) {
    std::size_t titres = 0;
    for (std::size_t i = e.sortie.find(titre); i != std::string::npos;
         i = e.sortie.find(titre, i + 1)) {
      ++titres;
    }
    // The title must come once for each entry that has tenses, so the total is the number of
    // entries less those without.
    EXPECT_EQ(titres, attendus.size() - sansTemps) << titre;
  }
}

}  // namespace

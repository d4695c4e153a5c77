// Exercise answers: the six expected forms the engine builds in exercise mode, the
// completeness flag and the split into beginning and three-character ending.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "conjugaison.h"

namespace tempora {
namespace {

using Six = std::array<const char*, 6>;

// Checks the six answers built for an exercise, each stored in two parts that join back into the
// full form. A case sets VerbeCourant, chooses the tense, calls ConjugueReponses, then reads
// ReponsesExercice, Terminaisons and ReponsesCompletes from the same Conjugaison object. Persons
// run from 1 to 6 in the engine and from 0 to 5 in the expected array. The table covers whole
// forms and completeness, and the tests after it pin down where the split falls.
struct CasReponses {
  const char* nom;
  const char* verbe;
  int temps;
  Six attendu;  // ReponsesExercice(k) + Terminaisons(k)
  bool complet;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// when a test fails, instead of dumping the bytes of the struct.
void PrintTo(const CasReponses& cas, std::ostream* os) { *os << cas.nom; }

// Marks the cases for which nothing is built. The test recognises it by comparing pointers, so a
// case has to use this constant itself and not spell out six empty strings.
constexpr Six kVide = {"", "", "", "", "", ""};
// The nonexistent-form message occupies rows 2 and 5, and its five leading blanks count. It is
// split like any answer: row 2 becomes "cette forme n'existe " and "pas". The set still counts as
// incomplete.
constexpr Six kInexistant = {"", "cette forme n'existe pas",      "",
                             "", "     ou n'est plus employée !", ""};

// Answers have no blank after an apostrophe, "j'aime", where the written page has "j' aime". The
// flag is true when each person the tense calls for has a form: six as a rule, three in the
// imperative. So aimer in the imperative is complete with three rows, while frire, with "fris"
// alone, is not.
const CasReponses kCas[] = {
    {"aimer_present",
     "aimer",
     0,
     {"j'aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"},
     true},
    {"chanter_subjonctif",
     "chanter",
     13,
     {"que je chante", "que tu chantes", "qu'il chante", "que nous chantions", "que vous chantiez",
      "qu'ils chantent"},
     true},
    {"aimer_subjonctif_elide",
     "aimer",
     13,
     {"que j'aime", "que tu aimes", "qu'il aime", "que nous aimions", "que vous aimiez",
      "qu'ils aiment"},
     true},
    {"aller_passe_compose",
     "aller",
     4,
     {"je suis allé", "tu es allé", "il est allé", "nous sommes allés", "vous êtes allés",
      "ils sont allés"},
     true},
    {"aller_plus_que_parfait",
     "aller",
     5,
     {"j'étais allé", "tu étais allé", "il était allé", "nous étions allés", "vous étiez allés",
      "ils étaient allés"},
     true},
    {"aller_subjonctif_passe",
     "aller",
     15,
     {"que je sois allé", "que tu sois allé", "qu'il soit allé", "que nous soyons allés",
      "que vous soyez allés", "qu'ils soient allés"},
     true},
    {"aimer_subjonctif_passe",
     "aimer",
     15,
     {"que j'aie aimé", "que tu aies aimé", "qu'il ait aimé", "que nous ayons aimé",
      "que vous ayez aimé", "qu'ils aient aimé"},
     true},
    {"aller_present_garde_je",
     "aller",
     0,
     {"je vais", "tu vas", "il va", "nous allons", "vous allez", "ils vont"},
     true},
    {"etre_present_garde_je",
     "être",
     0,
     {"je suis", "tu es", "il est", "nous sommes", "vous êtes", "ils sont"},
     true},
    {"etre_imparfait_elide",
     "être",
     1,
     {"j'étais", "tu étais", "il était", "nous étions", "vous étiez", "ils étaient"},
     true},
    {"avoir_present",
     "avoir",
     0,
     {"j'ai", "tu as", "il a", "nous avons", "vous avez", "ils ont"},
     true},
    // One list of h aspiré verbs decides, for the answers as for the page.
    {"hair_present_h_aspire",
     "haïr",
     0,
     {"je hais", "tu hais", "il hait", "nous haïssons", "vous haïssez", "ils haïssent"},
     true},
    {"hurler_subjonctif_h_aspire",
     "hurler",
     13,
     {"que je hurle", "que tu hurles", "qu'il hurle", "que nous hurlions", "que vous hurliez",
      "qu'ils hurlent"},
     true},
    {"habiter_present_h_muet",
     "habiter",
     0,
     {"j'habite", "tu habites", "il habite", "nous habitons", "vous habitez", "ils habitent"},
     true},
    // Two auxiliaries: the one named first.
    {"monter_passe_compose",
     "monter",
     4,
     {"je suis monté", "tu es monté", "il est monté", "nous sommes montés", "vous êtes montés",
      "ils sont montés"},
     true},
    {"demeurer_passe_compose",
     "demeurer",
     4,
     {"j'ai demeuré", "tu as demeuré", "il a demeuré", "nous avons demeuré", "vous avez demeuré",
      "ils ont demeuré"},
     true},
    // Incomplete sets: the exercise cannot use them.
    {"falloir_present", "falloir", 0, {"", "", "il faut", "", "", ""}, false},
    {"falloir_passe_compose", "falloir", 4, {"", "", "il a fallu", "", "", ""}, false},
    {"pleuvoir_subjonctif",
     "pleuvoir",
     13,
     {"", "", "qu'il pleuve", "", "", "qu'ils pleuvent"},
     false},
    {"bruire_present", "bruire", 0, {"", "", "il bruit", "", "", "ils bruissent"}, false},
    {"frire_present", "frire", 0, {"je fris", "tu fris", "il frit", "", "", ""}, false},
    // The imperative is complete with its three persons, rows 2, 4 and 5.
    {"aimer_imperatif", "aimer", 8, {"", "aime", "", "aimons", "aimez", ""}, true},
    {"aller_imperatif_passe",
     "aller",
     9,
     {"", "sois allé", "", "soyons allés", "soyez allés", ""},
     true},
    {"aimer_imperatif_passe",
     "aimer",
     9,
     {"", "aie aimé", "", "ayons aimé", "ayez aimé", ""},
     true},
    {"frire_imperatif", "frire", 8, {"", "fris", "", "", "", ""}, false},
    {"paitre_passe_simple_cas_0", "paître", 2, kInexistant, false},
    {"frire_subjonctif_cas_0", "frire", 13, kInexistant, false},
    // Verbs that build nothing: a usage note, no model, the clore imperative.
    {"note_gesir", "gésir", 0, kVide, false},
    {"sans_modele", "xyz", 0, kVide, false},
    {"clore_imperatif", "clore", 8, kVide, false},
};

class ReponsesTest : public testing::TestWithParam<CasReponses> {};

// Checks one table row: the joined form, the length of its ending and the completeness flag. For
// "il aime" the parts are "il a" and "ime", which join to the expected text with an ending of 3
// characters.
TEST_P(ReponsesTest, ConstruitLesSixFormes) {
  const CasReponses& cas = GetParam();
  Conjugaison c;
  // What an earlier exercise left must not survive into this one.
  for (std::size_t k = 1; k <= 6; ++k) {
    // Both halves are filled, because a leftover in either one would show up in the joined form. A
    // row expected to be empty, such as row 1 of falloir, passes when the build has cleared both.
    c.ReponsesExercice[k] = "ancienne réponse";
    c.Terminaisons[k] = "ancienne";
  }
  c.VerbeCourant = cas.verbe;
  c.ChoisitTemps(cas.temps);
  // The return value and the member read at the end must agree, so callers may use either.
  EXPECT_EQ(c.ConjugueReponses(), cas.complet);
  // Array equality here compares the char pointers, not the text. It holds for cases initialised
  // from kVide because they copy its pointers.
  const bool rienConstruit = cas.attendu == kVide;
  for (std::size_t k = 1; k <= 6; ++k) {
    if (rienConstruit) break;  // nothing was built: the rows are not read
    // The row number k is 1-based and the expected array 0-based, hence k - 1.
    EXPECT_EQ(c.ReponsesExercice[k] + c.Terminaisons[k], cas.attendu[k - 1]) << "personne " << k;
    // The ending takes three characters, or the whole form when it is shorter. An empty row
    // therefore needs an ending of length 0, and "fris" one of 3, "ris".
    EXPECT_EQ(NombreCaracteres(c.Terminaisons[k]),
              std::min<std::size_t>(3, NombreCaracteres(cas.attendu[k - 1])))
        << "personne " << k;
  }
  EXPECT_EQ(c.ReponsesCompletes, cas.complet);
}

// GoogleTest accepts letters, digits and underscores in these names and wants them unique, which
// is why each case has a plain name beside its accented verb.
INSTANTIATE_TEST_SUITE_P(Formes, ReponsesTest, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<CasReponses>& info) {
                           return std::string(info.param.nom);
                         });

// Builds one set of answers and hands back the whole object, so a test can look at both halves.
// The result of ConjugueReponses is dropped here; ReponsesCompletes holds the same answer.
Conjugaison Exercice(const char* verbe, int temps) {
  Conjugaison c;
  c.VerbeCourant = verbe;
  c.ChoisitTemps(temps);
  c.ConjugueReponses();
  return c;
}

// The cut counts back from the end and ignores grammar: "j'aime" gives "ime", not the ending "e".
// In "ils aiment", 10 characters leave 7 in front, "ils aim".
TEST(ReponsesDecoupe, SepareLaTerminaisonDeTroisLettres) {
  const Conjugaison c = Exercice("aimer", 0);
  EXPECT_EQ(c.ReponsesExercice[1], "j'a");
  EXPECT_EQ(c.Terminaisons[1], "ime");
  EXPECT_EQ(c.ReponsesExercice[3], "il a");
  EXPECT_EQ(c.Terminaisons[3], "ime");
  EXPECT_EQ(c.ReponsesExercice[6], "ils aim");
  EXPECT_EQ(c.Terminaisons[6], "ent");
}

TEST(ReponsesDecoupe, CompteLesLettresNonLesOctets) {
  const Conjugaison avoir = Exercice("avoir", 0);
  // The blank counts as a character, so the four of "il a" split into "i" and "l a", and part of
  // the pronoun lands in the ending.
  EXPECT_EQ(avoir.ReponsesExercice[3], "i");
  EXPECT_EQ(avoir.Terminaisons[3], "l a");

  const Conjugaison aller = Exercice("aller", 4);
  EXPECT_EQ(aller.ReponsesExercice[1], "je suis a");
  // The "é" takes two bytes in UTF-8; cutting three bytes from the end would give "lé" instead of
  // "llé".
  EXPECT_EQ(aller.Terminaisons[1], "llé");
  EXPECT_EQ(aller.Terminaisons[5], "lés");
}

TEST(ReponsesDecoupe, UneFormeCourteEstToutEntiereTerminaison) {
  // Beginning and ending always join back into the form, however short.
  const Conjugaison c = Exercice("avoir", 8);
  // "aie" has exactly three characters, so nothing is left for the beginning.
  EXPECT_EQ(c.ReponsesExercice[2], "");
  EXPECT_EQ(c.Terminaisons[2], "aie");
  EXPECT_TRUE(c.ReponsesCompletes);  // aie, ayons, ayez: the imperative's three persons
}

TEST(ReponsesDecoupe, QuIlSansBlancApresLApostrophe) {
  // What level 1 shows and the worksheet prints: "qu'il", as French is written.
  const Conjugaison c = Exercice("chanter", 13);
  // "qu'il chante" has 12 characters, which leaves 9 in front of "nte"; a blank after the
  // apostrophe would make that beginning longer.
  EXPECT_EQ(c.ReponsesExercice[3], "qu'il cha");
  EXPECT_EQ(c.Terminaisons[3], "nte");
  EXPECT_EQ(c.ReponsesExercice[6], "qu'ils chant");
  EXPECT_EQ(c.Terminaisons[6], "ent");
}

TEST(ReponsesCas, LesRangsSansFormeRestentVidesEtIncomplets) {
  // braire has only its third persons: the other rows are empty answers.
  const Conjugaison c = Exercice("braire", 0);
  // The joined text is empty only if both halves are, so one check covers the two.
  for (std::size_t k : {1, 2, 4, 5}) {
    EXPECT_EQ(c.ReponsesExercice[k] + c.Terminaisons[k], "") << "personne " << k;
  }
  EXPECT_EQ(c.ReponsesExercice[3] + c.Terminaisons[3], "il brait");
  EXPECT_EQ(c.ReponsesExercice[6] + c.Terminaisons[6], "ils braient");
  // Two rows out of six are filled, and the present needs all six.
  EXPECT_FALSE(c.ReponsesCompletes);
}

}  // namespace
}  // namespace tempora

// Pronominal lines: groups A to G, reflexive elision, reciprocal verbs, agreement.
#include <gtest/gtest.h>

#include <string>

#include "banc_conjugaison.h"

namespace tempora {
namespace {

// Checks the text written for pronominal verbs by two routes. Parameterised cases, and one test
// with exact spacing, send a verb and a tense number through the whole engine; the
// PronominalManuel fixture runs the FormesPronominales step alone on a radical, slots and
// participle given by hand. In the expected strings a bar separates rows and an empty stretch is
// an empty row. Elision follows the word right after the pronoun: "je me suis lamenté" but "tu t'
// es lamenté", and "je me fus absenté" although absenter begins with a vowel.
INSTANTIATE_TEST_SUITE_P(
    Groupes, LignesDuModele,
    testing::Values(
        // A: auxiliary beginning with a consonant, no elision.
        CasLignes{"s'absenter", 6,
                  "je me fus absenté|tu te fus absenté|il se fut absenté|"
                  "nous nous fûmes absentés|vous vous fûtes absentés|ils se furent absentés"},
        CasLignes{"se lamenter", 11,
                  "je me serais lamenté|tu te serais lamenté|il se serait lamenté|"
                  "nous nous serions lamentés|vous vous seriez lamentés|"
                  "ils se seraient lamentés"},
        // B: passé composé and plus-que-parfait.
        CasLignes{"se lamenter", 4,
                  "je me suis lamenté|tu t' es lamenté|il s' est lamenté|"
                  "nous nous sommes lamentés|vous vous êtes lamentés|ils se sont lamentés"},
        CasLignes{"s'absenter", 5,
                  "je m' étais absenté|tu t' étais absenté|il s' était absenté|"
                  "nous nous étions absentés|vous vous étiez absentés|ils s' étaient absentés"},
        // C and D: the imperative.
        CasLignes{"se lamenter", 8, "|lamente-toi||lamentons-nous|lamentez-vous"},
        CasLignes{"se lamenter", 9, "|cette forme n'existe pas|||ou n'est plus employée !"},
        // E: simple subjunctive.
        CasLignes{"s'absenter", 13,
                  "que je m' absente|que tu t' absentes|qu' il s' absente|"
                  "que nous nous absentions|que vous vous absentiez|qu' ils s' absentent"},
        CasLignes{"se lamenter", 14,
                  "que je me lamentasse|que tu te lamentasses|qu' il se lamentât|"
                  "que nous nous lamentassions|que vous vous lamentassiez|"
                  "qu' ils se lamentassent"},
        // F: compound subjunctive, no elision.
        CasLignes{"se lamenter", 15,
                  "que je me sois lamenté|que tu te sois lamenté|qu' il se soit lamenté|"
                  "que nous nous soyons lamentés|que vous vous soyez lamentés|"
                  "qu' ils se soient lamentés"},
        CasLignes{"s'absenter", 16,
                  "que je me fusse absenté|que tu te fusses absenté|qu' il se fût absenté|"
                  "que nous nous fussions absentés|que vous vous fussiez absentés|"
                  "qu' ils se fussent absentés"},
        // G: simple tenses.
        CasLignes{"s'absenter", 0,
                  "je m' absente|tu t' absentes|il s' absente|nous nous absentons|"
                  "vous vous absentez|ils s' absentent"},
        CasLignes{"se lamenter", 3,
                  "je me lamenterai|tu te lamenteras|il se lamentera|nous nous lamenterons|"
                  "vous vous lamenterez|ils se lamenteront"},
        CasLignes{"s'hypertrophier", 1,
                  "je m' hypertrophiais|tu t' hypertrophiais|il s' hypertrophiait|"
                  "nous nous hypertrophiions|vous vous hypertrophiiez|"
                  "ils s' hypertrophiaient"}),
    NomDuCas<CasLignes>);

// A reciprocal verb has no singular, so a slash fills rows 1 to 3; in the imperative, where rows 1
// and 3 are empty anyway, it fills row 2 alone. The beginning "s'entr" cannot decide this by
// itself, since s'entremettre and s'entretailler keep all six persons. Compound tenses look at the
// auxiliary for elision: "ils se sont entraidés" but "ils s' étaient entraidés".
INSTANTIATE_TEST_SUITE_P(
    Reciproques, LignesDuModele,
    testing::Values(
        CasLignes{"s'entraider", 0,
                  "/|/|/|nous nous entraidons|vous vous entraidez|ils s' entraident"},
        CasLignes{"s'entraider", 4,
                  "/|/|/|nous nous sommes entraidés|vous vous êtes entraidés|"
                  "ils se sont entraidés"},
        CasLignes{"s'entraider", 5,
                  "/|/|/|nous nous étions entraidés|vous vous étiez entraidés|"
                  "ils s' étaient entraidés"},
        CasLignes{"s'entr'aimer", 8, "|/||entr'aimons-nous|entr'aimez-vous"},
        CasLignes{"s'entre-déchirer", 13,
                  "/|/|/|que nous nous entre-déchirions|que vous vous entre-déchiriez|"
                  "qu' ils s' entre-déchirent"},
        // Not reciprocal despite its "s'entr": it means to intervene.
        CasLignes{"s'entremettre", 0,
                  "je m' entremets|tu t' entremets|il s' entremet|nous nous entremettons|"
                  "vous vous entremettez|ils s' entremettent"},
        CasLignes{"s'entretailler", 3,
                  "je m' entretaillerai|tu t' entretailleras|il s' entretaillera|"
                  "nous nous entretaillerons|vous vous entretaillerez|ils s' entretailleront"},
        CasLignes{"s'entraider", 16,
                  "/|/|/|que nous nous fussions entraidés|que vous vous fussiez entraidés|"
                  "qu' ils se fussent entraidés"}),
    NomDuCas<CasLignes>);

TEST(FormesPronominales, ColonnesEcranEtImprimanteEtLigneOuverte) {
  BancConjugaison banc;
  const Lignes ecran = banc.Conjugue("se lamenter", 4);
  // On screen each pronoun takes 6 columns and the auxiliary 10, so the participle starts at 6 + 6
  // + 10 = 22.
  EXPECT_EQ(ecran[3], "nous  nous  sommes    lamentés");
  // The last line is left open, so the cursor stands at its end: 22 columns plus the 8 letters of
  // "lamentés".
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 30);  // "ils   se    sont      lamentés"

  // "que" adds 5 columns in front, and here the auxiliary takes 9 instead of 10: the participle
  // starts at 5 + 6 + 6 + 9 = 26.
  EXPECT_EQ(banc.Conjugue("se lamenter", 15)[3], "que  nous  nous  soyons   lamentés");
  EXPECT_EQ(banc.Conjugue("se lamenter", 8),
            (Lignes{"", "            lamente-toi", "", "            lamentons-nous",
                    "            lamentez-vous"}));
  // Unlike the passé composé above, the imperative ends its last line, which brings the cursor
  // back to column 0.
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 0);

  // The printer gives the auxiliary 9 columns where the screen gives it 10, so the participle
  // moves one column left, to 21.
  EXPECT_EQ(banc.Imprime("se lamenter", 4)[3], "nous  nous  sommes   lamentés");
  // On the printer the last line is closed as well, so no open position remains.
  EXPECT_EQ(banc.imprimante.PositionHorizontale(), 0);
}

// Verbs whose models live elsewhere: the state is filled as their models would.
class PronominalManuel : public testing::Test {
 protected:
  // Runs the pronominal output step on its own. The auxiliary is fixed to être, and in a simple
  // tense the written form is radical plus slot, such as "ensui" + "t". Compound tenses pass an
  // empty radical and put the auxiliary's whole forms in the slots.
  std::string Ecrit(const std::string& verbe, int temps, const std::string& radical,
                    const std::string& participe, const Slots& slots) {
    return banc.Sortie(&EtatConjugaison::FormesPronominales, verbe, temps, radical, slots, Auxiliaire::Etre,
                       participe);
  }
  BancConjugaison banc;
  // Slot 0 is a filler, so that the index equals the person, 1 to 6.
  const Slots suis = {"", "suis", "es", "est", "sommes", "êtes", "sont"};
  const Slots soyons = {"", "sois", "sois", "soit", "soyons", "soyez", "soient"};
};

// Être alone does not bring the plural "s": complaire and nuire keep a bare participle in rows 4
// to 6, where "lamenté" becomes "lamentés".
TEST_F(PronominalManuel, ParticipesSansAccord) {
  EXPECT_EQ(Ecrit("se complaire", 4, "", "complu", suis),
            "je me suis complu|tu t' es complu|il s' est complu|nous nous sommes complu|"
            "vous vous êtes complu|ils se sont complu");
  EXPECT_EQ(Ecrit("se nuire", 15, "", "nui", soyons),
            "que je me sois nui|que tu te sois nui|qu' il se soit nui|que nous nous soyons nui|"
            "que vous vous soyez nui|qu' ils se soient nui");
  // Here the participle stays the same for another reason: "assis" already ends in "s".
  EXPECT_EQ(Ecrit("s'asseoir", 4, "", "assis", suis),
            "je me suis assis|tu t' es assis|il s' est assis|nous nous sommes assis|"
            "vous vous êtes assis|ils se sont assis");
}

// All six slots are filled, yet row 3 is the one written, so the verb itself must restrict the
// persons and not a gap in the slots.
TEST_F(PronominalManuel, SEnsuivreTroisiemePersonneDuSingulier) {
  const Slots present = {"", "s", "s", "t", "vons", "vez", "vent"};
  EXPECT_EQ(Ecrit("s'ensuivre", 0, "ensui", "ensuivi", present), "||il s' ensuit");
  EXPECT_EQ(Ecrit("s'ensuivre", 4, "", "ensuivi", suis), "||il s' est ensuivi");
  const Slots subjonctif = {"", "ve", "ves", "ve", "vions", "viez", "vent"};
  // Slot 3 gives "ensui" + "ve"; the text stops after that row, with no bars for persons 4 to 6.
  EXPECT_EQ(Ecrit("s'ensuivre", 13, "ensui", "ensuivi", subjonctif), "||qu' il s' ensuive");
  // The imperative uses rows 2, 4 and 5, none of which this verb has, so the nonexistent-form page
  // replaces the whole output even though the slots are filled.
  EXPECT_EQ(Ecrit("s'ensuivre", 8, "ensui", "ensuivi", present), kPageInexistante);
  EXPECT_EQ(Ecrit("s'ensuivre", 9, "", "ensuivi", soyons), kPageInexistante);
}

}  // namespace
}  // namespace tempora

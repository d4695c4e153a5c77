// Auxiliary forms, shared ending sets, and avoir and être in all seventeen tenses.
#include <gtest/gtest.h>

#include <string>

#include "banc_conjugaison.h"

namespace tempora {
namespace {

// Start values that show which slots a call wrote: a digit still in place after the call means
// that slot was left alone. Index 0 is no person and stays empty, so person k sits at index k.
const Slots kMarques = {"", "1", "2", "3", "4", "5", "6"};

struct CasCompose {
  const char* nom;
  Auxiliaire auxiliaire;
  // Picks the set of auxiliary forms, not a tense of the engine: the present is 1 here but 0 in
  // the CasLignes rows. Numbers 0 and 9 lie just outside the sets and write nothing.
  int numero;
  Slots attendu;
};

class TempsComposeTest : public testing::TestWithParam<CasCompose> {};

// The auxiliary must be in the state before TempsCompose runs, because the call takes only the set
// number. Comparing the whole array also catches a write to index 0 or to a slot the set should
// spare.
TEST_P(TempsComposeTest, RemplitLesSlots) {
  Conjugaison c;
  c.AuxiliaireDuVerbe = GetParam().auxiliaire;
  c.Terminaisons = kMarques;
  c.TempsCompose(GetParam().numero);
  EXPECT_EQ(c.Terminaisons, GetParam().attendu);
}

// Rows that expect kMarques are the calls without effect. In the imperative rows the digits 1 to 3
// survive, so a model can keep its own forms there while the auxiliary's go to 4 to 6.
INSTANTIATE_TEST_SUITE_P(
    Auxiliaires, TempsComposeTest,
    testing::Values(
        CasCompose{
            "avoir_present", Auxiliaire::Avoir, 1, {"", "ai", "as", "a", "avons", "avez", "ont"}},
        CasCompose{"etre_imparfait_subj",
                   Auxiliaire::Etre,
                   6,
                   {"", "fusse", "fusses", "fût", "fussions", "fussiez", "fussent"}},
        CasCompose{"avoir_subjonctif",
                   Auxiliaire::Avoir,
                   7,
                   {"", "aie", "aies", "ait", "ayons", "ayez", "aient"}},
        // The imperative touches slots 4 to 6 only.
        CasCompose{
            "etre_imperatif", Auxiliaire::Etre, 8, {"", "1", "2", "3", "sois", "soyons", "soyez"}},
        CasCompose{
            "avoir_imperatif", Auxiliaire::Avoir, 8, {"", "1", "2", "3", "aie", "ayons", "ayez"}},
        CasCompose{"numero_0", Auxiliaire::Avoir, 0, kMarques},
        CasCompose{"numero_9", Auxiliaire::Etre, 9, kMarques},
        // A verb without auxiliary borrows the forms of être.
        CasCompose{
            "aucun", Auxiliaire::Aucun, 1, {"", "suis", "es", "est", "sommes", "êtes", "sont"}},
        // Two auxiliaries: the one named first.
        CasCompose{"etre_ou_avoir",
                   Auxiliaire::EtreOuAvoir,
                   2,
                   {"", "étais", "étais", "était", "étions", "étiez", "étaient"}},
        CasCompose{"avoir_ou_etre",
                   Auxiliaire::AvoirOuEtre,
                   3,
                   {"", "eus", "eus", "eut", "eûmes", "eûtes", "eurent"}}),
    [](const testing::TestParamInfo<CasCompose>& info) { return std::string(info.param.nom); });

// The two questions are not opposites: with Aucun both answer no. TempsCompose still writes
// "suis", "es", "est" for Aucun, so its choice of être cannot be read off AuxiliaireEtre() alone.
TEST(AuxiliaireNomme, LesDeuxAuxiliairesComptentCommeLePremier) {
  Conjugaison c;
  struct Cas {
    Auxiliaire valeur;
    bool avoir;
    bool etre;
  };
  for (const Cas& cas : {Cas{Auxiliaire::Avoir, true, false}, Cas{Auxiliaire::Etre, false, true},
                         Cas{Auxiliaire::Aucun, false, false},
                         Cas{Auxiliaire::EtreOuAvoir, false, true},
                         Cas{Auxiliaire::AvoirOuEtre, true, false}}) {
    // One state serves all the cases, so both answers must follow the field as it stands now and
    // keep nothing from the case before.
    c.AuxiliaireDuVerbe = cas.valeur;
    EXPECT_EQ(c.AuxiliaireAvoir(), cas.avoir) << TexteAuxiliaire(cas.valeur);
    EXPECT_EQ(c.AuxiliaireEtre(), cas.etre) << TexteAuxiliaire(cas.valeur);
  }
}

TEST(TerminaisonsCommunes, EcritLesSixSlotsDUnEnsemble) {
  Conjugaison c;
  c.TerminaisonsCommunes(6);
  EXPECT_EQ(c.Terminaisons, (Slots{"", "ais", "ais", "ait", "ions", "iez", "aient"}));
  // Called on the slots the first set has just filled: each of the six must be replaced, or an
  // ending such as "ais" would remain among those of set 3.
  c.TerminaisonsCommunes(3);
  EXPECT_EQ(c.Terminaisons, (Slots{"", "us", "us", "ut", "ûmes", "ûtes", "urent"}));
}

// The exception touches two slots of set 7 only: the third persons take "era" and "eront", while
// "irai", "iras", "irons" and "irez" stay. After a stem "saill" this gives "saillirai" but
// "saillera". Set 8 keeps its "i" in all six slots.
TEST(TerminaisonsCommunes, SaillirAuFutur) {
  Conjugaison c;
  // The exception hangs on the current verb, so it must be set before the endings are asked for.
  c.VerbeCourant = "saillir";
  c.TerminaisonsCommunes(7);
  EXPECT_EQ(c.Terminaisons, (Slots{"", "irai", "iras", "era", "irons", "irez", "eront"}));
  c.TerminaisonsCommunes(8);
  EXPECT_EQ(c.Terminaisons, (Slots{"", "irais", "irais", "irait", "irions", "iriez", "iraient"}));
  // Same state, another verb: set 7 must return to "ira" and "iront", which shows that the
  // exception leaves nothing behind.
  c.VerbeCourant = "cueillir";
  c.TerminaisonsCommunes(7);
  EXPECT_EQ(c.Terminaisons, (Slots{"", "irai", "iras", "ira", "irons", "irez", "iront"}));
}

TEST(TerminaisonsCommunes, NumeroHorsEnsemblesNeChangeRien) {
  Conjugaison c;
  c.Terminaisons = kMarques;
  c.Radical = "aim";
  // 1 belongs with the numbers that have no set here, although TempsCompose does write forms for
  // its own 1. The two numberings must not be mixed.
  for (int numero : {-1, 0, 1, 9}) {
    c.TerminaisonsCommunes(numero);
    EXPECT_EQ(c.Terminaisons, kMarques) << numero;
  }
  // Checked once after the loop, which is enough: a change made by any of the four calls would
  // still show, unless a later one undid it.
  EXPECT_EQ(c.Radical, "aim");
}

// Each row goes through the whole engine to a screen page, and Resume() folds the column padding
// to one blank, hence "j' ai" with a blank after the apostrophe. In tense 8, "|aie||ayons|ayez"
// means five lines, the first and third empty. NomDuCas builds the test name from verb and tense,
// so a pair may appear only once in this table.
INSTANTIATE_TEST_SUITE_P(
    Avoir, LignesDuModele,
    testing::Values(
        CasLignes{"avoir", 0, "j' ai|tu as|il a|nous avons|vous avez|ils ont"},
        CasLignes{"avoir", 1, "j' avais|tu avais|il avait|nous avions|vous aviez|ils avaient"},
        CasLignes{"avoir", 2, "j' eus|tu eus|il eut|nous eûmes|vous eûtes|ils eurent"},
        CasLignes{"avoir", 3, "j' aurai|tu auras|il aura|nous aurons|vous aurez|ils auront"},
        CasLignes{"avoir", 4, "j' ai eu|tu as eu|il a eu|nous avons eu|vous avez eu|ils ont eu"},
        CasLignes{"avoir", 5,
                  "j' avais eu|tu avais eu|il avait eu|nous avions eu|vous aviez eu|"
                  "ils avaient eu"},
        CasLignes{"avoir", 6,
                  "j' eus eu|tu eus eu|il eut eu|nous eûmes eu|vous eûtes eu|ils eurent eu"},
        CasLignes{"avoir", 7,
                  "j' aurai eu|tu auras eu|il aura eu|nous aurons eu|vous aurez eu|"
                  "ils auront eu"},
        CasLignes{"avoir", 8, "|aie||ayons|ayez"},
        CasLignes{"avoir", 9, "|aie eu||ayons eu|ayez eu"},
        CasLignes{"avoir", 10,
                  "j' aurais|tu aurais|il aurait|nous aurions|vous auriez|ils auraient"},
        CasLignes{"avoir", 11,
                  "j' aurais eu|tu aurais eu|il aurait eu|nous aurions eu|vous auriez eu|"
                  "ils auraient eu"},
        CasLignes{"avoir", 12,
                  "j' eusse eu|tu eusses eu|il eût eu|nous eussions eu|vous eussiez eu|"
                  "ils eussent eu"},
        CasLignes{"avoir", 13,
                  "que j' aie|que tu aies|qu' il ait|que nous ayons|que vous ayez|"
                  "qu' ils aient"},
        CasLignes{"avoir", 14,
                  "que j' eusse|que tu eusses|qu' il eût|que nous eussions|que vous eussiez|"
                  "qu' ils eussent"},
        CasLignes{"avoir", 15,
                  "que j' aie eu|que tu aies eu|qu' il ait eu|que nous ayons eu|"
                  "que vous ayez eu|qu' ils aient eu"},
        CasLignes{"avoir", 16,
                  "que j' eusse eu|que tu eusses eu|qu' il eût eu|que nous eussions eu|"
                  "que vous eussiez eu|qu' ils eussent eu"}),
    NomDuCas<CasLignes>);

// The compound tenses take their forms from avoir, so the pronoun changes with the word that
// follows: "je suis" but "j' ai été", "que je sois" but "que j' aie été". Test names flatten the
// accent, giving "etre_present" for the first row.
INSTANTIATE_TEST_SUITE_P(
    Etre, LignesDuModele,
    testing::Values(
        CasLignes{"être", 0, "je suis|tu es|il est|nous sommes|vous êtes|ils sont"},
        CasLignes{"être", 1, "j' étais|tu étais|il était|nous étions|vous étiez|ils étaient"},
        CasLignes{"être", 2, "je fus|tu fus|il fut|nous fûmes|vous fûtes|ils furent"},
        CasLignes{"être", 3, "je serai|tu seras|il sera|nous serons|vous serez|ils seront"},
        CasLignes{"être", 4,
                  "j' ai été|tu as été|il a été|nous avons été|vous avez été|ils ont été"},
        CasLignes{"être", 5,
                  "j' avais été|tu avais été|il avait été|nous avions été|vous aviez été|"
                  "ils avaient été"},
        CasLignes{"être", 6,
                  "j' eus été|tu eus été|il eut été|nous eûmes été|vous eûtes été|"
                  "ils eurent été"},
        CasLignes{"être", 7,
                  "j' aurai été|tu auras été|il aura été|nous aurons été|vous aurez été|"
                  "ils auront été"},
        CasLignes{"être", 8, "|sois||soyons|soyez"},
        CasLignes{"être", 9, "|aie été||ayons été|ayez été"},
        CasLignes{"être", 10,
                  "je serais|tu serais|il serait|nous serions|vous seriez|ils seraient"},
        CasLignes{"être", 11,
                  "j' aurais été|tu aurais été|il aurait été|nous aurions été|"
                  "vous auriez été|ils auraient été"},
        CasLignes{"être", 12,
                  "j' eusse été|tu eusses été|il eût été|nous eussions été|vous eussiez été|"
                  "ils eussent été"},
        CasLignes{"être", 13,
                  "que je sois|que tu sois|qu' il soit|que nous soyons|que vous soyez|"
                  "qu' ils soient"},
        CasLignes{"être", 14,
                  "que je fusse|que tu fusses|qu' il fût|que nous fussions|"
                  "que vous fussiez|qu' ils fussent"},
        CasLignes{"être", 15,
                  "que j' aie été|que tu aies été|qu' il ait été|que nous ayons été|"
                  "que vous ayez été|qu' ils aient été"},
        CasLignes{"être", 16,
                  "que j' eusse été|que tu eusses été|qu' il eût été|"
                  "que nous eussions été|que vous eussiez été|qu' ils eussent été"}),
    NomDuCas<CasLignes>);

// The three runs share one bench, and each group of checks reads the state left by the latest run,
// so their order matters. The header text differs by tense: " avoir" with a leading blank for
// tense 0, "avoir" without it for tense 5.
TEST(ModeleEtre, LEnteteLitAvoirAvecUnBlancAuxTempsSimples) {
  BancConjugaison banc;
  banc.Conjugue("être", 0);
  EXPECT_EQ(banc.c.AuxiliaireDuVerbe, Auxiliaire::Avoir);
  EXPECT_EQ(banc.c.Entete().texteAuxiliaire, " avoir");
  EXPECT_EQ(banc.c.ParticipeEntete, "été");
  banc.Conjugue("être", 5);
  EXPECT_EQ(banc.c.Entete().texteAuxiliaire, "avoir");
  EXPECT_EQ(banc.c.Participe, "été");  // no agreement with avoir
  // Compare the tense 8 row above: the page shows only "sois", "soyons" and "soyez", so what slots
  // 4 to 6 hold never reaches it.
  banc.Conjugue("être", 8);
  // The imperative present writes slots 1 to 3; 4 to 6 hold avoir's imperative.
  EXPECT_EQ(banc.c.Terminaisons, (Slots{"", "sois", "soyons", "soyez", "aie", "ayons", "ayez"}));
}

// Both halves hold the same words because the verb is its own auxiliary. The participle stays out
// of the slots: the page for tense 9 reads "aie eu", yet slot 1 is just "aie".
TEST(ModeleAvoir, ImperatifRemplitLesSixSlots) {
  BancConjugaison banc;
  banc.Conjugue("avoir", 9);
  EXPECT_EQ(banc.c.Terminaisons, (Slots{"", "aie", "ayons", "ayez", "aie", "ayons", "ayez"}));
  EXPECT_EQ(banc.c.AuxiliaireDuVerbe, Auxiliaire::Avoir);
  // The stem must be empty since the slots already hold whole words; anything left in it would be
  // put in front of "aie".
  EXPECT_EQ(banc.c.Radical, "");
}

}  // namespace
}  // namespace tempora

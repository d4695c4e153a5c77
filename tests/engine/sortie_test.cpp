// Layout cases, elision of je (h aspiré too), agreement, verbs with missing persons.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "banc_conjugaison.h"
#include "elision.h"

namespace tempora {
namespace {

// Checks the written page from several sides: exact columns on screen and printer, the elision of
// "je", agreement, and verbs that lack persons or tenses. Most tests drive the whole engine
// through a BancConjugaison, while SortieManuelle runs the SortieFormes step alone on hand-filled
// slots. The cursor position left on a device tells whether the last line is still open, and on
// screen that open line is what the width check measures. The elision rules are also called
// directly, with no page.
TEST(CasMiseEnPage, Cas0FormeInexistanteEcranEtImprimante) {
  BancConjugaison banc;
  // douer lacks its simple tenses.
  EXPECT_EQ(banc.Conjugue("douer", 0),
            (Lignes{"", "cette forme n'existe pas", "", "", "     ou n'est plus employée !"}));
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 0);

  // The printer leaves one empty row between the two halves of the message where the screen leaves
  // two.
  EXPECT_EQ(banc.Imprime("douer", 0),
            (Lignes{"", "cette forme n'existe pas", "", "     ou n'est plus employée !"}));
  EXPECT_EQ(banc.imprimante.PositionHorizontale(), 0);
}

TEST(CasMiseEnPage, Cas1ImperatifPasse) {
  BancConjugaison banc;
  // The form starts after 6 blanks and the auxiliary fills 10 columns: "aie" plus 7 blanks,
  // "ayons" plus 5.
  EXPECT_EQ(banc.Conjugue("aimer", 9), (Lignes{"", "      aie       aimé", "",
                                               "      ayons     aimé", "      ayez      aimé"}));
  // The last line stays open on screen, for the width check.
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 20);

  // The printer's auxiliary column is 9 wide, so "aie" is followed by 6 blanks instead of 7.
  EXPECT_EQ(banc.Imprime("aimer", 9),
            (Lignes{"", "      aie      aimé", "", "      ayons    aimé", "      ayez     aimé"}));
  EXPECT_EQ(banc.imprimante.PositionHorizontale(), 0);
}

TEST(CasMiseEnPage, Cas5ImperatifPresentFinitSaDerniereLigne) {
  BancConjugaison banc;
  EXPECT_EQ(banc.Conjugue("aimer", 8),
            (Lignes{"", "      aime", "", "      aimons", "      aimez"}));
  // Column 0 means that the last line was ended, whereas the past imperative leaves it open on
  // screen.
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 0);
}

TEST(CasMiseEnPage, ColonnesDesTempsComposesEtDuSubjonctif) {
  BancConjugaison banc;
  // The pronoun takes 6 columns and the auxiliary 10, so "aimé" starts at column 16.
  EXPECT_EQ(banc.Conjugue("aimer", 4)[0], "j'    ai        aimé");
  // "que" takes 5 columns and pushes the rest right. "eussions" fills 8 of the auxiliary's 10,
  // leaving two blanks.
  EXPECT_EQ(banc.Conjugue("aimer", 16)[3], "que  nous  eussions  aimé");
  EXPECT_EQ(banc.Conjugue("aimer", 13)[2], "qu'  il    aime");
  // On paper the auxiliary has 9 columns: "aie" and 6 blanks.
  EXPECT_EQ(banc.Imprime("aimer", 15)[0], "que  j'    aie      aimé");
}

TEST(CasMiseEnPage, LaDerniereLigneOuverteRevelePageTropEtroite) {
  BancConjugaison banc;
  // The usable width must be greater than the open line's end: a line of 12 does not fit in 12 but
  // does in 13.
  banc.ecran.ChangeLargeurUtile(12);
  banc.Conjugue("aimer", 0);
  EXPECT_EQ(banc.resultat, ResultatConjugaison::TropLarge);  // "ils   aiment": 12
  banc.ecran.ChangeLargeurUtile(13);
  banc.Conjugue("aimer", 0);
  EXPECT_EQ(banc.resultat, ResultatConjugaison::Ecrite);
  // The printer's width is not the screen's concern.
  banc.imprimante.ChangeLargeurUtile(12);
  // The screen is still 13 wide here, so a result of TropLarge could come only from the printer's
  // 12.
  banc.Imprime("aimer", 0);
  EXPECT_EQ(banc.resultat, ResultatConjugaison::Ecrite);
}

struct CasElision {
  const char* verbe;
  int temps;
  const char* premiereLigne;
};

class ElisionTest : public testing::TestWithParam<CasElision> {};

// Resume reduces the columns to single blanks and joins the rows with bars, so the text before the
// first bar is the row for "je".
TEST_P(ElisionTest, PremierePersonne) {
  BancConjugaison banc;
  const std::string resume = Resume(banc.Conjugue(GetParam().verbe, GetParam().temps));
  EXPECT_EQ(resume.substr(0, resume.find('|')), GetParam().premiereLigne);
}

// What counts is the word that follows "je", not the infinitive: être gives "je suis" but "j'
// étais". In a compound tense that word is the auxiliary, so hurler has "je hurle" but "j' ai
// hurlé", and tomber changes with the tense from "je suis" to "j' étais".
INSTANTIATE_TEST_SUITE_P(
    Je, ElisionTest,
    testing::Values(
        CasElision{"aimer", 0, "j' aime"}, CasElision{"aimer", 13, "que j' aime"},
        CasElision{"envoyer", 3, "j' enverrai"}, CasElision{"être", 0, "je suis"},
        CasElision{"être", 1, "j' étais"}, CasElision{"être", 13, "que je sois"},
        CasElision{"placer", 0, "je place"},
        // ôter is the one verb in ô: it elides like any vowel (j'ôte, not "je ôte").
        CasElision{"ôter", 0, "j' ôte"}, CasElision{"ôter", 14, "que j' ôtasse"},
        // h aspiré keeps je; h muet elides it.
        CasElision{"hurler", 0, "je hurle"}, CasElision{"hurler", 13, "que je hurle"},
        CasElision{"hisser", 14, "que je hissasse"}, CasElision{"haleter", 0, "je halète"},
        CasElision{"héler", 10, "je hélerais"}, CasElision{"habiter", 0, "j' habite"},
        CasElision{"habiter", 13, "que j' habite"}, CasElision{"hésiter", 2, "j' hésitai"},
        CasElision{"héberger", 0, "j' héberge"},
        // Compound tenses: avoir always elides; être does where it begins with a vowel.
        CasElision{"hurler", 4, "j' ai hurlé"}, CasElision{"tomber", 4, "je suis tombé"},
        CasElision{"tomber", 5, "j' étais tombé"}, CasElision{"tomber", 12, "je fusse tombé"},
        CasElision{"tomber", 15, "que je sois tombé"},
        CasElision{"placer", 15, "que j' aie placé"}),
    [](const testing::TestParamInfo<CasElision>& info) {
      return NomDeCas(info.param.verbe, info.param.temps);
    });

// Calls ElideJe without building a page. Its h verbs include pairs with the same opening letters
// and opposite answers, such as humer and humilier or huer and huiler, so a short prefix cannot
// replace the list of verbs.
TEST(ElideJe, HAspireGardeJeHMuetElide) {
  struct Cas {
    const char* verbe;
    bool elide;
  };
  Conjugaison c;
  // One letter serves the whole loop because each verb in it begins with h; only VerbeCourant
  // changes between calls.
  c.PremiereLettre.assign(1, 'h');  // GCC 12 warns wrongly (-Wrestrict) on assigning a literal here
  for (const Cas& cas :
       {// h aspiré
        Cas{"haïr", false}, Cas{"hennir", false}, Cas{"hululer", false}, Cas{"hérisser", false},
        Cas{"hiérarchiser", false}, Cas{"hocher", false}, Cas{"houspiller", false},
        Cas{"huer", false}, Cas{"humer", false}, Cas{"hâter", false}, Cas{"hausser", false},
        Cas{"heurter", false},
        // h muet
        Cas{"habiter", true}, Cas{"hésiter", true}, Cas{"honorer", true}, Cas{"habiller", true},
        Cas{"héberger", true}, Cas{"humilier", true}, Cas{"hameçonner", true},
        Cas{"harmoniser", true}, Cas{"hiberner", true}, Cas{"huiler", true}}) {
    c.VerbeCourant = cas.verbe;
    EXPECT_EQ(c.ElideJe(), cas.elide) << cas.verbe;
  }
}

// This rule looks at a single letter, so "h" counts as eliding here and the h aspiré verbs are the
// exception handled by CommenceParHAspire. Accents matter: "é" and "ô" elide, "ê" and "è" do not.
// An empty letter gives false.
TEST(ElideJe, LettresElidantes) {
  for (const char* lettre : {"h", "a", "e", "é", "i", "o", "ô", "u", "y"}) {
    EXPECT_TRUE(EstLettreElidante(lettre)) << lettre;
  }
  for (const char* lettre : {"ê", "è", "â", "î", "b", "s", ""}) {
    EXPECT_FALSE(EstLettreElidante(lettre)) << lettre;
  }
  // The pronoun in front is skipped, so the answer concerns the h of hérisser and not the s of
  // "se".
  EXPECT_TRUE(CommenceParHAspire("se hérisser"));
  EXPECT_FALSE(CommenceParHAspire("s'hypertrophier"));
}

// Output steps on a state filled by hand, for verbs whose models live elsewhere.
class SortieManuelle : public testing::Test {
 protected:
  // Runs the ordinary output step on given parts and returns the rows joined by bars. The defaults
  // suit a simple tense with avoir; compound tenses add a participle. The fixture's banc keeps its
  // state after the call, so a test can then inspect the stored participle and agreement.
  std::string Ecrit(const std::string& verbe, int temps, const std::string& radical,
                    const Slots& slots, Auxiliaire auxiliaire = Auxiliaire::Avoir,
                    const std::string& participe = "") {
    return banc.Sortie(&EtatConjugaison::SortieFormes, verbe, temps, radical, slots, auxiliaire,
                       participe);
  }
  BancConjugaison banc;
};

// With an empty radical the slots hold whole forms. "vais" begins with a consonant, so "je" stays
// although aller begins with a vowel; "all" + "ais" elides.
TEST_F(SortieManuelle, AllerGardeJeAuPresentSeulement) {
  const Slots present = {"", "vais", "vas", "va", "allons", "allez", "vont"};
  EXPECT_EQ(Ecrit("aller", 0, "", present, Auxiliaire::Etre),
            "je vais|tu vas|il va|nous allons|vous allez|ils vont");
  const Slots imparfait = {"", "ais", "ais", "ait", "ions", "iez", "aient"};
  EXPECT_EQ(Ecrit("aller", 1, "all", imparfait, Auxiliaire::Etre).substr(0, 9), "j' allais");
}

TEST_F(SortieManuelle, AccordAvecEtre) {
  const Slots suis = {"", "suis", "es", "est", "sommes", "êtes", "sont"};
  EXPECT_EQ(Ecrit("aller", 4, "", suis, Auxiliaire::Etre, "allé"),
            "je suis allé|tu es allé|il est allé|nous sommes allés|vous êtes allés|"
            "ils sont allés");
  // The agreement is kept apart from the participle: row 4 stores "allé" and "s", which the page
  // joins as "allés".
  EXPECT_EQ(banc.c.Valeur.Rang(4)->participe, "allé");
  EXPECT_EQ(banc.c.Valeur.Rang(4)->accord, "s");
  // A participle in "s" takes no second one, on any line.
  EXPECT_EQ(Ecrit("rasseoir", 4, "", suis, Auxiliaire::EtreOuAvoir, "assis"),
            "je suis assis|tu es assis|il est assis|nous sommes assis|vous êtes assis|"
            "ils sont assis");
  // The stored participle is left without an added letter.
  EXPECT_EQ(banc.c.Participe, "assis");
  // The past imperative reads its three auxiliary forms from slots 4 to 6, but writes them in rows
  // 2, 4 and 5.
  const Slots imperatif = {"", "", "", "", "sois", "soyons", "soyez"};
  EXPECT_EQ(Ecrit("rasseoir", 9, "", imperatif, Auxiliaire::Etre, "assis"),
            "|sois assis||soyons assis|soyez assis");
  // Avoir: no agreement.
  const Slots ai = {"", "ai", "as", "a", "avons", "avez", "ont"};
  // The 11 is a count of bytes: "j' ai aimé" has 10 characters, and the "é" takes two bytes.
  EXPECT_EQ(Ecrit("aimer", 4, "", ai, Auxiliaire::Avoir, "aimé").substr(0, 11), "j' ai aimé");
  EXPECT_EQ(banc.c.Participe, "aimé");
}

// Persons can be missing in two ways: falloir, bruire and frire arrive with empty slots, whereas
// pleuvoir has all six filled and still writes just rows 3 and 6. The bars at the end are part of
// the result: falloir has two after its form, frire none.
TEST_F(SortieManuelle, VerbesAuxPersonnesManquantes) {
  const Slots faut = {"", "", "", "ut", "", "", ""};
  EXPECT_EQ(Ecrit("falloir", 0, "fa", faut), "||il faut||");
  const Slots plu = {"", "ai", "as", "a", "avons", "avez", "ont"};
  EXPECT_EQ(Ecrit("pleuvoir", 4, "", plu, Auxiliaire::Avoir, "plu"), "||il a plu|||ils ont plu");
  const Slots bruit = {"", "", "", "t", "", "", "ssent"};
  EXPECT_EQ(Ecrit("bruire", 0, "brui", bruit), "||il bruit|||ils bruissent");
  const Slots fris = {"", "s", "s", "t", "", "", ""};
  EXPECT_EQ(Ecrit("frire", 0, "fri", fris), "je fris|tu fris|il frit");
  EXPECT_EQ(Ecrit("frire", 8, "fri", fris), "|fris");
  const Slots clos = {"", "s", "s", "t", "", "", "sent"};
  EXPECT_EQ(Ecrit("clore", 0, "clo", clos), "je clos|tu clos|il clot|||ils closent");
  // Radical plus slot would give "cl" + "s", so "clos" cannot come from joining the two.
  EXPECT_EQ(Ecrit("clore", 8, "cl", clos), "|clos");
  const Slots sieent = {"", "", "", "ie", "", "", "ient"};
  EXPECT_EQ(Ecrit("seoir", 13, "s", sieent), "||qu' il sie|||qu' ils sient");
}

TEST_F(SortieManuelle, TempsQueLeVerbeNAPas) {
  // Each slot has its own letter, so a form wrongly written, or taken from the wrong slot, would
  // be visible in the text.
  const Slots quelconque = {"", "a", "b", "c", "d", "e", "f"};
  EXPECT_EQ(Ecrit("paître", 2, "pa", quelconque), kPageInexistante);
  // The same verb has this tense, so the lack depends on verb and tense together. Rows are plain
  // joins, "pa" + "a" for person 1.
  EXPECT_EQ(Ecrit("paître", 13, "pa", quelconque),
            "que je paa|que tu pab|qu' il pac|"
            "que nous pad|que vous pae|qu' ils paf");
  EXPECT_EQ(Ecrit("pouvoir", 8, "p", quelconque), kPageInexistante);
  EXPECT_EQ(Ecrit("extraire", 14, "extr", quelconque), kPageInexistante);
  // A counterpart to paître: plaire does have its passé simple, so the page must not be the
  // message.
  EXPECT_NE(Ecrit("plaire", 2, "pl", quelconque), kPageInexistante);
  EXPECT_EQ(Ecrit("choir", 1, "ch", quelconque), kPageInexistante);
  EXPECT_EQ(Ecrit("déchoir", 9, "déch", quelconque), kPageInexistante);
  // An auxiliary and a participle are supplied, yet the compound tense is still refused.
  EXPECT_EQ(Ecrit("renaître", 4, "", quelconque, Auxiliaire::Etre, "rené"), kPageInexistante);
}

}  // namespace
}  // namespace tempora

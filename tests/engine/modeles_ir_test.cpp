// The irregular -ir models and aller: stems, endings, auxiliaries, participles and dormir's own
// lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banc_conjugaison.h"
#include "conjugaison.h"

namespace tempora {
namespace {

// Checks the irregular -ir verbs and aller at three depths: the stem and endings left in a
// Conjugaison record, the participle with its auxiliary, and the rows that reach the screen or
// printer. A CasFormes row gives a verb, a tense number, the expected forms and the stem, so tenir
// at tense 0 expects the stem t and a first ending iens. Tense numbers mean the same in each
// table: 0 is the présent, 3 the futur, and 8 the imperative, which has three forms instead of
// six. The separate tests cover slot numbers, column positions and the reuse of one record.
INSTANTIATE_TEST_SUITE_P(
    Ir, FormesDuModele,
    testing::Values(
        // tenir, venir
        CasFormes{"tenir", 0, "tiens tiens tient tenons tenez tiennent", "t"},
        CasFormes{"tenir", 2, "tins tins tint tînmes tîntes tinrent", "t"},
        CasFormes{"tenir", 14, "tinsse tinsses tînt tinssions tinssiez tinssent", "t"},
        CasFormes{"venir", 3, "viendrai viendras viendra viendrons viendrez viendront", "v"},
        CasFormes{"appartenir", 13,
                  "appartienne appartiennes appartienne appartenions apparteniez appartiennent",
                  "appart"},
        CasFormes{"se souvenir", 8, "souviens-toi souvenons-nous souvenez-vous", "souv"},
        CasFormes{"s'abstenir", 1, "abstenais abstenais abstenait abstenions absteniez abstenaient",
                  "abst"},
        // quérir
        CasFormes{"acquérir", 0, "acquiers acquiers acquiert acquérons acquérez acquièrent",
                  "acqu"},
        CasFormes{"acquérir", 3, "acquerrai acquerras acquerra acquerrons acquerrez acquerront",
                  "acqu"},
        CasFormes{"conquérir", 2, "conquis conquis conquit conquîmes conquîtes conquirent",
                  "conqu"},
        CasFormes{"s'enquérir", 13, "enquière enquières enquière enquérions enquériez enquièrent",
                  "enqu"},
        CasFormes{"s'enquérir", 8, "enquiers-toi enquérons-nous enquérez-vous", "enqu"},
        // partir, sortir, sentir
        CasFormes{"partir", 0, "pars pars part partons partez partent", "par"},
        CasFormes{"sortir", 2, "sortis sortis sortit sortîmes sortîtes sortirent", "sor"},
        CasFormes{"sentir", 14, "sentisse sentisses sentît sentissions sentissiez sentissent",
                  "sen"},
        CasFormes{"se repentir", 0, "repens repens repent repentons repentez repentent", "repen"},
        CasFormes{"mentir", 8, "mens mentons mentez", "men"},
        // courir, mourir, vêtir
        CasFormes{"courir", 0, "cours cours court courons courez courent", "cour"},
        CasFormes{"courir", 3, "courrai courras courra courrons courrez courront", "cour"},
        CasFormes{"parcourir", 2,
                  "parcourus parcourus parcourut parcourûmes parcourûtes parcoururent", "parcour"},
        CasFormes{"mourir", 0, "meurs meurs meurt mourons mourez meurent", "m"},
        CasFormes{"mourir", 3, "mourrai mourras mourra mourrons mourrez mourront", "mour"},
        CasFormes{"mourir", 13, "meure meures meure mourions mouriez meurent", "m"},
        CasFormes{"mourir", 8, "meurs mourons mourez", "m"},
        CasFormes{"mourir", 14, "mourusse mourusses mourût mourussions mourussiez mourussent",
                  "mour"},
        CasFormes{"vêtir", 0, "vêts vêts vêt vêtons vêtez vêtent", "vêt"},
        CasFormes{"revêtir", 2, "revêtis revêtis revêtit revêtîmes revêtîtes revêtirent", "revêt"},
        CasFormes{"vêtir", 3, "vêtirai vêtiras vêtira vêtirons vêtirez vêtiront", "vêt"},
        // ouvrir, cueillir, -aillir
        CasFormes{"ouvrir", 0, "ouvre ouvres ouvre ouvrons ouvrez ouvrent", "ouvr"},
        CasFormes{"offrir", 3, "offrirai offriras offrira offrirons offrirez offriront", "offr"},
        CasFormes{"accueillir", 3,
                  "accueillerai accueilleras accueillera accueillerons accueillerez accueilleront",
                  "accueill"},
        CasFormes{"cueillir", 10,
                  "cueillerais cueillerais cueillerait cueillerions cueilleriez cueilleraient",
                  "cueill"},
        CasFormes{"assaillir", 3,
                  "assaillirai assailliras assaillira assaillirons assaillirez assailliront",
                  "assaill"},
        CasFormes{"souffrir", 2, "souffris souffris souffrit souffrîmes souffrîtes souffrirent",
                  "souffr"},
        CasFormes{"couvrir", 8, "couvre couvrons couvrez", "couvr"},
        // dormir: the slots behind the plural stem (the singular is written by the model)
        CasFormes{"dormir", 0, "- - - dormons dormez dorment", "dorm"},
        CasFormes{"servir", 3, "servirai serviras servira servirons servirez serviront", "serv"},
        CasFormes{"bouillir", 13, "bouille bouilles bouille bouillions bouilliez bouillent",
                  "bouill"},
        // aller: whole forms on an empty stem
        CasFormes{"aller", 0, "vais vas va allons allez vont", ""},
        CasFormes{"aller", 3, "irai iras ira irons irez iront", ""},
        CasFormes{"aller", 10, "irais irais irait irions iriez iraient", ""},
        CasFormes{"aller", 2, "allai allas alla allâmes allâtes allèrent", ""},
        CasFormes{"aller", 13, "aille ailles aille allions alliez aillent", ""},
        CasFormes{"aller", 14, "allasse allasses allât allassions allassiez allassent", ""},
        CasFormes{"aller", 8, "va allons allez", ""}),
    NomDuCas<CasFormes>);

// Each row pairs a verb with its participle and its auxiliary text. The auxiliary cannot be read
// off the verb family: venir takes être but convenir avoir, accourir être but parcourir avoir,
// repartir être but ressortir avoir, so a new compound needs a row of its own. The pronominal
// verbs here take être, and their participle comes without the pronoun, s'abstenir giving abstenu.
// For sortir the text names both auxiliaries and carries its own quotation marks, so code that
// compares it with a plain "être" would not match.
INSTANTIATE_TEST_SUITE_P(
    Ir, EnteteDuModele,
    testing::Values(
        CasEntete{"tenir", "tenu", "avoir"}, CasEntete{"appartenir", "appartenu", "avoir"},
        CasEntete{"venir", "venu", "être"}, CasEntete{"devenir", "devenu", "être"},
        CasEntete{"contrevenir", "contrevenu", "être"}, CasEntete{"convenir", "convenu", "avoir"},
        CasEntete{"prévenir", "prévenu", "avoir"}, CasEntete{"circonvenir", "circonvenu", "avoir"},
        CasEntete{"subvenir", "subvenu", "avoir"}, CasEntete{"s'abstenir", "abstenu", "être"},
        CasEntete{"se souvenir", "souvenu", "être"}, CasEntete{"acquérir", "acquis", "avoir"},
        CasEntete{"s'enquérir", "enquis", "être"}, CasEntete{"partir", "parti", "être"},
        CasEntete{"repartir", "reparti", "être"},
        CasEntete{"sortir", "sorti", "\"être\" (ou \"avoir\")"},
        CasEntete{"ressortir", "ressorti", "avoir"}, CasEntete{"sentir", "senti", "avoir"},
        CasEntete{"se repentir", "repenti", "être"}, CasEntete{"se départir", "départi", "être"},
        CasEntete{"mourir", "mort", "être"}, CasEntete{"accourir", "accouru", "être"},
        CasEntete{"parcourir", "parcouru", "avoir"}, CasEntete{"vêtir", "vêtu", "avoir"},
        CasEntete{"ouvrir", "ouvert", "avoir"}, CasEntete{"offrir", "offert", "avoir"},
        CasEntete{"souffrir", "souffert", "avoir"}, CasEntete{"accueillir", "accueilli", "avoir"},
        CasEntete{"tressaillir", "tressailli", "avoir"}, CasEntete{"dormir", "dormi", "avoir"},
        CasEntete{"bouillir", "bouilli", "avoir"}, CasEntete{"débouillir", "débouilli", "avoir"},
        CasEntete{"aller", "allé", "être"}),
    NomDuCas<CasEntete>);

// The compound tenses keep the longer stem and take the auxiliary's forms.
TEST(ModelesIr, TempsComposesGardentLeRadicalLong) {
  // One record serves the three verbs in turn, so each expectation below also shows that the call
  // before it replaced what the previous verb had left.
  Conjugaison c;
  Conjugue(c, "partir", 4);
  // The présent of partir is built on par, because pars and part add s and t straight to it. Tense
  // 4 has to leave part instead, so Radical depends on the tense as well as on the verb.
  EXPECT_EQ(c.Radical, "part");
  // In a compound tense the ending slots hold whole auxiliary forms, not endings. Slots count from
  // 1 for je to 6 for ils, so index 1 is the first person.
  EXPECT_EQ(c.Terminaisons[1], "suis");
  EXPECT_EQ(c.Terminaisons[6], "sont");

  Conjugue(c, "dormir", 5);
  // Here the longer stem is dorm plus i, which happens to equal the participle. For partir it was
  // part while the participle is parti, so Radical cannot stand in for the participle across
  // models.
  EXPECT_EQ(c.Radical, "dormi");
  // Slot 4 is nous. The passé composé of partir had just put a form of être there, so avions
  // proves both the choice of avoir and the overwrite.
  EXPECT_EQ(c.Terminaisons[4], "avions");

  // Two auxiliaries, être named first: the forms of être.
  Conjugue(c, "sortir", 7);
  // Tense 7 is the futur antérieur. Had avoir been chosen, slot 1 would read aurai.
  EXPECT_EQ(c.Terminaisons[1], "serai");
}

// Tense 9, the past imperative, shares the six slots between two sets of three forms. The present
// imperative goes to the first three and the auxiliary to slots 4, 5 and 6, for tu, nous and vous.
// Code that reads slot 4 as nous, as in the other tenses, would get the tu form here.
TEST(ModelesIr, ImperatifRemplitAussiLAuxiliaire) {
  Conjugaison c;
  Conjugue(c, "se souvenir", 9);
  // The record is new, so this ending can only come from the tense 9 call itself: asking for the
  // past imperative also writes the present one. With the stem souv it reads souviens-toi, the
  // pronoun being part of the ending.
  EXPECT_EQ(c.Terminaisons[1], "iens-toi");
  EXPECT_EQ(c.Terminaisons[4], "sois");
  EXPECT_EQ(c.Terminaisons[6], "soyez");
  Conjugue(c, "courir", 9);
  // Slot 5 is the nous form of the auxiliary. The same slot served se souvenir with être a moment
  // ago, so ayons shows that the change of verb changed the auxiliary too.
  EXPECT_EQ(c.Terminaisons[5], "ayons");
}

// The expected text joins the printed rows with bars and shrinks the column padding to one space;
// the space after an elision stays, as in j' irai. Two bars together mean an empty row, so the
// imperative |va||allons|allez has five rows with the first and third blank. With être the
// participle takes an s in the plural, sommes allés, unless it already ends in one, as enquis
// does; with avoir it stays unchanged, avons ressorti. Elision depends on the word that follows:
// je suis allé but j' irai, and je me suis enquis but tu t' es enquis.
INSTANTIATE_TEST_SUITE_P(
    Ir, LignesDuModele,
    testing::Values(
        CasLignes{"aller", 0, "je vais|tu vas|il va|nous allons|vous allez|ils vont"},
        CasLignes{"aller", 3, "j' irai|tu iras|il ira|nous irons|vous irez|ils iront"},
        CasLignes{"aller", 4,
                  "je suis allé|tu es allé|il est allé|nous sommes allés|vous êtes allés|"
                  "ils sont allés"},
        CasLignes{"aller", 8, "|va||allons|allez"},
        CasLignes{"aller", 13,
                  "que j' aille|que tu ailles|qu' il aille|que nous allions|que vous alliez|"
                  "qu' ils aillent"},
        CasLignes{"venir", 5,
                  "j' étais venu|tu étais venu|il était venu|nous étions venus|vous étiez venus|"
                  "ils étaient venus"},
        CasLignes{"tenir", 2, "je tins|tu tins|il tint|nous tînmes|vous tîntes|ils tinrent"},
        CasLignes{"se souvenir", 8, "|souviens-toi||souvenons-nous|souvenez-vous"},
        CasLignes{"s'abstenir", 0,
                  "je m' abstiens|tu t' abstiens|il s' abstient|nous nous abstenons|"
                  "vous vous abstenez|ils s' abstiennent"},
        CasLignes{"acquérir", 3,
                  "j' acquerrai|tu acquerras|il acquerra|nous acquerrons|vous acquerrez|"
                  "ils acquerront"},
        CasLignes{"s'enquérir", 4,
                  "je me suis enquis|tu t' es enquis|il s' est enquis|nous nous sommes enquis|"
                  "vous vous êtes enquis|ils se sont enquis"},
        // Two auxiliaries, être named first.
        CasLignes{"sortir", 4,
                  "je suis sorti|tu es sorti|il est sorti|nous sommes sortis|vous êtes sortis|"
                  "ils sont sortis"},
        CasLignes{"ressortir", 4,
                  "j' ai ressorti|tu as ressorti|il a ressorti|nous avons ressorti|"
                  "vous avez ressorti|ils ont ressorti"},
        CasLignes{"partir", 15,
                  "que je sois parti|que tu sois parti|qu' il soit parti|que nous soyons partis|"
                  "que vous soyez partis|qu' ils soient partis"},
        CasLignes{"se repentir", 0,
                  "je me repens|tu te repens|il se repent|nous nous repentons|vous vous repentez|"
                  "ils se repentent"},
        CasLignes{"mourir", 0, "je meurs|tu meurs|il meurt|nous mourons|vous mourez|ils meurent"},
        CasLignes{"mourir", 7,
                  "je serai mort|tu seras mort|il sera mort|nous serons morts|vous serez morts|"
                  "ils seront morts"},
        CasLignes{"accourir", 10,
                  "j' accourrais|tu accourrais|il accourrait|nous accourrions|vous accourriez|"
                  "ils accourraient"},
        CasLignes{"vêtir", 0, "je vêts|tu vêts|il vêt|nous vêtons|vous vêtez|ils vêtent"},
        CasLignes{"cueillir", 3,
                  "je cueillerai|tu cueilleras|il cueillera|nous cueillerons|vous cueillerez|"
                  "ils cueilleront"},
        CasLignes{"offrir", 4,
                  "j' ai offert|tu as offert|il a offert|nous avons offert|vous avez offert|"
                  "ils ont offert"},
        CasLignes{"ouvrir", 8, "|ouvre||ouvrons|ouvrez"},
        // dormir writes its simple tenses and imperative itself.
        CasLignes{"bouillir", 0,
                  "je bous|tu bous|il bout|nous bouillons|vous bouillez|ils bouillent"},
        CasLignes{"servir", 0, "je sers|tu sers|il sert|nous servons|vous servez|ils servent"},
        CasLignes{"endormir", 0,
                  "j' endors|tu endors|il endort|nous endormons|vous endormez|ils endorment"},
        CasLignes{"dormir", 1,
                  "je dormais|tu dormais|il dormait|nous dormions|vous dormiez|ils dormaient"},
        CasLignes{"dormir", 8, "|dors||dormons|dormez"},
        CasLignes{"bouillir", 8, "|bous||bouillons|bouillez"},
        // débouillir is bouillir's compound, not a second-group verb (je débouillis).
        CasLignes{"débouillir", 0,
                  "je débous|tu débous|il débout|nous débouillons|vous débouillez|"
                  "ils débouillent"},
        CasLignes{"débouillir", 1,
                  "je débouillais|tu débouillais|il débouillait|nous débouillions|"
                  "vous débouilliez|ils débouillaient"},
        CasLignes{"débouillir", 8, "|débous||débouillons|débouillez"},
        CasLignes{"débouillir", 13,
                  "que je débouille|que tu débouilles|qu' il débouille|que nous débouillions|"
                  "que vous débouilliez|qu' ils débouillent"},
        CasLignes{"débouillir", 4,
                  "j' ai débouilli|tu as débouilli|il a débouilli|nous avons débouilli|"
                  "vous avez débouilli|ils ont débouilli"},
        CasLignes{"dormir", 9, "|aie dormi||ayons dormi|ayez dormi"},
        CasLignes{"endormir", 4,
                  "j' ai endormi|tu as endormi|il a endormi|nous avons endormi|vous avez endormi|"
                  "ils ont endormi"},
        CasLignes{"dormir", 13,
                  "que je dorme|que tu dormes|qu' il dorme|que nous dormions|que vous dormiez|"
                  "qu' ils dorment"},
        CasLignes{"servir", 16,
                  "que j' eusse servi|que tu eusses servi|qu' il eût servi|que nous eussions servi|"
                  "que vous eussiez servi|qu' ils eussent servi"}),
    NomDuCas<CasLignes>);

// The forms dormir builds itself stand at the verb column; the last row of the
// présent stays open on the screen, for the width check, as every verb's does.
TEST(ModeleDormir, LignesEcritesParLeModele) {
  BancConjugaison banc;
  const std::vector<std::string> lignes = banc.Conjugue("bouillir", 0);
  // ASSERT stops the test here if the count is wrong, because the lines below index rows 0 and 5
  // and would otherwise read past the end of the vector.
  ASSERT_EQ(lignes.size(), 6U);
  // The pronoun is padded to six columns, here two letters and four spaces. The tables above
  // compare rows with the padding reduced, so a shifted verb column would show up here and not
  // there.
  EXPECT_EQ(lignes[0], "je    bous");
  EXPECT_EQ(lignes[5], "ils   bouillent");
  // The cursor stands just after the last letter: six columns for the padded pronoun plus nine
  // letters of bouillent make 15. A line break after the sixth row would bring it back to 0.
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 15);
  // The imperative prints no pronouns but keeps the six column margin, and leaves blank rows where
  // je and il would stand. The same bench is used again, and the result holds the rows of this
  // call without the six of bouillir.
  EXPECT_EQ(banc.Conjugue("dormir", 8),
            (std::vector<std::string>{"", "      dors", "", "      dormons", "      dormez"}));
  // Unlike the présent, the imperative ends its last row with a line break, so the cursor is back
  // at the left edge.
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 0);
}

// Repeats the check on the printer, since a model that writes its own rows could lay them out well
// on the screen and still miss the other output. Tense 10 is the conditional, and the prefix of
// rendormir has to come through in each row.
TEST(ModeleDormir, VersLImprimante) {
  BancConjugaison banc;
  banc.Imprime("rendormir", 10);
  // Resume joins the rows with bars and reduces the padding, which makes the six rows easy to
  // compare but hides the column.
  EXPECT_EQ(Resume(banc.imprimante.Lignes()),
            "je rendormirais|tu rendormirais|il rendormirait|nous rendormirions|"
            "vous rendormiriez|ils rendormiraient");
  // The raw first row is therefore checked as well, with je padded to the same six columns as on
  // the screen.
  EXPECT_EQ(banc.imprimante.Lignes()[0], "je    rendormirais");
}

// The list names models, not verbs. The tables above reach mourir, vêtir or cueillir by name, yet
// none of them has an entry here, so a model added for -ir verbs must be added to this list to be
// covered by the vocabulary check.
TEST(ModelesIr, ToutLeVocabulaire) { VerifieToutLeVocabulaire({Modele::Aller, Modele::Tenir, Modele::Querir, Modele::Partir,
                            Modele::Courir, Modele::Ouvrir, Modele::Dormir}); }

}  // namespace
}  // namespace tempora

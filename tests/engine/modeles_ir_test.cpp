// The irregular -ir models and aller: stems, endings, auxiliaries, participles and dormir's own
// lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugaison.h"
#include "formes_modeles.h"

namespace tempora {
namespace {

using essais::CasEntete;
using essais::CasFormes;
using essais::CasLignes;
using essais::Conjugue;
using essais::NomDuCas;

class FormesTest : public testing::TestWithParam<CasFormes> {};
TEST_P(FormesTest, RadicalSuiviDesTerminaisons) { essais::VerifieFormes(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Modeles, FormesTest,
    testing::Values(
        // tenir, venir
        CasFormes{"tenir_present", "tenir", 0, "t", "tiens tiens tient tenons tenez tiennent"},
        CasFormes{"tenir_passe_simple", "tenir", 2, "t", "tins tins tint tînmes tîntes tinrent"},
        CasFormes{"tenir_subj_imparfait", "tenir", 14, "t",
                  "tinsse tinsses tînt tinssions tinssiez tinssent"},
        CasFormes{"venir_futur", "venir", 3, "v",
                  "viendrai viendras viendra viendrons viendrez viendront"},
        CasFormes{"appartenir_subj_present", "appartenir", 13, "appart",
                  "appartienne appartiennes appartienne appartenions apparteniez appartiennent"},
        CasFormes{"se_souvenir_imperatif", "se souvenir", 8, "souv",
                  "souviens-toi souvenons-nous souvenez-vous"},
        CasFormes{"s_abstenir_imparfait", "s'abstenir", 1, "abst",
                  "abstenais abstenais abstenait abstenions absteniez abstenaient"},
        // quérir
        CasFormes{"acquerir_present", "acquérir", 0, "acqu",
                  "acquiers acquiers acquiert acquérons acquérez acquièrent"},
        CasFormes{"acquerir_futur", "acquérir", 3, "acqu",
                  "acquerrai acquerras acquerra acquerrons acquerrez acquerront"},
        CasFormes{"conquerir_passe_simple", "conquérir", 2, "conqu",
                  "conquis conquis conquit conquîmes conquîtes conquirent"},
        CasFormes{"s_enquerir_subj_present", "s'enquérir", 13, "enqu",
                  "enquière enquières enquière enquérions enquériez enquièrent"},
        CasFormes{"s_enquerir_imperatif", "s'enquérir", 8, "enqu",
                  "enquiers-toi enquérons-nous enquérez-vous"},
        // partir, sortir, sentir
        CasFormes{"partir_present", "partir", 0, "par", "pars pars part partons partez partent"},
        CasFormes{"sortir_passe_simple", "sortir", 2, "sor",
                  "sortis sortis sortit sortîmes sortîtes sortirent"},
        CasFormes{"sentir_subj_imparfait", "sentir", 14, "sen",
                  "sentisse sentisses sentît sentissions sentissiez sentissent"},
        CasFormes{"se_repentir_present", "se repentir", 0, "repen",
                  "repens repens repent repentons repentez repentent"},
        CasFormes{"mentir_imperatif", "mentir", 8, "men", "mens mentons mentez"},
        // courir, mourir, vêtir
        CasFormes{"courir_present", "courir", 0, "cour",
                  "cours cours court courons courez courent"},
        CasFormes{"courir_futur", "courir", 3, "cour",
                  "courrai courras courra courrons courrez courront"},
        CasFormes{"parcourir_passe_simple", "parcourir", 2, "parcour",
                  "parcourus parcourus parcourut parcourûmes parcourûtes parcoururent"},
        CasFormes{"mourir_present", "mourir", 0, "m", "meurs meurs meurt mourons mourez meurent"},
        CasFormes{"mourir_futur", "mourir", 3, "mour",
                  "mourrai mourras mourra mourrons mourrez mourront"},
        CasFormes{"mourir_subj_present", "mourir", 13, "m",
                  "meure meures meure mourions mouriez meurent"},
        CasFormes{"mourir_imperatif", "mourir", 8, "m", "meurs mourons mourez"},
        CasFormes{"mourir_subj_imparfait", "mourir", 14, "mour",
                  "mourusse mourusses mourût mourussions mourussiez mourussent"},
        CasFormes{"vetir_present", "vêtir", 0, "vêt", "vêts vêts vêt vêtons vêtez vêtent"},
        CasFormes{"revetir_passe_simple", "revêtir", 2, "revêt",
                  "revêtis revêtis revêtit revêtîmes revêtîtes revêtirent"},
        CasFormes{"vetir_futur", "vêtir", 3, "vêt",
                  "vêtirai vêtiras vêtira vêtirons vêtirez vêtiront"},
        // ouvrir, cueillir, -aillir
        CasFormes{"ouvrir_present", "ouvrir", 0, "ouvr",
                  "ouvre ouvres ouvre ouvrons ouvrez ouvrent"},
        CasFormes{"offrir_futur", "offrir", 3, "offr",
                  "offrirai offriras offrira offrirons offrirez offriront"},
        CasFormes{"accueillir_futur", "accueillir", 3, "accueill",
                  "accueillerai accueilleras accueillera accueillerons accueillerez accueilleront"},
        CasFormes{"cueillir_conditionnel", "cueillir", 10, "cueill",
                  "cueillerais cueillerais cueillerait cueillerions cueilleriez cueilleraient"},
        CasFormes{"assaillir_futur", "assaillir", 3, "assaill",
                  "assaillirai assailliras assaillira assaillirons assaillirez assailliront"},
        CasFormes{"souffrir_passe_simple", "souffrir", 2, "souffr",
                  "souffris souffris souffrit souffrîmes souffrîtes souffrirent"},
        CasFormes{"couvrir_imperatif", "couvrir", 8, "couvr", "couvre couvrons couvrez"},
        // dormir: the slots behind the plural stem (the singular is written by the model)
        CasFormes{"dormir_present", "dormir", 0, "dorm", "- - - dormons dormez dorment"},
        CasFormes{"servir_futur", "servir", 3, "serv",
                  "servirai serviras servira servirons servirez serviront"},
        CasFormes{"bouillir_subj_present", "bouillir", 13, "bouill",
                  "bouille bouilles bouille bouillions bouilliez bouillent"},
        // aller: whole forms on an empty stem
        CasFormes{"aller_present", "aller", 0, "", "vais vas va allons allez vont"},
        CasFormes{"aller_futur", "aller", 3, "", "irai iras ira irons irez iront"},
        CasFormes{"aller_conditionnel", "aller", 10, "", "irais irais irait irions iriez iraient"},
        CasFormes{"aller_passe_simple", "aller", 2, "",
                  "allai allas alla allâmes allâtes allèrent"},
        CasFormes{"aller_subj_present", "aller", 13, "",
                  "aille ailles aille allions alliez aillent"},
        CasFormes{"aller_subj_imparfait", "aller", 14, "",
                  "allasse allasses allât allassions allassiez allassent"},
        CasFormes{"aller_imperatif", "aller", 8, "", "va allons allez"}),
    NomDuCas<CasFormes>);

class EnteteTest : public testing::TestWithParam<CasEntete> {};
TEST_P(EnteteTest, AuxiliaireEtParticipe) { essais::VerifieEntete(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Modeles, EnteteTest,
    testing::Values(CasEntete{"tenir", "tenir", "avoir", "tenu"},
                    CasEntete{"appartenir", "appartenir", "avoir", "appartenu"},
                    CasEntete{"venir", "venir", "être", "venu"},
                    CasEntete{"devenir", "devenir", "être", "devenu"},
                    CasEntete{"contrevenir", "contrevenir", "être", "contrevenu"},
                    CasEntete{"convenir", "convenir", "avoir", "convenu"},
                    CasEntete{"prevenir", "prévenir", "avoir", "prévenu"},
                    CasEntete{"circonvenir", "circonvenir", "avoir", "circonvenu"},
                    CasEntete{"subvenir", "subvenir", "avoir", "subvenu"},
                    CasEntete{"s_abstenir", "s'abstenir", "être", "abstenu"},
                    CasEntete{"se_souvenir", "se souvenir", "être", "souvenu"},
                    CasEntete{"acquerir", "acquérir", "avoir", "acquis"},
                    CasEntete{"s_enquerir", "s'enquérir", "être", "enquis"},
                    CasEntete{"partir", "partir", "être", "parti"},
                    CasEntete{"repartir", "repartir", "être", "reparti"},
                    CasEntete{"sortir", "sortir", "\"être\" (ou \"avoir\")", "sorti"},
                    CasEntete{"ressortir", "ressortir", "avoir", "ressorti"},
                    CasEntete{"sentir", "sentir", "avoir", "senti"},
                    CasEntete{"se_repentir", "se repentir", "être", "repenti"},
                    CasEntete{"se_departir", "se départir", "être", "départi"},
                    CasEntete{"mourir", "mourir", "être", "mort"},
                    CasEntete{"accourir", "accourir", "être", "accouru"},
                    CasEntete{"parcourir", "parcourir", "avoir", "parcouru"},
                    CasEntete{"vetir", "vêtir", "avoir", "vêtu"},
                    CasEntete{"ouvrir", "ouvrir", "avoir", "ouvert"},
                    CasEntete{"offrir", "offrir", "avoir", "offert"},
                    CasEntete{"souffrir", "souffrir", "avoir", "souffert"},
                    CasEntete{"accueillir", "accueillir", "avoir", "accueilli"},
                    CasEntete{"tressaillir", "tressaillir", "avoir", "tressailli"},
                    CasEntete{"dormir", "dormir", "avoir", "dormi"},
                    CasEntete{"bouillir", "bouillir", "avoir", "bouilli"},
                    CasEntete{"aller", "aller", "être", "allé"}),
    NomDuCas<CasEntete>);

// The compound tenses keep the longer stem and take the auxiliary's forms.
TEST(ModelesIr, TempsComposesGardentLeRadicalLong) {
  Conjugaison c;
  Conjugue(c, "partir", 4);
  EXPECT_EQ(c.Radical, "part");
  EXPECT_EQ(c.Terminaisons[1], "suis");
  EXPECT_EQ(c.Terminaisons[6], "sont");

  Conjugue(c, "dormir", 5);
  EXPECT_EQ(c.Radical, "dormi");
  EXPECT_EQ(c.Terminaisons[4], "avions");

  // Two auxiliaries, être named first: the forms of être.
  Conjugue(c, "sortir", 7);
  EXPECT_EQ(c.Terminaisons[1], "serai");
}

TEST(ModelesIr, ImperatifRemplitAussiLAuxiliaire) {
  Conjugaison c;
  Conjugue(c, "se souvenir", 9);
  EXPECT_EQ(c.Terminaisons[1], "iens-toi");
  EXPECT_EQ(c.Terminaisons[4], "sois");
  EXPECT_EQ(c.Terminaisons[6], "soyez");
  Conjugue(c, "courir", 9);
  EXPECT_EQ(c.Terminaisons[5], "ayons");
}

class LignesTest : public testing::TestWithParam<CasLignes> {};
TEST_P(LignesTest, SurLaPage) { essais::VerifieLignes(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Modeles, LignesTest,
    testing::Values(
        CasLignes{"aller_present", "aller", 0,
                  "je vais|tu vas|il va|nous allons|vous allez|ils vont"},
        CasLignes{"aller_futur", "aller", 3,
                  "j' irai|tu iras|il ira|nous irons|vous irez|ils iront"},
        CasLignes{"aller_passe_compose", "aller", 4,
                  "je suis allé|tu es allé|il est allé|nous sommes allés|vous êtes allés|"
                  "ils sont allés"},
        CasLignes{"aller_imperatif", "aller", 8, "|va||allons|allez"},
        CasLignes{"aller_subj_present", "aller", 13,
                  "que j' aille|que tu ailles|qu' il aille|que nous allions|que vous alliez|"
                  "qu' ils aillent"},
        CasLignes{"venir_plus_que_parfait", "venir", 5,
                  "j' étais venu|tu étais venu|il était venu|nous étions venus|vous étiez venus|"
                  "ils étaient venus"},
        CasLignes{"tenir_passe_simple", "tenir", 2,
                  "je tins|tu tins|il tint|nous tînmes|vous tîntes|ils tinrent"},
        CasLignes{"se_souvenir_imperatif", "se souvenir", 8,
                  "|souviens-toi||souvenons-nous|souvenez-vous"},
        CasLignes{"s_abstenir_present", "s'abstenir", 0,
                  "je m' abstiens|tu t' abstiens|il s' abstient|nous nous abstenons|"
                  "vous vous abstenez|ils s' abstiennent"},
        CasLignes{"acquerir_futur", "acquérir", 3,
                  "j' acquerrai|tu acquerras|il acquerra|nous acquerrons|vous acquerrez|"
                  "ils acquerront"},
        CasLignes{"s_enquerir_passe_compose", "s'enquérir", 4,
                  "je me suis enquis|tu t' es enquis|il s' est enquis|nous nous sommes enquis|"
                  "vous vous êtes enquis|ils se sont enquis"},
        // Two auxiliaries, être named first.
        CasLignes{"sortir_passe_compose", "sortir", 4,
                  "je suis sorti|tu es sorti|il est sorti|nous sommes sortis|vous êtes sortis|"
                  "ils sont sortis"},
        CasLignes{"ressortir_passe_compose", "ressortir", 4,
                  "j' ai ressorti|tu as ressorti|il a ressorti|nous avons ressorti|"
                  "vous avez ressorti|ils ont ressorti"},
        CasLignes{"partir_subj_passe", "partir", 15,
                  "que je sois parti|que tu sois parti|qu' il soit parti|que nous soyons partis|"
                  "que vous soyez partis|qu' ils soient partis"},
        CasLignes{"se_repentir_present", "se repentir", 0,
                  "je me repens|tu te repens|il se repent|nous nous repentons|vous vous repentez|"
                  "ils se repentent"},
        CasLignes{"mourir_present", "mourir", 0,
                  "je meurs|tu meurs|il meurt|nous mourons|vous mourez|ils meurent"},
        CasLignes{"mourir_futur_anterieur", "mourir", 7,
                  "je serai mort|tu seras mort|il sera mort|nous serons morts|vous serez morts|"
                  "ils seront morts"},
        CasLignes{"accourir_conditionnel", "accourir", 10,
                  "j' accourrais|tu accourrais|il accourrait|nous accourrions|vous accourriez|"
                  "ils accourraient"},
        CasLignes{"vetir_present", "vêtir", 0,
                  "je vêts|tu vêts|il vêt|nous vêtons|vous vêtez|ils vêtent"},
        CasLignes{"cueillir_futur", "cueillir", 3,
                  "je cueillerai|tu cueilleras|il cueillera|nous cueillerons|vous cueillerez|"
                  "ils cueilleront"},
        CasLignes{"offrir_passe_compose", "offrir", 4,
                  "j' ai offert|tu as offert|il a offert|nous avons offert|vous avez offert|"
                  "ils ont offert"},
        CasLignes{"ouvrir_imperatif", "ouvrir", 8, "|ouvre||ouvrons|ouvrez"},
        // dormir writes its simple tenses and imperative itself.
        CasLignes{"bouillir_present", "bouillir", 0,
                  "je bous|tu bous|il bout|nous bouillons|vous bouillez|ils bouillent"},
        CasLignes{"servir_present", "servir", 0,
                  "je sers|tu sers|il sert|nous servons|vous servez|ils servent"},
        CasLignes{"endormir_present", "endormir", 0,
                  "j' endors|tu endors|il endort|nous endormons|vous endormez|ils endorment"},
        CasLignes{"dormir_imparfait", "dormir", 1,
                  "je dormais|tu dormais|il dormait|nous dormions|vous dormiez|ils dormaient"},
        CasLignes{"dormir_imperatif", "dormir", 8, "|dors||dormons|dormez"},
        CasLignes{"bouillir_imperatif", "bouillir", 8, "|bous||bouillons|bouillez"},
        CasLignes{"dormir_imperatif_passe", "dormir", 9, "|aie dormi||ayons dormi|ayez dormi"},
        CasLignes{"endormir_passe_compose", "endormir", 4,
                  "j' ai endormi|tu as endormi|il a endormi|nous avons endormi|vous avez endormi|"
                  "ils ont endormi"},
        CasLignes{"dormir_subj_present", "dormir", 13,
                  "que je dorme|que tu dormes|qu' il dorme|que nous dormions|que vous dormiez|"
                  "qu' ils dorment"},
        CasLignes{"servir_subj_plus_que_parfait", "servir", 16,
                  "que j' eusse servi|que tu eusses servi|qu' il eût servi|que nous eussions servi|"
                  "que vous eussiez servi|qu' ils eussent servi"}),
    NomDuCas<CasLignes>);

// The lines dormir writes itself stand at the verb column and are all ended.
TEST(ModeleDormir, LignesEcritesParLeModele) {
  BancConjugaison banc;
  const std::vector<std::string> lignes = banc.Conjugue("bouillir", 0);
  ASSERT_EQ(lignes.size(), 6U);
  EXPECT_EQ(lignes[0], "je    bous");
  EXPECT_EQ(lignes[5], "ils   bouillent");
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 0);
  EXPECT_EQ(banc.Conjugue("dormir", 8),
            (std::vector<std::string>{"", "      dors", "", "      dormons", "      dormez"}));
  EXPECT_EQ(banc.ecran.PositionHorizontale(), 0);
}

TEST(ModeleDormir, VersLImprimante) {
  BancConjugaison banc;
  banc.c.VersImprimante = true;
  banc.c.VerbeCourant = "rendormir";
  banc.c.ChoisitTemps(10);
  banc.c.ConjugueVerbe();
  EXPECT_TRUE(banc.ecran.Lignes().empty());
  EXPECT_EQ(Resume(banc.imprimante.Lignes()),
            "je rendormirais|tu rendormirais|il rendormirait|nous rendormirions|"
            "vous rendormiriez|ils rendormiraient");
  EXPECT_EQ(banc.imprimante.Lignes()[0], "je    rendormirais");
}

// In an exercise the lines dormir writes itself must not appear either.
TEST(ModeleDormir, ExerciceNEcritRien) {
  BancConjugaison banc;
  banc.c.ModeExercice = true;
  for (int temps = 0; temps < kNombreTemps; ++temps) {
    banc.c.VersImprimante = temps % 2 == 0;
    banc.Conjugue("endormir", temps);
    EXPECT_TRUE(banc.ecran.Lignes().empty()) << temps;
    EXPECT_TRUE(banc.imprimante.Lignes().empty()) << temps;
  }
}

TEST(ModelesIr, ToutLeVocabulaire) {
  essais::VerifieToutLeVocabulaire({1, 28, 29, 30, 31, 32, 33});
}

}  // namespace
}  // namespace tempora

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
using essais::Conjugue;
using essais::NomDuCas;
using essais::PageEnregistree;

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

class DormirTest : public testing::Test {
 protected:
  DormirTest() {
    c.BranchePage(&page);
    c.BrancheImprimante(&imprimante);
  }
  Conjugaison c;
  PageEnregistree page;
  PageEnregistree imprimante;
};

TEST_F(DormirTest, PresentSingulierSurLeRadicalCourt) {
  Conjugue(c, "bouillir", 0);
  EXPECT_EQ(page.lignes,
            (std::vector<std::string>{"je[7]bous", "tu[7]bous", "il[7]bout", "nous[7]bouillons",
                                      "vous[7]bouillez", "ils[7]bouillent"}));
  Conjugue(c, "servir", 0);
  EXPECT_EQ(page.lignes.back(), "ils[7]servent");
  EXPECT_EQ(page.lignes.at(6), "je[7]sers");
}

TEST_F(DormirTest, AutresTempsSimplesSurLeRadical) {
  Conjugue(c, "dormir", 1);
  ASSERT_EQ(page.lignes.size(), 6U);
  EXPECT_EQ(page.lignes[0], "je[7]dormais");
  EXPECT_EQ(page.lignes[2], "il[7]dormait");
}

TEST_F(DormirTest, ElisionDevantUneVoyelle) {
  Conjugue(c, "endormir", 0);
  ASSERT_EQ(page.lignes.size(), 6U);
  EXPECT_EQ(page.lignes[0], "j'[7]endors");
  EXPECT_EQ(page.lignes[2], "il[7]endort");
  EXPECT_EQ(c.Pronoms[1], "j'");
}

TEST_F(DormirTest, ImperatifPresent) {
  Conjugue(c, "dormir", 8);
  EXPECT_EQ(page.lignes, (std::vector<std::string>{"", "[7]dors", "", "[7]dormons", "[7]dormez"}));
}

TEST_F(DormirTest, ImprimanteAvecSesColonnes) {
  c.VersImprimante = true;
  Conjugue(c, "rendormir", 10);
  EXPECT_TRUE(page.lignes.empty());
  ASSERT_EQ(imprimante.lignes.size(), 6U);
  EXPECT_EQ(imprimante.lignes[0], "je[7]rendormirais");
  EXPECT_EQ(imprimante.lignes[5], "ils[7]rendormiraient");
}

TEST_F(DormirTest, RienEnModeExercice) {
  c.ModeExercice = true;
  Conjugue(c, "dormir", 0);
  Conjugue(c, "dormir", 8);
  EXPECT_TRUE(page.lignes.empty());
  EXPECT_FALSE(c.ReponsesCompletes);
}

}  // namespace
}  // namespace tempora

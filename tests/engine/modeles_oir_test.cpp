// The irregular -oir models: stems that change with the tense, endings, auxiliaries and
// participles.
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
        // recevoir
        CasFormes{"recevoir_present", "recevoir", 0, "re",
                  "reçois reçois reçoit recevons recevez reçoivent"},
        CasFormes{"recevoir_passe_simple", "recevoir", 2, "re",
                  "reçus reçus reçut reçûmes reçûtes reçurent"},
        CasFormes{"recevoir_subj_imparfait", "recevoir", 14, "re",
                  "reçusse reçusses reçût reçussions reçussiez reçussent"},
        CasFormes{"apercevoir_futur", "apercevoir", 3, "aper",
                  "apercevrai apercevras apercevra apercevrons apercevrez apercevront"},
        CasFormes{"decevoir_subj_present", "décevoir", 13, "dé",
                  "déçoive déçoives déçoive décevions déceviez déçoivent"},
        CasFormes{"s_entr_apercevoir_imperatif", "s'entr'apercevoir", 8, "entr'aper",
                  "entr'aperçois-toi entr'apercevons-nous entr'apercevez-vous"},
        // voir and the other -oir verbs
        CasFormes{"voir_present", "voir", 0, "v", "vois vois voit voyons voyez voient"},
        CasFormes{"voir_futur", "voir", 3, "v", "verrai verras verra verrons verrez verront"},
        CasFormes{
            "entrevoir_conditionnel", "entrevoir", 10, "entrev",
            "entreverrais entreverrais entreverrait entreverrions entreverriez entreverraient"},
        CasFormes{"voir_subj_present", "voir", 13, "v", "voie voies voie voyions voyiez voient"},
        CasFormes{"voir_passe_simple", "voir", 2, "v", "vis vis vit vîmes vîtes virent"},
        CasFormes{"prevoir_futur", "prévoir", 3, "prév",
                  "prévoirai prévoiras prévoira prévoirons prévoirez prévoiront"},
        CasFormes{"pourvoir_passe_simple", "pourvoir", 2, "pourv",
                  "pourvus pourvus pourvut pourvûmes pourvûtes pourvurent"},
        CasFormes{"pourvoir_futur", "pourvoir", 3, "pourv",
                  "pourvoirai pourvoiras pourvoira pourvoirons pourvoirez pourvoiront"},
        CasFormes{"dechoir_subj_imparfait", "déchoir", 14, "déch",
                  "déchusse déchusses déchût déchussions déchussiez déchussent"},
        CasFormes{"surseoir_present", "surseoir", 0, "surs",
                  "sursois sursois sursoit sursoyons sursoyez sursoient"},
        CasFormes{"surseoir_futur", "surseoir", 3, "surse",
                  "surseoirai surseoiras surseoira surseoirons surseoirez surseoiront"},
        CasFormes{"rasseoir_conditionnel", "rasseoir", 10, "rasse",
                  "rasseoirais rasseoirais rasseoirait rasseoirions rasseoiriez rasseoiraient"},
        CasFormes{"rasseoir_imparfait", "rasseoir", 1, "rass",
                  "rassoyais rassoyais rassoyait rassoyions rassoyiez rassoyaient"},
        // asseoir
        CasFormes{"asseoir_present", "asseoir", 0, "ass",
                  "assieds assieds assied asseyons asseyez asseyent"},
        CasFormes{"asseoir_futur", "asseoir", 3, "ass",
                  "assiérai assiéras assiéra assiérons assiérez assiéront"},
        CasFormes{"asseoir_subj_present", "asseoir", 13, "ass",
                  "asseye asseyes asseye asseyions asseyiez asseyent"},
        CasFormes{"asseoir_imperatif", "asseoir", 8, "ass", "assieds asseyons asseyez"},
        // vouloir and the valoir verbs
        CasFormes{"vouloir_present", "vouloir", 0, "v", "veux veux veut voulons voulez veulent"},
        CasFormes{"vouloir_imparfait", "vouloir", 1, "vou",
                  "voulais voulais voulait voulions vouliez voulaient"},
        CasFormes{"vouloir_futur", "vouloir", 3, "vou",
                  "voudrai voudras voudra voudrons voudrez voudront"},
        CasFormes{"vouloir_imperatif", "vouloir", 8, "v", "veuille voulons veuillez"},
        CasFormes{"vouloir_subj_present", "vouloir", 13, "v",
                  "veuille veuilles veuille voulions vouliez veuillent"},
        CasFormes{"vouloir_subj_imparfait", "vouloir", 14, "v",
                  "voulusse voulusses voulût voulussions voulussiez voulussent"},
        CasFormes{"valoir_present", "valoir", 0, "va", "vaux vaux vaut valons valez valent"},
        CasFormes{"valoir_futur", "valoir", 3, "va",
                  "vaudrai vaudras vaudra vaudrons vaudrez vaudront"},
        CasFormes{"valoir_subj_present", "valoir", 13, "va",
                  "vaille vailles vaille valions valiez vaillent"},
        CasFormes{"valoir_subj_imparfait", "valoir", 14, "va",
                  "valusse valusses valût valussions valussiez valussent"},
        CasFormes{"equivaloir_passe_simple", "équivaloir", 2, "équiva",
                  "équivalus équivalus équivalut équivalûmes équivalûtes équivalurent"},
        CasFormes{"prevaloir_subj_present", "prévaloir", 13, "préva",
                  "prévale prévales prévale prévalions prévaliez prévalent"},
        // savoir borrows the forms of avoir behind the stem s
        CasFormes{"savoir_present", "savoir", 0, "s", "sais sais sait savons savez savent"},
        CasFormes{"savoir_imparfait", "savoir", 1, "s",
                  "savais savais savait savions saviez savaient"},
        CasFormes{"savoir_futur", "savoir", 3, "s", "saurai sauras saura saurons saurez sauront"},
        CasFormes{"savoir_conditionnel", "savoir", 10, "s",
                  "saurais saurais saurait saurions sauriez sauraient"},
        CasFormes{"savoir_passe_simple", "savoir", 2, "s", "sus sus sut sûmes sûtes surent"},
        CasFormes{"savoir_subj_present", "savoir", 13, "s",
                  "sache saches sache sachions sachiez sachent"},
        CasFormes{"savoir_imperatif", "savoir", 8, "s", "sache sachons sachez"},
        // devoir
        CasFormes{"devoir_present", "devoir", 0, "d", "dois dois doit devons devez doivent"},
        CasFormes{"devoir_futur", "devoir", 3, "d", "devrai devras devra devrons devrez devront"},
        CasFormes{"redevoir_passe_simple", "redevoir", 2, "red",
                  "redus redus redut redûmes redûtes redurent"},
        CasFormes{"devoir_subj_present", "devoir", 13, "d",
                  "doive doives doive devions deviez doivent"},
        // pleuvoir and falloir: the third persons only
        CasFormes{"pleuvoir_present", "pleuvoir", 0, "pl", "- - pleut - - pleuvent"},
        CasFormes{"repleuvoir_imparfait", "repleuvoir", 1, "repl",
                  "- - repleuvait - - repleuvaient"},
        CasFormes{"pleuvoir_passe_simple", "pleuvoir", 2, "pl", "- - plut - - plurent"},
        CasFormes{"pleuvoir_subj_imparfait", "pleuvoir", 14, "pl", "- - plût - - plussent"},
        CasFormes{"falloir_present", "falloir", 0, "fa", "- - faut - - -"},
        CasFormes{"falloir_futur", "falloir", 3, "fa", "- - faudra - - -"},
        CasFormes{"falloir_subj_present", "falloir", 13, "fa", "- - faille - - -"},
        CasFormes{"falloir_subj_imparfait", "falloir", 14, "fa", "- - fallût - - -"},
        // pouvoir
        CasFormes{"pouvoir_present", "pouvoir", 0, "p", "peux peux peut pouvons pouvez peuvent"},
        CasFormes{"pouvoir_imparfait", "pouvoir", 1, "pou",
                  "pouvais pouvais pouvait pouvions pouviez pouvaient"},
        CasFormes{"pouvoir_futur", "pouvoir", 3, "pou",
                  "pourrai pourras pourra pourrons pourrez pourront"},
        CasFormes{"pouvoir_passe_simple", "pouvoir", 2, "p", "pus pus put pûmes pûtes purent"},
        CasFormes{"pouvoir_subj_present", "pouvoir", 13, "p",
                  "puisse puisses puisse puissions puissiez puissent"},
        // mouvoir
        CasFormes{"mouvoir_present", "mouvoir", 0, "m", "meus meus meut mouvons mouvez meuvent"},
        CasFormes{"emouvoir_present", "émouvoir", 0, "ém",
                  "émeus émeus émeut émouvons émouvez émeuvent"},
        CasFormes{"emouvoir_futur", "émouvoir", 3, "émou",
                  "émouvrai émouvras émouvra émouvrons émouvrez émouvront"},
        CasFormes{"promouvoir_subj_imparfait", "promouvoir", 14, "prom",
                  "promusse promusses promût promussions promussiez promussent"},
        CasFormes{"mouvoir_imperatif", "mouvoir", 8, "m", "meus mouvons mouvez"},
        // seoir
        CasFormes{"seoir_present", "seoir", 0, "s", "- - sied - - siéent"},
        CasFormes{"messeoir_futur", "messeoir", 3, "mess", "- - messiéra - - messiéront"},
        CasFormes{"seoir_subj_present", "seoir", 13, "s", "- - siée - - siéent"}),
    NomDuCas<CasFormes>);

class EnteteTest : public testing::TestWithParam<CasEntete> {};
TEST_P(EnteteTest, AuxiliaireEtParticipe) { essais::VerifieEntete(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Modeles, EnteteTest,
                         testing::Values(CasEntete{"recevoir", "recevoir", "avoir", "reçu"},
                                         CasEntete{"s_entr_apercevoir", "s'entr'apercevoir", "être",
                                                   "entr'aperçu"},
                                         CasEntete{"voir", "voir", "avoir", "vu"},
                                         CasEntete{"pourvoir", "pourvoir", "avoir", "pourvu"},
                                         CasEntete{"depourvoir", "dépourvoir", "être", "dépourvu"},
                                         CasEntete{"choir", "choir", "être", "chu"},
                                         CasEntete{"echoir", "échoir", "être", "échu"},
                                         CasEntete{"surseoir", "surseoir", "avoir", "sursis"},
                                         CasEntete{"rasseoir", "rasseoir", "avoir", "rassis"},
                                         CasEntete{"asseoir", "asseoir", "avoir", "assis"},
                                         CasEntete{"vouloir", "vouloir", "avoir", "voulu"},
                                         CasEntete{"revaloir", "revaloir", "avoir", "revalu"},
                                         CasEntete{"savoir", "savoir", "avoir", "su"},
                                         CasEntete{"devoir", "devoir", "avoir", "dû"},
                                         CasEntete{"redevoir", "redevoir", "avoir", "redû"},
                                         CasEntete{"falloir", "falloir", "avoir", "fallu"},
                                         CasEntete{"pleuvoir", "pleuvoir", "avoir", "plu"},
                                         CasEntete{"pouvoir", "pouvoir", "avoir", "pu"},
                                         CasEntete{"mouvoir", "mouvoir", "avoir", "mû"},
                                         CasEntete{"emouvoir", "émouvoir", "avoir", "ému"},
                                         CasEntete{"promouvoir", "promouvoir", "avoir", "promu"},
                                         CasEntete{"seoir", "seoir", "Aucun", ""}),
                         NomDuCas<CasEntete>);

// savoir's plus-que-parfait and futur antérieur take the same avoir forms as
// its imparfait and futur, written behind the participle instead of the stem.
TEST(ModelesOir, SavoirTempsComposes) {
  Conjugaison c;
  Conjugue(c, "savoir", 5);
  EXPECT_EQ(c.Terminaisons[1], "avais");
  EXPECT_EQ(c.Participe, "su");
  Conjugue(c, "savoir", 7);
  EXPECT_EQ(c.Terminaisons[6], "auront");
}

// The impersonal verbs write slots 3 and 6 only; the imperative of pleuvoir
// and the missing tenses of seoir write none.
TEST(ModelesOir, ImpersonnelsLaissentLesAutresSlots) {
  Conjugaison c;
  Conjugue(c, "devoir", 0);
  Conjugue(c, "pleuvoir", 0);
  EXPECT_EQ(c.Terminaisons[1], "ois");
  EXPECT_EQ(c.Terminaisons[5], "evez");
  Conjugue(c, "pleuvoir", 8);
  EXPECT_EQ(c.Terminaisons[3], "eut");
  Conjugue(c, "seoir", 2);
  EXPECT_EQ(c.Terminaisons[3], "eut");
  EXPECT_EQ(c.Terminaisons[6], "euvent");
}

TEST(ModelesOir, TempsComposesAvecLAuxiliaire) {
  Conjugaison c;
  Conjugue(c, "échoir", 4);
  EXPECT_EQ(c.Terminaisons[3], "est");
  Conjugue(c, "falloir", 11);
  EXPECT_EQ(c.Terminaisons[3], "aurait");
  Conjugue(c, "s'entr'apercevoir", 15);
  EXPECT_EQ(c.Terminaisons[4], "soyons");
}

constexpr const char* kInexistante = "|cette forme n'existe pas|||ou n'est plus employée !";

class LignesTest : public testing::TestWithParam<CasLignes> {};
TEST_P(LignesTest, SurLaPage) { essais::VerifieLignes(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Modeles, LignesTest,
    testing::Values(
        CasLignes{"recevoir_present", "recevoir", 0,
                  "je reçois|tu reçois|il reçoit|nous recevons|vous recevez|ils reçoivent"},
        CasLignes{"apercevoir_passe_simple", "apercevoir", 2,
                  "j' aperçus|tu aperçus|il aperçut|nous aperçûmes|vous aperçûtes|ils aperçurent"},
        CasLignes{"voir_futur", "voir", 3,
                  "je verrai|tu verras|il verra|nous verrons|vous verrez|ils verront"},
        CasLignes{"prevoir_conditionnel", "prévoir", 10,
                  "je prévoirais|tu prévoirais|il prévoirait|nous prévoirions|vous prévoiriez|"
                  "ils prévoiraient"},
        CasLignes{"pourvoir_passe_compose", "pourvoir", 4,
                  "j' ai pourvu|tu as pourvu|il a pourvu|nous avons pourvu|vous avez pourvu|"
                  "ils ont pourvu"},
        CasLignes{"choir_passe_compose", "choir", 4,
                  "je suis chu|tu es chu|il est chu|nous sommes chus|vous êtes chus|ils sont chus"},
        CasLignes{"choir_present", "choir", 0, "je chois|tu chois|il choit|||ils choient"},
        CasLignes{"choir_imparfait", "choir", 1, kInexistante},
        CasLignes{"dechoir_imperatif", "déchoir", 8, kInexistante},
        CasLignes{"echoir_present", "échoir", 0, "||il échoit|||ils échoient"},
        CasLignes{"echoir_passe_compose", "échoir", 4, "||il est échu|||ils sont échus"},
        CasLignes{"depourvoir_present", "dépourvoir", 0, kInexistante},
        CasLignes{"depourvoir_plus_que_parfait", "dépourvoir", 5,
                  "j' étais dépourvu|tu étais dépourvu|il était dépourvu|nous étions dépourvus|"
                  "vous étiez dépourvus|ils étaient dépourvus"},
        CasLignes{"surseoir_present", "surseoir", 0,
                  "je sursois|tu sursois|il sursoit|nous sursoyons|vous sursoyez|ils sursoient"},
        CasLignes{"surseoir_futur", "surseoir", 3,
                  "je surseoirai|tu surseoiras|il surseoira|nous surseoirons|vous surseoirez|"
                  "ils surseoiront"},
        CasLignes{"surseoir_passe_compose", "surseoir", 4,
                  "j' ai sursis|tu as sursis|il a sursis|nous avons sursis|vous avez sursis|"
                  "ils ont sursis"},
        CasLignes{"asseoir_futur", "asseoir", 3,
                  "j' assiérai|tu assiéras|il assiéra|nous assiérons|vous assiérez|ils assiéront"},
        CasLignes{"asseoir_passe_anterieur", "asseoir", 6,
                  "j' eus assis|tu eus assis|il eut assis|nous eûmes assis|vous eûtes assis|"
                  "ils eurent assis"},
        CasLignes{"vouloir_imperatif", "vouloir", 8, "|veuille||voulons|veuillez"},
        CasLignes{"valoir_subj_present", "valoir", 13,
                  "que je vaille|que tu vailles|qu' il vaille|que nous valions|que vous valiez|"
                  "qu' ils vaillent"},
        CasLignes{
            "savoir_plus_que_parfait", "savoir", 5,
            "j' avais su|tu avais su|il avait su|nous avions su|vous aviez su|ils avaient su"},
        CasLignes{"savoir_futur", "savoir", 3,
                  "je saurai|tu sauras|il saura|nous saurons|vous saurez|ils sauront"},
        CasLignes{"devoir_passe_compose", "devoir", 4,
                  "j' ai dû|tu as dû|il a dû|nous avons dû|vous avez dû|ils ont dû"},
        // Third persons only; falloir has no sixth row.
        CasLignes{"falloir_present", "falloir", 0, "||il faut||"},
        CasLignes{"falloir_imparfait", "falloir", 1, "||il fallait||"},
        CasLignes{"falloir_passe_compose", "falloir", 4, "||il a fallu||"},
        CasLignes{"falloir_subj_imparfait", "falloir", 14, "||qu' il fallût||"},
        CasLignes{"falloir_imperatif", "falloir", 8, kInexistante},
        CasLignes{"pleuvoir_present", "pleuvoir", 0, "||il pleut|||ils pleuvent"},
        CasLignes{"pleuvoir_passe_simple", "pleuvoir", 2, "||il plut|||ils plurent"},
        CasLignes{"repleuvoir_futur_anterieur", "repleuvoir", 7,
                  "||il aura replu|||ils auront replu"},
        CasLignes{"pleuvoir_imperatif_passe", "pleuvoir", 9, kInexistante},
        CasLignes{"pouvoir_present", "pouvoir", 0,
                  "je peux|tu peux|il peut|nous pouvons|vous pouvez|ils peuvent"},
        CasLignes{"pouvoir_futur", "pouvoir", 3,
                  "je pourrai|tu pourras|il pourra|nous pourrons|vous pourrez|ils pourront"},
        CasLignes{"pouvoir_imperatif", "pouvoir", 8, kInexistante},
        CasLignes{"pouvoir_imperatif_passe", "pouvoir", 9, kInexistante},
        CasLignes{"mouvoir_passe_compose", "mouvoir", 4,
                  "j' ai mû|tu as mû|il a mû|nous avons mû|vous avez mû|ils ont mû"},
        CasLignes{"emouvoir_present", "émouvoir", 0,
                  "j' émeus|tu émeus|il émeut|nous émouvons|vous émouvez|ils émeuvent"},
        CasLignes{"seoir_present", "seoir", 0, "||il sied|||ils siéent"},
        CasLignes{"seoir_imparfait", "seoir", 1, "||il seyait|||ils seyaient"},
        CasLignes{"messeoir_conditionnel", "messeoir", 10, "||il messiérait|||ils messiéraient"},
        CasLignes{"seoir_subj_present", "seoir", 13, "||qu' il siée|||qu' ils siéent"},
        CasLignes{"seoir_passe_simple", "seoir", 2, kInexistante},
        CasLignes{"messeoir_passe_compose", "messeoir", 4, kInexistante}),
    NomDuCas<CasLignes>);

// pouvoir's imperative goes straight to the missing-form layout, on the
// printer too, and leaves the slots of the last tense alone.
TEST(ModelePouvoir, ImperatifInexistantSurLImprimante) {
  BancConjugaison banc;
  banc.Conjugue("pouvoir", 0);
  banc.c.VersImprimante = true;
  banc.c.ChoisitTemps(8);
  banc.c.ConjugueVerbe();
  EXPECT_EQ(banc.imprimante.Lignes(), (std::vector<std::string>{"", "cette forme n'existe pas", "",
                                                                "     ou n'est plus employée !"}));
  EXPECT_EQ(banc.c.Terminaisons[1], "eux");
}

TEST(ModelesOir, ToutLeVocabulaire) {
  essais::VerifieToutLeVocabulaire({8, 12, 13, 14, 15, 16, 17, 18, 34, 35});
}

}  // namespace
}  // namespace tempora

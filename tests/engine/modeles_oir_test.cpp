// The irregular -oir models: stems that change with the tense, endings, auxiliaries and
// participles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banc_conjugaison.h"
#include "conjugaison.h"

namespace tempora {
namespace {

// Checks the irregular -oir verbs from the stored stem and endings up to the printed page,
// including verbs that lack persons or whole tenses. The form rows expect stem plus ending to give
// the word, and the stem may change inside one verb: vouloir has v with eux at tense 0 but vou
// with drai at tense 3. A dash marks a person the verb does not have, as for pleuvoir and falloir.
// The tests between the tables reuse one record across calls, so their order matters: they look
// for values an earlier verb left behind.
INSTANTIATE_TEST_SUITE_P(
    Oir, FormesDuModele,
    testing::Values(
        // recevoir
        CasFormes{"recevoir", 0, "reçois reçois reçoit recevons recevez reçoivent", "re"},
        CasFormes{"recevoir", 2, "reçus reçus reçut reçûmes reçûtes reçurent", "re"},
        CasFormes{"recevoir", 14, "reçusse reçusses reçût reçussions reçussiez reçussent", "re"},
        CasFormes{"apercevoir", 3,
                  "apercevrai apercevras apercevra apercevrons apercevrez apercevront", "aper"},
        CasFormes{"décevoir", 13, "déçoive déçoives déçoive décevions déceviez déçoivent", "dé"},
        CasFormes{"s'entr'apercevoir", 8,
                  "entr'aperçois-toi entr'apercevons-nous entr'apercevez-vous", "entr'aper"},
        // voir and the other -oir verbs
        CasFormes{"voir", 0, "vois vois voit voyons voyez voient", "v"},
        CasFormes{"voir", 3, "verrai verras verra verrons verrez verront", "v"},
        CasFormes{
            "entrevoir", 10,
            "entreverrais entreverrais entreverrait entreverrions entreverriez entreverraient",
            "entrev"},
        CasFormes{"voir", 13, "voie voies voie voyions voyiez voient", "v"},
        CasFormes{"voir", 2, "vis vis vit vîmes vîtes virent", "v"},
        CasFormes{"prévoir", 3, "prévoirai prévoiras prévoira prévoirons prévoirez prévoiront",
                  "prév"},
        CasFormes{"pourvoir", 2, "pourvus pourvus pourvut pourvûmes pourvûtes pourvurent", "pourv"},
        CasFormes{"pourvoir", 3,
                  "pourvoirai pourvoiras pourvoira pourvoirons pourvoirez pourvoiront", "pourv"},
        CasFormes{"déchoir", 14, "déchusse déchusses déchût déchussions déchussiez déchussent",
                  "déch"},
        CasFormes{"surseoir", 0, "sursois sursois sursoit sursoyons sursoyez sursoient", "surs"},
        CasFormes{"surseoir", 3,
                  "surseoirai surseoiras surseoira surseoirons surseoirez surseoiront", "surse"},
        CasFormes{"rasseoir", 10,
                  "rasseoirais rasseoirais rasseoirait rasseoirions rasseoiriez rasseoiraient",
                  "rasse"},
        CasFormes{"rasseoir", 1, "rassoyais rassoyais rassoyait rassoyions rassoyiez rassoyaient",
                  "rass"},
        // asseoir
        CasFormes{"asseoir", 0, "assieds assieds assied asseyons asseyez asseyent", "ass"},
        CasFormes{"asseoir", 3, "assiérai assiéras assiéra assiérons assiérez assiéront", "ass"},
        CasFormes{"asseoir", 13, "asseye asseyes asseye asseyions asseyiez asseyent", "ass"},
        CasFormes{"asseoir", 8, "assieds asseyons asseyez", "ass"},
        // vouloir and the valoir verbs
        CasFormes{"vouloir", 0, "veux veux veut voulons voulez veulent", "v"},
        CasFormes{"vouloir", 1, "voulais voulais voulait voulions vouliez voulaient", "vou"},
        CasFormes{"vouloir", 3, "voudrai voudras voudra voudrons voudrez voudront", "vou"},
        CasFormes{"vouloir", 8, "veuille voulons veuillez", "v"},
        CasFormes{"vouloir", 13, "veuille veuilles veuille voulions vouliez veuillent", "v"},
        CasFormes{"vouloir", 14, "voulusse voulusses voulût voulussions voulussiez voulussent",
                  "v"},
        CasFormes{"valoir", 0, "vaux vaux vaut valons valez valent", "va"},
        CasFormes{"valoir", 3, "vaudrai vaudras vaudra vaudrons vaudrez vaudront", "va"},
        CasFormes{"valoir", 13, "vaille vailles vaille valions valiez vaillent", "va"},
        CasFormes{"valoir", 14, "valusse valusses valût valussions valussiez valussent", "va"},
        CasFormes{"équivaloir", 2,
                  "équivalus équivalus équivalut équivalûmes équivalûtes équivalurent", "équiva"},
        CasFormes{"prévaloir", 13, "prévale prévales prévale prévalions prévaliez prévalent",
                  "préva"},
        // savoir borrows the forms of avoir behind the stem s
        CasFormes{"savoir", 0, "sais sais sait savons savez savent", "s"},
        CasFormes{"savoir", 1, "savais savais savait savions saviez savaient", "s"},
        CasFormes{"savoir", 3, "saurai sauras saura saurons saurez sauront", "s"},
        CasFormes{"savoir", 10, "saurais saurais saurait saurions sauriez sauraient", "s"},
        CasFormes{"savoir", 2, "sus sus sut sûmes sûtes surent", "s"},
        CasFormes{"savoir", 13, "sache saches sache sachions sachiez sachent", "s"},
        CasFormes{"savoir", 8, "sache sachons sachez", "s"},
        // devoir
        CasFormes{"devoir", 0, "dois dois doit devons devez doivent", "d"},
        CasFormes{"devoir", 3, "devrai devras devra devrons devrez devront", "d"},
        CasFormes{"redevoir", 2, "redus redus redut redûmes redûtes redurent", "red"},
        CasFormes{"devoir", 13, "doive doives doive devions deviez doivent", "d"},
        // pleuvoir and falloir: the third persons only
        CasFormes{"pleuvoir", 0, "- - pleut - - pleuvent", "pl"},
        CasFormes{"repleuvoir", 1, "- - repleuvait - - repleuvaient", "repl"},
        CasFormes{"pleuvoir", 2, "- - plut - - plurent", "pl"},
        CasFormes{"pleuvoir", 14, "- - plût - - plussent", "pl"},
        CasFormes{"falloir", 0, "- - faut - - -", "fa"},
        CasFormes{"falloir", 3, "- - faudra - - -", "fa"},
        CasFormes{"falloir", 13, "- - faille - - -", "fa"},
        CasFormes{"falloir", 14, "- - fallût - - -", "fa"},
        // pouvoir
        CasFormes{"pouvoir", 0, "peux peux peut pouvons pouvez peuvent", "p"},
        CasFormes{"pouvoir", 1, "pouvais pouvais pouvait pouvions pouviez pouvaient", "pou"},
        CasFormes{"pouvoir", 3, "pourrai pourras pourra pourrons pourrez pourront", "pou"},
        CasFormes{"pouvoir", 2, "pus pus put pûmes pûtes purent", "p"},
        CasFormes{"pouvoir", 13, "puisse puisses puisse puissions puissiez puissent", "p"},
        // mouvoir
        CasFormes{"mouvoir", 0, "meus meus meut mouvons mouvez meuvent", "m"},
        CasFormes{"émouvoir", 0, "émeus émeus émeut émouvons émouvez émeuvent", "ém"},
        CasFormes{"émouvoir", 3, "émouvrai émouvras émouvra émouvrons émouvrez émouvront", "émou"},
        CasFormes{"promouvoir", 14, "promusse promusses promût promussions promussiez promussent",
                  "prom"},
        CasFormes{"mouvoir", 8, "meus mouvons mouvez", "m"},
        // seoir
        CasFormes{"seoir", 0, "- - sied - - siéent", "s"},
        CasFormes{"messeoir", 3, "- - messiéra - - messiéront", "mess"},
        CasFormes{"seoir", 13, "- - siée - - siéent", "s"}),
    NomDuCas<CasFormes>);

// The participle has to be checked verb by verb, because relatives differ: mouvoir and devoir
// carry a circumflex in mû and dû, and redevoir keeps it in redû, while émouvoir and promouvoir
// give ému and promu. In the same way pourvoir gives pourvu but surseoir sursis, and pourvoir
// takes avoir where dépourvoir takes être. Seoir has no participle at all: its text is empty and
// the auxiliary reads Aucun, so code that builds a compound tense must be ready for both values.
// The messeoir row further down shows the result, a missing-form page at tense 4.
INSTANTIATE_TEST_SUITE_P(
    Oir, EnteteDuModele,
    testing::Values(CasEntete{"recevoir", "reçu", "avoir"},
                    CasEntete{"s'entr'apercevoir", "entr'aperçu", "être"},
                    CasEntete{"voir", "vu", "avoir"}, CasEntete{"pourvoir", "pourvu", "avoir"},
                    CasEntete{"dépourvoir", "dépourvu", "être"}, CasEntete{"choir", "chu", "être"},
                    CasEntete{"échoir", "échu", "être"}, CasEntete{"surseoir", "sursis", "avoir"},
                    CasEntete{"rasseoir", "rassis", "avoir"},
                    CasEntete{"asseoir", "assis", "avoir"}, CasEntete{"vouloir", "voulu", "avoir"},
                    CasEntete{"revaloir", "revalu", "avoir"}, CasEntete{"savoir", "su", "avoir"},
                    CasEntete{"devoir", "dû", "avoir"}, CasEntete{"redevoir", "redû", "avoir"},
                    CasEntete{"falloir", "fallu", "avoir"}, CasEntete{"pleuvoir", "plu", "avoir"},
                    CasEntete{"pouvoir", "pu", "avoir"}, CasEntete{"mouvoir", "mû", "avoir"},
                    CasEntete{"émouvoir", "ému", "avoir"},
                    CasEntete{"promouvoir", "promu", "avoir"}, CasEntete{"seoir", "", "Aucun"}),
    NomDuCas<CasEntete>);

// savoir's plus-que-parfait and futur antérieur take the same avoir forms as
// its imparfait and futur, written behind the participle instead of the stem.
TEST(ModelesOir, SavoirTempsComposes) {
  Conjugaison c;
  Conjugue(c, "savoir", 5);
  // The imparfait savais is the stem s followed by avais, and the plus-que-parfait j' avais su
  // uses the same avais on its own. The slot therefore holds the same text at tense 1 and at tense
  // 5, and the ending alone does not tell the two tenses apart.
  EXPECT_EQ(c.Terminaisons[1], "avais");
  // The participle is kept in a field of its own, apart from the slots, so the row can be put
  // together as auxiliary, then su.
  EXPECT_EQ(c.Participe, "su");
  Conjugue(c, "savoir", 7);
  // Slot 6 is ils. The call before left the plus-que-parfait there, so auront shows that the whole
  // set was written again for tense 7.
  EXPECT_EQ(c.Terminaisons[6], "auront");
}

// The impersonal verbs write slots 3 and 6 only; the imperative of pleuvoir
// and the missing tenses of seoir write none.
TEST(ModelesOir, ImpersonnelsLaissentLesAutresSlots) {
  // The three verbs must share this record. A new one for each call would hold no earlier endings,
  // and the test could not tell a slot left alone from one that was cleared.
  Conjugaison c;
  // Devoir fills the six slots first and so gives the next call something to leave in place. With
  // the stem d, slot 1 makes dois and slot 5 devez.
  Conjugue(c, "devoir", 0);
  Conjugue(c, "pleuvoir", 0);
  // Ois belongs to devoir, although pleuvoir was conjugated last. Code that reads the slots after
  // an impersonal verb must keep to 3 and 6, or it would join the new stem pl to an ending of
  // another verb.
  EXPECT_EQ(c.Terminaisons[1], "ois");
  EXPECT_EQ(c.Terminaisons[5], "evez");
  Conjugue(c, "pleuvoir", 8);
  // Pleuvoir has no imperative, so eut is still the ending from its présent, pleut.
  EXPECT_EQ(c.Terminaisons[3], "eut");
  Conjugue(c, "seoir", 2);
  // Seoir has no tense 2 either, so slots 3 and 6 still hold the endings of pleuvoir, eut and
  // euvent, now two calls old. The slots thus say nothing about whether a tense exists; the
  // printed page does, through the missing-form text.
  EXPECT_EQ(c.Terminaisons[3], "eut");
  EXPECT_EQ(c.Terminaisons[6], "euvent");
}

// Takes one verb for each auxiliary case: être for échoir, avoir for falloir, and être again for a
// pronominal verb.
TEST(ModelesOir, TempsComposesAvecLAuxiliaire) {
  Conjugaison c;
  Conjugue(c, "échoir", 4);
  // Échoir is used in the third persons, so slot 3 is the one to look at: il est échu.
  EXPECT_EQ(c.Terminaisons[3], "est");
  Conjugue(c, "falloir", 11);
  // Tense 11 is the past conditional. The auxiliary follows the same limit as the verb, and slot 3
  // gives il aurait fallu.
  EXPECT_EQ(c.Terminaisons[3], "aurait");
  Conjugue(c, "s'entr'apercevoir", 15);
  // Tense 15 is the past subjunctive and slot 4 is nous, giving soyons. The apostrophe inside the
  // verb comes on top of the one that belongs to the pronoun, so a split at the wrong one would
  // spoil the verb.
  EXPECT_EQ(c.Terminaisons[4], "soyons");
}

// The rows show three ways of leaving something out. A missing person gives an empty row, so choir
// at tense 0 has blanks for nous and vous between il choit and ils choient. Falloir stops after
// the fifth row: ||il faut|| splits into five parts, where pleuvoir with ||il pleut|||ils pleuvent
// has six. A missing tense replaces the page with kPageInexistante, and this depends on both verb
// and tense: dépourvoir has no présent but does have a plus-que-parfait, and choir has a présent
// but no imparfait. Plural agreement with être applies here too, as in nous sommes chus.
INSTANTIATE_TEST_SUITE_P(
    Oir, LignesDuModele,
    testing::Values(
        CasLignes{"recevoir", 0,
                  "je reçois|tu reçois|il reçoit|nous recevons|vous recevez|ils reçoivent"},
        CasLignes{"apercevoir", 2,
                  "j' aperçus|tu aperçus|il aperçut|nous aperçûmes|vous aperçûtes|ils aperçurent"},
        CasLignes{"voir", 3, "je verrai|tu verras|il verra|nous verrons|vous verrez|ils verront"},
        CasLignes{"prévoir", 10,
                  "je prévoirais|tu prévoirais|il prévoirait|nous prévoirions|vous prévoiriez|"
                  "ils prévoiraient"},
        CasLignes{"pourvoir", 4,
                  "j' ai pourvu|tu as pourvu|il a pourvu|nous avons pourvu|vous avez pourvu|"
                  "ils ont pourvu"},
        CasLignes{"choir", 4,
                  "je suis chu|tu es chu|il est chu|nous sommes chus|vous êtes chus|ils sont chus"},
        CasLignes{"choir", 0, "je chois|tu chois|il choit|||ils choient"},
        CasLignes{"choir", 1, kPageInexistante}, CasLignes{"déchoir", 8, kPageInexistante},
        CasLignes{"échoir", 0, "||il échoit|||ils échoient"},
        CasLignes{"échoir", 4, "||il est échu|||ils sont échus"},
        CasLignes{"dépourvoir", 0, kPageInexistante},
        CasLignes{"dépourvoir", 5,
                  "j' étais dépourvu|tu étais dépourvu|il était dépourvu|nous étions dépourvus|"
                  "vous étiez dépourvus|ils étaient dépourvus"},
        CasLignes{"surseoir", 0,
                  "je sursois|tu sursois|il sursoit|nous sursoyons|vous sursoyez|ils sursoient"},
        CasLignes{"surseoir", 3,
                  "je surseoirai|tu surseoiras|il surseoira|nous surseoirons|vous surseoirez|"
                  "ils surseoiront"},
        CasLignes{"surseoir", 4,
                  "j' ai sursis|tu as sursis|il a sursis|nous avons sursis|vous avez sursis|"
                  "ils ont sursis"},
        CasLignes{"asseoir", 3,
                  "j' assiérai|tu assiéras|il assiéra|nous assiérons|vous assiérez|ils assiéront"},
        CasLignes{"asseoir", 6,
                  "j' eus assis|tu eus assis|il eut assis|nous eûmes assis|vous eûtes assis|"
                  "ils eurent assis"},
        CasLignes{"vouloir", 8, "|veuille||voulons|veuillez"},
        CasLignes{"valoir", 13,
                  "que je vaille|que tu vailles|qu' il vaille|que nous valions|que vous valiez|"
                  "qu' ils vaillent"},
        CasLignes{
            "savoir", 5,
            "j' avais su|tu avais su|il avait su|nous avions su|vous aviez su|ils avaient su"},
        CasLignes{"savoir", 3, "je saurai|tu sauras|il saura|nous saurons|vous saurez|ils sauront"},
        CasLignes{"devoir", 4, "j' ai dû|tu as dû|il a dû|nous avons dû|vous avez dû|ils ont dû"},
        // Third persons only; falloir has no sixth row.
        CasLignes{"falloir", 0, "||il faut||"}, CasLignes{"falloir", 1, "||il fallait||"},
        CasLignes{"falloir", 4, "||il a fallu||"}, CasLignes{"falloir", 14, "||qu' il fallût||"},
        CasLignes{"falloir", 8, kPageInexistante},
        CasLignes{"pleuvoir", 0, "||il pleut|||ils pleuvent"},
        CasLignes{"pleuvoir", 2, "||il plut|||ils plurent"},
        CasLignes{"repleuvoir", 7, "||il aura replu|||ils auront replu"},
        CasLignes{"pleuvoir", 9, kPageInexistante},
        CasLignes{"pouvoir", 0, "je peux|tu peux|il peut|nous pouvons|vous pouvez|ils peuvent"},
        CasLignes{"pouvoir", 3,
                  "je pourrai|tu pourras|il pourra|nous pourrons|vous pourrez|ils pourront"},
        CasLignes{"pouvoir", 8, kPageInexistante}, CasLignes{"pouvoir", 9, kPageInexistante},
        CasLignes{"mouvoir", 4, "j' ai mû|tu as mû|il a mû|nous avons mû|vous avez mû|ils ont mû"},
        CasLignes{"émouvoir", 0,
                  "j' émeus|tu émeus|il émeut|nous émouvons|vous émouvez|ils émeuvent"},
        CasLignes{"seoir", 0, "||il sied|||ils siéent"},
        CasLignes{"seoir", 1, "||il seyait|||ils seyaient"},
        CasLignes{"messeoir", 10, "||il messiérait|||ils messiéraient"},
        CasLignes{"seoir", 13, "||qu' il siée|||qu' ils siéent"},
        CasLignes{"seoir", 2, kPageInexistante}, CasLignes{"messeoir", 4, kPageInexistante}),
    NomDuCas<CasLignes>);

// pouvoir's imperative goes straight to the missing-form layout, on the
// printer too, and leaves the slots of the last tense alone.
TEST(ModelePouvoir, ImperatifInexistantSurLImprimante) {
  // The bench keeps one record, c, for both calls, which is what lets the last line look at the
  // endings of the présent after the imperative was asked for.
  BancConjugaison banc;
  // This call fills the slots with known values, the stem p and eux for peux, so that a later
  // change would be seen.
  banc.Conjugue("pouvoir", 0);
  // The missing-form page has four rows, the first and third blank and the last one indented,
  // where an imperative that exists has five. The rows are compared in full, without shrinking the
  // spaces, so the layout is checked as well as the words.
  EXPECT_EQ(banc.Imprime("pouvoir", 8), (std::vector<std::string>{"", "cette forme n'existe pas", "",
                                                                "     ou n'est plus employée !"}));
  // Slot 1 still holds the présent ending. If pouvoir wrote an imperative before finding out that
  // it has none, the tu form would have landed in this same slot.
  EXPECT_EQ(banc.c.Terminaisons[1], "eux");
}

// Runs the shared vocabulary check for the ten models listed, on top of the chosen verbs in the
// tables.
TEST(ModelesOir, ToutLeVocabulaire) {
  // The entries are models, so valoir and falloir do not appear under their own names although the
  // tables test them. The order differs from that of the tables, so compare the two by name when
  // adding a model.
  VerifieToutLeVocabulaire({Modele::Seoir, Modele::Asseoir, Modele::Vouloir, Modele::Savoir,
                            Modele::Devoir, Modele::Pleuvoir, Modele::Pouvoir, Modele::Mouvoir,
                            Modele::Recevoir, Modele::Voir});
}

}  // namespace
}  // namespace tempora

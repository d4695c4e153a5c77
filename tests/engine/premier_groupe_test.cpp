// The first-group models: spelling changes of each family, auxiliaries, the state they leave.
#include <gtest/gtest.h>

#include <string>

#include "banc_conjugaison.h"

namespace tempora {
namespace {

// Checks first-group verbs at two levels. The line tables compare complete written lines, with
// pronoun, auxiliary and agreement, while the later tests look at what a conjugation leaves
// behind: stem, slots, participle and auxiliary text. In the lines, "|" separates the persons in
// the order je, tu, il, nous, vous, ils, and in the imperative je and il stay empty, as in
// "|place||plaçons|placez". The state tests run a verb and tense through a BancConjugaison and
// read its member c; the last one sets the fields of c itself so that it can leave the tense out.
INSTANTIATE_TEST_SUITE_P(
    Orthographe, LignesDuModele,
    testing::Values(
        // c takes a cedilla, g an e, before a and o; neither in the future.
        CasLignes{"placer", 0, "je place|tu places|il place|nous plaçons|vous placez|ils placent"},
        CasLignes{"placer", 2,
                  "je plaçai|tu plaças|il plaça|nous plaçâmes|vous plaçâtes|ils placèrent"},
        CasLignes{"placer", 3,
                  "je placerai|tu placeras|il placera|nous placerons|vous placerez|ils placeront"},
        CasLignes{"placer", 8, "|place||plaçons|placez"},
        CasLignes{"manger", 1,
                  "je mangeais|tu mangeais|il mangeait|nous mangions|vous mangiez|"
                  "ils mangeaient"},
        CasLignes{"manger", 14,
                  "que je mangeasse|que tu mangeasses|qu' il mangeât|que nous mangeassions|"
                  "que vous mangeassiez|qu' ils mangeassent"},
        // e becomes è.
        CasLignes{"lever", 0, "je lève|tu lèves|il lève|nous levons|vous levez|ils lèvent"},
        CasLignes{"lever", 3,
                  "je lèverai|tu lèveras|il lèvera|nous lèverons|vous lèverez|ils lèveront"},
        CasLignes{"achever", 13,
                  "que j' achève|que tu achèves|qu' il achève|que nous achevions|"
                  "que vous acheviez|qu' ils achèvent"},
        CasLignes{"sevrer", 10,
                  "je sèvrerais|tu sèvrerais|il sèvrerait|nous sèvrerions|vous sèvreriez|"
                  "ils sèvreraient"},
        CasLignes{"sevrer", 8, "|sèvre||sevrons|sevrez"},
        CasLignes{"dépecer", 0,
                  "je dépèce|tu dépèces|il dépèce|nous dépeçons|vous dépecez|ils dépècent"},
        CasLignes{"dépecer", 1,
                  "je dépeçais|tu dépeçais|il dépeçait|nous dépecions|vous dépeciez|"
                  "ils dépeçaient"},
        CasLignes{"harceler", 3,
                  "je harcèlerai|tu harcèleras|il harcèlera|nous harcèlerons|vous harcèlerez|"
                  "ils harcèleront"},
        // é becomes è, but stays é in the future and the conditional.
        CasLignes{"céder", 0, "je cède|tu cèdes|il cède|nous cédons|vous cédez|ils cèdent"},
        CasLignes{"céder", 3,
                  "je céderai|tu céderas|il cédera|nous céderons|vous céderez|ils céderont"},
        // galéjer: é before j opens as before the other single consonants.
        CasLignes{"galéjer", 0,
                  "je galèje|tu galèjes|il galèje|nous galéjons|vous galéjez|ils galèjent"},
        CasLignes{"galéjer", 3,
                  "je galéjerai|tu galéjeras|il galéjera|nous galéjerons|vous galéjerez|"
                  "ils galéjeront"},
        CasLignes{"galéjer", 8, "|galèje||galéjons|galéjez"},
        CasLignes{"galéjer", 13,
                  "que je galèje|que tu galèjes|qu' il galèje|que nous galéjions|"
                  "que vous galéjiez|qu' ils galèjent"},
        CasLignes{"célébrer", 13,
                  "que je célèbre|que tu célèbres|qu' il célèbre|que nous célébrions|"
                  "que vous célébriez|qu' ils célèbrent"},
        CasLignes{"compléter", 2,
                  "je complétai|tu complétas|il compléta|nous complétâmes|vous complétâtes|"
                  "ils complétèrent"},
        CasLignes{"léguer", 0, "je lègue|tu lègues|il lègue|nous léguons|vous léguez|ils lèguent"},
        CasLignes{"faséyer", 0,
                  "je fasèye|tu fasèyes|il fasèye|nous faséyons|vous faséyez|ils fasèyent"},
        CasLignes{"rapiécer", 0,
                  "je rapièce|tu rapièces|il rapièce|nous rapiéçons|vous rapiécez|ils rapiècent"},
        CasLignes{"rapiécer", 14,
                  "que je rapiéçasse|que tu rapiéçasses|qu' il rapiéçât|que nous rapiéçassions|"
                  "que vous rapiéçassiez|qu' ils rapiéçassent"},
        // l or t doubled.
        CasLignes{"appeler", 0,
                  "j' appelle|tu appelles|il appelle|nous appelons|vous appelez|ils appellent"},
        CasLignes{"appeler", 1,
                  "j' appelais|tu appelais|il appelait|nous appelions|vous appeliez|"
                  "ils appelaient"},
        CasLignes{"jeter", 3,
                  "je jetterai|tu jetteras|il jettera|nous jetterons|vous jetterez|ils jetteront"},
        CasLignes{"jeter", 8, "|jette||jetons|jetez"},
        // éger.
        CasLignes{"protéger", 0,
                  "je protège|tu protèges|il protège|nous protégeons|vous protégez|"
                  "ils protègent"},
        CasLignes{"protéger", 14,
                  "que je protégeasse|que tu protégeasses|qu' il protégeât|"
                  "que nous protégeassions|que vous protégeassiez|qu' ils protégeassent"},
        // y becomes i; envoyer's own future.
        CasLignes{"envoyer", 0,
                  "j' envoie|tu envoies|il envoie|nous envoyons|vous envoyez|ils envoient"},
        CasLignes{"envoyer", 3,
                  "j' enverrai|tu enverras|il enverra|nous enverrons|vous enverrez|"
                  "ils enverront"},
        CasLignes{"renvoyer", 10,
                  "je renverrais|tu renverrais|il renverrait|nous renverrions|vous renverriez|"
                  "ils renverraient"},
        CasLignes{"nettoyer", 3,
                  "je nettoierai|tu nettoieras|il nettoiera|nous nettoierons|vous nettoierez|"
                  "ils nettoieront"},
        CasLignes{"essuyer", 13,
                  "que j' essuie|que tu essuies|qu' il essuie|que nous essuyions|"
                  "que vous essuyiez|qu' ils essuient"},
        // Pronominal verbs of the families.
        CasLignes{"se démener", 0,
                  "je me démène|tu te démènes|il se démène|nous nous démenons|vous vous démenez|"
                  "ils se démènent"},
        CasLignes{"se duveter", 8, "|duvette-toi||duvetons-nous|duvetez-vous"},
        CasLignes{"s'efforcer", 8, "|efforce-toi||efforçons-nous|efforcez-vous"},
        CasLignes{"s'entr'égorger", 0,
                  "/|/|/|nous nous entr'égorgeons|vous vous entr'égorgez|ils s' entr'égorgent"}),
    NomDuCas<CasLignes>);

// gtest wants a separate prefix for each instantiation of one suite. With être the participle
// takes an "s" in the plural persons, so "il est monté" becomes "nous sommes montés"; with avoir
// demeurer keeps "demeuré" throughout. tomber and retomber name être alone and must agree as
// monter does.
INSTANTIATE_TEST_SUITE_P(
    DeuxAuxiliaires, LignesDuModele,
    testing::Values(
        // Named first: être, so "je", the agreement and "soyons montés".
        CasLignes{"monter", 4,
                  "je suis monté|tu es monté|il est monté|nous sommes montés|vous êtes montés|"
                  "ils sont montés"},
        CasLignes{"monter", 5,
                  "j' étais monté|tu étais monté|il était monté|nous étions montés|"
                  "vous étiez montés|ils étaient montés"},
        CasLignes{"monter", 9, "|sois monté||soyons montés|soyez montés"},
        CasLignes{"monter", 15,
                  "que je sois monté|que tu sois monté|qu' il soit monté|"
                  "que nous soyons montés|que vous soyez montés|qu' ils soient montés"},
        // Named first: avoir.
        CasLignes{"demeurer", 4,
                  "j' ai demeuré|tu as demeuré|il a demeuré|nous avons demeuré|"
                  "vous avez demeuré|ils ont demeuré"},
        CasLignes{"demeurer", 9, "|aie demeuré||ayons demeuré|ayez demeuré"},
        CasLignes{"demeurer", 16,
                  "que j' eusse demeuré|que tu eusses demeuré|qu' il eût demeuré|"
                  "que nous eussions demeuré|que vous eussiez demeuré|qu' ils eussent demeuré"},
        CasLignes{"tomber", 7,
                  "je serai tombé|tu seras tombé|il sera tombé|nous serons tombés|"
                  "vous serez tombés|ils seront tombés"},
        CasLignes{"retomber", 4,
                  "je suis retombé|tu es retombé|il est retombé|nous sommes retombés|"
                  "vous êtes retombés|ils sont retombés"}),
    NomDuCas<CasLignes>);

struct CasEtat {
  const char* verbe;
  int temps;
  // The stem can differ between tenses of one verb: placer has "pla" in tense 2, where ç and c
  // alternate, but "plac" in tense 3, where c stays. A pronoun is left out, so "se démener" has
  // "dém".
  const char* radical;
  // Index 0 is expected to be empty in each row, and 1 to 6 are the persons. In the imperative
  // tenses 8 and 9, 1 to 3 hold the endings for tu, nous and vous, and 4 to 6 the auxiliary's
  // imperative.
  Slots slots;
};

class EtatTest : public testing::TestWithParam<CasEtat> {};

// What the model leaves for the output (and for the exercise answers).
TEST_P(EtatTest, RadicalEtSlots) {
  BancConjugaison banc;
  banc.Conjugue(GetParam().verbe, GetParam().temps);
  // Written lines can't show this: "pla" + "ça" and "plaç" + "a" both read "plaça", but only the
  // first cut is accepted.
  EXPECT_EQ(banc.c.Radical, GetParam().radical);
  // All the slots are compared at once, including those the written line doesn't use. aimer in
  // tense 8 must still leave aie, ayons and ayez in 4 to 6, although a present imperative prints
  // no auxiliary.
  EXPECT_EQ(banc.c.Terminaisons, GetParam().slots);
}

// Stem and slot join into the form: "pla" + "cèrent" is "placèrent", with no cedilla before è. In
// the pronominal imperative the ending brings its pronoun along, so "duvet" + "te-toi" gives
// "duvette-toi" with the doubled t.
INSTANTIATE_TEST_SUITE_P(
    Modeles, EtatTest,
    testing::Values(
        CasEtat{"se démener", 0, "dém", {"", "ène", "ènes", "ène", "enons", "enez", "ènent"}},
        CasEtat{"placer", 2, "pla", {"", "çai", "ças", "ça", "çâmes", "çâtes", "cèrent"}},
        CasEtat{"placer", 3, "plac", {"", "erai", "eras", "era", "erons", "erez", "eront"}},
        CasEtat{"céder", 0, "c", {"", "ède", "èdes", "ède", "édons", "édez", "èdent"}},
        CasEtat{"se duveter",
                9,
                "duvet",
                {"", "te-toi", "ons-nous", "ez-vous", "sois", "soyons", "soyez"}},
        CasEtat{"aimer", 8, "aim", {"", "e", "ons", "ez", "aie", "ayons", "ayez"}},
        CasEtat{"protéger",
                1,
                "prot",
                {"", "égeais", "égeais", "égeait", "égions", "égiez", "égeaient"}},
        CasEtat{"envoyer", 2, "envo", {"", "yai", "yas", "ya", "yâmes", "yâtes", "yèrent"}}),
    [](const testing::TestParamInfo<CasEtat>& info) {
      // gtest needs the names within one instantiation to be unique, and this one is made from
      // verb and tense alone, so a second row with the same pair would clash.
      return NomDeCas(info.param.verbe, info.param.temps);
    });

TEST(ModeleAimer, AuxiliaireSelonLesListes) {
  // One bench runs through all the verbs, so an auxiliary left over from the verb before would
  // show up: céder, which takes avoir, comes right after décéder, which takes être.
  BancConjugaison banc;
  struct Cas {
    const char* verbe;
    const char* auxiliaire;
  };
  // décéder and céder share an ending but not an auxiliary, so the ending alone can't decide.
  // Where two auxiliaries are possible, quotes, brackets and order count, because the comparison
  // is exact.
  for (const Cas& cas :
       {Cas{"aimer", "avoir"}, Cas{"tomber", "être"}, Cas{"retomber", "être"},
        Cas{"rester", "être"}, Cas{"monter", "\"être\" (ou \"avoir\")"},
        Cas{"demeurer", "\"avoir\" (ou \"être\")"}, Cas{"se lamenter", "être"},
        Cas{"s'absenter", "être"}, Cas{"se démener", "être"}, Cas{"décéder", "être"},
        Cas{"céder", "avoir"}, Cas{"s'avérer", "être"}, Cas{"se grumeler", "être"}}) {
    // Tense 0 uses no auxiliary in its forms, yet the header must name one, so the choice can't
    // wait for a compound tense.
    banc.Conjugue(cas.verbe, 0);
    EXPECT_EQ(banc.c.Entete().texteAuxiliaire, cas.auxiliaire) << cas.verbe;
  }
}

TEST(ModeleAimer, ParticipeSansPronomEtCopiePourLEntete) {
  BancConjugaison banc;
  banc.Conjugue("s'absenter", 4);
  // The elided pronoun of the infinitive must not leak into the participle, so "s'absenté" would
  // fail here.
  EXPECT_EQ(banc.c.ParticipeEntete, "absenté");
  EXPECT_EQ(banc.c.Participe, "absenté");  // the pronominal lines write the "s" only
  banc.Conjugue("tomber", 4);
  EXPECT_EQ(banc.c.ParticipeEntete, "tombé");
  EXPECT_EQ(banc.c.Participe, "tombé");
  // Rank 4 is the nous line, matching slot 4. Both participle fields still read "tombé" at this
  // point, so the plural "s" is found in the form's text only.
  EXPECT_EQ(banc.c.Valeur.Rang(4)->Texte(), "nous sommes tombés");  // the agreement is the form's
  // A simple tense must fill the participle too. The present turns the e of sevrer into è, as in
  // "sèvre", but the participle keeps the e of the infinitive.
  banc.Conjugue("sevrer", 0);
  EXPECT_EQ(banc.c.ParticipeEntete, "sevré");
  banc.Conjugue("protéger", 0);
  EXPECT_EQ(banc.c.ParticipeEntete, "protégé");
}

TEST(PremierGroupe, SansTempsChoisiLesSlotsRestent) {
  for (const char* verbe : {"placer", "manger", "lever", "dépecer", "céder", "rapiécer", "appeler",
                            "protéger", "envoyer"}) {
    BancConjugaison banc;
    // Six different markers make a slot that was overwritten, cleared or swapped show up in the
    // final comparison.
    const Slots avant = {"", "1", "2", "3", "4", "5", "6"};
    banc.c.Terminaisons = avant;
    // The fields are set by hand because the bench's Conjugue takes a tense, and here none may be
    // selected.
    banc.c.VerbeCourant = verbe;
    banc.c.TempsChoisi.Vide();
    // Having no tense doesn't count as a failure: the call still reports the verb as conjugated,
    // so this result alone doesn't tell a caller that the slots were filled.
    EXPECT_EQ(banc.c.ConjugueVerbe(), ResultatModele::Conjugue) << verbe;
    EXPECT_EQ(banc.c.Terminaisons, avant) << verbe;
  }
}

}  // namespace
}  // namespace tempora

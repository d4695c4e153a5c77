// The forms a pupil may ask for, made from the engine's values: a table of rows per rule,
// from several models, and the sentence shown where a form cannot be made.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "formes.h"

namespace tempora {
namespace {

// Builds a choice in one expression, so that the constants and table rows below can name only what
// differs from the plain form. The arguments are positional: reaching rectifiee means writing out
// the four before it.
ChoixFormes Choix(TypePhrase phrase, bool feminin = false, bool passif = false,
                  ChoixAuxiliaire auxiliaire = ChoixAuxiliaire::Premier, bool rectifiee = false) {
  ChoixFormes choix;
  choix.phrase = phrase;
  choix.feminin = feminin;
  choix.passif = passif;
  choix.auxiliaire = auxiliaire;
  choix.rectifiee = rectifiee;
  return choix;
}

// Short names for the sentence types, to keep the calls of Choix below on one line.
constexpr TypePhrase kAff = TypePhrase::Affirmative;
constexpr TypePhrase kNeg = TypePhrase::Negative;
constexpr TypePhrase kInt = TypePhrase::Interrogative;
constexpr TypePhrase kIntNeg = TypePhrase::InterroNegative;
// Each constant from here on changes a single thing against the plain affirmative, so a failing
// row points at one rule. Combinations are written where they are used, with Choix.
const ChoixFormes kNegative = Choix(kNeg);
const ChoixFormes kInterrogative = Choix(kInt);
const ChoixFormes kInterroNegative = Choix(kIntNeg);
const ChoixFormes kFeminin = Choix(kAff, true);
const ChoixFormes kPassif = Choix(kAff, false, true);
// Asking for an auxiliary matters only for a verb that has two, such as monter; aimer asked for
// être still gives "j'ai aimé".
const ChoixFormes kAvoir = Choix(kAff, false, false, ChoixAuxiliaire::Avoir);
const ChoixFormes kEtre = Choix(kAff, false, false, ChoixAuxiliaire::Etre);
const ChoixFormes kRectifiee = Choix(kAff, false, false, ChoixAuxiliaire::Premier, true);

// One tense of one verb in the chosen forms: the text of each row, "-" for a row with nothing.
struct CasFormes {
  // Used as the last part of the test name: unique within its suite, and made of ASCII letters,
  // digits and underscores.
  const char* nom;
  const char* verbe;
  Temps temps;
  ChoixFormes choix;
  // One entry per row of the value, empty ones included: six in the personal tenses, five in the
  // imperative. A list of another length fails the size check before any row is compared.
  std::vector<std::string> rangs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasFormes. Without it a parameter would be shown as raw bytes.
void PrintTo(const CasFormes& cas, std::ostream* os) { *os << cas.nom; }

// The fixture is shared by the suites below; each INSTANTIATE adds a table under its own prefix,
// so the same case name, such as aimer_present, may come back from one table to the next.
class Formes : public testing::TestWithParam<CasFormes> {};

// Runs one table row through a new conjugator and compares each rank. A form that cannot be made
// also returns Conjugue, so the status alone is not enough and existe is tested next; its message
// then shows the sentence given instead.
TEST_P(Formes, Rangs) {
  const CasFormes& cas = GetParam();
  ConjugueurFormes conjugueur;
  ASSERT_EQ(conjugueur.Conjugue(cas.verbe, cas.temps, cas.choix), ResultatModele::Conjugue);
  const TempsConjugue& valeur = conjugueur.Valeur();
  ASSERT_TRUE(valeur.existe) << valeur.absence;
  // Has to be fatal and come before the loop: the expected list is indexed by rank, and a value
  // with more rows than the list would read past its end.
  ASSERT_EQ(valeur.rangs, cas.rangs.size());
  for (int rang = 1; rang <= valeur.rangs; ++rang) {
    const Forme* forme = valeur.Rang(rang);
    // Ranks start at 1 and the list at 0, so rank 4 reads entry 3.
    const std::string& attendu = cas.rangs[static_cast<std::size_t>(rang - 1)];
    // A dash asks for the absence of a form, not for an empty text: a row that exists but reads
    // wrong fails here as well.
    if (attendu == "-") {
      EXPECT_EQ(forme, nullptr) << "rang " << rang;
    } else {
      // Fatal, since the next line goes through the pointer.
      ASSERT_NE(forme, nullptr) << "rang " << rang;
      EXPECT_EQ(forme->Texte(), attendu) << "rang " << rang;
    }
  }
}

// Ne goes before the reflexive pronoun and pas right after the conjugated verb, so in a compound
// tense pas lands between auxiliary and participle: "je ne me suis pas lavé". Elision is settled
// row by row on the word that follows ne, as in "je ne suis pas" but "tu n'es pas", and je gets
// its e back before n'. In the imperative the reflexive returns to the front: "lave-toi" becomes
// "ne te lave pas".
INSTANTIATE_TEST_SUITE_P(
    Negative, Formes,
    testing::Values(
        CasFormes{"aimer_present", "aimer", Temps::PresentIndicatif, kNegative,
                  {"je n'aime pas", "tu n'aimes pas", "il n'aime pas", "nous n'aimons pas",
                   "vous n'aimez pas", "ils n'aiment pas"}},
        CasFormes{"aimer_passe_compose", "aimer", Temps::PasseCompose, kNegative,
                  {"je n'ai pas aimé", "tu n'as pas aimé", "il n'a pas aimé",
                   "nous n'avons pas aimé", "vous n'avez pas aimé", "ils n'ont pas aimé"}},
        CasFormes{"se_laver_present", "se laver", Temps::PresentIndicatif, kNegative,
                  {"je ne me lave pas", "tu ne te laves pas", "il ne se lave pas",
                   "nous ne nous lavons pas", "vous ne vous lavez pas", "ils ne se lavent pas"}},
        CasFormes{"se_laver_passe_compose", "se laver", Temps::PasseCompose, kNegative,
                  {"je ne me suis pas lavé", "tu ne t'es pas lavé", "il ne s'est pas lavé",
                   "nous ne nous sommes pas lavés", "vous ne vous êtes pas lavés",
                   "ils ne se sont pas lavés"}},
        CasFormes{"s_appeler_present_reflechi_elide", "s'appeler", Temps::PresentIndicatif, kNegative,
                  {"je ne m'appelle pas", "tu ne t'appelles pas", "il ne s'appelle pas",
                   "nous ne nous appelons pas", "vous ne vous appelez pas",
                   "ils ne s'appellent pas"}},
        CasFormes{"aimer_passe_subjonctif", "aimer", Temps::PasseSubjonctif, kNegative,
                  {"que je n'aie pas aimé", "que tu n'aies pas aimé", "qu'il n'ait pas aimé",
                   "que nous n'ayons pas aimé", "que vous n'ayez pas aimé",
                   "qu'ils n'aient pas aimé"}},
        CasFormes{"aimer_imperatif", "aimer", Temps::PresentImperatif, kNegative,
                  {"-", "n'aime pas", "-", "n'aimons pas", "n'aimez pas"}},
        CasFormes{"se_laver_imperatif", "se laver", Temps::PresentImperatif, kNegative,
                  {"-", "ne te lave pas", "-", "ne nous lavons pas", "ne vous lavez pas"}},
        CasFormes{"s_appeler_imperatif_t_elide", "s'appeler", Temps::PresentImperatif, kNegative,
                  {"-", "ne t'appelle pas", "-", "ne nous appelons pas", "ne vous appelez pas"}},
        CasFormes{"tomber_imperatif_passe", "tomber", Temps::PasseImperatif, kNegative,
                  {"-", "ne sois pas tombé", "-", "ne soyons pas tombés", "ne soyez pas tombés"}},
        CasFormes{"hair_h_aspire", "haïr", Temps::PresentIndicatif, kNegative,
                  {"je ne hais pas", "tu ne hais pas", "il ne hait pas", "nous ne haïssons pas",
                   "vous ne haïssez pas", "ils ne haïssent pas"}},
        CasFormes{"habiter_h_muet", "habiter", Temps::ImparfaitIndicatif, kNegative,
                  {"je n'habitais pas", "tu n'habitais pas", "il n'habitait pas",
                   "nous n'habitions pas", "vous n'habitiez pas", "ils n'habitaient pas"}},
        CasFormes{"etre_imparfait_e_accent", "être", Temps::PresentIndicatif, kNegative,
                  {"je ne suis pas", "tu n'es pas", "il n'est pas", "nous ne sommes pas",
                   "vous n'êtes pas", "ils ne sont pas"}},
        CasFormes{"falloir_troisieme_personne", "falloir", Temps::PresentIndicatif, kNegative,
                  {"-", "-", "il ne faut pas", "-", "-"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// The subject pronoun moves behind the conjugated verb, with -t- where the third person singular
// ends in a vowel ("aime-t-il", "aimera-t-il") and without it after c, d or t ("vainc-il",
// "prend-il", "pleut-il"). The reflexive stays in front. For je, the present of aimer, vaincre,
// prendre and se laver takes "est-ce que", while ai, vais, puis and the tenses in -ais or -ai are
// inverted. Two rows change the verb itself: "puis-je" and "fussé-je".
INSTANTIATE_TEST_SUITE_P(
    Interrogative, Formes,
    testing::Values(
        CasFormes{"aimer_present_est_ce_que", "aimer", Temps::PresentIndicatif, kInterrogative,
                  {"est-ce que j'aime ?", "aimes-tu ?", "aime-t-il ?", "aimons-nous ?",
                   "aimez-vous ?", "aiment-ils ?"}},
        CasFormes{"aimer_passe_compose", "aimer", Temps::PasseCompose, kInterrogative,
                  {"ai-je aimé ?", "as-tu aimé ?", "a-t-il aimé ?", "avons-nous aimé ?",
                   "avez-vous aimé ?", "ont-ils aimé ?"}},
        CasFormes{"aimer_imparfait_je_inverse", "aimer", Temps::ImparfaitIndicatif, kInterrogative,
                  {"aimais-je ?", "aimais-tu ?", "aimait-il ?", "aimions-nous ?",
                   "aimiez-vous ?", "aimaient-ils ?"}},
        CasFormes{"aimer_futur_t_euphonique", "aimer", Temps::FuturSimple, kInterrogative,
                  {"aimerai-je ?", "aimeras-tu ?", "aimera-t-il ?", "aimerons-nous ?",
                   "aimerez-vous ?", "aimeront-ils ?"}},
        CasFormes{"aller_present", "aller", Temps::PresentIndicatif, kInterrogative,
                  {"vais-je ?", "vas-tu ?", "va-t-il ?", "allons-nous ?", "allez-vous ?",
                   "vont-ils ?"}},
        CasFormes{"vaincre_present_sans_t", "vaincre", Temps::PresentIndicatif, kInterrogative,
                  {"est-ce que je vaincs ?", "vaincs-tu ?", "vainc-il ?", "vainquons-nous ?",
                   "vainquez-vous ?", "vainquent-ils ?"}},
        CasFormes{"prendre_present_sans_t", "prendre", Temps::PresentIndicatif, kInterrogative,
                  {"est-ce que je prends ?", "prends-tu ?", "prend-il ?", "prenons-nous ?",
                   "prenez-vous ?", "prennent-ils ?"}},
        CasFormes{"pouvoir_puis_je", "pouvoir", Temps::PresentIndicatif, kInterrogative,
                  {"puis-je ?", "peux-tu ?", "peut-il ?", "pouvons-nous ?", "pouvez-vous ?",
                   "peuvent-ils ?"}},
        CasFormes{"se_laver_present", "se laver", Temps::PresentIndicatif, kInterrogative,
                  {"est-ce que je me lave ?", "te laves-tu ?", "se lave-t-il ?",
                   "nous lavons-nous ?", "vous lavez-vous ?", "se lavent-ils ?"}},
        CasFormes{"se_laver_passe_compose", "se laver", Temps::PasseCompose, kInterrogative,
                  {"me suis-je lavé ?", "t'es-tu lavé ?", "s'est-il lavé ?",
                   "nous sommes-nous lavés ?", "vous êtes-vous lavés ?", "se sont-ils lavés ?"}},
        CasFormes{"aller_passe_2_conditionnel_eusse", "aller", Temps::PasseConditionnel2,
                  kInterrogative,
                  {"fussé-je allé ?", "fusses-tu allé ?", "fût-il allé ?", "fussions-nous allés ?",
                   "fussiez-vous allés ?", "fussent-ils allés ?"}},
        CasFormes{"pleuvoir_present", "pleuvoir", Temps::PresentIndicatif, kInterrogative,
                  {"-", "-", "pleut-il ?", "-", "-", "pleuvent-ils ?"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// Both rules at once: ne and pas close around the verb with its inverted pronoun, and the
// participle stays outside, "n'a-t-il pas aimé ?". Where je is not inverted, the negative sentence
// is kept whole behind "est-ce que". The haïr rows show that ne is not elided before its h, even
// though a vowel follows.
INSTANTIATE_TEST_SUITE_P(
    InterroNegative, Formes,
    testing::Values(
        CasFormes{"aimer_present", "aimer", Temps::PresentIndicatif, kInterroNegative,
                  {"est-ce que je n'aime pas ?", "n'aimes-tu pas ?", "n'aime-t-il pas ?",
                   "n'aimons-nous pas ?", "n'aimez-vous pas ?", "n'aiment-ils pas ?"}},
        CasFormes{"aimer_passe_compose", "aimer", Temps::PasseCompose, kInterroNegative,
                  {"n'ai-je pas aimé ?", "n'as-tu pas aimé ?", "n'a-t-il pas aimé ?",
                   "n'avons-nous pas aimé ?", "n'avez-vous pas aimé ?", "n'ont-ils pas aimé ?"}},
        CasFormes{"se_laver_imparfait", "se laver", Temps::ImparfaitIndicatif, kInterroNegative,
                  {"ne me lavais-je pas ?", "ne te lavais-tu pas ?", "ne se lavait-il pas ?",
                   "ne nous lavions-nous pas ?", "ne vous laviez-vous pas ?",
                   "ne se lavaient-ils pas ?"}},
        CasFormes{"hair_futur_h_aspire", "haïr", Temps::FuturSimple, kInterroNegative,
                  {"ne haïrai-je pas ?", "ne haïras-tu pas ?", "ne haïra-t-il pas ?",
                   "ne haïrons-nous pas ?", "ne haïrez-vous pas ?", "ne haïront-ils pas ?"}},
        CasFormes{"aller_feminin", "aller", Temps::PasseCompose, Choix(kIntNeg, true),
                  {"ne suis-je pas allée ?", "n'es-tu pas allée ?", "n'est-elle pas allée ?",
                   "ne sommes-nous pas allées ?", "n'êtes-vous pas allées ?",
                   "ne sont-elles pas allées ?"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// The feminine touches two things: il and ils become elle and elles, with "qu'elle" in the
// subjunctive, and a participle that agrees gains -e or -es. With avoir only the pronoun changes,
// "elle avait aimé". Agreement reaches the rows whose pronoun shows no gender, "je suis allée",
// and the imperative, "sois tombée". The participle nui stays as it is even with être, and mis
// gives mise and mises.
INSTANTIATE_TEST_SUITE_P(
    Feminin, Formes,
    testing::Values(
        CasFormes{"aller_passe_compose", "aller", Temps::PasseCompose, kFeminin,
                  {"je suis allée", "tu es allée", "elle est allée", "nous sommes allées",
                   "vous êtes allées", "elles sont allées"}},
        CasFormes{"se_laver_passe_compose", "se laver", Temps::PasseCompose, kFeminin,
                  {"je me suis lavée", "tu t'es lavée", "elle s'est lavée",
                   "nous nous sommes lavées", "vous vous êtes lavées", "elles se sont lavées"}},
        CasFormes{"se_mettre_participe_en_s", "se mettre", Temps::PasseSubjonctif, kFeminin,
                  {"que je me sois mise", "que tu te sois mise", "qu'elle se soit mise",
                   "que nous nous soyons mises", "que vous vous soyez mises",
                   "qu'elles se soient mises"}},
        CasFormes{"aimer_avoir_sans_accord", "aimer", Temps::PlusQueParfait, kFeminin,
                  {"j'avais aimé", "tu avais aimé", "elle avait aimé", "nous avions aimé",
                   "vous aviez aimé", "elles avaient aimé"}},
        CasFormes{"aimer_present", "aimer", Temps::PresentSubjonctif, kFeminin,
                  {"que j'aime", "que tu aimes", "qu'elle aime", "que nous aimions",
                   "que vous aimiez", "qu'elles aiment"}},
        CasFormes{"se_nuire_participe_invariable", "se nuire", Temps::PasseCompose, kFeminin,
                  {"je me suis nui", "tu t'es nui", "elle s'est nui", "nous nous sommes nui",
                   "vous vous êtes nui", "elles se sont nui"}},
        CasFormes{"tomber_imperatif_passe", "tomber", Temps::PasseImperatif, kFeminin,
                  {"-", "sois tombée", "-", "soyons tombées", "soyez tombées"}},
        CasFormes{"aimer_negatif", "aimer", Temps::PresentIndicatif, Choix(kNeg, true),
                  {"je n'aime pas", "tu n'aimes pas", "elle n'aime pas", "nous n'aimons pas",
                   "vous n'aimez pas", "elles n'aiment pas"}},
        CasFormes{"aller_negatif", "aller", Temps::PasseCompose, Choix(kNeg, true),
                  {"je ne suis pas allée", "tu n'es pas allée", "elle n'est pas allée",
                   "nous ne sommes pas allées", "vous n'êtes pas allées",
                   "elles ne sont pas allées"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// dû, mû, crû keep their circumflex in the masculine singular only; absous makes absoute.
INSTANTIATE_TEST_SUITE_P(
    AccordIrregulier, Formes,
    testing::Values(
        CasFormes{"devoir_passif_feminin", "devoir", Temps::PresentIndicatif,
                  Choix(kAff, true, true),
                  {"je suis due", "tu es due", "elle est due", "nous sommes dues",
                   "vous êtes dues", "elles sont dues"}},
        CasFormes{"mouvoir_passif", "mouvoir", Temps::ImparfaitIndicatif, kPassif,
                  {"j'étais mû", "tu étais mû", "il était mû", "nous étions mus",
                   "vous étiez mus", "ils étaient mus"}},
        CasFormes{"absoudre_passif_feminin", "absoudre", Temps::FuturSimple,
                  Choix(kAff, true, true),
                  {"je serai absoute", "tu seras absoute", "elle sera absoute",
                   "nous serons absoutes", "vous serez absoutes", "elles seront absoutes"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// "s'en aller" in the chosen forms: en stays with the reflexive pronoun.
TEST(FormesAvecEn, NegativeEtInterrogative) {
  // A list of single rows, not whole tenses: what matters here is where en stands once ne, pas or
  // an inverted pronoun come in.
  struct Cas {
    Temps temps;
    ChoixFormes choix;
    int rang;
    const char* texte;
  };
  // The reflexive loses its vowel before en and both move as a block. The imperative, "va-t'en"
  // when affirmative, turns into "ne t'en va pas"; in the question, en keeps its place before the
  // verb while the subject goes behind it, "s'en va-t-il ?".
  const Cas cas[] = {
      {Temps::PresentImperatif, kNegative, 2, "ne t'en va pas"},
      {Temps::PresentImperatif, kNegative, 4, "ne nous en allons pas"},
      {Temps::PresentIndicatif, kInterrogative, 2, "t'en vas-tu ?"},
      {Temps::PresentIndicatif, kInterrogative, 3, "s'en va-t-il ?"},
      {Temps::PasseCompose, kNegative, 4, "nous ne nous en sommes pas allés"},
      {Temps::PasseCompose, Choix(kIntNeg, true), 3, "ne s'en est-elle pas allée ?"},
  };
  // Kept across the cases, so each one also runs after a different tense or sentence type.
  ConjugueurFormes conjugueur;
  for (const Cas& c : cas) {
    // Adds the expected sentence to any failure in this pass, the fatal ones included, since the
    // loop itself gives them no other label.
    SCOPED_TRACE(c.texte);
    ASSERT_EQ(conjugueur.ConjuguePronominal("en aller", c.temps, c.choix),
              ResultatModele::Conjugue);
    // Only the chosen rank is read; the imperative cases use 2 and 4 because ranks 1 and 3 are
    // empty there.
    const Forme* forme = conjugueur.Valeur().Rang(c.rang);
    ASSERT_NE(forme, nullptr);
    EXPECT_EQ(forme->Texte(), c.texte);
  }
}

// The same agreements in the pronominal form of a plain verb, with and without the feminine.
TEST(FormesAccordIrregulier, FormePronominaleDerivee) {
  // Two ranks are enough for the agreement: 3 for the singular, 4 for the plural.
  struct Cas {
    const char* simple;
    ChoixFormes choix;
    // The whole text of rank 3, whatever its pronoun: the rows with the default choice expect "il"
    // here.
    const char* elle;
    const char* nous;
  };
  // The circumflex of dû goes as soon as anything is added, so the plural is dus and not dûs.
  // Dissous already ends in s and reads the same at ranks 3 and 4, while its feminine is built on
  // another stem, dissoute and dissoutes.
  const Cas cas[] = {
      {"devoir", {}, "il s'est dû", "nous nous sommes dus"},
      {"mouvoir", kFeminin, "elle s'est mue", "nous nous sommes mues"},
      {"dissoudre", kFeminin, "elle s'est dissoute", "nous nous sommes dissoutes"},
      {"dissoudre", {}, "il s'est dissous", "nous nous sommes dissous"},
  };
  ConjugueurFormes conjugueur;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.simple);
    // The pronominal call takes the plain infinitive, and the choice is applied on top of the form
    // it derives.
    ASSERT_EQ(conjugueur.ConjuguePronominal(c.simple, Temps::PasseCompose, c.choix),
              ResultatModele::Conjugue);
    const TempsConjugue& valeur = conjugueur.Valeur();
    // Both pointers are tested before either is used; a null would end the test with a message
    // instead of a crash.
    ASSERT_NE(valeur.Rang(3), nullptr);
    ASSERT_NE(valeur.Rang(4), nullptr);
    EXPECT_EQ(valeur.Rang(3)->Texte(), c.elle);
    EXPECT_EQ(valeur.Rang(4)->Texte(), c.nous);
  }
}

// The passive puts être in the tense asked and adds the verb's participle, so a simple tense gets
// one participle and a compound tense two. Only the last one agrees: "nous avons été aimés", "elle
// n'a pas été vue". Negation and inversion act on the first word of the verb group, as in the
// active. Monter needs avoir chosen explicitly: with its first auxiliary, être, the passive is
// refused, as the table of absences below shows.
INSTANTIATE_TEST_SUITE_P(
    Passive, Formes,
    testing::Values(
        CasFormes{"aimer_present", "aimer", Temps::PresentIndicatif, kPassif,
                  {"je suis aimé", "tu es aimé", "il est aimé", "nous sommes aimés",
                   "vous êtes aimés", "ils sont aimés"}},
        CasFormes{"aimer_passe_compose", "aimer", Temps::PasseCompose, kPassif,
                  {"j'ai été aimé", "tu as été aimé", "il a été aimé", "nous avons été aimés",
                   "vous avez été aimés", "ils ont été aimés"}},
        CasFormes{"aimer_present_subjonctif", "aimer", Temps::PresentSubjonctif, kPassif,
                  {"que je sois aimé", "que tu sois aimé", "qu'il soit aimé",
                   "que nous soyons aimés", "que vous soyez aimés", "qu'ils soient aimés"}},
        CasFormes{"aimer_imperatif", "aimer", Temps::PresentImperatif, kPassif,
                  {"-", "sois aimé", "-", "soyons aimés", "soyez aimés"}},
        CasFormes{"aimer_futur_feminin", "aimer", Temps::FuturSimple, Choix(kAff, true, true),
                  {"je serai aimée", "tu seras aimée", "elle sera aimée", "nous serons aimées",
                   "vous serez aimées", "elles seront aimées"}},
        CasFormes{"prendre_participe_en_s", "prendre", Temps::ImparfaitIndicatif, kPassif,
                  {"j'étais pris", "tu étais pris", "il était pris", "nous étions pris",
                   "vous étiez pris", "ils étaient pris"}},
        CasFormes{"voir_feminin_negatif", "voir", Temps::PasseCompose, Choix(kNeg, true, true),
                  {"je n'ai pas été vue", "tu n'as pas été vue", "elle n'a pas été vue",
                   "nous n'avons pas été vues", "vous n'avez pas été vues",
                   "elles n'ont pas été vues"}},
        CasFormes{"aimer_interrogatif", "aimer", Temps::PresentIndicatif, Choix(kInt, false, true),
                  {"suis-je aimé ?", "es-tu aimé ?", "est-il aimé ?", "sommes-nous aimés ?",
                   "êtes-vous aimés ?", "sont-ils aimés ?"}},
        CasFormes{"monter_avec_avoir", "monter", Temps::PresentIndicatif,
                  Choix(kAff, false, true, ChoixAuxiliaire::Avoir),
                  {"je suis monté", "tu es monté", "il est monté", "nous sommes montés",
                   "vous êtes montés", "ils sont montés"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// For monter, which has both auxiliaries, the choice decides the agreement too: "nous sommes
// montés" but "nous avons monté". The feminine asked together with avoir changes the pronoun and
// leaves the participle, "elle aura sorti". Aimer has a single auxiliary, and a request for être
// is passed over without an error.
INSTANTIATE_TEST_SUITE_P(
    Auxiliaires, Formes,
    testing::Values(
        CasFormes{"monter_etre", "monter", Temps::PasseCompose, kEtre,
                  {"je suis monté", "tu es monté", "il est monté", "nous sommes montés",
                   "vous êtes montés", "ils sont montés"}},
        CasFormes{"monter_avoir", "monter", Temps::PasseCompose, kAvoir,
                  {"j'ai monté", "tu as monté", "il a monté", "nous avons monté",
                   "vous avez monté", "ils ont monté"}},
        CasFormes{"monter_avoir_plus_que_parfait_subjonctif", "monter",
                  Temps::PlusQueParfaitSubjonctif, kAvoir,
                  {"que j'eusse monté", "que tu eusses monté", "qu'il eût monté",
                   "que nous eussions monté", "que vous eussiez monté", "qu'ils eussent monté"}},
        CasFormes{"monter_avoir_imperatif_passe", "monter", Temps::PasseImperatif, kAvoir,
                  {"-", "aie monté", "-", "ayons monté", "ayez monté"}},
        CasFormes{"sortir_avoir_feminin", "sortir", Temps::FuturAnterieur, Choix(kAff, true, false,
                                                                          ChoixAuxiliaire::Avoir),
                  {"j'aurai sorti", "tu auras sorti", "elle aura sorti", "nous aurons sorti",
                   "vous aurez sorti", "elles auront sorti"}},
        CasFormes{"aimer_un_seul_auxiliaire", "aimer", Temps::PasseCompose, kEtre,
                  {"j'ai aimé", "tu as aimé", "il a aimé", "nous avons aimé", "vous avez aimé",
                   "ils ont aimé"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// Each new spelling stands beside its exceptions. Verbs in -eter and -eler take è, "époussète",
// but appeler and rejeter keep the double consonant. Céder changes in the future and conditional,
// not in the imperfect. The circumflex goes from "connait" and "connaitrai", yet stays in
// "connûmes" and in croître's present. Some verbs change in the stem itself: refréner gives
// "réfrènerai", with both accents, and persifler doubles its f. Absoudre changes through its
// participle alone: "absous" stays in the present, "j'ai absout" appears in the compound, and the
// passive plural is "absouts".
INSTANTIATE_TEST_SUITE_P(
    Rectifiee, Formes,
    testing::Values(
        CasFormes{"epousseter_present", "épousseter", Temps::PresentIndicatif, kRectifiee,
                  {"j'époussète", "tu époussètes", "il époussète", "nous époussetons",
                   "vous époussetez", "ils époussètent"}},
        CasFormes{"epousseter_futur", "épousseter", Temps::FuturSimple, kRectifiee,
                  {"j'époussèterai", "tu époussèteras", "il époussètera", "nous époussèterons",
                   "vous époussèterez", "ils époussèteront"}},
        CasFormes{"renouveler_present", "renouveler", Temps::PresentIndicatif, kRectifiee,
                  {"je renouvèle", "tu renouvèles", "il renouvèle", "nous renouvelons",
                   "vous renouvelez", "ils renouvèlent"}},
        CasFormes{"appeler_garde_ll", "appeler", Temps::PresentIndicatif, kRectifiee,
                  {"j'appelle", "tu appelles", "il appelle", "nous appelons", "vous appelez",
                   "ils appellent"}},
        CasFormes{"rejeter_garde_tt", "rejeter", Temps::PresentSubjonctif, kRectifiee,
                  {"que je rejette", "que tu rejettes", "qu'il rejette", "que nous rejetions",
                   "que vous rejetiez", "qu'ils rejettent"}},
        CasFormes{"ceder_futur", "céder", Temps::FuturSimple, kRectifiee,
                  {"je cèderai", "tu cèderas", "il cèdera", "nous cèderons", "vous cèderez",
                   "ils cèderont"}},
        CasFormes{"celebrer_conditionnel", "célébrer", Temps::PresentConditionnel, kRectifiee,
                  {"je célèbrerais", "tu célèbrerais", "il célèbrerait", "nous célèbrerions",
                   "vous célèbreriez", "ils célèbreraient"}},
        CasFormes{"ceder_imparfait_inchange", "céder", Temps::ImparfaitIndicatif, kRectifiee,
                  {"je cédais", "tu cédais", "il cédait", "nous cédions", "vous cédiez",
                   "ils cédaient"}},
        CasFormes{"connaitre_present", "connaître", Temps::PresentIndicatif, kRectifiee,
                  {"je connais", "tu connais", "il connait", "nous connaissons",
                   "vous connaissez", "ils connaissent"}},
        CasFormes{"connaitre_futur", "connaître", Temps::FuturSimple, kRectifiee,
                  {"je connaitrai", "tu connaitras", "il connaitra", "nous connaitrons",
                   "vous connaitrez", "ils connaitront"}},
        CasFormes{"connaitre_passe_simple_garde", "connaître", Temps::PasseSimple, kRectifiee,
                  {"je connus", "tu connus", "il connut", "nous connûmes", "vous connûtes",
                   "ils connurent"}},
        CasFormes{"plaire_present", "plaire", Temps::PresentIndicatif, kRectifiee,
                  {"je plais", "tu plais", "il plait", "nous plaisons", "vous plaisez",
                   "ils plaisent"}},
        CasFormes{"croitre_garde_croit", "croître", Temps::PresentIndicatif, kRectifiee,
                  {"je croîs", "tu croîs", "il croît", "nous croissons", "vous croissez",
                   "ils croissent"}},
        CasFormes{"paraitre_negatif", "paraître", Temps::PresentIndicatif, Choix(kNeg, false,
                                                                                false,
                                                                                ChoixAuxiliaire::Premier,
                                                                                true),
                  {"je ne parais pas", "tu ne parais pas", "il ne parait pas",
                   "nous ne paraissons pas", "vous ne paraissez pas", "ils ne paraissent pas"}},
        CasFormes{"arguer_present", "arguer", Temps::PresentIndicatif, kRectifiee,
                  {"j'argüe", "tu argües", "il argüe", "nous argüons", "vous argüez",
                   "ils argüent"}},
        CasFormes{"arguer_plus_que_parfait", "arguer", Temps::PlusQueParfait, kRectifiee,
                  {"j'avais argüé", "tu avais argüé", "il avait argüé", "nous avions argüé",
                   "vous aviez argüé", "ils avaient argüé"}},
        CasFormes{"surseoir_futur", "surseoir", Temps::FuturSimple, kRectifiee,
                  {"je sursoirai", "tu sursoiras", "il sursoira", "nous sursoirons",
                   "vous sursoirez", "ils sursoiront"}},
        CasFormes{"rasseoir_conditionnel", "rasseoir", Temps::PresentConditionnel, kRectifiee,
                  {"je rassoirais", "tu rassoirais", "il rassoirait", "nous rassoirions",
                   "vous rassoiriez", "ils rassoiraient"}},
        CasFormes{"refrener_futur", "refréner", Temps::FuturSimple, kRectifiee,
                  {"je réfrènerai", "tu réfrèneras", "il réfrènera", "nous réfrènerons",
                   "vous réfrènerez", "ils réfrèneront"}},
        CasFormes{"assener_present", "assener", Temps::PresentIndicatif, kRectifiee,
                  {"j'assène", "tu assènes", "il assène", "nous assénons", "vous assénez",
                   "ils assènent"}},
        CasFormes{"receler_imparfait", "receler", Temps::ImparfaitIndicatif, kRectifiee,
                  {"je recélais", "tu recélais", "il recélait", "nous recélions",
                   "vous recéliez", "ils recélaient"}},
        CasFormes{"persifler_present", "persifler", Temps::PresentIndicatif, kRectifiee,
                  {"je persiffle", "tu persiffles", "il persiffle", "nous persifflons",
                   "vous persifflez", "ils persifflent"}},
        CasFormes{"absoudre_present_inchange", "absoudre", Temps::PresentIndicatif, kRectifiee,
                  {"j'absous", "tu absous", "il absout", "nous absolvons", "vous absolvez",
                   "ils absolvent"}},
        CasFormes{"absoudre_passe_compose", "absoudre", Temps::PasseCompose, kRectifiee,
                  {"j'ai absout", "tu as absout", "il a absout", "nous avons absout",
                   "vous avez absout", "ils ont absout"}},
        CasFormes{"absoudre_passif", "absoudre", Temps::FuturSimple,
                  Choix(kAff, false, true, ChoixAuxiliaire::Premier, true),
                  {"je serai absout", "tu seras absout", "il sera absout",
                   "nous serons absouts", "vous serez absouts", "ils seront absouts"}}),
    [](const testing::TestParamInfo<CasFormes>& info) { return std::string(info.param.nom); });

// Where the asked form cannot be made: one sentence instead of the rows.
struct CasAbsent {
  // Ends the test name, under the same limits on characters and uniqueness as in the table above.
  const char* nom;
  const char* verbe;
  Temps temps;
  ChoixFormes choix;
  // The full sentence, compared to the letter, final stop included, since it is the text meant to
  // be shown.
  const char* phrase;
};

// A separate overload for this type; the one for CasFormes does not apply to it.
void PrintTo(const CasAbsent& cas, std::ostream* os) { *os << cas.nom; }

// Has its own fixture because the checks are the reverse of those in Formes: no row may stand.
class FormeAbsente : public testing::TestWithParam<CasAbsent> {};

TEST_P(FormeAbsente, UnePhraseAuLieuDesFormes) {
  const CasAbsent& cas = GetParam();
  ConjugueurFormes conjugueur;
  // The status is still Conjugue: a form that grammar rules out is an answer, told by existe and
  // absence, and not a refusal of the verb.
  ASSERT_EQ(conjugueur.Conjugue(cas.verbe, cas.temps, cas.choix), ResultatModele::Conjugue);
  const TempsConjugue& valeur = conjugueur.Valeur();
  EXPECT_FALSE(valeur.existe);
  EXPECT_EQ(valeur.absence, cas.phrase);
  // All six ranks are asked for, also in the imperative, so nothing may remain from the forms the
  // engine made before the choice was found impossible.
  for (int rang = 1; rang <= 6; ++rang) EXPECT_EQ(valeur.Rang(rang), nullptr);
}

// The cases set apart reasons that could be mixed up. A pronominal verb also takes être but gets
// its own sentence, and so do the impersonal verbs, repleuvoir among them. Monter is refused
// because its first auxiliary is être. The verb être itself takes avoir and is not impersonal, so
// none of those reasons fits and a general sentence is used.
INSTANTIATE_TEST_SUITE_P(
    Absences, FormeAbsente,
    testing::Values(
        CasAbsent{"imperatif_interrogatif", "aimer", Temps::PresentImperatif, kInterrogative,
                  "L'impératif n'a pas de forme interrogative."},
        CasAbsent{"subjonctif_interro_negatif", "finir", Temps::PasseSubjonctif, kInterroNegative,
                  "Le subjonctif n'a pas de forme interrogative."},
        CasAbsent{"passif_verbe_etre", "aller", Temps::PresentIndicatif, kPassif,
                  "Un verbe conjugué avec être n'a pas de voix passive."},
        CasAbsent{"passif_monter_avec_etre", "monter", Temps::PasseCompose, kPassif,
                  "Un verbe conjugué avec être n'a pas de voix passive."},
        CasAbsent{"passif_pronominal", "se laver", Temps::FuturSimple, kPassif,
                  "Un verbe pronominal n'a pas de voix passive."},
        CasAbsent{"passif_impersonnel", "falloir", Temps::PresentIndicatif, kPassif,
                  "Un verbe impersonnel n'a pas de voix passive."},
        CasAbsent{"passif_famille_pleuvoir", "repleuvoir", Temps::ImparfaitIndicatif, kPassif,
                  "Un verbe impersonnel n'a pas de voix passive."},
        CasAbsent{"passif_etre", "être", Temps::PasseCompose, kPassif,
                  "Ce verbe n'a pas de voix passive."}),
    [](const testing::TestParamInfo<CasAbsent>& info) { return std::string(info.param.nom); });

// With nothing chosen, the values are the engine's own, in every tense; a form the verb
// lacks stays the engine's "cette forme n'existe pas".
TEST(FormesParDefaut, LesValeursDuMoteur) {
  // Two conjugators run side by side, one with an empty choice and one without any choice, and
  // their values are compared row by row.
  ConjugueurFormes formes;
  Conjugueur moteur;
  // An ordinary verb, a pronominal one, one with two auxiliaries, and two that lack some of their
  // forms.
  for (const char* verbe : {"aimer", "se lever", "monter", "paître", "braire"}) {
    for (const DescriptionTemps& temps : kTemps) {
      ASSERT_EQ(formes.Conjugue(verbe, temps.temps, ChoixFormes{}), ResultatModele::Conjugue);
      // The status is not looked at here; a difference between the two engines shows in the
      // comparisons below.
      moteur.Conjugue(verbe, temps.temps);
      const TempsConjugue& a = formes.Valeur();
      const TempsConjugue& b = moteur.Valeur();
      ASSERT_EQ(a.existe, b.existe) << verbe;
      // Must hold in the missing tenses as well: the sentence is kept for a choice that cannot be
      // made, so an empty absence with existe false means that the verb itself lacks the tense.
      EXPECT_TRUE(a.absence.empty());
      // With no choice the rows keep the layout in columns, which the page relies on to place
      // pronoun, auxiliary and verb.
      EXPECT_EQ(a.disposition, DispositionRangs::Colonnes);
      for (int rang = 1; rang <= 6; ++rang) {
        // Comparing the two null tests first, and fatally, means that the texts below are read
        // only when both rows stand. Rank 6 is asked for in the imperative too, where both sides
        // have to agree that there is nothing.
        ASSERT_EQ(a.Rang(rang) == nullptr, b.Rang(rang) == nullptr) << verbe << " " << rang;
        if (a.Rang(rang) != nullptr) {
          EXPECT_EQ(a.Rang(rang)->Texte(), b.Rang(rang)->Texte());
        }
      }
    }
  }
  // A choice laid over a missing tense does not bring in a sentence of its own: paître has no
  // compound tenses, and the negative leaves the engine's answer as it was.
  ASSERT_EQ(formes.Conjugue("paître", Temps::PasseCompose, kNegative), ResultatModele::Conjugue);
  EXPECT_FALSE(formes.Valeur().existe);
  EXPECT_TRUE(formes.Valeur().absence.empty());
}

// One conjugator kept from call to call, as the page and the tool keep theirs, and the forms
// applied in place to the engine's value: both as a fresh conjugator would make them, whatever
// came before (the same verb in other forms, another verb with the same tense, the plain form).
TEST(FormesReutilisees, CommeUnConjugueurNeuf) {
  // One step of a sequence. Unlike the tables above, the order of the steps is part of the test,
  // since each runs on what the one before it left.
  struct Etape {
    const char* verbe;
    Temps temps;
    ChoixFormes choix;
  };
  // Choices that combine several rules, so that a following step with fewer of them would betray
  // anything carried over, such as a feminine -e or a rectified stem.
  const ChoixFormes passifFeminin = Choix(kAff, true, true);
  const ChoixFormes passifQuestion = Choix(kIntNeg, false, true);
  const ChoixFormes passifRectifie = Choix(kNeg, true, true, ChoixAuxiliaire::Avoir, true);
  // Neighbouring steps differ in few things. Devoir goes from the feminine passive to the
  // masculine, so "due" must turn back into "dû". Finir is asked for a negative right after
  // aller's passive was refused, and again after its own subjunctive question was, so a refusal
  // must not stick. Monter with avoir is followed by a passive that is refused, because the choice
  // goes back to its first auxiliary.
  const std::vector<Etape> etapes = {
      {"aimer", Temps::PresentIndicatif, kPassif},
      {"aimer", Temps::PresentIndicatif, passifFeminin},
      {"aimer", Temps::PasseCompose, passifQuestion},
      {"aimer", Temps::PresentIndicatif, ChoixFormes{}},
      {"devoir", Temps::PasseCompose, passifFeminin},
      {"devoir", Temps::PasseCompose, kPassif},
      {"finir", Temps::PasseCompose, kPassif},
      {"aller", Temps::PasseCompose, kPassif},
      {"finir", Temps::PasseCompose, kNegative},
      {"épousseter", Temps::FuturAnterieur, passifRectifie},
      {"épousseter", Temps::FuturAnterieur, passifFeminin},
      {"aimer", Temps::PresentImperatif, kPassif},
      {"aimer", Temps::PasseImperatif, passifRectifie},
      {"finir", Temps::PresentSubjonctif, kInterroNegative},
      {"finir", Temps::PresentSubjonctif, kNegative},
      {"monter", Temps::PasseCompose, kAvoir},
      {"monter", Temps::PasseCompose, passifFeminin},
      // A compound sentence does not look its verb up: the next simple tense must.
      {"haïr", Temps::PresentIndicatif, kNegative},
      {"habiter", Temps::PasseCompose, kNegative},
      {"habiter", Temps::PresentIndicatif, kNegative},
      {"habiter", Temps::PresentIndicatif, kPassif},
  };
  // Flattens a value into one string so that three of them can be compared with a single check
  // each. It takes in the absence sentence and the layout as well as the rows, because a stale
  // layout would not show in the texts.
  const auto texte = [](const TempsConjugue& valeur) {
    // The sentence is added only when the tense does not exist; a verb that simply lacks the tense
    // gives "absent: " with nothing after it.
    std::string t = valeur.existe ? "" : "absent: " + valeur.absence;
    t += " disposition " + std::to_string(static_cast<int>(valeur.disposition));
    // Stops at the value's own count, so a leftover row count changes the length of the string and
    // is caught too.
    for (int rang = 1; rang <= valeur.rangs; ++rang) {
      const Forme* forme = valeur.Rang(rang);
      t += " | " + (forme != nullptr ? forme->Texte() : std::string("-"));
    }
    return t;
  };
  // These three objects outlive the loop and carry the state under test: garde conjugates and
  // applies the forms by itself, while moteur and enPlace do the same work in two separate calls.
  ConjugueurFormes garde;
  Conjugueur moteur;
  FormesChoisies enPlace;
  for (const Etape& e : etapes) {
    // Made anew at each step, so it has no past; its text is the reference for the other two.
    ConjugueurFormes neuf;
    ASSERT_EQ(neuf.Conjugue(e.verbe, e.temps, e.choix), ResultatModele::Conjugue);
    // Taken as a string, so the comparison does not depend on how long the value behind it lasts.
    const std::string attendu = texte(neuf.Valeur());
    ASSERT_EQ(garde.Conjugue(e.verbe, e.temps, e.choix), ResultatModele::Conjugue);
    EXPECT_EQ(texte(garde.Valeur()), attendu) << e.verbe;
    // Needed at each step even when verb and tense repeat: Applique rewrites moteur's own value,
    // so without a new conjugation the next choice would be laid over forms already changed.
    ASSERT_EQ(moteur.Conjugue(e.verbe, e.temps), ResultatModele::Conjugue);
    // The order counts: the header and value passed here are those of the call just above, for the
    // same verb. The last argument is both read and changed, which is why the check below looks at
    // moteur again.
    enPlace.Applique(e.verbe, moteur.Entete(), e.choix, moteur.Valeur());
    EXPECT_EQ(texte(moteur.Valeur()), attendu) << e.verbe;
  }
  // The forms a fresh conjugator makes are the grammar's own.
  ConjugueurFormes neuf;
  // The loop only compares conjugators with each other, so a mistake shared by all would pass it.
  // These literal sentences tie the results to the expected French.
  ASSERT_EQ(neuf.Conjugue("devoir", Temps::PasseCompose, passifFeminin), ResultatModele::Conjugue);
  // The auxiliary's own participle stays été while the verb's agrees, due in the singular and dues
  // at rank 4.
  EXPECT_EQ(neuf.Valeur().Rang(3)->Texte(), "elle a été due");
  EXPECT_EQ(neuf.Valeur().Rang(4)->Texte(), "nous avons été dues");
  ASSERT_EQ(neuf.Conjugue("aimer", Temps::PasseCompose, passifQuestion), ResultatModele::Conjugue);
  // All the parts in their order: ne, auxiliary with -t- and pronoun, pas, été, participle.
  EXPECT_EQ(neuf.Valeur().Rang(3)->Texte(), "n'a-t-il pas été aimé ?");
}

// The passive is made of être's forms; which rows stand is the verb's own, also for the verbs
// that lack persons or tenses, and whatever the conjugator made before.
TEST(FormesPassives, LesRangsDuVerbe) {
  // Kept for the whole test and given a past before the first verb, unlike actif and neuf, which
  // are made anew for each tense.
  ConjugueurFormes garde;
  for (const Temps temps : {Temps::PresentIndicatif, Temps::PresentSubjonctif}) {
    // First a negative, then a passive that a pronominal verb cannot have: garde reaches the first
    // verb below straight after a refusal, in two different tenses.
    ASSERT_EQ(garde.Conjugue("se lever", temps, kNegative), ResultatModele::Conjugue);
    ASSERT_EQ(garde.Conjugue("se lever", temps, kPassif), ResultatModele::Conjugue);
  }
  // Aimer, which has a full set of persons, closes the list and so runs right after verbs that
  // left rows or whole tenses empty.
  for (const char* verbe : {"frire", "clore", "saillir", "faillir", "traire", "aimer"}) {
    for (const DescriptionTemps& description : kTemps) {
      const Temps temps = description.temps;
      // Gives the active forms, which decide what rows the passive may have. If that pattern came
      // from être, a verb with missing persons would gain rows it does not have.
      Conjugueur actif;
      ASSERT_EQ(actif.Conjugue(verbe, temps), ResultatModele::Conjugue);
      // A reference into actif, which is not called again in this pass, so it keeps describing the
      // active forms during the comparison.
      const TempsConjugue& rangs = actif.Valeur();
      ConjugueurFormes neuf;
      ASSERT_EQ(neuf.Conjugue(verbe, temps, kPassif), ResultatModele::Conjugue);
      ASSERT_EQ(garde.Conjugue(verbe, temps, kPassif), ResultatModele::Conjugue);
      // The kept conjugator is the one compared with both others: with actif for the rows that
      // stand, with neuf for their texts.
      const TempsConjugue& passif = garde.Valeur();
      // Names verb and tense in every message; with six verbs and all the tenses in one test, a
      // bare failure could not be placed.
      const std::string cas = std::string(verbe) + " " + TitreDuTemps(temps);
      ASSERT_EQ(passif.existe, rangs.existe) << cas;
      // Checked also where the tense does not exist, so the row count has to follow the verb in
      // that case too.
      ASSERT_EQ(passif.rangs, rangs.rangs) << cas;
      for (int rang = 1; rang <= rangs.rangs; ++rang) {
        // Only presence is compared with the active, since the texts differ by nature: "il aime"
        // against "il est aimé".
        ASSERT_EQ(passif.Rang(rang) != nullptr, rangs.Rang(rang) != nullptr) << cas << " " << rang;
        if (passif.Rang(rang) == nullptr) continue;
        EXPECT_EQ(passif.Rang(rang)->Texte(), neuf.Valeur().Rang(rang)->Texte()) << cas;
        // The opening of a subjunctive row is the same in both voices, "qu'il aime" and "qu'il
        // soit aimé", and a row of the indicative must not pick one up from an earlier call.
        EXPECT_EQ(passif.Rang(rang)->que, rangs.Rang(rang)->que) << cas << " " << rang;
      }
    }
  }
}

// The auxiliary line of the header puts the one in use first and the other in brackets. One object
// is used for three calls, so the order also has to go back when the choice is dropped.
TEST(FormesEntete, AuxiliaireEnUsageNommeDabord) {
  ConjugueurFormes formes;
  ASSERT_EQ(formes.Conjugue("monter", Temps::PresentIndicatif, kAvoir), ResultatModele::Conjugue);
  EXPECT_EQ(formes.Entete().texteAuxiliaire, "\"avoir\" (ou \"être\")");
  // The kind of verb does not change with the choice: monter still counts as taking both, and only
  // the text is turned round.
  EXPECT_EQ(formes.Entete().auxiliaire, Auxiliaire::AvoirOuEtre);
  ASSERT_EQ(formes.Conjugue("monter", Temps::PresentIndicatif, ChoixFormes{}),
            ResultatModele::Conjugue);
  // Without a choice être comes first, which is why monter's compound tenses use it by default and
  // its passive is refused.
  EXPECT_EQ(formes.Entete().texteAuxiliaire, "\"être\" (ou \"avoir\")");
  ASSERT_EQ(formes.Conjugue("aimer", Temps::PresentIndicatif, kEtre), ResultatModele::Conjugue);
  // A verb with one auxiliary shows it bare, without quotes or brackets, even when the other was
  // asked for.
  EXPECT_EQ(formes.Entete().texteAuxiliaire, "avoir");
}

// A participle the 1990 rules rewrite agrees as its new spelling: dissous stays the same in
// the plural, dissout does not.
TEST(FormesRectifiees, ParticipeRefaitAccorde) {
  // Feminine and rectified together, a pair no constant above provides.
  const ChoixFormes feminin = Choix(kAff, true, false, ChoixAuxiliaire::Premier, true);
  // Each entry is a choice with the six rows it must give: rectified masculine, rectified
  // feminine, then traditional spelling as the point of comparison.
  const struct {
    ChoixFormes choix;
    std::vector<std::string> rangs;
  } cas[] = {
      {kRectifiee,
       {"je me suis dissout", "tu t'es dissout", "il s'est dissout", "nous nous sommes dissouts",
        "vous vous êtes dissouts", "ils se sont dissouts"}},
      {feminin,
       {"je me suis dissoute", "tu t'es dissoute", "elle s'est dissoute",
        "nous nous sommes dissoutes", "vous vous êtes dissoutes", "elles se sont dissoutes"}},
      {ChoixFormes{},
       {"je me suis dissous", "tu t'es dissous", "il s'est dissous", "nous nous sommes dissous",
        "vous vous êtes dissous", "ils se sont dissous"}},
  };
  for (const auto& c : cas) {
    // New for each choice, so this test is about the spelling alone; reuse has its own test above.
    ConjugueurFormes conjugueur;
    ASSERT_EQ(conjugueur.ConjuguePronominal("dissoudre", Temps::PasseCompose, c.choix),
              ResultatModele::Conjugue);
    // The six ranks are fixed because a compound tense of this verb has all its persons, and each
    // expected list holds six entries to match.
    for (int rang = 1; rang <= 6; ++rang) {
      const Forme* forme = conjugueur.Valeur().Rang(rang);
      ASSERT_NE(forme, nullptr);
      EXPECT_EQ(forme->Texte(), c.rangs[static_cast<std::size_t>(rang - 1)]);
    }
  }
}

// A copy made while a verb's 1990 rules are kept applies them from its own texts: the original
// going on to another verb of the same kind leaves the copy's forms of the first one whole.
TEST(FormesRectifiees, CopieGardeSesRegles) {
  // Conjugated once before the copy is made, so that there are rules of épousseter to be copied;
  // copying an unused conjugator would test nothing.
  ConjugueurFormes original;
  ASSERT_EQ(original.Conjugue("épousseter", Temps::PresentIndicatif, kRectifiee),
            ResultatModele::Conjugue);
  // From here the two objects must be independent: anything in the copy that still pointed into
  // the original would change with the next call.
  ConjugueurFormes copie = original;
  // Another verb in -eter, with the same tense and choice, so what the original keeps is replaced
  // by something of the same shape and a shared text would give a plausible but wrong stem.
  ASSERT_EQ(original.Conjugue("étiqueter", Temps::PresentIndicatif, kRectifiee),
            ResultatModele::Conjugue);
  // The same verb as before the copy, so the copy can work from what it already holds.
  ASSERT_EQ(copie.Conjugue("épousseter", Temps::PresentIndicatif, kRectifiee),
            ResultatModele::Conjugue);
  // Rank 6 has the stem that the rules change, "époussètent"; ranks 4 and 5 keep "épousset-" and
  // would show less.
  const Forme* forme = copie.Valeur().Rang(6);
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(forme->Texte(), "ils époussètent");
}

// The header's participle follows the 1990 spelling, the verb's own rules included.
TEST(FormesEntete, ParticipeRectifie) {
  // Verbs whose participle changes, in its ending (absout), its accents (argüé, mu) or a doubled
  // letter (boursoufflé), next to two that stay as they were, épousseté and plu.
  const struct {
    const char* verbe;
    const char* participe;
  } cas[] = {{"absoudre", "absout"},      {"dissoudre", "dissout"},
             {"arguer", "argüé"},         {"boursoufler", "boursoufflé"},
             {"épousseter", "épousseté"}, {"plaire", "plu"},
             {"mouvoir", "mu"}};
  for (const auto& c : cas) {
    ConjugueurFormes formes;
    // The present is enough: the header gives the participle whatever tense is asked for, so the
    // new spelling must reach it without any compound form being made.
    ASSERT_EQ(formes.Conjugue(c.verbe, Temps::PresentIndicatif, kRectifiee),
              ResultatModele::Conjugue);
    EXPECT_EQ(formes.Entete().participe, c.participe) << c.verbe;
  }
  // The same verb without the choice, on a new object, shows that "absous" remains the default
  // spelling.
  ConjugueurFormes traditionnelle;
  ASSERT_EQ(traditionnelle.Conjugue("absoudre", Temps::PresentIndicatif, ChoixFormes{}),
            ResultatModele::Conjugue);
  EXPECT_EQ(traditionnelle.Entete().participe, "absous");
}

// The title is the tense's name, followed after a dash by the choices that differ from the plain
// form; with none, the dash is left out as well.
TEST(FormesTitre, DitLaFormeMontree) {
  EXPECT_EQ(TitreDuTemps(Temps::PasseCompose, kNegative),
            "Passé composé de l'indicatif – forme négative");
  EXPECT_EQ(TitreDuTemps(Temps::PresentSubjonctif, ChoixFormes{}), "Présent du subjonctif");
  // Several choices come in a fixed order whatever their number: sentence type, gender, voice,
  // separated by commas.
  EXPECT_EQ(TitreDuTemps(Temps::FuturSimple, Choix(kIntNeg, true, true)),
            "Futur simple de l'indicatif – forme interro-négative, féminin, voix passive");
  // The auxiliary is told by the header, not the title.
  EXPECT_EQ(TitreDuTemps(Temps::PasseCompose, kAvoir), "Passé composé de l'indicatif");
}

}  // namespace
}  // namespace tempora

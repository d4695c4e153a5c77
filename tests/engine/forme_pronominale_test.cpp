// The pronominal form of a plain verb: elision, être, agreement, imperative, header, refusals.
#include "forme_pronominale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugue.h"
#include "liste_verbes.h"

namespace tempora {
namespace {

// The six rows of a tense as text, "-" for an empty row.
std::string Rangs(const TempsConjugue& valeur) {
  // A tense without forms gives this one word in place of rows, which is what the
  // laver_imperatif_passe case expects. The flag is read first, so no row is asked of a value that
  // has none to give.
  if (!valeur.existe) return "inexistant";
  std::string texte;
  // Ranks count from 1, and the bound is the value's own row count: six in the personal tenses,
  // five in the imperative, where the persons sit at ranks 2, 4 and 5.
  for (int rang = 1; rang <= valeur.rangs; ++rang) {
    if (!texte.empty()) texte += " | ";
    const Forme* forme = valeur.Rang(rang);
    // The dash keeps the place of a missing row. Without it the rows after it would slide forward,
    // and "lavons-nous" at rank 4 would read the same as at rank 2.
    texte += forme == nullptr ? "-" : forme->Texte();
  }
  return texte;
}

// One row of the table. The expected text has to be spelled exactly as Rangs() joins it, blanks
// around the bar included, or be the word "inexistant".
struct Cas {
  // Becomes the last part of the GoogleTest name, so it must be unique in the suite and hold ASCII
  // letters, digits and underscores only; hence "hater" for hâter.
  const char* nom;
  // The infinitive without se. A verb used with en is given with that word in front, as in "en
  // aller".
  const char* simple;
  Temps temps;
  const char* rangs;
};

class FormePronominaleCas : public testing::TestWithParam<Cas> {};

// Rows are compared as one string, so a failure shows the whole tense at once and a wrong pronoun
// can be seen next to its neighbours.
TEST_P(FormePronominaleCas, Rangs) {
  Conjugueur conjugueur;
  // Fatal on purpose: if the call were refused, the value read below would say nothing about this
  // verb and tense.
  ASSERT_EQ(conjugueur.ConjuguePronominal(GetParam().simple, GetParam().temps),
            ResultatModele::Conjugue);
  // The flag is required only of a tense that exists; the imperative past of laver has no forms,
  // and its flag is left open here.
  EXPECT_TRUE(conjugueur.Valeur().pronominal || !conjugueur.Valeur().existe);
  EXPECT_EQ(Rangs(conjugueur.Valeur()), GetParam().rangs);
}

// The cases go by rule: elision before a vowel or mute h but not before hâter, compound tenses
// with être and a plural -s, participles that cannot take it (assis ends in s, plu stays
// invariable), the pronoun after the verb in the imperative, and en between the reflexive and the
// verb.
INSTANTIATE_TEST_SUITE_P(
    Verbes, FormePronominaleCas,
    testing::Values(
        Cas{"laver_present", "laver", Temps::PresentIndicatif,
            "je me lave | tu te laves | il se lave | nous nous lavons | vous vous lavez | "
            "ils se lavent"},
        Cas{"amuser_elision", "amuser", Temps::PresentIndicatif,
            "je m'amuse | tu t'amuses | il s'amuse | nous nous amusons | vous vous amusez | "
            "ils s'amusent"},
        Cas{"hater_h_aspire", "hâter", Temps::ImparfaitIndicatif,
            "je me hâtais | tu te hâtais | il se hâtait | nous nous hâtions | vous vous hâtiez | "
            "ils se hâtaient"},
        Cas{"habiller_h_muet", "habiller", Temps::PresentSubjonctif,
            "que je m'habille | que tu t'habilles | qu'il s'habille | que nous nous habillions | "
            "que vous vous habilliez | qu'ils s'habillent"},
        Cas{"laver_passe_compose", "laver", Temps::PasseCompose,
            "je me suis lavé | tu t'es lavé | il s'est lavé | nous nous sommes lavés | "
            "vous vous êtes lavés | ils se sont lavés"},
        Cas{"laver_plus_que_parfait", "laver", Temps::PlusQueParfait,
            "je m'étais lavé | tu t'étais lavé | il s'était lavé | nous nous étions lavés | "
            "vous vous étiez lavés | ils s'étaient lavés"},
        Cas{"lever_subjonctif_passe", "lever", Temps::PasseSubjonctif,
            "que je me sois levé | que tu te sois levé | qu'il se soit levé | "
            "que nous nous soyons levés | que vous vous soyez levés | qu'ils se soient levés"},
        Cas{"laver_imperatif", "laver", Temps::PresentImperatif,
            "- | lave-toi | - | lavons-nous | lavez-vous"},
        Cas{"laver_imperatif_passe", "laver", Temps::PasseImperatif, "inexistant"},
        Cas{"asseoir_participe_en_s", "asseoir", Temps::PasseCompose,
            "je me suis assis | tu t'es assis | il s'est assis | nous nous sommes assis | "
            "vous vous êtes assis | ils se sont assis"},
        Cas{"plaire_sans_accord", "plaire", Temps::FuturAnterieur,
            "je me serai plu | tu te seras plu | il se sera plu | nous nous serons plu | "
            "vous vous serez plu | ils se seront plu"},
        Cas{"tomber_auxiliaire_etre", "tomber", Temps::PasseConditionnel2,
            "je me fusse tombé | tu te fusses tombé | il se fût tombé | "
            "nous nous fussions tombés | vous vous fussiez tombés | ils se fussent tombés"},
        // With en: the reflexive elided before it, va-t'en with no s.
        Cas{"en_aller_present", "en aller", Temps::PresentIndicatif,
            "je m'en vais | tu t'en vas | il s'en va | nous nous en allons | vous vous en allez | "
            "ils s'en vont"},
        Cas{"en_aller_passe_compose", "en aller", Temps::PasseCompose,
            "je m'en suis allé | tu t'en es allé | il s'en est allé | nous nous en sommes allés | "
            "vous vous en êtes allés | ils s'en sont allés"},
        Cas{"en_aller_imperatif", "en aller", Temps::PresentImperatif,
            "- | va-t'en | - | allons-nous-en | allez-vous-en"},
        Cas{"en_sortir_subjonctif", "en sortir", Temps::PresentSubjonctif,
            "que je m'en sorte | que tu t'en sortes | qu'il s'en sorte | "
            "que nous nous en sortions | que vous vous en sortiez | qu'ils s'en sortent"}),
    [](const testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

TEST(FormePronominale, AvecEnLEnteteNommeLeVerbeSimple) {
  Conjugueur conjugueur;
  ASSERT_EQ(conjugueur.ConjuguePronominal("en aller", Temps::PresentIndicatif),
            ResultatModele::Conjugue);
  // The call was given "en aller", yet the header names the verb without en.
  EXPECT_EQ(conjugueur.Entete().pronominalDe, "aller");
  EXPECT_EQ(FormePronominale("en aller"), "s'en aller");
  EXPECT_EQ(SansEn("en aller"), "aller");
  // Only a separate leading word en is taken off: enivrer starts with the same two letters and
  // comes back whole.
  EXPECT_EQ(SansEn("enivrer"), "enivrer");
}

// Checks that the mark of a pronominal call lives for that call alone: the same conjugator first
// makes "s'asseoir", then plain asseoir, which goes back to avoir.
TEST(FormePronominale, EnteteNommeLeVerbeSimple) {
  Conjugueur conjugueur;
  ASSERT_EQ(conjugueur.ConjuguePronominal("asseoir", Temps::PresentIndicatif),
            ResultatModele::Conjugue);
  const EnteteVerbe entete = conjugueur.Entete();
  EXPECT_EQ(entete.pronominalDe, "asseoir");
  EXPECT_EQ(entete.auxiliaire, Auxiliaire::Etre);
  EXPECT_EQ(entete.texteAuxiliaire, "être");
  EXPECT_EQ(entete.participe, "assis");
  // An ordinary call afterwards conjugates the text as given, with no trace of it.
  ASSERT_EQ(conjugueur.Conjugue("asseoir", Temps::PasseCompose), ResultatModele::Conjugue);
  EXPECT_EQ(conjugueur.Entete().pronominalDe, "");
  EXPECT_FALSE(conjugueur.Valeur().pronominal);
  // With avoir and no reflexive the pronoun itself is elided, "j'ai assis"; the pronominal call
  // gives "je me suis assis".
  EXPECT_EQ(conjugueur.Valeur().Rang(1)->Texte(), "j'ai assis");
}

// Two separate questions about a verb: whether it may be made pronominal, and how its pronominal
// infinitive is spelled. The spelling is checked for refused verbs too, since FormePronominale
// writes "se falloir" without ruling on it.
TEST(FormePronominale, QuelsVerbesEtSousQuelleForme) {
  struct Verbe {
    const char* simple;
    bool peut;
    const char* pronominal;
  };
  for (const Verbe& v : std::vector<Verbe>{{"laver", true, "se laver"},
                                           {"amuser", true, "s'amuser"},
                                           {"écrire", true, "s'écrire"},
                                           {"habiller", true, "s'habiller"},
                                           {"hâter", true, "se hâter"},
                                           {"ôter", true, "s'ôter"},
                                           {"falloir", false, "se falloir"},
                                           {"pleuvoir", false, "se pleuvoir"},
                                           {"être", false, "s'être"},
                                           {"avoir", false, "s'avoir"},
                                           {"assavoir", false, "s'assavoir"}}) {
    EXPECT_EQ(PeutEtrePronominal(v.simple), v.peut) << v.simple;
    EXPECT_EQ(FormePronominale(v.simple), v.pronominal);
  }
  // A verb that already carries its reflexive is refused, as is the empty text.
  EXPECT_FALSE(PeutEtrePronominal("s'absenter"));
  EXPECT_FALSE(PeutEtrePronominal(""));
}

// Every plain entry that can take a pronominal form gets one in every tense: a
// reflexive pronoun on every row outside the imperative, être in every
// compound tense, no imperative past.
TEST(FormePronominale, ChaqueVerbeSimpleDuDictionnaire) {
  // One conjugator serves the whole list, so a value left over from the previous verb or tense
  // would show up as a failure in the next.
  Conjugueur conjugueur;
  int verbes = 0;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    const std::string entree(EntreeListe(numero));
    // Repeated entries are skipped so that the count below holds distinct ones; the second test
    // drops verbs that have no pronominal form, such as falloir.
    if (EstDoublon(numero) || !PeutEtrePronominal(entree)) continue;
    ++verbes;
    for (int t = 0; t < kNombreTemps; ++t) {
      const Temps temps = TempsDIndice(t);
      // Stops the whole test at the first refusal, because the checks after it read the value this
      // call leaves.
      ASSERT_EQ(conjugueur.ConjuguePronominal(entree, temps), ResultatModele::Conjugue) << entree;
      const TempsConjugue& valeur = conjugueur.Valeur();
      if (temps == Temps::PasseImperatif) {
        EXPECT_FALSE(valeur.existe) << entree;
        continue;
      }
      // A verb may lack a tense, and that is no failure here; only the tenses it has are looked
      // at.
      if (!valeur.existe) continue;
      ASSERT_TRUE(valeur.pronominal) << entree << " " << t;
      for (int rang = 1; rang <= valeur.rangs; ++rang) {
        const Forme* forme = valeur.Rang(rang);
        if (forme == nullptr) continue;
        // In the imperative the reflexive is part of the verb text, after a hyphen, so the ending
        // is tested and the reflechi field is not.
        if (temps == Temps::PresentImperatif) {
          EXPECT_TRUE(forme->verbe.ends_with("-toi") || forme->verbe.ends_with("-nous") ||
                      forme->verbe.ends_with("-vous"))
              << entree << " : " << forme->Texte();
          continue;
        }
        EXPECT_FALSE(forme->reflechi.empty()) << entree << " " << t << " : " << forme->Texte();
        // The reflexive stands between je and the verb, so je keeps its e even before a vowel: "je
        // m'amuse". Finding "j'" here would mean the elision was decided on the verb alone.
        EXPECT_NE(forme->pronom, "j'") << entree << " : " << forme->Texte();
      }
    }
    // Read once after the seventeen tenses, when the header is that of the last call; it depends
    // on the verb, so one look per verb is enough.
    EXPECT_EQ(conjugueur.Entete().texteAuxiliaire, "être") << entree;
    EXPECT_EQ(conjugueur.Entete().pronominalDe, entree);
  }
  // A floor that keeps the test from passing on an empty or mostly skipped list, where the loop
  // would check next to nothing.
  EXPECT_GT(verbes, 6000);
  // The compound tenses are those of être, whatever the plain verb takes.
  ASSERT_EQ(conjugueur.ConjuguePronominal("manger", Temps::PasseAnterieur),
            ResultatModele::Conjugue);
  EXPECT_EQ(conjugueur.Valeur().Rang(6)->Texte(), "ils se furent mangés");
}

}  // namespace
}  // namespace tempora

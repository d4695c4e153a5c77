// The engine's values: a tense's six persons (present or absent, and their pieces), the verb's
// header, usage notes and verbs without a model, through the public Conjugueur.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conjugue.h"

namespace tempora {
namespace {

// One tense of one verb: the text of each row, "-" for a row with nothing on it.
struct CasRangs {
  // It becomes the test's name through the generator at the end of the list, so it must be unique
  // and hold just letters, digits and underscores.
  const char* nom;
  const char* verbe;
  Temps temps;
  // The length counts too: it is the number of rows the tense must report, absent ones included.
  std::vector<std::string> rangs;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CasRangs& cas, std::ostream* os) { *os << cas.nom; }

class RangsDuTemps : public testing::TestWithParam<CasRangs> {};

TEST_P(RangsDuTemps, FormesEtRangsAbsents) {
  const CasRangs& cas = GetParam();
  Conjugueur conjugueur;
  // Conjugue leaves its result inside the Conjugueur, and Valeur reads it from there, so the call
  // must come first and succeed before the checks below mean anything.
  ASSERT_EQ(conjugueur.Conjugue(cas.verbe, cas.temps), ResultatModele::Conjugue);
  const TempsConjugue& valeur = conjugueur.Valeur();
  EXPECT_TRUE(valeur.existe);
  EXPECT_EQ(valeur.temps, cas.temps);
  // This has to stop the test on a mismatch: the loop runs to valeur.rangs and indexes cas.rangs,
  // so a larger count would read past the expected rows.
  ASSERT_EQ(valeur.rangs, cas.rangs.size());
  for (int rang = 1; rang <= valeur.rangs; ++rang) {
    const Forme* forme = valeur.Rang(rang);
    // Ranks start at 1 and the vector at 0, so rank 3 of "falloir" reads element 2, "il faut".
    const std::string& attendu = cas.rangs[static_cast<std::size_t>(rang - 1)];
    // An absent person is a null pointer, not a Forme with an empty text, so callers must test the
    // pointer before using it.
    if (attendu == "-") {
      EXPECT_EQ(forme, nullptr) << "rang " << rang;
    } else {
      ASSERT_NE(forme, nullptr) << "rang " << rang;
      EXPECT_EQ(forme->Texte(), attendu) << "rang " << rang;
    }
  }
}

// The number of rows varies: six for "aimer" in the present, five in the imperative, three for
// "frire", two for the imperative of "clore". Absent rows are not always trimmed from the end
// either: "falloir" keeps ranks 4 and 5 empty.
INSTANTIATE_TEST_SUITE_P(
    Valeurs, RangsDuTemps,
    testing::Values(
        CasRangs{"aimer_present", "aimer", Temps::PresentIndicatif,
                 {"j'aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"}},
        CasRangs{"hurler_h_aspire", "hurler", Temps::PresentSubjonctif,
                 {"que je hurle", "que tu hurles", "qu'il hurle", "que nous hurlions",
                  "que vous hurliez", "qu'ils hurlent"}},
        CasRangs{"aller_passe_compose", "aller", Temps::PasseCompose,
                 {"je suis allé", "tu es allé", "il est allé", "nous sommes allés",
                  "vous êtes allés", "ils sont allés"}},
        CasRangs{"se_lever_plus_que_parfait", "se lever", Temps::PlusQueParfait,
                 {"je m'étais levé", "tu t'étais levé", "il s'était levé", "nous nous étions levés",
                  "vous vous étiez levés", "ils s'étaient levés"}},
        CasRangs{"s_entraider_present", "s'entraider", Temps::PresentIndicatif,
                 {"-", "-", "-", "nous nous entraidons", "vous vous entraidez",
                  "ils s'entraident"}},
        CasRangs{"aimer_imperatif", "aimer", Temps::PresentImperatif,
                 {"-", "aime", "-", "aimons", "aimez"}},
        CasRangs{"se_lever_imperatif", "se lever", Temps::PresentImperatif,
                 {"-", "lève-toi", "-", "levons-nous", "levez-vous"}},
        CasRangs{"tomber_imperatif_passe", "tomber", Temps::PasseImperatif,
                 {"-", "sois tombé", "-", "soyons tombés", "soyez tombés"}},
        CasRangs{"falloir_sans_sixieme_rang", "falloir", Temps::PresentIndicatif,
                 {"-", "-", "il faut", "-", "-"}},
        CasRangs{"frire_sans_pluriel", "frire", Temps::PresentIndicatif,
                 {"je fris", "tu fris", "il frit"}},
        CasRangs{"clore_imperatif", "clore", Temps::PresentImperatif, {"-", "clos"}},
        CasRangs{"braire_futur", "braire", Temps::FuturSimple,
                 {"-", "-", "il braira", "-", "-", "ils brairont"}},
        CasRangs{"dormir_present", "dormir", Temps::PresentIndicatif,
                 {"je dors", "tu dors", "il dort", "nous dormons", "vous dormez", "ils dorment"}}),
    [](const testing::TestParamInfo<CasRangs>& info) { return std::string(info.param.nom); });

TEST(Valeurs, LesPiecesDUneForme) {
  Conjugueur conjugueur;
  ASSERT_EQ(conjugueur.Conjugue("se lever", Temps::PasseSubjonctif),
            ResultatModele::Conjugue);
  const TempsConjugue& valeur = conjugueur.Valeur();
  EXPECT_TRUE(valeur.pronominal);
  // Rank 6 is the third person plural. In a compound tense the conjugated word goes into
  // auxiliaire and verbe stays empty, while the agreement is kept apart from the participle:
  // "levé" and "s" for "levés".
  const Forme* forme = valeur.Rang(6);
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(forme->que, "qu'");
  EXPECT_EQ(forme->pronom, "ils");
  EXPECT_EQ(forme->reflechi, "se");
  EXPECT_EQ(forme->auxiliaire, "soient");
  EXPECT_EQ(forme->verbe, "");
  EXPECT_EQ(forme->participe, "levé");
  EXPECT_EQ(forme->accord, "s");
}

TEST(Valeurs, UnTempsQueLeVerbeNAPas) {
  Conjugueur conjugueur;
  // Naming std::pair lets each element deduce the same type, const char* with Temps, which the
  // braced list needs in order to be iterated.
  for (const auto& [verbe, temps] : {std::pair{"pouvoir", Temps::PresentImperatif},
                                     std::pair{"paître", Temps::PasseCompose},
                                     std::pair{"s'ensuivre", Temps::PasseImperatif}}) {
    // A missing tense is not a failure of Conjugue: the result is still Conjugue, and existe alone
    // says that there is nothing to show.
    ASSERT_EQ(conjugueur.Conjugue(verbe, temps), ResultatModele::Conjugue) << verbe;
    const TempsConjugue& valeur = conjugueur.Valeur();
    EXPECT_FALSE(valeur.existe) << verbe;
    // Asking for any of the six ranks of a missing tense is allowed and gives null.
    for (int rang = 1; rang <= 6; ++rang) EXPECT_EQ(valeur.Rang(rang), nullptr) << verbe;
  }
}

TEST(Valeurs, NoteEtSansModele) {
  Conjugueur conjugueur;
  // A verb with a usage note returns Note instead of Conjugue, and its text is then read through
  // Note(). An unknown verb such as "zzz" gets the separate result SansModele.
  EXPECT_EQ(conjugueur.Conjugue("gésir", Temps::PresentIndicatif), ResultatModele::Note);
  EXPECT_NE(conjugueur.Note().find("je gis"), std::string::npos);
  EXPECT_EQ(conjugueur.Conjugue("zzz", Temps::PresentIndicatif),
            ResultatModele::SansModele);
}

// The auxiliary is checked twice, as a value and as displayed text, because one value can have
// several spellings: "sortir" and "descendre" share EtreOuAvoir but differ by a blank.
struct CasEnteteValeur {
  const char* verbe;
  GroupeVerbe groupe;
  const char* participe;
  const char* variante;
  Auxiliaire auxiliaire;
  const char* texteAuxiliaire;
};

TEST(Valeurs, EnteteDuVerbe) {
  // Empty strings mark what a verb lacks: "aller" has no variant participle, and "seoir" has no
  // participle at all, with Aucun as its auxiliary.
  const CasEnteteValeur cas[] = {
      {"bénir", GroupeVerbe::Deuxieme, "béni", "bénit", Auxiliaire::Avoir, "avoir"},
      {"aller", GroupeVerbe::Troisieme, "allé", "", Auxiliaire::Etre, "être"},
      {"chanter", GroupeVerbe::Premier, "chanté", "", Auxiliaire::Avoir, "avoir"},
      {"demeurer", GroupeVerbe::Premier, "demeuré", "", Auxiliaire::AvoirOuEtre,
       "\"avoir\" (ou \"être\")"},
      {"sortir", GroupeVerbe::Troisieme, "sorti", "", Auxiliaire::EtreOuAvoir,
       "\"être\" (ou \"avoir\")"},
      {"avoir", GroupeVerbe::Auxiliaire, "eu", "", Auxiliaire::Avoir, "avoir"},
      {"seoir", GroupeVerbe::Troisieme, "", "", Auxiliaire::Aucun, "Aucun"},
      // The two headers that have always spelt their auxiliary their own way.
      {"descendre", GroupeVerbe::Troisieme, "descendu", "", Auxiliaire::EtreOuAvoir,
       "\"être\"(ou \"avoir\")"},
      {"être", GroupeVerbe::Auxiliaire, "été", "", Auxiliaire::Avoir, " avoir"},
  };
  // One Conjugueur serves all the verbs, so a field left over from the verb before would show:
  // "aller" must come back with an empty variant right after the "bénit" of "bénir".
  Conjugueur conjugueur;
  for (const CasEnteteValeur& c : cas) {
    // Adds the verb to the failure messages of this pass, since the checks below do not name it.
    SCOPED_TRACE(c.verbe);
    ASSERT_EQ(conjugueur.Conjugue(c.verbe, Temps::PresentIndicatif),
              ResultatModele::Conjugue);
    // The header belongs to the verb last given to Conjugue, so it is read again after each call.
    const EnteteVerbe entete = conjugueur.Entete();
    EXPECT_EQ(entete.groupe, c.groupe);
    EXPECT_EQ(entete.participe, c.participe);
    EXPECT_EQ(entete.varianteParticipe, c.variante);
    EXPECT_EQ(entete.auxiliaire, c.auxiliaire);
    EXPECT_EQ(entete.texteAuxiliaire, c.texteAuxiliaire);
  }
}

// The tense sets the models and the exercise set-up use: the first tense
// follows the order of Temps, not the order of insertion, and the complement
// stays within the seventeen tenses.
TEST(EnsembleTemps, PremierComplementEtRencontre) {
  EnsembleTemps subjonctif = {Temps::PlusQueParfaitSubjonctif, Temps::PresentSubjonctif};
  EXPECT_EQ(subjonctif.Premier(), Temps::PresentSubjonctif);
  EXPECT_EQ(subjonctif.Nombre(), 2);
  // An empty set has no first tense and gives nullopt, so callers must check before using the
  // value.
  EXPECT_EQ(EnsembleTemps{}.Premier(), std::nullopt);

  const EnsembleTemps reste = subjonctif.Complement();
  EXPECT_EQ(reste.Nombre(), kNombreTemps - 2);
  EXPECT_FALSE(reste.Rencontre(subjonctif));
  // One shared tense is enough: PresentSubjonctif is outside the complement, but PasseCompose is
  // in it.
  EXPECT_TRUE(reste.Rencontre({Temps::PresentSubjonctif, Temps::PasseCompose}));
  EXPECT_EQ(reste.Premier(), Temps::PresentIndicatif);

  subjonctif.Retire(Temps::PresentSubjonctif);
  EXPECT_EQ(subjonctif, EnsembleTemps{Temps::PlusQueParfaitSubjonctif});
  subjonctif.Vide();
  EXPECT_TRUE(subjonctif.EstVide());
}

}  // namespace
}  // namespace tempora

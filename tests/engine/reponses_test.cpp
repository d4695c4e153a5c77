// Exercise answers: the six expected forms, the completeness flag and the split
// into beginning and three-character ending.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "conjugaison.h"

namespace tempora {
namespace {

using Six = std::array<const char*, 6>;

// What a model leaves in the state before the output step, and what the
// answers must then be.
struct CasReponses {
  const char* nom;
  const char* verbe;
  int temps;
  int cas;
  const char* radical;
  Six slots;
  const char* participe;
  const char* auxiliaire;
  Six attendu;  // ReponsesExercice(k) + Terminaisons(k)
  bool complet;
};

constexpr Six kAimerPresent = {"e", "es", "e", "ons", "ez", "ent"};
constexpr Six kEtreCompose = {"suis", "es", "est", "sommes", "êtes", "sont"};
constexpr Six kAvoirCompose = {"ai", "as", "a", "avons", "avez", "ont"};

const CasReponses kCas[] = {
    {"aimer_present", "aimer", 0, kCasSimple, "aim", kAimerPresent, "aimé", "avoir",
     {"j'aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"}, true},
    {"chanter_subjonctif", "chanter", 13, kCasSubjonctif, "chant",
     {"e", "es", "e", "ions", "iez", "ent"}, "chanté", "avoir",
     {"que je chante", "que tu chantes", "qu' il chante", "que nous chantions",
      "que vous chantiez", "qu' ils chantent"},
     true},
    {"aimer_subjonctif_elide", "aimer", 13, kCasSubjonctif, "aim",
     {"e", "es", "e", "ions", "iez", "ent"}, "aimé", "avoir",
     {"que j'aime", "que tu aimes", "qu' il aime", "que nous aimions", "que vous aimiez",
      "qu' ils aiment"},
     true},
    {"aller_passe_compose", "aller", 4, kCasCompose, "", kEtreCompose, "allé", "être",
     {"je suis allé", "tu es allé", "il est allé", "nous sommes allés", "vous êtes allés",
      "ils sont allés"},
     true},
    {"aller_plus_que_parfait", "aller", 5, kCasCompose, "",
     {"étais", "étais", "était", "étions", "étiez", "étaient"}, "allé", "être",
     {"j'étais allé", "tu étais allé", "il était allé", "nous étions allés",
      "vous étiez allés", "ils étaient allés"},
     true},
    {"monter_deux_auxiliaires", "monter", 4, kCasCompose, "", kEtreCompose, "monté",
     "\"être\" (ou \"avoir\")",
     {"je suis monté", "tu es monté", "il est monté", "nous sommes montés",
      "vous êtes montés", "ils sont montés"},
     true},
    {"demeurer_deux_auxiliaires", "demeurer", 4, kCasCompose, "", kAvoirCompose, "demeuré",
     "\"avoir\" (ou \"être\")",
     {"j'ai demeuré", "tu as demeuré", "il a demeuré", "nous avons demeuré",
      "vous avez demeuré", "ils ont demeuré"},
     true},
    {"aller_subjonctif_passe", "aller", 15, kCasSubjonctifCompose, "",
     {"sois", "sois", "soit", "soyons", "soyez", "soient"}, "allé", "être",
     {"que je sois allé", "que tu sois allé", "qu' il soit allé", "que nous soyons allés",
      "que vous soyez allés", "qu' ils soient allés"},
     true},
    {"aimer_subjonctif_passe", "aimer", 15, kCasSubjonctifCompose, "",
     {"aie", "aies", "ait", "ayons", "ayez", "aient"}, "aimé", "avoir",
     {"que j'aie aimé", "que tu aies aimé", "qu' il ait aimé", "que nous ayons aimé",
      "que vous ayez aimé", "qu' ils aient aimé"},
     true},
    {"avoir_present", "avoir", 0, kCasSimple, "", kAvoirCompose, "eu", "avoir",
     {"j'ai", "tu as", "il a", "nous avons", "vous avez", "ils ont"}, true},
    {"aller_present_garde_je", "aller", 0, kCasSimple, "",
     {"vais", "vas", "va", "allons", "allez", "vont"}, "allé", "être",
     {"je vais", "tu vas", "il va", "nous allons", "vous allez", "ils vont"}, true},
    {"etre_imparfait_elide", "être", 1, kCasSimple, "",
     {"étais", "étais", "était", "étions", "étiez", "étaient"}, "été", " avoir",
     {"j'étais", "tu étais", "il était", "nous étions", "vous étiez", "ils étaient"}, true},
    {"etre_present_garde_je", "être", 0, kCasSimple, "",
     {"suis", "es", "est", "sommes", "êtes", "sont"}, "été", " avoir",
     {"je suis", "tu es", "il est", "nous sommes", "vous êtes", "ils sont"}, true},
    {"falloir_present", "falloir", 0, kCasSimple, "fa", {"", "", "ut", "", "", ""}, "fallu",
     "avoir", {"", "", "il faut", "", "", ""}, false},
    {"falloir_passe_compose", "falloir", 4, kCasCompose, "", kAvoirCompose, "fallu", "avoir",
     {"", "", "il a fallu", "", "", ""}, false},
    {"pleuvoir_subjonctif", "pleuvoir", 13, kCasSubjonctif, "pleuv",
     {"e", "es", "e", "ions", "iez", "ent"}, "plu", "avoir",
     {"", "", "qu' il pleuve", "", "", "qu' ils pleuvent"}, false},
    {"frire_present", "frire", 0, kCasSimple, "fri", {"s", "s", "t", "sons", "sez", "sent"},
     "frit", "avoir", {"je fris", "tu fris", "il frit", "", "", ""}, false},
    {"clore_present", "clore", 0, kCasSimple, "cl", {"os", "os", "ôt", "osons", "osez", "osent"},
     "clos", "avoir", {"je clos", "tu clos", "il clôt", "", "", "ils closent"}, false},
    {"aimer_imperatif", "aimer", 8, kCasImperatif, "aim", {"e", "ons", "ez", "", "", ""}, "aimé",
     "avoir",
     {"", "aime", "", "aimons", "aimez", ""}, false},
    {"frire_imperatif", "frire", 8, kCasImperatif, "fri", {"s", "", "", "", "", ""}, "frit",
     "avoir", {"", "fris", "", "", "", ""}, false},
    {"aller_imperatif_passe", "aller", 9, kCasImperatifPasse, "aim",
     {"", "", "", "sois", "soyons", "soyez"}, "allé", "être",
     {"", "sois allé", "", "soyons allés", "soyez allés", ""}, false},
    {"aimer_imperatif_passe", "aimer", 9, kCasImperatifPasse, "aim",
     {"", "", "", "aie", "ayons", "ayez"}, "aimé", "avoir",
     {"", "aie aimé", "", "ayons aimé", "ayez aimé", ""}, false},
    {"cas_0", "paître", 2, kCasInexistant, "pa", kAimerPresent, "", "avoir",
     {"", "cette forme n'existe pas", "", "", "     ou n'est plus employée !", ""}, false},
    {"cas_hors_limites", "aimer", 0, 7, "aim", kAimerPresent, "aimé", "avoir",
     {"", "", "", "", "", ""}, false},
};

void PrintTo(const CasReponses& cas, std::ostream* os) { *os << cas.nom; }

class ReponsesTest : public testing::TestWithParam<CasReponses> {
 protected:
  // Fills the state as ConjugueVerbe and a model would, then runs the step.
  void Ecrit(const CasReponses& cas) {
    c.VerbeCourant = cas.verbe;
    c.ChoisitTemps(cas.temps);
    c.PremiereLettre = std::string(Premiers(cas.verbe, 1));
    c.Radical = cas.radical;
    for (std::size_t k = 1; k <= 6; ++k) c.Terminaisons[k] = cas.slots[k - 1];
    c.Participe = cas.participe;
    c.Auxiliaire = cas.auxiliaire;
    c.ModeExercice = true;
    c.ReponsesCompletes = true;
    c.EcritReponses(cas.cas);
  }

  Conjugaison c;
};

TEST_P(ReponsesTest, ConstruitLesSixFormes) {
  const CasReponses& cas = GetParam();
  // Rows left by an earlier exercise must not survive.
  for (std::size_t k = 1; k <= 6; ++k) c.ReponsesExercice[k] = "ancienne réponse";
  Ecrit(cas);
  for (std::size_t k = 1; k <= 6; ++k) {
    EXPECT_EQ(c.ReponsesExercice[k] + c.Terminaisons[k], cas.attendu[k - 1]) << "personne " << k;
    EXPECT_EQ(NombreCaracteres(c.Terminaisons[k]),
              std::min<std::size_t>(3, NombreCaracteres(cas.attendu[k - 1])))
        << "personne " << k;
  }
  EXPECT_EQ(c.ReponsesCompletes, cas.complet);
}

INSTANTIATE_TEST_SUITE_P(Formes, ReponsesTest, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<CasReponses>& info) {
                           return std::string(info.param.nom);
                         });

TEST(ReponsesDecoupe, SepareLaTerminaisonDeTroisLettres) {
  Conjugaison c;
  c.VerbeCourant = "aimer";
  c.ChoisitTemps(0);
  c.PremiereLettre = "a";
  c.Radical = "aim";
  for (std::size_t k = 1; k <= 6; ++k) c.Terminaisons[k] = kAimerPresent[k - 1];
  c.EcritReponses(kCasSimple);
  EXPECT_EQ(c.ReponsesExercice[1], "j'a");
  EXPECT_EQ(c.Terminaisons[1], "ime");
  EXPECT_EQ(c.ReponsesExercice[3], "il a");
  EXPECT_EQ(c.Terminaisons[3], "ime");
  EXPECT_EQ(c.ReponsesExercice[6], "ils aim");
  EXPECT_EQ(c.Terminaisons[6], "ent");
}

TEST(ReponsesDecoupe, CompteLesLettresAccentueesPourUne) {
  Conjugaison c;
  c.VerbeCourant = "avoir";
  c.ChoisitTemps(0);
  c.PremiereLettre = "a";
  for (std::size_t k = 1; k <= 6; ++k) c.Terminaisons[k] = kAvoirCompose[k - 1];
  c.EcritReponses(kCasSimple);
  EXPECT_EQ(c.ReponsesExercice[3], "i");
  EXPECT_EQ(c.Terminaisons[3], "l a");

  c.VerbeCourant = "aller";
  c.ChoisitTemps(4);
  for (std::size_t k = 1; k <= 6; ++k) c.Terminaisons[k] = kEtreCompose[k - 1];
  c.Participe = "allé";
  c.Auxiliaire = "être";
  c.EcritReponses(kCasCompose);
  EXPECT_EQ(c.ReponsesExercice[1], "je suis a");
  EXPECT_EQ(c.Terminaisons[1], "llé");
  EXPECT_EQ(c.Terminaisons[5], "lés");
  EXPECT_EQ(c.Participe, "allés");  // agreement written into the state, as on the page
}

TEST(ReponsesDecoupe, UneFormeCourteEstToutEntiereTerminaison) {
  Conjugaison c;
  c.VerbeCourant = "avoir";
  c.ChoisitTemps(8);
  c.Terminaisons = {"", "aie", "ayons", "ayez", "", "", ""};
  c.EcritReponses(kCasImperatif);
  EXPECT_EQ(c.ReponsesExercice[2], "");
  EXPECT_EQ(c.Terminaisons[2], "aie");
  EXPECT_FALSE(c.ReponsesCompletes);
}

}  // namespace
}  // namespace tempora

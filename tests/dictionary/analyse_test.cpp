// Finding the verb behind a typed word: folding, the forms index against the engine over the
// whole dictionary, the pronoun parsing, the near spellings, the pronominal forms, bad input.
#include "analyse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugue.h"
#include "liste_verbes.h"
#include "pliage.h"

namespace tempora {
namespace {

// Checks the way from a typed word to the verbs it may stand for. Text is brought to a plain
// spelling, read as conjugated forms by Analyse, and turned into verbs to offer by Orthographe and
// Propose. One long loop has the engine write the forms and asks Analyse to give them back, while
// two tables fix the exact readings of chosen words. The analyser tests share the one Analyseur
// behind A(), and list numbers are looked up by infinitive.
const Analyseur& A() { return Analyseur::Commun(); }

// Normalise lowers the case, trims and joins blanks and straightens the apostrophe but keeps
// accents; Plie gives the same text with the French accents off and the ligatures opened. The 18
// capitals of the second row thus fold to 20 letters, because "œ" gives "oe" and "æ" gives "ae".
TEST(Pliage, LettresFrancaisesCasseEtBlancs) {
  struct Cas {
    std::string texte, normalise, plie;
  };
  for (const Cas& c : std::vector<Cas>{
           {"  Élever\t", "élever", "elever"},
           {"ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ", "àâäçéèêëîïôöùûüÿœæ", "aaaceeeeiioouuuyoeae"},
           {"s’écrier", "s'écrier", "s'ecrier"},
           {"se   \u00A0 laver", "se laver", "se laver"},
           {"naître", "naître", "naitre"},
           {"ñ ß", "ñ ß", "ñ ß"},  // letters French does not write are kept as they are
           {"", "", ""},
       }) {
    EXPECT_EQ(Normalise(c.texte), c.normalise) << c.texte;
    EXPECT_EQ(Plie(c.texte), c.plie) << c.texte;
  }
}

// Every form the program writes, for every entry in every tense, and every
// participle, analyses back to its entry, tense and person.
TEST(Analyse, ChaqueFormeDuDictionnaireRetrouveSonVerbe) {
  Conjugueur conjugueur;
  int formes = 0;
  // Membership is enough here, since one spelling can carry several readings: "allions" has four
  // in the table further down.
  const auto contient = [](const std::vector<Lecture>& lectures, const Lecture& attendue) {
    return std::find(lectures.begin(), lectures.end(), attendue) != lectures.end();
  };
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    // Sixteen infinitives stand at two numbers in the list. Readings are compared by number, so a
    // number reported as a duplicate is passed over.
    if (EstDoublon(numero)) continue;
    const std::string entree(EntreeListe(numero));
    for (int t = 0; t < kNombreTemps; ++t) {
      // The first refused tense ends the work on this entry, and an entry refused at tense 0 adds
      // no form and no failure. The total checked after the loop keeps this from hiding an engine
      // that refuses too much.
      if (conjugueur.Conjugue(entree, TempsDIndice(t)) != ResultatModele::Conjugue) break;
      if (t == 0 && !conjugueur.Entete().participe.empty()) {
        const std::string participe = conjugueur.Entete().participe;
        ASSERT_TRUE(contient(A().Analyse(participe), Lecture{numero, std::nullopt, 0}))
            << entree << " : " << participe;
      }
      const TempsConjugue& valeur = conjugueur.Valeur();
      for (int rang = 1; rang <= valeur.rangs; ++rang) {
        const Forme* forme = valeur.Rang(rang);
        if (forme == nullptr || forme->Texte().empty()) continue;
        ++formes;
        const Lecture attendue{numero, TempsDIndice(t), rang};
        ASSERT_TRUE(contient(A().Analyse(forme->Texte()), attendue))
            << entree << " / " << t << " / " << rang << " : " << forme->Texte();
      }
    }
  }
  // Participles are not in this count. Without the floor, a loop cut short by the skips and the
  // break above would pass with little or nothing compared.
  EXPECT_GT(formes, 600000);
}

// One row of the tables below. nom ends up in the test name, so it holds only letters, digits and
// underscores and is unique within its suite; the other suite may reuse it, as its prefix differs.
struct CasAnalyse {
  const char* nom;
  std::string forme;
  std::vector<Lecture> lectures;
};

class AnalyseCas : public testing::TestWithParam<CasAnalyse> {};

// Whole vectors are compared, so a surplus reading or another order fails just as a missing one
// does. An empty list means that the text must not be read at all.
TEST_P(AnalyseCas, Lectures) { EXPECT_EQ(A().Analyse(GetParam().forme), GetParam().lectures); }

const int kEtre = NumeroDeLEntree("être");
const int kAvoir = NumeroDeLEntree("avoir");
const int kAller = NumeroDeLEntree("aller");
const int kAllier = NumeroDeLEntree("allier");
const int kPrendre = NumeroDeLEntree("prendre");
// This entry is pronominal itself, so its readings leave the fourth member of Lecture out.
// Readings of a plain entry such as laver in its pronominal form set that member to true.
const int kAbsenter = NumeroDeLEntree("s'absenter");
const int kLaver = NumeroDeLEntree("laver");
const int kManger = NumeroDeLEntree("manger");
const int kAsseoir = NumeroDeLEntree("asseoir");
const int kPlaire = NumeroDeLEntree("plaire");
const int kEcrier = NumeroDeLEntree("s'écrier");

// Each word before the form narrows the readings. "allions" alone has four; "nous" removes the
// imperative, which takes no subject; "que" leaves the subjunctive, and allier drops out. Accents
// count when the typed form exists as it stands ("prît" and "prit" differ), while "eumes" still
// finds "eûmes". A pronoun that disagrees with the person, as in "il sommes" or "tu s'absentes",
// gives no reading, nor do an infinitive, a lone pronoun, control characters, broken UTF-8 or
// 10000 letters.
INSTANTIATE_TEST_SUITE_P(
    Formes, AnalyseCas,
    testing::Values(
        CasAnalyse{"pronom_elide", "j'aie", {{kAvoir, Temps::PresentSubjonctif, 1}}},
        CasAnalyse{"accent_qui_compte", "prît", {{kPrendre, Temps::ImparfaitSubjonctif, 3}}},
        CasAnalyse{"sans_accent_exact", "prit", {{kPrendre, Temps::PasseSimple, 3}}},
        CasAnalyse{"participe", "eu", {{kAvoir, std::nullopt, 0}}},
        CasAnalyse{"deux_verbes",
                   "allions",
                   {{kAller, Temps::ImparfaitIndicatif, 4},
                    {kAller, Temps::PresentSubjonctif, 4},
                    {kAllier, Temps::PresentIndicatif, 4},
                    {kAllier, Temps::PresentImperatif, 4}}},
        CasAnalyse{"pronom_filtre",
                   "nous allions",
                   {{kAller, Temps::ImparfaitIndicatif, 4},
                    {kAller, Temps::PresentSubjonctif, 4},
                    {kAllier, Temps::PresentIndicatif, 4}}},
        CasAnalyse{"que_filtre", "que nous allions", {{kAller, Temps::PresentSubjonctif, 4}}},
        CasAnalyse{"mauvaise_personne", "il sommes", {}},
        CasAnalyse{"sans_accent_plie", "eumes", {{kAvoir, Temps::PasseSimple, 4}}},
        CasAnalyse{"compose_majuscules", "J'AI EU", {{kAvoir, Temps::PasseCompose, 1}}},
        CasAnalyse{"pronominal", "ils s'étaient absentés", {{kAbsenter, Temps::PlusQueParfait, 6}}},
        CasAnalyse{
            "pronominal_sans_pronoms", "absentez-vous", {{kAbsenter, Temps::PresentImperatif, 5}}},
        CasAnalyse{"reflechi_sur_verbe_simple", "je m'aie", {}},
        CasAnalyse{
            "reflechi_de_la_bonne_personne",
            "s'absente",
            {{kAbsenter, Temps::PresentIndicatif, 3}, {kAbsenter, Temps::PresentSubjonctif, 3}}},
        CasAnalyse{"reflechi_d_une_autre_personne", "tu s'absentes", {}},
        CasAnalyse{"pronominal_d_un_verbe_simple",
                   "je me lave",
                   {{kLaver, Temps::PresentIndicatif, 1, true},
                    {kLaver, Temps::PresentSubjonctif, 1, true}}},
        CasAnalyse{"infinitif", "être", {}}, CasAnalyse{"vide", "", {}},
        CasAnalyse{"apostrophe_seule", "'", {}}, CasAnalyse{"pronom_seul", "se ", {}},
        CasAnalyse{"que_seul", "qu'", {}}, CasAnalyse{"controle", "som\x01mes", {}},
        CasAnalyse{"utf8_invalide", "som\xc3mes", {}},
        CasAnalyse{"tres_long", std::string(10000, 'e'), {}}),
    [](const testing::TestParamInfo<CasAnalyse>& info) { return std::string(info.param.nom); });

// Compound forms: those of the plain entries as the index holds them, and those it does not
// hold, which the engine writes on demand (the pronominal verb made from a plain entry, the
// feminine agreement).
INSTANTIATE_TEST_SUITE_P(
    Composees, AnalyseCas,
    testing::Values(
        CasAnalyse{"avoir", "j'ai mangé", {{kManger, Temps::PasseCompose, 1}}},
        CasAnalyse{"etre", "nous sommes allés", {{kAller, Temps::PasseCompose, 4}}},
        CasAnalyse{"etre_feminin", "elles étaient allées", {{kAller, Temps::PlusQueParfait, 6}}},
        CasAnalyse{"pronominal_d_un_verbe_simple",
                   "nous nous sommes lavés",
                   {{kLaver, Temps::PasseCompose, 4, true}}},
        CasAnalyse{
            "pronominal_feminin", "elle s'est lavée", {{kLaver, Temps::PasseCompose, 3, true}}},
        CasAnalyse{
            "pronominal_singulier", "je me suis lavé", {{kLaver, Temps::PasseCompose, 1, true}}},
        CasAnalyse{"pronominal_subjonctif",
                   "que je me sois lavée",
                   {{kLaver, Temps::PasseSubjonctif, 1, true}}},
        CasAnalyse{"pronominal_sans_pronom_sujet",
                   "se sont lavés",
                   {{kLaver, Temps::PasseCompose, 6, true}}},
        CasAnalyse{"pronominal_participe_en_s",
                   "vous vous êtes assis",
                   {{kAsseoir, Temps::PasseCompose, 5, true}}},
        CasAnalyse{
            "pronominal_sans_accord", "ils se sont plu", {{kPlaire, Temps::PasseCompose, 6, true}}},
        CasAnalyse{"pronominal_sans_accents",
                   "nous nous sommes laves",
                   {{kLaver, Temps::PasseCompose, 4, true}}},
        CasAnalyse{
            "entree_pronominale_feminin", "elle s'est écriée", {{kEcrier, Temps::PasseCompose, 3}}},
        // The engine writes "plu" here, and laver takes avoir unless it is pronominal.
        CasAnalyse{"accord_que_le_verbe_ne_prend_pas", "ils se sont plus", {}},
        CasAnalyse{"etre_sans_pronominal", "elle est lavée", {}},
        CasAnalyse{"mauvais_reflechi", "tu nous sommes lavés", {}},
        CasAnalyse{"feminin_d_un_sujet_masculin", "il s'est lavée", {}}),
    [](const testing::TestParamInfo<CasAnalyse>& info) { return std::string(info.param.nom); });

TEST(Analyse, PhraseLuePourUnEleve) {
  EXPECT_EQ(PhraseLecture("sommes", {kEtre, Temps::PresentIndicatif, 4}),
            "« sommes » est le verbe être au présent de l'indicatif, 1re personne du pluriel.");
  EXPECT_EQ(PhraseLecture("allions", {kAller, Temps::ImparfaitIndicatif, 4}),
            "« allions » est le verbe aller à l'imparfait de l'indicatif, 1re personne du "
            "pluriel.");
  EXPECT_EQ(PhraseLecture("eu", {kAvoir, std::nullopt, 0}),
            "« eu » est le participe passé du verbe avoir.");
  // The fourth member makes the sentence say "se laver", although the number is that of the entry
  // laver.
  EXPECT_EQ(PhraseLecture("me lave", {kLaver, Temps::PresentIndicatif, 1, true}),
            "« me lave » est le verbe se laver au présent de l'indicatif, 1re personne du "
            "singulier.");
}

std::vector<std::string> Verbes(const std::vector<Proposition>& propositions) {
  std::vector<std::string> verbes;
  for (const Proposition& p : propositions) verbes.push_back(p.verbe);
  return verbes;
}

TEST(Orthographe, LePlusProcheDAbordCinqAuPlus) {
  struct Cas {
    std::string texte, premier;
  };
  // "ecrier" shows that plain text may lead to a pronominal entry. Missing accents do not push the
  // right verb down: "conaitre" lacks both an n and the circumflex and still gives "connaître"
  // first.
  for (const Cas& c : std::vector<Cas>{{"apeller", "appeler"},
                                       {"conaitre", "connaître"},
                                       {"etre", "être"},
                                       {"elever", "élever"},
                                       {"s'ecrier", "s'écrier"},
                                       {"ecrier", "s'écrier"},
                                       {"mangre", "manger"},  // two letters swapped
                                       {"se promenner", "se promener"}}) {
    const std::vector<Proposition> p = A().Orthographe(c.texte);
    ASSERT_FALSE(p.empty()) << c.texte;
    EXPECT_EQ(p.front().verbe, c.premier) << c.texte;
    EXPECT_LE(p.size(), 5u);
  }
  // Three letters away is too far; a pronominal text gets pronominal verbs only.
  EXPECT_TRUE(A().Orthographe("xqwzk").empty());
  EXPECT_TRUE(Verbes(A().Orthographe("aimerxxx")).empty());
  // This loop would also accept an empty list; the non-empty check that follows closes that gap.
  for (const Proposition& p : A().Orthographe("se lavr")) {
    EXPECT_TRUE(p.verbe.starts_with("se ") || p.verbe.starts_with("s'")) << p.verbe;
  }
  const std::vector<Proposition> laver = A().Orthographe("se lavr");
  ASSERT_FALSE(laver.empty());
  EXPECT_EQ(laver.front().verbe, "se laver");
  EXPECT_EQ(laver.front().pronominalDe, "laver");
}

// Propose joins the three sources in one list, in the order of the test's name. "sommes" shows
// forms before near spellings, and "Etre" shows an infinitive found with case and accents set
// aside.
TEST(Propose, SansAccentsPuisFormesPuisOrthographe) {
  const std::vector<Proposition> sommes = A().Propose("sommes");
  ASSERT_GE(sommes.size(), 3u);
  EXPECT_EQ(sommes[0].verbe, "être");
  EXPECT_EQ(sommes[0].source, Proposition::Source::Forme);
  EXPECT_EQ(sommes[0].lecture, (Lecture{kEtre, Temps::PresentIndicatif, 4}));
  EXPECT_EQ(sommes.back().source, Proposition::Source::Orthographe);
  // sommer is read from the word (tu sommes): it is not proposed again as a near spelling.
  bool sommerLu = false;
  for (std::size_t i = 0; i < sommes.size(); ++i) {
    // lecture is optional, and its presence tells a verb read from the word from one that only
    // resembles it.
    sommerLu = sommerLu || (sommes[i].verbe == "sommer" && sommes[i].lecture);
    EXPECT_FALSE(sommes[i].verbe == "sommer" && !sommes[i].lecture) << i;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(sommes[i].verbe == sommes[j].verbe && sommes[i].lecture == sommes[j].lecture)
          << sommes[i].verbe;
    }
  }
  // The loop would also pass if sommer were absent, so its presence is asked for separately.
  EXPECT_TRUE(sommerLu);

  const std::vector<Proposition> lave = A().Propose("je me lave");
  ASSERT_FALSE(lave.empty());
  EXPECT_EQ(lave[0].verbe, "se laver");
  EXPECT_EQ(lave[0].pronominalDe, "laver");

  const std::vector<Proposition> etre = A().Propose("Etre");
  ASSERT_FALSE(etre.empty());
  EXPECT_EQ(etre[0].verbe, "être");
  EXPECT_EQ(etre[0].source, Proposition::Source::SansAccents);

  for (const std::string& rien :
       {std::string(), std::string("'"), std::string("se "), std::string(10000, 'z'),
        std::string("\xff\xfe"), std::string("\x01\x02\x03")}) {
    EXPECT_TRUE(A().Propose(rien).empty()) << rien.size();
  }
}

// A text is known if it is an entry, or if it is the pronominal form of a plain entry;
// pronominalDe is filled only in the second case. "s'avérer" leaves it empty although avérer is
// also in the list, because the entry of its own comes first.
TEST(VerbeOuFormePronominale, EntreeOuFormeDUneEntreeSimple) {
  struct Cas {
    std::string texte;
    bool connu;
    std::string verbe, pronominalDe;
  };
  // Elision must be right: "s'" before a vowel or mute h, "se" before a consonant or aspirated h.
  // Outer blanks are ignored but a doubled inner blank is not. With "en" only "s'en" is accepted,
  // and the rest must be a plain verb: "s'en s'absenter" is refused, and so is "s'en pleuvoir", as
  // "se pleuvoir" is.
  for (const Cas& c : std::vector<Cas>{
           {"aimer", true, "aimer", ""},
           {" s'absenter ", true, "s'absenter", ""},  // an entry of its own
           {"s'avérer", true, "s'avérer", ""},        // entry beside its plain form
           {"se laver", true, "se laver", "laver"},
           {"s'amuser", true, "s'amuser", "amuser"},
           {"s'habiller", true, "s'habiller", "habiller"},
           {"se hâter", true, "se hâter", "hâter"},  // h aspiré
           {"s'asseoir", true, "s'asseoir", "asseoir"},
           {"se promener", true, "se promener", "promener"},
           {"se falloir", false, "", ""},
           {"se pleuvoir", false, "", ""},
           {"s'être", false, "", ""},
           {"s'apparoir", false, "", ""},  // usage note only
           {"se amuser", false, "", ""},
           {"s'laver", false, "", ""},
           {"se  laver", false, "", ""},
           {"se ", false, "", ""},
           {"s'", false, "", ""},
           {"s'en aller", true, "s'en aller", "en aller"},
           {"s'en sortir", true, "s'en sortir", "en sortir"},
           {"se en aller", false, "", ""},
           {"s'en pleuvoir", false, "", ""},
           {"s'en ", false, "", ""},
           {"s'en s'absenter", false, "", ""},
       }) {
    const std::optional<VerbeConnu> v = VerbeOuFormePronominale(c.texte);
    ASSERT_EQ(v.has_value(), c.connu) << c.texte;
    if (!v) continue;
    EXPECT_EQ(v->verbe, c.verbe);
    EXPECT_EQ(v->pronominalDe, c.pronominalDe);
  }
}

}  // namespace
}  // namespace tempora

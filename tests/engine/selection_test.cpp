// The ordered model chain: which model takes which verb, and the note texts.
#include "selection.h"

#include <gtest/gtest.h>

#include <string>

#include "banc_conjugaison.h"

namespace tempora {
namespace {

// Checks which conjugation model ModeleDuVerbe returns for a verb, then the exact note TexteNote
// gives for verbs of restricted use. Each table entry pairs an infinitive with one expected value,
// and both functions are called directly with no engine state to prepare.
struct CasModele {
  const char* verbe;
  Modele modele;
};

class ModeleTest : public testing::TestWithParam<CasModele> {};

TEST_P(ModeleTest, ChoisitLeModele) {
  EXPECT_EQ(ModeleDuVerbe(GetParam().verbe), GetParam().modele);
}

// Many entries are near neighbours that must part ways, so moving a link of the chain can break
// them: quérir has a note but acquérir a model, saillir follows Finir but assaillir Ouvrir,
// asseoir has its own model but rasseoir takes Voir. The ending alone does not decide. A reflexive
// pronoun does not prevent a match, as "se lamenter" gives Aimer, and an unknown or empty verb
// gives Aucun.
INSTANTIATE_TEST_SUITE_P(
    Chaine, ModeleTest,
    testing::Values(CasModele{"aller", Modele::Aller}, CasModele{"poindre", Modele::Note}, CasModele{"oindre", Modele::Note},
                    CasModele{"joindre", Modele::Peindre}, CasModele{"rejoindre", Modele::Peindre}, CasModele{"quérir", Modele::Note},
                    CasModele{"acquérir", Modele::Querir}, CasModele{"s'enquérir", Modele::Querir}, CasModele{"chaloir", Modele::Note},
                    CasModele{"répartir", Modele::Finir}, CasModele{"assortir", Modele::Finir}, CasModele{"impartir", Modele::Finir}, CasModele{"débouillir", Modele::Dormir},
                    CasModele{"galéjer", Modele::Ceder},
                    CasModele{"saillir", Modele::Finir}, CasModele{"assaillir", Modele::Ouvrir}, CasModele{"rasseoir", Modele::Voir},
                    CasModele{"asseoir", Modele::Asseoir}, CasModele{"déceler", Modele::Lever}, CasModele{"appeler", Modele::Appeler},
                    CasModele{"célébrer", Modele::Ceder}, CasModele{"semer", Modele::Lever}, CasModele{"aimer", Modele::Aimer},
                    CasModele{"maudire", Modele::Finir}, CasModele{"bruire", Modele::Finir}, CasModele{"écrire", Modele::Vivre},
                    CasModele{"conduire", Modele::Conduire}, CasModele{"congeler", Modele::Lever}, CasModele{"racheter", Modele::Lever},
                    CasModele{"jeter", Modele::Appeler}, CasModele{"avoir", Modele::Avoir}, CasModele{"être", Modele::Etre},
                    CasModele{"se lamenter", Modele::Aimer}, CasModele{"revouloir", Modele::Vouloir},
                    CasModele{"réassortir", Modele::Finir}, CasModele{"rassortir", Modele::Finir},
                    CasModele{"désassortir", Modele::Finir}, CasModele{"ressortir", Modele::Partir}, CasModele{"jaillir", Modele::Finir},
                    CasModele{"rejaillir", Modele::Finir}, CasModele{"tressaillir", Modele::Ouvrir}, CasModele{"liserer", Modele::Lever},
                    CasModele{"fosserer", Modele::Lever}, CasModele{"défaillir", Modele::Ouvrir}, CasModele{"XYZ", Modele::Aucun},
                    CasModele{"", Modele::Aucun}),
    [](const testing::TestParamInfo<CasModele>& info) { return NomDeCas(info.param.verbe, -1); });

// The comparison is exact, so blanks, capitals and line breaks belong to the text: the assavoir
// note ends with a comma and a blank, and the ouïr note contains a newline.
TEST(TexteNote, ReprendLesTextesMotPourMot) {
  EXPECT_EQ(TexteNote("assavoir"), "Ce verbe est employé uniquement à l'infinitif, ");
  EXPECT_EQ(TexteNote("avenir"), "Ce verbe est employé uniquement au participe présent : avenant");
  EXPECT_EQ(
      TexteNote("ouïr"),
      "Ce VERBE est employé uniquement à l'infinitif !\net dans l'expression \"par ouï-dire\"");
  EXPECT_EQ(TexteNote("chaloir"),
            "Ce verbe n'est plus employé qu'impersonnellement   (ex --> \"Peu m'en chaut\")");
  // A verb without a note gives an empty string, which callers can test for.
  EXPECT_EQ(TexteNote("aimer"), "");
}

}  // namespace
}  // namespace tempora

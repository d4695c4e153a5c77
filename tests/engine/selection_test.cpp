// The ordered model chain: which step takes which verb, and the note texts.
#include "selection.h"

#include <gtest/gtest.h>

#include <string>

#include "banc_conjugaison.h"

namespace tempora {
namespace {

struct CasEtape {
  const char* verbe;
  int etape;
};

class EtapeTest : public testing::TestWithParam<CasEtape> {};

TEST_P(EtapeTest, ChoisitLEtape) { EXPECT_EQ(EtapeDuModele(GetParam().verbe), GetParam().etape); }

INSTANTIATE_TEST_SUITE_P(
    Chaine, EtapeTest,
    testing::Values(CasEtape{"aller", 1}, CasEtape{"poindre", 2}, CasEtape{"oindre", 2},
                    CasEtape{"joindre", 7}, CasEtape{"rejoindre", 7}, CasEtape{"quérir", 3},
                    CasEtape{"acquérir", 29}, CasEtape{"s'enquérir", 29}, CasEtape{"chaloir", 4},
                    CasEtape{"répartir", 37}, CasEtape{"assortir", 37}, CasEtape{"impartir", 37},
                    CasEtape{"saillir", 37}, CasEtape{"assaillir", 32}, CasEtape{"rasseoir", 35},
                    CasEtape{"asseoir", 12}, CasEtape{"déceler", 23}, CasEtape{"appeler", 24},
                    CasEtape{"célébrer", 25}, CasEtape{"semer", 26}, CasEtape{"aimer", 27},
                    CasEtape{"maudire", 37}, CasEtape{"bruire", 37}, CasEtape{"écrire", 5},
                    CasEtape{"conduire", 6}, CasEtape{"congeler", 23}, CasEtape{"racheter", 23},
                    CasEtape{"jeter", 24}, CasEtape{"avoir", 19}, CasEtape{"être", 20},
                    CasEtape{"se lamenter", 27}, CasEtape{"revouloir", 13},
                    CasEtape{"réassortir", 37}, CasEtape{"rassortir", 37},
                    CasEtape{"désassortir", 37}, CasEtape{"ressortir", 30}, CasEtape{"jaillir", 37},
                    CasEtape{"partir", 30}, CasEtape{"se départir", 30}, CasEtape{"bouillir", 33},
                    CasEtape{"débouillir", 33}, CasEtape{"galéjer", 25}, CasEtape{"rejaillir", 37},
                    CasEtape{"tressaillir", 32}, CasEtape{"liserer", 26}, CasEtape{"fosserer", 26},
                    CasEtape{"défaillir", 32}, CasEtape{"XYZ", 38}, CasEtape{"", 38}),
    [](const testing::TestParamInfo<CasEtape>& info) { return NomDeCas(info.param.verbe, -1); });

TEST(TexteNote, ReprendLesTextesMotPourMot) {
  EXPECT_EQ(TexteNote("assavoir"), "Ce verbe est employé uniquement à l'infinitif, ");
  EXPECT_EQ(TexteNote("avenir"), "Ce verbe est employé uniquement au participe présent : avenant");
  EXPECT_EQ(
      TexteNote("ouïr"),
      "Ce VERBE est employé uniquement à l'infinitif !\net dans l'expression \"par ouï-dire\"");
  EXPECT_EQ(TexteNote("chaloir"),
            "Ce verbe n'est plus employé qu'impersonnellement   (ex --> \"Peu m'en chaut\")");
  EXPECT_EQ(TexteNote("aimer"), "");
}

}  // namespace
}  // namespace tempora

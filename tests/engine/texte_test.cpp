// UTF-8 helpers: counting and cutting by characters, comparing beginnings and ends.
#include "texte.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tempora {
namespace {

// Here n counts characters, not bytes. In each row, premiers followed by sansPremiers gives texte
// back, and so does sansDerniers followed by derniers.
struct CasCoupe {
  std::string_view texte;
  std::size_t n;
  std::string_view premiers;
  std::string_view derniers;
  std::string_view sansPremiers;
  std::string_view sansDerniers;
};

class CoupeTest : public testing::TestWithParam<CasCoupe> {};

TEST_P(CoupeTest, CoupeParCaracteres) {
  const CasCoupe& cas = GetParam();
  EXPECT_EQ(Premiers(cas.texte, cas.n), cas.premiers);
  EXPECT_EQ(Derniers(cas.texte, cas.n), cas.derniers);
  EXPECT_EQ(SansPremiers(cas.texte, cas.n), cas.sansPremiers);
  EXPECT_EQ(SansDerniers(cas.texte, cas.n), cas.sansDerniers);
}

// The edge rows fix the limits: n = 0 takes nothing and leaves the whole text, while n past the
// end, as 7 for the two characters of "ôé", takes everything and leaves an empty text.
INSTANTIATE_TEST_SUITE_P(Texte, CoupeTest,
                         testing::Values(CasCoupe{"aimer", 2, "ai", "er", "mer", "aim"},
                                         CasCoupe{"céder", 3, "céd", "der", "er", "cé"},
                                         CasCoupe{"haïr", 2, "ha", "ïr", "ïr", "ha"},
                                         CasCoupe{"être", 4, "être", "être", "", ""},
                                         CasCoupe{"être", 3, "êtr", "tre", "e", "ê"},
                                         CasCoupe{"naître", 0, "", "", "naître", "naître"},
                                         CasCoupe{"ôé", 7, "ôé", "ôé", "", ""},
                                         CasCoupe{"", 1, "", "", "", ""}));

TEST(Texte, CompteLesCaracteresPasLesOctets) {
  EXPECT_EQ(NombreCaracteres(""), 0U);
  EXPECT_EQ(NombreCaracteres("aimer"), 5U);
  EXPECT_EQ(NombreCaracteres("déçûmes"), 7U);
  EXPECT_EQ(NombreCaracteres("s'être"), 6U);
  EXPECT_EQ(NombreCaracteres("ïîôûç"), 5U);
  EXPECT_EQ(CaractereA("céder", 1), "é");
  // Positions count from 0, and one past the last character gives an empty text rather than an
  // error.
  EXPECT_EQ(CaractereA("céder", 9), "");
}

TEST(Texte, DebutsEtFins) {
  EXPECT_TRUE(FinitPar("aimer", "er"));
  EXPECT_TRUE(FinitPar("aimer", "aimer"));
  EXPECT_TRUE(FinitPar("aimer", ""));
  EXPECT_FALSE(FinitPar("er", "aimer"));
  EXPECT_FALSE(FinitPar("aimer", "ir"));
  EXPECT_TRUE(FinitPar("haïr", "ïr"));
  // Accents are significant: "i" does not match "ï".
  EXPECT_FALSE(FinitPar("hair", "ïr"));
  EXPECT_TRUE(CommencePar("s'absenter", "s'"));
  EXPECT_TRUE(CommencePar("se", ""));
  EXPECT_FALSE(CommencePar("s", "s'"));
  EXPECT_FALSE(CommencePar("se lamenter", "s'"));
  EXPECT_EQ(PartieVerbe("se lamenter"), "lamenter");
  EXPECT_EQ(PartieVerbe("s'absenter"), "absenter");
  // The reflexive prefix is "se" with its blank, or "s'". The bare letters "se" at the start of
  // "sevrer" belong to the verb and must stay.
  EXPECT_EQ(PartieVerbe("sevrer"), "sevrer");
}

// Compared by words for some lengths: a byte changed anywhere, at every length around them,
// tells the texts apart.
TEST(Texte, MemeTexteVoitChaqueOctet) {
  // The text is 21 bytes long for 20 characters. At n = 10 the cut falls inside "é", which does no
  // harm because the comparison is by bytes.
  const std::string source = "s'entre-déchirerions";
  for (std::size_t n = 0; n <= source.size(); ++n) {
    const std::string texte = source.substr(0, n);
    const std::string copie = texte;  // another buffer
    EXPECT_TRUE(MemeTexte(texte, copie)) << n;
    EXPECT_FALSE(MemeTexte(texte, texte + "s")) << n;
    for (std::size_t i = 0; i < n; ++i) {
      std::string autre = texte;
      // Flipping one bit changes the byte whatever its value and keeps the length, so the contents
      // alone can tell the two texts apart.
      autre[i] = static_cast<char>(autre[i] ^ 0x20);
      EXPECT_FALSE(MemeTexte(texte, autre)) << n << " " << i;
    }
  }
}

}  // namespace
}  // namespace tempora

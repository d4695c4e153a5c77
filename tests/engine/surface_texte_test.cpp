// The text page: Tab columns in characters, new lines, the open last line.
#include "surface_texte.h"

#include <gtest/gtest.h>

namespace tempora {
namespace {

using Lignes = std::vector<std::string>;

TEST(SurfaceTexte, TabPlaceLeCaractereSuivantALaColonne) {
  SurfaceTexte page;
  page.Ecrit("je");
  page.Tab(7);
  // Columns count from 1 but PositionHorizontale from 0: after "je", Tab(7) adds four blanks, so
  // six characters stand before the pen.
  EXPECT_EQ(page.PositionHorizontale(), 6);
  page.Ecrit("suis");
  EXPECT_EQ(page.Lignes(), Lignes{"je    suis"});
}

TEST(SurfaceTexte, ColonnesComptentLesCaracteresPasLesOctets) {
  SurfaceTexte page;
  page.Ecrit("fût");
  // "fût" is three characters in four bytes. Padding by bytes would add two blanks instead of
  // three.
  page.Tab(7);
  page.Ecrit("été");
  EXPECT_EQ(page.Lignes(), Lignes{"fût   été"});
  EXPECT_EQ(page.PositionHorizontale(), 9);
}

TEST(SurfaceTexte, TabDejaALaColonneNeBougePas) {
  SurfaceTexte page;
  page.Ecrit("nous  ");
  // Six characters already stand on the line, so the pen is at column 7 and Tab adds nothing.
  page.Tab(7);
  page.Ecrit("x");
  EXPECT_EQ(page.Lignes(), Lignes{"nous  x"});
}

TEST(SurfaceTexte, TabDepasseeContinueALaLigneSuivante) {
  SurfaceTexte page;
  page.Ecrit("eussions");
  page.Tab(7);
  page.Ecrit("eu");
  // Eight characters are past column 7, so Tab opens a new line and pads it with six blanks.
  EXPECT_EQ(page.Lignes(), (Lignes{"eussions", "      eu"}));
}

TEST(SurfaceTexte, LaLigneOuverteNeCompteQueSiEllePorteDuTexte) {
  SurfaceTexte page;
  page.LigneVide();
  page.Ecrit("a");
  page.FinLigne();
  EXPECT_EQ(page.Lignes(), (Lignes{"", "a"}));
  // FinLigne leaves an empty open line, which Lignes omits; the line from LigneVide stays.
  EXPECT_EQ(page.PositionHorizontale(), 0);
  page.Ecrit("b");
  EXPECT_EQ(page.Lignes(), (Lignes{"", "a", "b"}));
  page.Efface();
  EXPECT_TRUE(page.Lignes().empty());
  EXPECT_EQ(page.PositionHorizontale(), 0);
}

TEST(SurfaceTexte, LargeurUtileReglable) {
  SurfaceTexte page;
  EXPECT_GT(page.LargeurUtile(), 1000000);
  SurfaceTexte etroite(20);
  EXPECT_EQ(etroite.LargeurUtile(), 20);
  etroite.ChangeLargeurUtile(30);
  EXPECT_EQ(etroite.LargeurUtile(), 30);
}

}  // namespace
}  // namespace tempora

// The text page: Tab columns in characters, new lines, the open last line.
#include "surface_texte.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "texte.h"

namespace tempora {
namespace {

using Lignes = std::vector<std::string>;

TEST(SurfaceTexte, TabPlaceLeCaractereSuivantALaColonne) {
  SurfaceTexte page;
  page.Ecrit("je");
  page.Tab(7);
  EXPECT_EQ(page.PositionHorizontale(), 6);
  page.Ecrit("suis");
  EXPECT_EQ(page.Lignes(), Lignes{"je    suis"});
}

TEST(SurfaceTexte, ColonnesComptentLesCaracteresPasLesOctets) {
  SurfaceTexte page;
  page.Ecrit("fût");
  page.Tab(7);
  page.Ecrit("été");
  EXPECT_EQ(page.Lignes(), Lignes{"fût   été"});
  EXPECT_EQ(page.PositionHorizontale(), 9);
}

TEST(SurfaceTexte, TabDejaALaColonneNeBougePas) {
  SurfaceTexte page;
  page.Ecrit("nous  ");
  page.Tab(7);
  page.Ecrit("x");
  EXPECT_EQ(page.Lignes(), Lignes{"nous  x"});
}

TEST(SurfaceTexte, TabDepasseeContinueALaLigneSuivante) {
  SurfaceTexte page;
  page.Ecrit("eussions");
  page.Tab(7);
  page.Ecrit("eu");
  EXPECT_EQ(page.Lignes(), (Lignes{"eussions", "      eu"}));
}

TEST(SurfaceTexte, LaLigneOuverteNeCompteQueSiEllePorteDuTexte) {
  SurfaceTexte page;
  page.LigneVide();
  page.Ecrit("a");
  page.FinLigne();
  EXPECT_EQ(page.Lignes(), (Lignes{"", "a"}));
  EXPECT_EQ(page.PositionHorizontale(), 0);
  page.Ecrit("b");
  EXPECT_EQ(page.Lignes(), (Lignes{"", "a", "b"}));
  page.Efface();
  EXPECT_TRUE(page.Lignes().empty());
  EXPECT_EQ(page.PositionHorizontale(), 0);
}

// Pieces of every length the page copies in its own way (1, 2-3, 4-7, 8-16,
// 17-32 bytes, longer), ASCII or not wherever the accent stands, and runs of
// blanks wider than its blank block.
TEST(SurfaceTexte, MorceauxDeToutesLongueurs) {
  SurfaceTexte page;
  const std::string longue = "anticonstitutionnellement";  // 25 bytes
  for (std::string_view morceau : {"a", "é", "tu", "où", "vous", "fûtes", "eussions", "ç",
                                   "s'être tû", "pénétrèrent-ils", "anticonstitutionnellement",
                                   "ne se fût-il pas", "ne nous étions-nous pas", "n'eussiez-vous pas aperçu",
                                   "aaaaaaaaaaaaaaaéaaaaaaaaaaaaaaa", "ne vous seriez-vous pas dépêché"}) {
    page.Efface();
    page.Ecrit(morceau);
    page.Tab(40);
    page.Ecrit("|");
    const std::size_t caracteres = NombreCaracteres(morceau);
    EXPECT_EQ(page.Lignes(), Lignes{std::string(morceau) + std::string(39 - caracteres, ' ') + "|"})
        << morceau;
  }
  // A non-ASCII piece in front of ASCII ones still counts by characters.
  page.Efface();
  page.Ecrit("é");
  page.Ecrit("t");
  page.Ecrit("é");
  EXPECT_EQ(page.PositionHorizontale(), 3);
  page.Tab(5);
  page.Ecrit(longue);
  EXPECT_EQ(page.PositionHorizontale(), 4 + 25);
  EXPECT_EQ(page.Lignes(), Lignes{"été " + longue});
}

// Thousands of lines: the page grows and keeps every line, and after Efface
// it starts empty again.
TEST(SurfaceTexte, GrandePageEtEffacement) {
  SurfaceTexte page;
  for (int i = 0; i < 3000; ++i) {
    page.Ecrit(std::to_string(i));
    page.Tab(12);
    page.Ecrit("été");
    page.FinLigne();
  }
  const Lignes lignes = page.Lignes();
  ASSERT_EQ(lignes.size(), 3000U);
  EXPECT_EQ(lignes[0], "0          été");
  EXPECT_EQ(lignes[2999], "2999       été");
  page.Efface();
  page.Ecrit("x");
  EXPECT_EQ(page.Lignes(), Lignes{"x"});
}

// The text the command-line tool prints: the same lines, each ended by a
// line feed, the open one only when something stands on it.
TEST(SurfaceTexte, TexteDesLignesTerminees) {
  SurfaceTexte page;
  page.TermineLigne();
  EXPECT_EQ(page.Texte(), "");
  page.LigneVide();
  page.Ecrit("que");
  page.Tab(6);
  page.Ecrit("j'");
  page.FinLigne();
  page.Ecrit("qu'");
  page.Tab(6);
  page.Ecrit("il");
  EXPECT_EQ(page.Texte(), "\nque  j'\nqu'  il");
  page.TermineLigne();
  EXPECT_EQ(page.Texte(), "\nque  j'\nqu'  il\n");
  page.TermineLigne();
  EXPECT_EQ(page.Texte(), "\nque  j'\nqu'  il\n");
  EXPECT_EQ(page.Lignes(), (Lignes{"", "que  j'", "qu'  il"}));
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

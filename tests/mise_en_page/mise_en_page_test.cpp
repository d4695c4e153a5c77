// The one page layout: a tense value as lines on the screen and on the printer, the width
// check, and the rows as the texts the exercises expect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugue.h"
#include "mise_en_page.h"
#include "surface_texte.h"

namespace tempora {
namespace {

// Conjugates a real verb, lays the resulting value out with EcritTemps and compares the lines with
// texts written by hand. Page does the common work: it fails the test when the verb is not
// conjugated, keeps the value so that a test can lay it out again, and fills one surface with the
// screen columns and one with the printer columns. The tests then read those surfaces, or give the
// kept value to the width check or to TextesDesRangs.
struct Page {
  TempsConjugue valeur;
  SurfaceTexte ecran;
  SurfaceTexte imprimante;

  Page(const char* verbe, Temps temps) {
    Conjugueur conjugueur;
    EXPECT_EQ(conjugueur.Conjugue(verbe, temps), ResultatModele::Conjugue);
    valeur = conjugueur.Valeur();
    EcritTemps(valeur, kColonnesEcran, Support::Ecran, ecran);
    EcritTemps(valeur, kColonnesImprimante, Support::Imprimante, imprimante);
  }
};

using Lignes = std::vector<std::string>;

// The last screen row, "ils   ont       aimé", is 20 characters long and leaves the position at
// 20, while the printer ends its row and goes back to 0. The width check needs that open row: a
// width of 20 counts as exceeded, 21 does not.
TEST(MiseEnPage, LEcranLaisseLaDerniereLigneOuvertePourLaLargeur) {
  Page page("aimer", Temps::PasseCompose);
  EXPECT_EQ(page.ecran.Lignes().back(), "ils   ont       aimé");
  EXPECT_EQ(page.ecran.PositionHorizontale(), 20);
  EXPECT_EQ(page.imprimante.Lignes().back(), "ils   ont      aimé");
  EXPECT_EQ(page.imprimante.PositionHorizontale(), 0);

  SurfaceTexte etroite(20);
  EcritTemps(page.valeur, kColonnesEcran, Support::Ecran, etroite);
  EXPECT_TRUE(DepasseLaLargeur(etroite));
  SurfaceTexte large(21);
  EcritTemps(page.valeur, kColonnesEcran, Support::Ecran, large);
  EXPECT_FALSE(DepasseLaLargeur(large));
}

TEST(MiseEnPage, UnTempsInexistantSelonLeSupport) {
  Page page("pouvoir", Temps::PresentImperatif);
  EXPECT_EQ(page.ecran.Lignes(),
            (Lignes{"", "cette forme n'existe pas", "", "", "     ou n'est plus employée !"}));
  EXPECT_EQ(page.imprimante.Lignes(),
            (Lignes{"", "cette forme n'existe pas", "", "     ou n'est plus employée !"}));
}

// A reciprocal verb has no singular, so a slash stands in column 13 for the missing persons.
TEST(MiseEnPage, ColonnesDesVerbesPronominauxEtReciproques) {
  EXPECT_EQ(Page("s'entraider", Temps::PresentSubjonctif).ecran.Lignes(),
            (Lignes{"            /", "            /", "            /",
                    "que  nous  nous  entraidions", "que  vous  vous  entraidiez",
                    "qu'  ils   s'    entraident"}));
  EXPECT_EQ(Page("se lever", Temps::PasseCompose).ecran.Lignes()[3],
            "nous  nous  sommes    levés");
  EXPECT_EQ(Page("s'entraider", Temps::PresentImperatif).ecran.Lignes(),
            (Lignes{"", "            /", "", "            entraidons-nous",
                    "            entraidez-vous"}));
}

// The number of lines matters as much as their text: five for falloir, three for frire, six for
// braire.
TEST(MiseEnPage, LesRangsManquants) {
  // falloir: no sixth row at all; frire: nothing after the third.
  EXPECT_EQ(Page("falloir", Temps::PresentIndicatif).ecran.Lignes(),
            (Lignes{"", "", "il    faut", "", ""}));
  EXPECT_EQ(Page("frire", Temps::PresentIndicatif).ecran.Lignes(),
            (Lignes{"je    fris", "tu    fris", "il    frit"}));
  EXPECT_EQ(Page("braire", Temps::PresentIndicatif).ecran.Lignes(),
            (Lignes{"", "", "      il   brait", "", "", "      ils  braient"}));
}

// Rows are indexed by person from 1 to 6. For a missing tense, the two halves of the sentence sit
// at 2 and 5.
TEST(MiseEnPage, TextesDesRangsPourLesExercices) {
  const auto textes = TextesDesRangs(Page("aimer", Temps::PresentImperatif).valeur);
  EXPECT_EQ(textes[1], "");
  EXPECT_EQ(textes[2], "aime");
  EXPECT_EQ(textes[4], "aimons");
  EXPECT_EQ(textes[6], "");
  const auto inexistant = TextesDesRangs(Page("pouvoir", Temps::PresentImperatif).valeur);
  EXPECT_EQ(inexistant[2], "cette forme n'existe pas");
  EXPECT_EQ(inexistant[5], "     ou n'est plus employée !");
}

// The same verb gets 40 in a compound tense and 82 in a simple one, so the margins depend on both
// arguments.
TEST(MiseEnPage, LaPageLargeDesLongsVerbesPronominaux) {
  EXPECT_EQ(MargesPourVerbe("s'entre-déchirer", Temps::PasseCompose).retraitLargeur, 40);
  EXPECT_EQ(MargesPourVerbe("s'entre-déchirer", Temps::PresentIndicatif).retraitLargeur, 82);
  EXPECT_EQ(MargesPourVerbe("aimer", Temps::PresentSubjonctif).retraitLargeur, 68);
  EXPECT_EQ(MargesPourVerbe("aimer", Temps::PresentIndicatif).retraitGauche, 78);
}

}  // namespace
}  // namespace tempora

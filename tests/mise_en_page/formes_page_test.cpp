// The chosen forms on a page: negative rows behind their subject, interrogative rows whole,
// the sentence of a form that cannot be made, and a form too long for the page continued on
// the next line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formes.h"
#include "mise_en_page.h"
#include "surface_texte.h"

namespace tempora {
namespace {

using Lignes = std::vector<std::string>;

Lignes Page(const char* verbe, Temps temps, TypePhrase phrase, bool feminin = false,
            int largeur = SurfaceTexte::kLargeurIllimitee) {
  ChoixFormes choix;
  choix.phrase = phrase;
  choix.feminin = feminin;
  ConjugueurFormes conjugueur;
  EXPECT_EQ(conjugueur.Conjugue(verbe, temps, choix), ResultatModele::Conjugue);
  SurfaceTexte page(largeur);
  EcritTemps(conjugueur.Valeur(), kColonnesEcran, Support::Ecran, page);
  return page.Lignes();
}

// The text surface has a layout of its own, which writes sentence rows piece by piece; through
// the common page interface the same value must give the same lines.
TEST(FormesPage, SurfaceTexteCommeToutePage) {
  struct Cas {
    const char* verbe;
    Temps temps;
    TypePhrase phrase;
    bool feminin;
    bool passif;
  };
  const Cas cas[] = {
      {"aimer", Temps::PresentSubjonctif, TypePhrase::Negative, false, false},
      {"se laver", Temps::PasseCompose, TypePhrase::InterroNegative, true, false},
      {"habiter", Temps::FuturAnterieur, TypePhrase::Interrogative, false, true},
      {"haïr", Temps::PresentIndicatif, TypePhrase::Negative, true, true},
      {"se lever", Temps::PresentImperatif, TypePhrase::Negative, false, false},
      {"aller", Temps::PasseCompose, TypePhrase::Negative, false, false},
      {"aller", Temps::PlusQueParfait, TypePhrase::Affirmative, true, false},
  };
  ConjugueurFormes conjugueur;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.verbe);
    ChoixFormes choix;
    choix.phrase = c.phrase;
    choix.feminin = c.feminin;
    choix.passif = c.passif;
    ASSERT_EQ(conjugueur.Conjugue(c.verbe, c.temps, choix), ResultatModele::Conjugue);
    SurfaceTexte texte;
    SurfaceTexte commune;
    EcritTemps(conjugueur.Valeur(), kColonnesEcran, Support::Ecran, texte);
    EcritTemps(conjugueur.Valeur(), kColonnesEcran, Support::Ecran,
               static_cast<SurfacePage&>(commune));
    EXPECT_FALSE(texte.Lignes().empty());
    EXPECT_EQ(texte.Lignes(), commune.Lignes());
  }
}

TEST(FormesPage, NegativeDerriereLeSujet) {
  EXPECT_EQ(Page("aimer", Temps::PresentSubjonctif, TypePhrase::Negative),
            (Lignes{"que  je    n'aime pas", "que  tu    n'aimes pas", "qu'  il    n'aime pas",
                    "que  nous  n'aimions pas", "que  vous  n'aimiez pas",
                    "qu'  ils   n'aiment pas"}));
  EXPECT_EQ(Page("se laver", Temps::PresentImperatif, TypePhrase::Negative),
            (Lignes{"", "      ne te lave pas", "", "      ne nous lavons pas",
                    "      ne vous lavez pas"}));
}

TEST(FormesPage, InterrogativeEntiere) {
  EXPECT_EQ(Page("aimer", Temps::PresentIndicatif, TypePhrase::Interrogative),
            (Lignes{"est-ce que j'aime ?", "aimes-tu ?", "aime-t-il ?", "aimons-nous ?",
                    "aimez-vous ?", "aiment-ils ?"}));
  EXPECT_EQ(Page("aimer", Temps::PresentSubjonctif, TypePhrase::Interrogative),
            (Lignes{"", "Le subjonctif n'a pas de", "forme interrogative."}));
}

// The cut lines of a sentence are kept for the next tense: more sentences than are kept, met
// again after others and in a different order, must each come back cut as their own.
TEST(FormesPage, PhrasesDAbsenceGardees) {
  const auto lignes = [](int numero) {
    TempsConjugue valeur;
    valeur.existe = false;
    valeur.absence = "Le temps " + std::to_string(numero) + " n'a pas de forme interrogative.";
    SurfaceTexte page;
    EcritTemps(valeur, kColonnesEcran, Support::Ecran, page);
    return page.Lignes();
  };
  const auto attendues = [](int numero) {
    return Lignes{"", "Le temps " + std::to_string(numero) + " n'a pas de",
                  "forme interrogative."};
  };
  for (const int numero : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 11, 5, 5, 1, 12, 0}) {
    SCOPED_TRACE(numero);
    EXPECT_EQ(lignes(numero), attendues(numero));
  }
  // A longer sentence after shorter ones is cut afresh, not laid on their lines.
  TempsConjugue longue;
  longue.existe = false;
  longue.absence = "Le temps 1 n'a pas de forme interrogative ni de forme négative.";
  SurfaceTexte page;
  EcritTemps(longue, kColonnesImprimante, Support::Imprimante, page);
  EXPECT_EQ(page.Lignes(), (Lignes{"", "Le temps 1 n'a pas de", "forme interrogative ni",
                                   "de forme négative."}));
}

// Each row that the page cannot hold goes on at the verb's column, cut between words.
TEST(FormesPage, FormeTropLongueSurDeuxLignes) {
  const Lignes lignes =
      Page("se laver", Temps::PasseCompose, TypePhrase::InterroNegative, true, 26);
  EXPECT_EQ(lignes, (Lignes{"ne me suis-je pas lavée ?", "ne t'es-tu pas lavée ?",
                            "ne s'est-elle pas lavée ?", "ne nous sommes-nous pas",
                            "      lavées ?", "ne vous êtes-vous pas",
                            "      lavées ?", "ne se sont-elles pas", "      lavées ?"}));
}

}  // namespace
}  // namespace tempora

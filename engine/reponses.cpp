// Exercise answers: the six expected forms of a tense as plain texts, split into
// the beginning shown to the pupil and the three-character ending to be found.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "conjugaison.h"

namespace tempora {
namespace {

// Verbs conjugated at the third persons only.
constexpr std::array<std::string_view, 5> kVerbesTroisiemePersonne = {
    "advenir", "éclore", "échoir", "saillir", "falloir",
};

// Length of an ending to be found, in characters.
constexpr std::size_t kLongueurTerminaison = 3;

bool EstTroisiemePersonne(std::string_view verbe) {
  return std::find(kVerbesTroisiemePersonne.begin(), kVerbesTroisiemePersonne.end(), verbe) !=
             kVerbesTroisiemePersonne.end() ||
         FinitPar(verbe, "pleuvoir");
}

// Compound tenses whose first person keeps "je" in front of être (je suis, je fus,
// je serai, je serais, je fusse) rather than eliding (j'étais).
bool JeDevantEtre(const Conjugaison& c) {
  return c.Temps(4) || c.Temps(6) || c.Temps(7) || c.Temps(11) || c.Temps(12);
}

// Plural agreement of the participle with être, written into the state itself as
// the page output does.
void AccordePluriel(Conjugaison& c) {
  if (c.AuxiliaireEtre() && !FinitPar(c.Participe, "s")) c.Participe += 's';
}

}  // namespace

void Conjugaison::EcritReponses(int cas) {
  std::array<std::string, 7> f;  // f[1..6]: the expected forms
  const std::string& r = Radical;
  const auto& s = Terminaisons;
  const auto& pr = Pronoms;
  const bool troisieme = EstTroisiemePersonne(VerbeCourant);
  const bool falloir = VerbeCourant == "falloir";
  const bool frire = VerbeCourant == "frire";
  const bool seoir = VerbeCourant == "seoir" || VerbeCourant == "messeoir";
  const bool bruire = VerbeCourant == "bruire";

  switch (cas) {
    case kCasInexistant:
      f[2] = "cette forme n'existe pas";
      f[5] = "     ou n'est plus employée !";
      break;

    case kCasImperatifPasse: {
      // As on the page: a participle already ending in "s" takes no second one.
      const std::string pluriel = AuxiliaireEtre() && !FinitPar(Participe, "s") ? "s" : "";
      f[2] = s[4] + " " + Participe;
      f[4] = s[5] + " " + Participe + pluriel;
      f[5] = s[6] + " " + Participe + pluriel;
      break;
    }

    case kCasCompose: {
      if (!troisieme) {
        const bool je = AuxiliaireEtre() && JeDevantEtre(*this);
        f[1] = (je ? "je " : "j'") + s[1] + " " + Participe;
        f[2] = pr[2] + " " + s[2] + " " + Participe;
      }
      f[3] = pr[3] + " " + s[3] + " " + Participe;
      AccordePluriel(*this);
      if (!troisieme) {
        for (int k : {4, 5}) f[k] = pr[k] + " " + s[k] + " " + Participe;
      }
      if (!falloir) f[6] = pr[6] + " " + s[6] + " " + Participe;
      break;
    }

    case kCasSubjonctif: {
      const bool personnes = !troisieme && !seoir && !(bruire && Temps(13));
      if (personnes) {
        f[1] = (ElideJe() ? "que j'" : "que je ") + r + s[1];
        f[2] = "que " + pr[2] + " " + r + s[2];
        for (int k : {4, 5}) f[k] = "que " + pr[k] + " " + r + s[k];
      }
      f[3] = "qu'" + pr[3] + " " + r + s[3];
      if (!falloir) f[6] = "qu'" + pr[6] + " " + r + s[6];
      break;
    }

    case kCasSubjonctifCompose: {
      if (!troisieme) {
        f[1] = (AuxiliaireEtre() ? "que je " : "que j'") + s[1] + " " + Participe;
        f[2] = "que " + pr[2] + " " + s[2] + " " + Participe;
      }
      f[3] = "qu'" + pr[3] + " " + s[3] + " " + Participe;
      AccordePluriel(*this);
      if (!troisieme) {
        for (int k : {4, 5}) f[k] = "que " + pr[k] + " " + s[k] + " " + Participe;
      }
      if (!falloir) f[6] = "qu'" + pr[6] + " " + s[6] + " " + Participe;
      break;
    }

    case kCasImperatif:
      f[2] = r + s[1];
      if (!frire) {
        f[4] = r + s[2];
        f[5] = r + s[3];
      }
      break;

    case kCasSimple: {
      const bool sansPremieres = troisieme || seoir || (bruire && (Temps(0) || Temps(1)));
      if (!sansPremieres) {
        std::string je;
        if (VerbeCourant == "être" && Temps(1)) {
          je = "j'";
        } else if (!ElideJe() || (VerbeCourant == "aller" && Temps(0))) {
          je = "je ";
        } else {
          je = "j'";
        }
        f[1] = je + r + s[1];
        f[2] = pr[2] + " " + r + s[2];
      }
      f[3] = "il " + r + s[3];
      const bool clore = FinitPar(VerbeCourant, "clore") && VerbeCourant != "enclore";
      const bool sansPluriel =
          sansPremieres || frire || (Temps(0) && (VerbeCourant == "choir" || clore));
      if (!sansPluriel) {
        for (int k : {4, 5}) f[k] = pr[k] + " " + r + s[k];
      }
      if (!frire && !falloir) f[6] = pr[6] + " " + r + s[6];
      break;
    }

    default:
      break;  // not a layout case: every row stays empty
  }

  // The imperative has three persons (rows 2, 4 and 5); every other tense six.
  const bool imperatif = cas == kCasImperatif || cas == kCasImperatifPasse;
  ReponsesCompletes = true;
  for (std::size_t k = 1; k <= 6; ++k) {
    const bool personneDuTemps = !imperatif || k == 2 || k == 4 || k == 5;
    if (personneDuTemps && NombreCaracteres(f[k]) < kLongueurTerminaison) {
      ReponsesCompletes = false;
    }
  }
  // The beginning and the ending always join back into the whole form; a form
  // of three characters or fewer is all ending.
  for (std::size_t k = 1; k <= 6; ++k) {
    Terminaisons[k] = std::string(Derniers(f[k], kLongueurTerminaison));
    ReponsesExercice[k] = std::string(SansDerniers(f[k], kLongueurTerminaison));
  }
}

}  // namespace tempora

// Drawing one exercise of a series: tense, verb and expected answers, with every
// draw bounded so that no set-up can make the program loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "conjugaison.h"

namespace tempora {

class SourceAleatoire;

inline const std::string kAucunVerbe = "Aucun";

// The exercise variables that live for the whole run.
struct EtatExercices {
  int NiveauExercice = 0;                 // 0 none chosen, 1 and 2 the levels, 3 worksheets
  int TempsAleatoire = 0;                 // 1: the series draws a tense for each exercise
  std::string VerbeChoisi = kAucunVerbe;  // the pupil's verb, or "Aucun" when drawn
  // The verbs drawn when none is chosen; empty: the whole dictionary.
  std::vector<std::string> VerbesATirer;
};

// The imperative tenses. They have three persons, so an exercise in them asks
// rows 2, 4 and 5 only (tu, nous, vous); the series never draws them and the
// set-up dialog offers them for a verb the pupil chooses.
constexpr bool TempsImperatif(int indice) {
  return Description(TempsDIndice(indice)).mode == Mode::Imperatif;
}

// Whether an exercise in tense `indice` asks person `personne` (1..6).
constexpr bool PersonneDemandee(int indice, int personne) {
  return !TempsImperatif(indice) || personne == 2 || personne == 4 || personne == 5;
}

// The first person after `personne` (0..6) that tense `indice` asks, or 0
// when none is left.
constexpr int PersonneApres(int indice, int personne) {
  for (int k = personne + 1; k <= 6; ++k) {
    if (PersonneDemandee(indice, k)) return k;
  }
  return 0;
}

// How many drawings one exercise may take before the series gives up.
inline constexpr int kTiragesMax = 200;

enum class IssueTirage {
  Pret,         // the answers of VerbeCourant in the chosen tense are complete
  VerbeRefuse,  // the pupil's verb cannot be exercised: choose another
  AucunVerbe,   // kTiragesMax drawings gave nothing usable at this tense
};

// Draws the tense (when TempsAleatoire is 1, never an imperative) and the verb
// (when none is chosen) and builds the answers through the engine, again and
// again until they are complete, at most kTiragesMax times. A verb of the
// pupil's is refused at once when the tense is fixed, and only when no drawn
// tense suits it otherwise.
// On Pret: VerbeCourant, IndiceTemps, TitreTemps, ReponsesExercice and
// Terminaisons hold the exercise, whose persons are those PersonneDemandee
// names.
// `reponses` builds the answers of each drawing and says whether they are complete.
using ReponsesDuTirage = std::function<bool(Conjugaison&)>;
IssueTirage TireExercice(Conjugaison& moteur, EtatExercices& etat, SourceAleatoire& hasard,
                         const ReponsesDuTirage& reponses = &Conjugaison::ConjugueReponses);

}  // namespace tempora

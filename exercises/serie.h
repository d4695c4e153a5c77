// Drawing one exercise of a series: tense, verb and expected answers, with every
// draw bounded so that no set-up can make the program loop.
#pragma once

#include <string>

#include "conjugaison.h"

namespace tempora {

class SourceAleatoire;

inline const std::string kAucunVerbe = "Aucun";

// The exercise variables that live for the whole run.
struct EtatExercices {
  int NiveauExercice = 0;                 // 0 none chosen, 1 and 2 the levels, 3 worksheets
  int TempsAleatoire = 0;                 // 1: the series draws a tense for each exercise
  std::string VerbeChoisi = kAucunVerbe;  // the pupil's verb, or "Aucun" when drawn
  int PersonneCourante = 0;               // level 1: the person asked, 0 before the first
};

// Tenses that no verb can be exercised in (some persons are always missing).
constexpr bool TempsSansExercice(int indice) { return indice == 8 || indice == 9; }

// How many drawings one exercise may take before the series gives up.
inline constexpr int kTiragesMax = 200;

enum class IssueTirage {
  Pret,         // the answers of VerbeCourant in the chosen tense are complete
  VerbeRefuse,  // the pupil's verb cannot be exercised: choose another
  AucunVerbe,   // kTiragesMax drawings gave nothing usable at this tense
};

// Draws the tense (when TempsAleatoire is 1) and the verb (when none is chosen)
// and builds the answers through the engine, again and again until they are
// complete, at most kTiragesMax times. A verb of the pupil's is refused at once
// when the tense is fixed, and only when no drawn tense suits it otherwise.
// REQUIRES: moteur.ModeExercice is set.
// On Pret: VerbeCourant, TitreTemps, ReponsesExercice and Terminaisons hold the
// exercise; PersonneCourante is 0.
IssueTirage TireExercice(Conjugaison& moteur, EtatExercices& etat, SourceAleatoire& hasard);

}  // namespace tempora

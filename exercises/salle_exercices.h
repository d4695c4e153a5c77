// What a level's view asks of the exercise screen around it.
#pragma once

#include <vector>

#include "bilan_serie.h"

namespace tempora {

class Conjugaison;
class DecorClasse;
class SourceAleatoire;

class SalleExercices {
 public:
  virtual ~SalleExercices() = default;

  // The program's conjugation state, holding the exercise drawn.
  virtual Conjugaison& Moteur() = 0;
  virtual DecorClasse& Decor() = 0;
  virtual SourceAleatoire& Hasard() = 0;
  // An answer is being judged (its sound may let clicks through): the other
  // buttons wait.
  virtual bool Occupee() const = 0;
  virtual void SetOccupee(bool occupee) = 0;
  // "Les réponses" usable or not.
  virtual void ActiveReponses(bool actif) = 0;
  // Disables the main window while an animation or a correction runs, and
  // enables it again with its menus as they were.
  virtual void BloqueFenetre(bool bloque) = 0;
  // The exercise shown is over with `reponses`.
  virtual void ExerciceFini(std::vector<ReponseDonnee> reponses) = 0;
};

}  // namespace tempora

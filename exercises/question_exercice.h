// One drawn exercise as the levels ask it: the tense, and for each person the
// beginning shown and the ending to find. No widget here.
#pragma once

#include <QString>
#include <array>

#include "bilan_serie.h"

namespace tempora {

class Conjugaison;

struct QuestionExercice {
  int indiceTemps = 0;
  std::array<QString, 7> debuts;        // persons 1..6
  std::array<QString, 7> terminaisons;  // their last three letters

  // The exercise the engine holds once drawn.
  static QuestionExercice De(const Conjugaison& moteur);

  QString Debut(int personne) const { return debuts[static_cast<std::size_t>(personne)]; }
  QString Terminaison(int personne) const {
    return terminaisons[static_cast<std::size_t>(personne)];
  }
  QString Forme(int personne) const { return Debut(personne) + Terminaison(personne); }
  // The first asked person after `personne` (0..6), 0 when none is left.
  int PersonneApres(int personne) const;
  // `donnee` judged against the form of `personne`, its mistake classified.
  ReponseDonnee Juge(int personne, const QString& donnee) const;
};

}  // namespace tempora

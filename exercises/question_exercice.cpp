// One drawn exercise as the levels ask it.
#include "question_exercice.h"

#include "conjugaison.h"
#include "serie.h"

namespace tempora {

// Copies one drawn exercise out of the engine and judges answers against that copy. De fills slots
// 1 to 6 of both arrays and leaves slot 0 empty, so a person's number indexes them directly.
QuestionExercice QuestionExercice::De(const Conjugaison& moteur) {
  QuestionExercice question;
  question.indiceTemps = moteur.IndiceTemps;
  for (std::size_t k = 1; k <= 6; ++k) {
    question.debuts[k] = QString::fromStdString(moteur.ReponsesExercice[k]);
    question.terminaisons[k] = QString::fromStdString(std::string(moteur.Terminaisons[k]));
  }
  return question;
}

int QuestionExercice::PersonneApres(int personne) const {
  return tempora::PersonneApres(indiceTemps, personne);
}

ReponseDonnee QuestionExercice::Juge(int personne, const QString& donnee) const {
  const QString attendue = Forme(personne);
  // indiceTemps must be a valid index of kTemps here, as nothing checks it.
  const bool compose = kTemps[static_cast<std::size_t>(indiceTemps)].compose;
  return {personne, donnee, attendue, ClasseErreur(donnee, attendue, compose)};
}

}  // namespace tempora

// Level 1 without its widgets: the persons asked one after another, the three
// endings offered for each, the judging of a choice and the rows of the final
// animation. No widget here.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "bilan_serie.h"
#include "question_exercice.h"

namespace tempora {

class ModeleNiveau1 {
 public:
  enum class Verdict {
    Ignore,  // the exercise is answered: the choice counts for nothing
    Juste,
    Fausse,
  };

  // A new exercise: no person asked yet, nothing answered.
  void Commence(QuestionExercice question);
  const QuestionExercice& Question() const { return m_question; }

  // Asks the next person with the endings in the arrangement (0..2) that
  // `arrangement` draws; false, and the exercise answered, when every person has
  // been found (nothing is drawn then).
  bool PersonneSuivante(const std::function<int()>& arrangement);
  // The person asked (0 before the first).
  int Personne() const { return m_personne; }
  // Proposal `i` (1..3) offered for the person asked.
  QString Proposition(int i) const { return m_propositions[static_cast<std::size_t>(i - 1)]; }
  // What choosing proposal `i` writes: the beginning and that ending.
  QString Essai(int i) const { return m_question.Debut(m_personne) + Proposition(i); }

  // Judges proposal `i`; the first try of each person is the one kept.
  Verdict Choisit(int i);
  // "Les réponses": the exercise is over, the persons left count as not found.
  void Abandonne() { m_repondu = true; }
  bool Repondu() const { return m_repondu; }
  // The animation is over: no person is asked any more.
  void Termine() {
    m_repondu = true;
    m_personne = 0;
  }

  // The row the animation writes next, after `ligne` (0 at its start); 0 when
  // the animation is over.
  int LigneApres(int ligne) const { return m_question.PersonneApres(ligne); }

  // The answers of the exercise by person, the persons never tried given as
  // empty answers.
  std::vector<ReponseDonnee> Reponses() const;

 private:
  QuestionExercice m_question;
  int m_personne = 0;
  bool m_repondu = false;
  std::array<QString, 3> m_propositions;
  std::vector<ReponseDonnee> m_reponses;
};

}  // namespace tempora

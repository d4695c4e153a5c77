// Level 2 without its widgets: what the six boxes hold before the pupil types,
// what "OK" does at each step, and the correction of the sheet row by row. No
// widget here.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "bilan_serie.h"
#include "question_exercice.h"
#include "regles.h"

namespace tempora {

class ModeleNiveau2 {
 public:
  // What pressing "OK" leads to.
  enum class SuiteOK {
    Corrige,       // left button on the sheet being answered
    Refuse,        // right button before the correction: finish first
    Suivant,       // left button on "Suite...": the next exercise
    QuitteNiveau,  // right button on "Suite...": back to the set-up dialog
  };

  struct LigneCorrigee {
    int personne = 0;
    ReponseDonnee reponse;  // the tidied answer and the expected form
    std::vector<LettreCorrigee> lettres;
  };

  // A new sheet, to be answered.
  void Commence(QuestionExercice question);
  const QuestionExercice& Question() const { return m_question; }

  // Whether box `personne` (1..6) is shown, and what it holds before typing.
  bool Demandee(int personne) const;
  QString Preremplissage(int personne) const;
  int PremiereCase() const { return m_question.PersonneApres(0); }

  bool Corrigee() const { return m_corrigee; }
  SuiteOK OK(bool boutonDroit) const;

  // The boxes as the pupil left them (1..6, those not asked ignored), tidied
  // as the correction reads them; box 1's "j'" is joined to its verb.
  static std::array<QString, 7> Range(std::array<QString, 7> cases);
  // Judges the tidied boxes; the sheet is corrected from then on.
  std::vector<LigneCorrigee> Corrige(const std::array<QString, 7>& cases);
  // The answers judged by the correction, by person.
  std::vector<ReponseDonnee> Reponses() const;

 private:
  QuestionExercice m_question;
  bool m_corrigee = false;
  std::vector<ReponseDonnee> m_reponses;
};

}  // namespace tempora

// What the exercise screen asks of the main window that holds it.
#pragma once

#include <QPixmap>
#include <QString>

#include "conjugaison.h"

class QWidget;

namespace tempora {

class HoteExercices {
 public:
  virtual ~HoteExercices() = default;

  // The program's one conjugation state.
  virtual Conjugaison& Moteur() = 0;
  // Builds the answers of the exercise drawn into `moteur`; true when they are complete.
  virtual bool ConstruitReponses(Conjugaison& moteur) { return moteur.ConjugueReponses(); }

  // The main window's part of entering the exercise screen: idle state, tense
  // panel out of view, the book's buttons, page and menus hidden, "Quitter
  // l'exercice" shown.
  virtual void CacheLivre() {}
  // The main window's part of leaving it: idle state, the open book, the button
  // row and the menus back, "Quitter l'exercice" hidden, the verb field shown.
  virtual void MontreLivre() {}

  // The colour theme's background picture, drawn from its top-left corner;
  // empty for the plain theme.
  virtual QPixmap FondTheme() const { return {}; }

  // Opens the verb list to choose the verb of a series (pronominal verbs
  // refused) and gives the verb confirmed there, or "Aucun" when the list was
  // closed without one.
  virtual QString ChoisitVerbe(QWidget* parent);
};

}  // namespace tempora

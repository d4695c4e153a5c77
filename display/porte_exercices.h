// What the exercise screen asks of the main window (see exercices.cpp).
#pragma once

#include "fenetre_principale.h"
#include "hote_exercices.h"

namespace tempora::affichage {

class FenetrePrincipale::PorteExercices : public HoteExercices {
 public:
  explicit PorteExercices(FenetrePrincipale& fenetre) : m_fenetre(fenetre) {}

  Conjugaison& Moteur() override;
  void CacheLivre() override;
  void MontreLivre() override;
  QPixmap FondTheme() const override;

 private:
  FenetrePrincipale& m_fenetre;
};

}  // namespace tempora::affichage

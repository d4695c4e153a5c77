// What the exercise screen asks of the main window (see exercices.cpp).
#pragma once

#include "f_conjug.h"
#include "hote_exercices.h"

namespace tempora::affichage {

class F_CONJUG::PorteExercices : public HoteExercices {
 public:
  explicit PorteExercices(F_CONJUG& fenetre) : m_fenetre(fenetre) {}

  Conjugaison& Moteur() override;
  void CacheLivre() override;
  void MontreLivre() override;
  QPixmap FondTheme() const override;

 private:
  F_CONJUG& m_fenetre;
};

}  // namespace tempora::affichage

// The exercise screen inside the main window: what the screen asks of the window, and the
// window's commands that reach the screen.
#include "ecran_exercices.h"
#include "etats_livre.h"
#include "f_ressou.h"
#include "porte_exercices.h"
#include "reglages.h"

namespace tempora::affichage {

Conjugaison& FenetrePrincipale::PorteExercices::Moteur() { return m_fenetre.m_conj; }

bool FenetrePrincipale::ExerciceOuvert() const {
  return m_exercices != nullptr && m_exercices->EstOuvert();
}

void FenetrePrincipale::PorteExercices::CacheLivre() { m_fenetre.m_etats->CedeAuxExercices(); }

void FenetrePrincipale::PorteExercices::MontreLivre() { m_fenetre.m_etats->RevientDesExercices(); }

QPixmap FenetrePrincipale::PorteExercices::FondTheme() const {
  return affichage::FondTheme(ReglagesCourants().CouleurChoisie);
}

void FenetrePrincipale::BrancheExercices() {
  m_porteExercices = std::make_unique<PorteExercices>(*this);
  m_exercices = new EcranExercices(*m_porteExercices, centralWidget());
  connect(this, &FenetrePrincipale::ExerciceDemande, m_exercices, &EcranExercices::EntreExercices);
  connect(this, &FenetrePrincipale::RetourExerciceDemande, m_exercices,
          &EcranExercices::QuitteExercices);
  connect(this, &FenetrePrincipale::AideRapideDemandee, m_exercices, &EcranExercices::AideRapide);
}

}  // namespace tempora::affichage

// The exercise screen inside the main window: what the screen asks of the window,
// and the window's commands that reach the screen.
#include <QMenu>

#include "champ_verbe.h"
#include "ecran_exercices.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "porte_exercices.h"
#include "reglages.h"

namespace tempora::affichage {

Conjugaison& F_CONJUG::PorteExercices::Moteur() { return m_fenetre.m_conj; }

bool F_CONJUG::ExerciceOuvert() const { return m_exercices != nullptr && m_exercices->EstOuvert(); }

void F_CONJUG::PorteExercices::CacheLivre() {
  F_CONJUG& f = m_fenetre;
  f.RetourDepart();
  // With the panel out of view the flight ends at its first tick: the idle
  // page at once, then the book's controls go.
  f.I_Options->move(kPanneauHorsVue, f.I_Options->y());
  f.Vole();
  f.CacheBoutons();
  f.I_CONJUG->hide();
  f.Texte1->hide();
  f.M_Fichier->menuAction()->setVisible(false);
  f.M_Options->menuAction()->setVisible(false);
  f.M_Propos->setVisible(false);
  f.M_Retour->setVisible(true);
  f.DessineLivre(EtatLivre::Exercice);
}

void F_CONJUG::PorteExercices::MontreLivre() {
  F_CONJUG& f = m_fenetre;
  f.I_Options->move(kPanneauHorsVue, f.I_Options->y());
  f.RetourDepart();
  f.DessineLivre(EtatLivre::LivreOuvert);
  f.PlaceBoutons();
  f.M_Fichier->menuAction()->setVisible(true);
  f.M_Options->menuAction()->setVisible(true);
  f.M_Propos->setVisible(true);
  f.M_Retour->setVisible(false);
}

QPixmap F_CONJUG::PorteExercices::FondTheme() const {
  return affichage::FondTheme(ReglagesCourants().CouleurChoisie);
}

void F_CONJUG::BrancheExercices() {
  m_porteExercices = std::make_unique<PorteExercices>(*this);
  m_exercices = new EcranExercices(*m_porteExercices, centralWidget());
  connect(this, &F_CONJUG::ExerciceDemande, m_exercices, &EcranExercices::EntreExercices);
  connect(this, &F_CONJUG::RetourExerciceDemande, m_exercices, &EcranExercices::QuitteExercices);
  connect(this, &F_CONJUG::AideRapideDemandee, m_exercices, &EcranExercices::AideRapide);
}

}  // namespace tempora::affichage

// The exercise screen inside the main window: what the screen asks of the window, and the
// window's commands that reach the screen.
#include "champ_verbe.h"
#include "ecran_exercices.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "menus_fenetre.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "porte_exercices.h"
#include "rangee_boutons.h"
#include "reglages.h"

namespace tempora::affichage {

Conjugaison& FenetrePrincipale::PorteExercices::Moteur() { return m_fenetre.m_conj; }

bool FenetrePrincipale::ExerciceOuvert() const {
  return m_exercices != nullptr && m_exercices->EstOuvert();
}

void FenetrePrincipale::PorteExercices::CacheLivre() {
  FenetrePrincipale& f = m_fenetre;
  // With the panel out of view the flight ends at once: the idle page, then the book's
  // controls go.
  f.m_panneauTemps->move(kPanneauHorsVue, f.m_panneauTemps->y());
  f.RetourDepart();
  f.m_boutons->hide();
  f.m_page->hide();
  f.m_champVerbe->hide();
  f.m_menus->ModeExercice(true);
  f.DessineLivre(EtatLivre::Exercice);
}

void FenetrePrincipale::PorteExercices::MontreLivre() {
  FenetrePrincipale& f = m_fenetre;
  f.m_panneauTemps->move(kPanneauHorsVue, f.m_panneauTemps->y());
  f.RetourDepart();
  f.DessineLivre(EtatLivre::LivreOuvert);
  f.m_boutons->Place();
  f.m_menus->ModeExercice(false);
}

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

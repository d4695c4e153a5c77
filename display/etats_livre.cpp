// The states of the book: start-up, title page, the idle page after the flight, the closed book of
// the quit question.
#include <QPushButton>

#include "attente.h"
#include "champ_verbe.h"
#include "commun.h"
#include "consultation.h"
#include "dessin.h"
#include "entete_du_verbe.h"
#include "f_ressou.h"
#include "fenetre_principale.h"
#include "geometrie.h"
#include "menus_fenetre.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "rangee_boutons.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::affichage {

void FenetrePrincipale::DessineLivre(EtatLivre etat) { m_livre->Dessine(etat); }

void FenetrePrincipale::RetourDepart() {
  m_conj.RetourDepart();
  if (!m_sablierVol) m_sablierVol.emplace();
  m_menus->ActiveLivre(true);
  m_livre->setEnabled(false);
  m_livre->PrendCopies(m_panneauTemps, m_page->isVisible());
  VidePage();
  m_livre->Envole(m_panneauTemps);
}

void FenetrePrincipale::VidePage() {
  m_entete->Vide();
  m_ouvrir->hide();
  m_page->hide();
  m_champVerbe->hide();
  m_boutons->MasqueBulle();
}

void FenetrePrincipale::Atterrit() {
  m_panneauTemps->DessinePanneauTemps();

  m_consultation->EcritConsignes();

  m_menus->VideInfos();
  m_menus->ActiveTemps(false);
  ActiveImpression(false);
  m_menus->ActiveLivre(true);
  setEnabled(true);
  m_livre->setEnabled(true);

  m_champVerbe->show();
  m_sablierVol.reset();
  m_champVerbe->clear();
  m_champVerbe->setFocus();
  emit PageDeRepos();
}

void FenetrePrincipale::Demarrage() {
  ++m_ticsDemarrage;
  if (m_ticsDemarrage == 1) {
    AfficheTitre();
    m_ouvrir->hide();
    return;
  }
  m_demarrage.stop();
  DessineLivre(EtatLivre::LivreOuvert);
  m_menus->ActiveAPropos(true);
  m_boutons->Place();
  m_panneauTemps->DessinePanneauTemps();
  m_panneauTemps->move(kPanneauHorsVue, m_panneauTemps->y());
  RetourDepart();
}

void FenetrePrincipale::AfficheTitre() {
  const CurseurOccupe occupe;
  JoueSon(SlotSon::AffichageAPropos);
  VidePage();
  m_panneauTemps->hide();
  m_boutons->hide();
  m_ouvrir->show();
  m_ouvrir->raise();
  m_menus->ActiveLivre(false);
  m_menus->ActiveTemps(false);
  DessineLivre(EtatLivre::PageTitre);
}

void FenetrePrincipale::OuvreLivre() {
  // Opened before its second tick, the book ends the start-up sequence.
  m_demarrage.stop();
  const CurseurOccupe occupe;
  m_ouvrir->hide();
  DessineLivre(EtatLivre::LivreOuvert);
  m_boutons->Place();
  m_menus->ActiveLivre(true);
  m_panneauTemps->move(kPanneauHorsVue, m_panneauTemps->y());
  RetourDepart();
}

void FenetrePrincipale::FermeLeLivre() {
  m_entete->CacheEtoiles();
  m_demarrage.stop();
  m_boutons->hide();
  VidePage();
  m_panneauTemps->hide();
  DessineLivre(EtatLivre::Couverture);
}

void FenetrePrincipale::RouvreLeLivre() {
  DessineLivre(EtatLivre::LivreOuvert);
  m_boutons->Place();
  m_panneauTemps->move(kPanneauHorsVue, m_panneauTemps->y());
  RetourDepart();
}

void FenetrePrincipale::ChangeTheme() {
  m_boutons->Place();
  RetourDepart();
  m_attente->SetFond(FondTheme(ReglagesCourants().CouleurChoisie));
}

}  // namespace tempora::affichage

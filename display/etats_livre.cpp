// The states of the book: start-up, title page, the idle page after the flight, the closed book of
// the quit question.
#include "etats_livre.h"

#include <QPushButton>

#include "attente.h"
#include "champ_verbe.h"
#include "commun.h"
#include "consultation.h"
#include "dessin.h"
#include "entete_du_verbe.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "menus_fenetre.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "rangee_boutons.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::affichage {

// Moves the book between its states by showing, hiding and enabling controls that the window owns.
// Most changes end in RetourDepart, which clears the page and starts the flight; the Atterrit
// signal of the book then completes the idle page and emits PageDeRepos. The start-up timer leads
// there too, in two ticks one second apart, unless the book is opened or closed first.
EtatsLivre::EtatsLivre(Conjugaison& conj, const VueLivre& vue)
    : QObject(vue.fenetre),
      m_conj(conj),
      m_fenetre(vue.fenetre),
      m_livre(vue.livre),
      m_panneauTemps(vue.panneau),
      m_page(vue.page),
      m_champVerbe(vue.champ),
      m_entete(vue.entete),
      m_ouvrir(vue.ouvrir),
      m_boutons(vue.boutons),
      m_menus(vue.menus),
      m_consultation(vue.consultation),
      m_attente(vue.attente) {
  m_demarrage.setInterval(1000);
  m_demarrage.setTimerType(Qt::PreciseTimer);
  connect(&m_demarrage, &QTimer::timeout, this, &EtatsLivre::Demarrage);
  connect(m_livre, &Livre::Atterrit, this, &EtatsLivre::Atterrit);
}

void EtatsLivre::Demarre() {
  m_ticsDemarrage = 0;
  m_demarrage.start();
}

void EtatsLivre::DessineLivre(EtatLivre etat) { m_livre->Dessine(etat); }

// Does only the first half of the return: the book stays disabled and the busy cursor stays on
// until Atterrit runs.
void EtatsLivre::RetourDepart() {
  m_conj.RetourDepart();
  // A second return before the landing keeps the cursor object already held; emplace would destroy
  // it and build another.
  if (!m_sablierVol) m_sablierVol.emplace();
  m_menus->ActiveLivre(true);
  m_livre->setEnabled(false);
  // The copies come before VidePage, which hides the page: after it, isVisible would give false.
  m_livre->PrendCopies(m_panneauTemps, m_page->isVisible());
  VidePage();
  m_livre->Envole(m_panneauTemps);
}

void EtatsLivre::VidePage() {
  m_entete->Vide();
  m_ouvrir->hide();
  m_page->hide();
  m_champVerbe->hide();
  m_boutons->MasqueBulle();
}

void EtatsLivre::Atterrit() {
  m_panneauTemps->DessinePanneauTemps();

  m_consultation->EcritConsignes();

  m_menus->VideInfos();
  m_menus->ActiveTemps(false);
  ActiveImpression(false);
  m_menus->ActiveLivre(true);
  // Enabled before the field asks for the keyboard, since Qt gives no focus to a widget disabled
  // itself or through a parent.
  m_fenetre->setEnabled(true);
  m_livre->setEnabled(true);

  m_champVerbe->show();
  m_sablierVol.reset();
  m_champVerbe->clear();
  m_champVerbe->setFocus();
  // Comes last, so that connected slots find the field already cleared.
  emit PageDeRepos();
}

void EtatsLivre::ActiveImpression(bool active) {
  m_boutons->Active(Bouton::Imprimer, active);
  m_menus->ActiveImpression(active);
}

// The count tells the ticks apart: 1 shows the title page and leaves the timer running, 2 stops it
// and opens the book.
void EtatsLivre::Demarrage() {
  ++m_ticsDemarrage;
  if (m_ticsDemarrage == 1) {
    AfficheTitre();
    // AfficheTitre has just shown this button, which start-up does without.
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

void EtatsLivre::AfficheTitre() {
  const CurseurOccupe occupe;
  JoueSon(SlotSon::AffichageAPropos);
  VidePage();
  m_panneauTemps->hide();
  m_boutons->hide();
  // Must follow VidePage, which hides this same button.
  m_ouvrir->show();
  m_ouvrir->raise();
  m_menus->ActiveLivre(false);
  m_menus->ActiveTemps(false);
  DessineLivre(EtatLivre::PageTitre);
}

void EtatsLivre::OuvreLivre() {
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

void EtatsLivre::FermeLeLivre() {
  m_entete->CacheEtoiles();
  // A tick still to come would otherwise draw the title page or the open book over the cover.
  m_demarrage.stop();
  m_boutons->hide();
  VidePage();
  m_panneauTemps->hide();
  DessineLivre(EtatLivre::Couverture);
}

// Leads to the idle page even when the book was closed on its title page or during start-up, whose
// timer is not restarted.
void EtatsLivre::RouvreLeLivre() {
  DessineLivre(EtatLivre::LivreOuvert);
  m_boutons->Place();
  m_panneauTemps->move(kPanneauHorsVue, m_panneauTemps->y());
  RetourDepart();
}

void EtatsLivre::CedeAuxExercices() {
  // With the panel out of view the flight ends at once: the idle page, then the book's
  // controls go.
  m_panneauTemps->move(kPanneauHorsVue, m_panneauTemps->y());
  RetourDepart();
  m_boutons->hide();
  m_page->hide();
  m_champVerbe->hide();
  m_menus->ModeExercice(true);
  DessineLivre(EtatLivre::Exercice);
}

void EtatsLivre::RevientDesExercices() {
  m_panneauTemps->move(kPanneauHorsVue, m_panneauTemps->y());
  RetourDepart();
  DessineLivre(EtatLivre::LivreOuvert);
  m_boutons->Place();
  m_menus->ModeExercice(false);
}

// The panel is not moved out of view here, so the pages fly if it is in sight.
void EtatsLivre::ChangeTheme() {
  m_boutons->Place();
  RetourDepart();
  m_attente->SetFond(FondTheme(ReglagesCourants().CouleurChoisie));
}

}  // namespace tempora::affichage

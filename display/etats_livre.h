// The states of the book: start-up, title page, the idle page after the flight,
// the closed book of the quit question.
#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "attente.h"
#include "livre.h"

class QPushButton;

namespace tempora {
class BandeAttente;
class Conjugaison;
}  // namespace tempora

namespace tempora::affichage {

class ChampVerbe;
class ConsultationVerbe;
class EnteteDuVerbe;
class MenusFenetre;
class PageEcran;
class PanneauTemps;
class RangeeBoutons;

// The controls each state shows, hides or enables, all owned by the window.
struct VueLivre {
  QWidget* fenetre;
  Livre* livre;
  PanneauTemps* panneau;
  PageEcran* page;
  ChampVerbe* champ;
  EnteteDuVerbe* entete;
  QPushButton* ouvrir;
  RangeeBoutons* boutons;
  MenusFenetre* menus;
  ConsultationVerbe* consultation;
  BandeAttente* attente;
};

class EtatsLivre : public QObject {
  Q_OBJECT

 public:
  EtatsLivre(Conjugaison& conj, const VueLivre& vue);

  // From the cover: the title page at the first tick, the open book at the second.
  void Demarre();
  // True until the start-up sequence is over or cut short.
  bool EnDemarrage() const { return m_demarrage.isActive(); }

  // Back to the idle page through the flight of the pages (the conjugation
  // state's part included). With the panel out of sight, at once.
  void RetourDepart();
  // The title page ("A propos de...") and its "Cliquez ici !".
  void AfficheTitre();
  // "Cliquez ici !": the open book and its idle page.
  void OuvreLivre();
  // The quit question is asked over the closed book; "Non" opens it again on the idle page.
  void FermeLeLivre();
  void RouvreLeLivre();
  // The exercise screen takes the book's place, and gives it back.
  void CedeAuxExercices();
  void RevientDesExercices();
  // A new colour theme: the button row, the wait strip, and the idle page.
  void ChangeTheme();
  void DessineLivre(EtatLivre etat);

 signals:
  // The idle page is shown, its field empty and ready.
  void PageDeRepos();

 private:
  void Demarrage();
  void Atterrit();
  void VidePage();
  void ActiveImpression(bool active);

  Conjugaison& m_conj;
  QWidget* m_fenetre;
  Livre* m_livre;
  PanneauTemps* m_panneauTemps;
  PageEcran* m_page;
  ChampVerbe* m_champVerbe;
  EnteteDuVerbe* m_entete;
  QPushButton* m_ouvrir;
  RangeeBoutons* m_boutons;
  MenusFenetre* m_menus;
  ConsultationVerbe* m_consultation;
  BandeAttente* m_attente;
  QTimer m_demarrage;
  int m_ticsDemarrage = 0;
  std::optional<CurseurOccupe> m_sablierVol;  // from the way back to the idle page to its landing
};

}  // namespace tempora::affichage

// The main window: the book and the controls on it, put together and routed.
#pragma once

#include <QMainWindow>
#include <memory>

#include "conjugaison.h"
#include "livre.h"

class QMenu;
class QPushButton;

namespace tempora {
class BandeAttente;
class EcranExercices;
}  // namespace tempora

namespace tempora::affichage {

class ChampVerbe;
class ClavierFenetre;
class ConsultationVerbe;
class EnteteDuVerbe;
class EtatsLivre;
class MenusFenetre;
class PageEcran;
class PanneauTemps;
class RangeeBoutons;
enum class Bouton;
enum class Commande;

class FenetrePrincipale : public QMainWindow {
  Q_OBJECT

 public:
  explicit FenetrePrincipale(QWidget* parent = nullptr);
  ~FenetrePrincipale() override;

  // The program's one conjugation state: the chosen verb and tense and their value.
  Conjugaison& Etat() { return m_conj; }

  // ---- The verb on the page (see ConsultationVerbe) ------------------------
  bool MontreTemps(Temps temps);
  ResultatConjugaison ConjugueSurLaPage();
  void MarqueTempsImprime(Temps temps);
  void VerifieVerbe();
  // Puts `verbe` in the verb field (the verb-list window's choice).
  void SaisitVerbe(const QString& verbe);
  QString TexteSaisi() const;

  // ---- The book's states (see EtatsLivre) ----------------------------------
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
  // A new colour theme: the button row, the wait strip, and the idle page.
  void ChangeTheme();
  void DessineLivre(EtatLivre etat);
  EtatLivre EtatDuLivre() const { return m_livre->Etat(); }
  // True on the idle page: the book open, no flight, no exercise, the field shown and empty.
  bool AuRepos() const;
  EcranExercices* Exercices() const { return m_exercices; }
  bool ExerciceOuvert() const;

  // ---- For the options, the Formes menu, the verb list and printing --------
  // Gives the page font `nom` and returns the family the page really uses.
  QString FixePolicePage(const QString& nom);
  void FixeTaillePage(int taille);
  QFont PoliceDeLaPage() const;
  // True while a verb is shown (the verb field is hidden).
  bool VerbeAffiche() const;
  QMenu* MenuOptions() const;
  void InsereMenu(QMenu* menu);
  void AjouteAFichier(QAction* action);
  bool ImpressionPossible() const;
  BandeAttente* Attente() const { return m_attente; }

  // Called once the user has confirmed the end of the program: the window then accepts the close.
  void PermetFermeture() { m_fermeturePermise = true; }
  bool EnVol() const { return m_livre->EnVol(); }
  int PasDuDernierVol() const { return m_livre->PasDuDernierVol(); }

 signals:
  void ListeDemandee();       // menu, button, pop-up: the verb-list window
  void ImpressionDemandee();  // menu, button, pop-up: verb printing
  void ExerciceDemande();
  void RetourExerciceDemande();  // "Quitter l'exercice"
  void AideRapideDemandee();     // F1
  void AideDemandee();
  void ConfigurationDemandee();  // "Configuration matérielle"
  void SonsDemandes();           // "Définir les sons"
  void QuitterDemande();         // menu, button, pop-up, the close box outside exercises
  void FenetreActivee();         // the window became active (the activation sound)
  void ImpressionActivee(bool active);
  // The idle page is shown, its field empty and ready.
  void PageDeRepos();

 protected:
  void showEvent(QShowEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;

 private:
  class PorteExercices;  // what the exercise screen asks of the window

  void CreeControles();
  void Relie();
  void BrancheExercices();
  void Execute(Commande commande);
  void Appuie(Bouton bouton);
  void OuvreMenuDuLivre(const QPoint& global);

  Conjugaison m_conj;
  Livre* m_livre = nullptr;
  PanneauTemps* m_panneauTemps = nullptr;
  PageEcran* m_page = nullptr;
  ChampVerbe* m_champVerbe = nullptr;
  EnteteDuVerbe* m_entete = nullptr;
  RangeeBoutons* m_boutons = nullptr;
  QPushButton* m_ouvrir = nullptr;
  BandeAttente* m_attente = nullptr;
  MenusFenetre* m_menus = nullptr;
  ConsultationVerbe* m_consultation = nullptr;
  EtatsLivre* m_etats = nullptr;
  ClavierFenetre* m_clavier = nullptr;
  std::unique_ptr<PorteExercices> m_porteExercices;
  EcranExercices* m_exercices = nullptr;
  bool m_charge = false;
  bool m_fermeturePermise = false;
};

}  // namespace tempora::affichage

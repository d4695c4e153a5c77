// The main window F_CONJUG: the book and its states, the verb entry, the header and the tense commands.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "conjugaison.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tempora {
class BandeAttente;
class BandeInfo;
class BoutonImage;
class EcranExercices;
}  // namespace tempora

namespace tempora::affichage {

class ChampVerbe;
class PageEcran;
class CopiePage;
class PanneauTemps;
class SurfaceLivre;

// The states of the book (which picture lies on the book surface).
enum class EtatLivre { Couverture, PageTitre, LivreOuvert, Exercice };

class F_CONJUG : public QMainWindow {
  Q_OBJECT

 public:
  explicit F_CONJUG(QWidget* parent = nullptr);
  ~F_CONJUG() override;

  // The program's one conjugation state; the window is its host and its screen page.
  Conjugaison& Etat() { return m_conj; }

  // ---- Display steps ------------------------------------------------------
  // Makes tense `indice` (0..16) the chosen one: moves the panel mark, runs the
  // engine and writes the header. The tense already shown is not redone,
  // except the présent de l'indicatif.
  void AfficheEntete(int indice);
  void DessinePanneauTemps();
  // Looks up the text of the verb field and, when the list holds it (or the
  // plain verb of its pronominal form), shows the verb at the présent de
  // l'indicatif. A word the program can read otherwise (a conjugated form, the
  // verb without its accents, a near spelling) gets the proposals box; the
  // verb chosen there is shown, at the tense of the form with the form
  // highlighted. Nothing found: "VERBE INCONNU !" and back to the idle page.
  // The verb-list window calls it after filling the field.
  void VerifieVerbe();
  // Back to the idle page through the flight of the pages (the conjugation
  // state's part included). With the panel out of sight (left -500), at once.
  void RetourDepart();
  // Clears and places the conjugation page (300 by 137 at 410, 180), hidden.
  void PreparePage();
  // Hides and empties the header, the exercise labels, the page and the field.
  void VidePage();
  void PlaceBoutons();
  void CacheBoutons();
  // The title page ("A propos de...") and its "Cliquez ici !".
  void AfficheTitre();
  void OuvreLivre();
  // Clears the book surface and draws the picture of `etat` at the colour depth
  // of the settings (the quit sequence and the exercises use it too).
  void DessineLivre(EtatLivre etat);
  EtatLivre Livre() const { return m_livre; }
  // The exercise screen, which takes the book's place after "Exercice".
  EcranExercices* Exercices() const { return m_exercices; }

  // ---- For the display options ----------------------------------------------
  // Gives the page font `nom` and returns the family the page really uses (without the
  // foundry the font list may add to it).
  QString FixePolicePage(const QString& nom);
  // Gives the page the size of the settings (TaillePolice).
  void FixeTaillePage(int taille);
  // True while a verb is shown (the verb field is hidden).
  bool VerbeAffiche() const;
  // True while the exercise screen is open (the engine's ModeExercice; the
  // exercise screen sets it together with M_Retour).
  bool ModeExercice() const { return m_conj.ModeExercice; }
  // Called once the user has confirmed the end of the program: the window then accepts the close
  // that ending the application asks of every window.
  void PermetFermeture() { m_fermeturePermise = true; }
  // True while the pages are flying.
  bool EnVol() const { return Timer_Vole.isActive(); }
  // Number of ticks the last flight moved the pages (8 for a full flight).
  int TicsDuDernierVol() const { return m_ticsDernierVol; }

  // ---- Controls, named as the program names them ---------------------------
  SurfaceLivre* Picture1 = nullptr;
  PanneauTemps* I_Options = nullptr;
  PageEcran* I_CONJUG = nullptr;
  ChampVerbe* Texte1 = nullptr;
  CopiePage* I_PageGauche = nullptr;
  CopiePage* I_PageDroite = nullptr;
  QLabel* Et_Verbe = nullptr;
  QLabel* Et_Groupe = nullptr;
  QLabel* Et_Souligne = nullptr;
  QLabel* Et_Participe = nullptr;
  QLabel* Et_Auxiliaire = nullptr;
  QPushButton* Ouvrir = nullptr;
  BandeAttente* MsgPatiente = nullptr;
  BandeInfo* I_INFO = nullptr;

  BoutonImage* Bt_Quitte = nullptr;
  BoutonImage* Bt_Aide = nullptr;
  BoutonImage* Bt_Exercice = nullptr;
  BoutonImage* Bt_Imprime = nullptr;
  BoutonImage* Bt_Liste = nullptr;
  BoutonImage* Bt_OK = nullptr;
  BoutonImage* Bt_Efface = nullptr;

  QMenu* M_Fichier = nullptr;
  QMenu* M_Options = nullptr;  // filled by the display options
  QMenu* M_MenuAide = nullptr;
  std::array<QMenu*, 4> MenusTemps{};
  std::array<QAction*, kNombreTemps> M_Temps{};  // M_Ind(0..7), M_Imp, M_Cond, M_Subj in order
  QAction* M_Liste = nullptr;
  QAction* M_Imprime = nullptr;
  QAction* M_Exercice = nullptr;
  QAction* M_Quitte = nullptr;
  QAction* M_Propos = nullptr;
  QAction* M_Retour = nullptr;
  QAction* M_AideRapide = nullptr;
  QAction* M_Aide = nullptr;
  QAction* M_Instruction = nullptr;
  QMenu* MnuComplet = nullptr;
  std::array<QAction*, 9> Complet{};  // 1, 4 and 7 are separators
  std::array<QAction*, 5> Info{};

  QTimer Timer_Demarrage;
  QTimer Timer_Vole;

 signals:
  // Hooks for the other parts of the program. Each is emitted by the menu
  // entry, button or pop-up entry named; the button stays drawn pressed while
  // the connected slot runs.
  void ListeDemandee();           // M_Liste, Bt_Liste, "Liste des verbes": the verb-list window
  void ImpressionDemandee();      // M_Imprime, Bt_Imprime, "Imprimer": verb printing
  // While the verb is being printed, AfficheEntete hands each tense title to
  // the printer before the engine writes the tense.
  void TitreTempsImprime(const QString& titreTemps);
  void ExerciceDemande();         // M_Exercice, Bt_Exercice: EntreExercices
  void RetourExerciceDemande();   // M_Retour: QuitteExercices
  void AideRapideDemandee();      // M_AideRapide (F1)
  void AideDemandee();            // M_Aide, Bt_Aide, "Index de l'aide"
  void ConfigurationDemandee();   // M_Instruction ("Configuration matérielle")
  void SonsDemandes();            // "Définir les sons"
  void QuitterDemande();          // M_Quitte, Bt_Quitte, "Quitter", the close box outside exercises
  void FenetreActivee();          // the window became active (the activation sound)

 protected:
  void showEvent(QShowEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  class Hote;
  class PorteExercices;  // what the exercise screen asks of the window

  void BrancheExercices();
  void CreeControles();
  void CreeMenus();
  void CreeBoutons();
  void BrancheBoutons();
  BoutonImage* NouveauBouton(const QString& legende, const char* nom);
  // Draws `bouton` pressed, runs `action` (unless `horsExercice` and the exercise
  // screen is open), draws it raised.
  void Presse(BoutonImage* bouton, const std::function<void()>& action, bool horsExercice = false);

  // Window part of the return to idle (the engine has reset its state).
  void RetourDepartFenetre();
  // The engine's page preparation: the page for the current verb and tense.
  void PreparePagePour(const MargesPage& marges);
  void AfficheNote(std::string_view texte);
  void SignaleTropLarge();

  void Demarrage();      // a tick of Timer_Demarrage
  void Vole();           // a tick of Timer_Vole
  void EtatBoutonOK();   // change handler of the verb field
  void CaractereRefuse();
  void ToucheFleche(int touche);
  void CocheTemps();     // check mark of the current tense in the mood menus
  void OuvreMenuComplet(const QPoint& global);
  void SourisSurLivre();
  void MontreInfoBulle(QObject* controle);
  // After a menu has closed: the keyboard back from the menu bar to the verb
  // field on the idle page, to the window otherwise.
  void RendLeClavier();
  void ActiveMenusTemps(bool actifs);
  // The verb of the field, found: its page at tense `indice`; with `personne`,
  // that person's line highlighted.
  void MontreVerbeTrouve(int indice, int personne = 0);
  // Highlights the page line of `personne` (1..6) in the tense shown.
  void SurligneForme(int personne);
  void ActiveImpression(bool active);

  Conjugaison m_conj;
  std::unique_ptr<Hote> m_hote;
  std::unique_ptr<PorteExercices> m_porteExercices;
  EcranExercices* m_exercices = nullptr;
  EtatLivre m_livre = EtatLivre::Couverture;
  int m_ticsDemarrage = 0;
  std::int16_t m_ticsVol = 0;
  int m_ticsDernierVol = 0;
  bool m_charge = false;
  bool m_fermeturePermise = false;
};

}  // namespace tempora::affichage

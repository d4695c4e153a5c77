// The exercise screen: the classroom that takes the book's place, the series of
// exercises drawn one after another, level 1, level 2 and printed worksheets.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "bilan_serie.h"
#include "dialogue_bilan.h"
#include "reglages_serie.h"
#include "registre.h"
#include "revision.h"
#include "serie.h"
#include "sons.h"
#include "source_aleatoire.h"

class QAction;
class QLabel;

namespace tempora {

class BandeAttente;
class BandeInfo;
class BoutonImage;
class BoutonSouris;
class CaseProposition;
class F_Exercice;
class FeuilleNiveau2;
class HoteExercices;
class Imprimante;
class ZoneReponses;

class EcranExercices : public QWidget {
  Q_OBJECT

 public:
  // `parent` is the main window's surface, which the screen covers whole while
  // it is open. Tests pass a seed for `hasard`.
  EcranExercices(HoteExercices& hote, QWidget* parent,
                 std::optional<std::uint64_t> graine = std::nullopt);
  ~EcranExercices() override;

  // "Exercice" (menu, Ctrl+E, button): opens the screen and the set-up dialog,
  // unless the screen shows too few colours.
  void EntreExercices();
  // "Retour" and "Quitter l'exercice": back to the book; nothing while the
  // level-2 sheet is shown.
  void QuitteExercices();
  // "Aide rapide" (F1): the help of the current state, on the exercise screen
  // or off it.
  void AideRapide();

  // "Nouveau" pressed with `bouton`; the program uses the right button to open
  // the set-up dialog again.
  void Nouveau(Qt::MouseButton bouton);
  // Draws and shows one exercise.
  void NouvelExercice();

  bool EstOuvert() const { return m_ouvert; }
  EtatExercices& Etat() { return m_etat; }

  // Where worksheets go: a PDF file when set, otherwise the default printer (or,
  // when there is none, a PDF file the user names).
  void SetFichierFiches(const QString& chemin) { m_fichierFiches = chemin; }

  // Called with the set-up dialog just before it runs (tests answer it here).
  void SetObservateurReglages(std::function<void(F_Exercice&)> observateur) {
    m_observateurReglages = std::move(observateur);
  }

  // How series run (list drawn from, length), and the file they are kept in;
  // an empty path keeps them for this run only.
  void SetReglagesSerie(const ReglagesSerie& reglages, const QString& chemin = {});
  const ReglagesSerie& ReglagesDeSerie() const { return m_reglagesSerie; }
  // Where the set-up dialog asks for a teacher's list file (tests answer here).
  void SetChoixFichierListe(std::function<QString(QWidget*)> choix) {
    m_choixFichierListe = std::move(choix);
  }
  // The SQLite file of this machine's record (a school's server, when the
  // settings name one, comes first). Opened at the first series with a pupil.
  void SetFichierRegistre(const QString& chemin) { m_fichierRegistre = chemin; }
  Registre& RegistreDesEleves() { return m_registre; }
  // Asks who runs the series, from the class list or typed; empty: nobody
  // (the series is not kept). Tests answer here.
  void SetChoixEleve(std::function<QString(QWidget*, const QStringList&)> choix) {
    m_choixEleve = std::move(choix);
  }
  const QString& Eleve() const { return m_eleve; }
  // Asks for the teacher's code before a teacher's part (the lists); on first
  // use it sets the code. Tests answer here.
  void SetVerifieMaitre(std::function<bool(QWidget*)> verifie) {
    m_verifieMaitre = std::move(verifie);
  }

  // How long the frog and the children stay after an answer, sound or not.
  void SetDureeImages(int millisecondes) { m_dureeImages = millisecondes; }
  static constexpr int kDureeImagesParDefaut = 600;

  // The series being played and, once it is over, the results shown.
  const BilanSerie& Bilan() const { return m_bilan; }
  DialogueBilan* ResultatsAffiches() const { return m_resultats; }

  // The controls, by their names.
  QLabel* TempsExercice() const { return Et_TempsExercice; }
  QLabel* VerbeExercice() const { return Et_VerbeExercice; }
  QLabel* Enfants() const { return I_Enfants; }
  QLabel* Grenouille() const { return I_Frog; }
  BoutonSouris* BoutonNouveau() const { return Bt_Suivant; }
  BoutonImage* BoutonRetour() const { return Bt_Ferme; }
  BoutonImage* BoutonReponses() const { return Bt_Reponse; }
  ZoneReponses* Reponses() const { return I_CONJUG; }
  CaseProposition* Proposition(int i) const { return Bt_Propo[static_cast<std::size_t>(i)]; }
  FeuilleNiveau2* Feuille() const { return I_Niveau2; }
  QTimer& MinuterieExercice() { return TimerExercice; }
  int ImageEnfants() const { return m_imageEnfants; }
  int ImageGrenouille() const { return m_imageGrenouille; }

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PreparePageExercice();
  void OuvreReglages();
  void MontreEnfants(int image);
  void MontreGrenouille(int image);
  void ActiveBouton(BoutonImage* bouton, bool actif);
  // Disables the main window while the animation or the correction runs, and
  // enables it again with its menus as they were.
  void BloqueFenetre(bool bloque);
  void AbandonneTirage();
  // Plays `slot` and runs `ensuite` once it is over and the picture shown with
  // it has stayed kDureeImages.
  void ReponduPuis(SlotSon slot, std::function<void()> ensuite);
  // The exercise shown is over: it joins the series, whose results come at its end.
  void FinExercice();
  void NoteReponse(int personne, const QString& donnee, const QString& attendue);
  // At the start of a series of some length: who plays it, and their record.
  void DebutSerie();
  // A pair the pupil missed, drawn now and then in place of the usual draw.
  bool TirePaireManquee();
  void DitEchecRegistre();

  // Level 1.
  void PersonneSuivante();
  void ChoisitProposition(int i);
  void EtapeAnimation();
  void LesReponses();

  // Level 2.
  void PrepareFeuille();
  void OKFeuille(Qt::MouseButton bouton);
  void CorrigeFeuille();
  // Writes row k (1..6) corrected, then, once its sound is over, the next row; after the sixth,
  // gives the window back.
  void CorrigeLigne(int k);

  // Worksheets.
  void ImprimeExercice();
  void EcritFiche(Imprimante& imprimante);
  void FinImpression();

  HoteExercices& m_hote;
  EtatExercices m_etat;
  SourceAleatoire m_hasard;
  bool m_ouvert = false;
  // An answer is being judged (its sound may let clicks through): the other
  // buttons wait.
  bool m_occupe = false;
  QString m_fichierFiches;
  std::function<void(F_Exercice&)> m_observateurReglages;
  QList<QPointer<QAction>> m_menusGrises;  // greyed before BloqueFenetre(true)
  ReglagesSerie m_reglagesSerie;
  QString m_cheminReglagesSerie;
  std::function<QString(QWidget*)> m_choixFichierListe;
  int m_dureeImages = kDureeImagesParDefaut;
  BilanSerie m_bilan;
  ExerciceJoue m_exercice;
  QPointer<DialogueBilan> m_resultats;
  QString m_fichierRegistre;
  Registre m_registre;
  std::function<QString(QWidget*, const QStringList&)> m_choixEleve;
  std::function<bool(QWidget*)> m_verifieMaitre;
  QString m_eleve;
  std::vector<PaireARevoir> m_paires;
  bool m_echecRegistreDit = false;
  QElapsedTimer m_chronometre;

  QPixmap I_Classe;
  std::array<QPixmap, 3> m_enfants;  // pictures 1 and 2
  std::array<QPixmap, 3> m_grenouilles;
  int m_imageEnfants = 1;
  int m_imageGrenouille = 1;

  QLabel* Et_TempsExercice;
  QLabel* Et_VerbeExercice;
  QLabel* I_Enfants;
  QLabel* I_Frog;
  BoutonImage* Bt_Ferme;
  BoutonSouris* Bt_Suivant;
  BoutonImage* Bt_Reponse;
  ZoneReponses* I_CONJUG;
  std::array<CaseProposition*, 4> Bt_Propo{};
  FeuilleNiveau2* I_Niveau2;
  BandeAttente* MsgPatiente;
  BandeInfo* I_INFO;

  // Level 1.
  std::array<QString, 4> m_propositions;
  int m_ligneAnimation = 0;
  QTimer TimerExercice;
};

}  // namespace tempora

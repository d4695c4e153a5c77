// The exercise screen: the classroom that takes the book's place, with the
// buttons around the board, the level being played and the set-up dialog
// between series.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "bilan_serie.h"
#include "dialogue_bilan.h"
#include "registre.h"
#include "reglages_serie.h"
#include "salle_exercices.h"
#include "serie.h"
#include "source_aleatoire.h"
#include "verrou_fenetre.h"

class QLabel;
class QTimer;

namespace tempora {

class BandeAttente;
class BandeInfo;
class BoutonImage;
class BoutonSouris;
class CaseProposition;
class DecorClasse;
class DeroulementSerie;
class FeuilleNiveau2;
class FicheExercices;
class HoteExercices;
class VueNiveau1;
class VueNiveau2;
class ZoneReponses;

class EcranExercices : public QWidget, private SalleExercices {
  Q_OBJECT

 public:
  // `parent` is the main window's surface, which the screen covers whole while
  // it is open. Tests pass a seed for the draws.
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

  // "Nouveau" pressed with `bouton`; the right button opens the set-up dialog again.
  void Nouveau(Qt::MouseButton bouton);
  // Draws and shows one exercise.
  void NouvelExercice();

  bool EstOuvert() const { return m_ouvert; }
  EtatExercices& Etat() { return m_etat; }
  // Level 1: the person asked, 0 when none is.
  int PersonneDemandee() const;

  // Where worksheets go: a PDF file when set, otherwise the default printer (or,
  // when there is none, a PDF file the user names).
  void SetFichierFiches(const QString& chemin);

  // How series run (list drawn from, length), and the file they are kept in;
  // an empty path keeps them for this run only.
  void SetReglagesSerie(const ReglagesSerie& reglages, const QString& chemin = {});
  const ReglagesSerie& ReglagesDeSerie() const;
  // The SQLite file of this machine's record.
  void SetFichierRegistre(const QString& chemin);
  Registre& RegistreDesEleves();
  // Who runs the series; empty: nobody (the series is not kept).
  const QString& Eleve() const;

  // How long the frog and the children stay after an answer, sound or not.
  void SetDureeImages(int millisecondes);

  // The series being played and, once it is over, the results shown.
  const BilanSerie& Bilan() const;
  DialogueBilan* ResultatsAffiches() const;

  // The controls, by their roles.
  QLabel* TempsExercice() const { return m_temps; }
  QLabel* VerbeExercice() const { return m_verbe; }
  BoutonSouris* BoutonNouveau() const { return m_boutonNouveau; }
  BoutonImage* BoutonRetour() const { return m_boutonRetour; }
  BoutonImage* BoutonReponses() const { return m_boutonReponses; }
  ZoneReponses* Reponses() const;
  CaseProposition* Proposition(int i) const;  // 1..3
  FeuilleNiveau2* Feuille() const;
  QTimer& MinuterieExercice();
  int ImageEnfants() const;
  int ImageGrenouille() const;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the levels ask of the screen.
  Conjugaison& Moteur() override;
  DecorClasse& Decor() override { return *m_decor; }
  SourceAleatoire& Hasard() override { return m_hasard; }
  bool Occupee() const override { return m_occupe; }
  void SetOccupee(bool occupee) override { m_occupe = occupee; }
  void ActiveReponses(bool actif) override { ActiveBouton(m_boutonReponses, actif); }
  void BloqueFenetre(bool bloque) override;
  void ExerciceFini(std::vector<ReponseDonnee> reponses) override;

  QLabel* Legende(const QString& nom);
  void CreeBoutons();
  void PreparePageExercice();
  void ActiveBouton(BoutonImage* bouton, bool actif);
  void AbandonneTirage();
  void LesReponses();
  void QuitteNiveau2();

  void ImprimeExercice();

  HoteExercices& m_hote;
  EtatExercices m_etat;
  SourceAleatoire m_hasard;
  bool m_ouvert = false;
  bool m_occupe = false;
  VerrouFenetre m_verrou;

  DecorClasse* m_decor;
  DeroulementSerie* m_serie;
  QLabel* m_temps;
  QLabel* m_verbe;
  BoutonImage* m_boutonRetour = nullptr;
  BoutonSouris* m_boutonNouveau = nullptr;
  BoutonImage* m_boutonReponses = nullptr;
  BandeInfo* m_info;
  VueNiveau1* m_niveau1;
  VueNiveau2* m_niveau2;
  BandeAttente* m_attente;
  std::unique_ptr<FicheExercices> m_fiche;
};

}  // namespace tempora

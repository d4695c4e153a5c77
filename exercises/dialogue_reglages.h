// The set-up dialog F_Exercice: level, tense (chosen or drawn) and verb (chosen
// or drawn) of an exercise series.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>

#include "options_reglages.h"

class QComboBox;
class QLabel;

namespace tempora {

class BoutonImage;
class Conjugaison;
struct EtatExercices;

class F_Exercice : public QDialog {
  Q_OBJECT

 public:
  // The options, numbered as on the dialog.
  enum Option : int {
    kNiveau1 = 1,
    kNiveau2 = 2,
    kOption3 = 3,
    kTempsUtilisateur = 4,
    kTempsOrdinateur = 5,
    kVerbeChoisi = 6,
    kVerbeOrdinateur = 7,
  };

  // Gives the verb confirmed in the verb list, or "Aucun".
  using ChoixVerbe = std::function<QString(QWidget*)>;

  // On OK the dialog leaves its answers in `etat` (level, tense mode, verb), in
  // the tense flags of `moteur` and, for a tense of the pupil's, in the label
  // `tempsExercice`. `etat.NiveauExercice` is set to 0 at once.
  F_Exercice(EtatExercices& etat, Conjugaison& moteur, QLabel* tempsExercice, ChoixVerbe choixVerbe,
             const QPixmap& fondTheme, QWidget* parent = nullptr);

  // Zones of the options, in twips of the dialog (index 1..7).
  using Zone = OptionsReglages::Zone;
  const Zone& ZoneOption(int option) const { return m_options.ZoneOption(option); }
  // Centre of an option's text in pixels, where a pupil would click.
  QPoint CentreOption(int option) const;
  bool PuceMarquee(int option) const { return m_options.Marquee(option); }

  QComboBox* Temps() const { return ListeTemps; }
  QLabel* VerbeAffiche() const { return Afficheverbe; }
  BoutonImage* BoutonOK() const { return Bt_OK; }
  BoutonImage* BoutonAide() const { return Bt_Aide; }

  // The option under a point in twips (strict on all sides), or 0.
  int OptionEn(int xTwips, int yTwips) const;
  void ChoisitOption(int option);
  void Confirme();
  void Aide();
  // Places `choix` (the list and length of a series) under the verb options and
  // grows the dialog to hold it.
  void AjouteChoixSerie(QWidget* choix);

 public slots:
  void reject() override;  // no cancelling: the only way out is OK

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();
  void ChoisitNiveau(int niveau);
  void ChoisitModeTemps(int option);
  void ChoisitModeVerbe(int option);
  void Marque(int option, bool marquee);
  void AfficheVerbe();
  // The imperative tenses can be chosen only for a verb of the pupil's.
  void OffreImperatifs();
  bool Touche(QKeyEvent* event);

  EtatExercices& m_etat;
  Conjugaison& m_moteur;
  QLabel* m_tempsExercice;
  ChoixVerbe m_choixVerbe;
  QPixmap m_fond;

  OptionsReglages m_options;
  QComboBox* ListeTemps;
  QLabel* Afficheverbe;
  BoutonImage* Bt_Aide;
  BoutonImage* Bt_OK;
};

}  // namespace tempora

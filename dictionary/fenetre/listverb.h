// The verb-list window FenetreListeVerbes: a letter, then a verb of that letter from the dictionary.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string_view>

class QLabel;
class QListWidget;

namespace tempora {

class BandeAttente;
class BoutonImage;
class ListeVerbes;

// True when dictionary entry `entree` is listed under letter `lettre` ('a'..'z'):
// it begins with the letter, or with "s'" or "se " and the letter; under "e"
// and "o" the accented initials é, ê and ô count too ("se " is never followed
// by a vowel).
bool CorrespondALettre(std::string_view entree, char lettre);


// Who opened the window. In exercise mode the chosen verb becomes the verb of
// an exercise series: pronominal verbs are refused and there is no cancelling.
enum class ModeListe { Conjugaison, Exercice };

class FenetreListeVerbes : public QDialog {
  Q_OBJECT

 public:
  // `fond` is the colour theme's background picture (may be null); `attente`
  // the main window's wait strip, hidden once the window is up (may be null).
  // `liste` is the working window on the dictionary the letters load.
  FenetreListeVerbes(ModeListe mode, const QPixmap& fond, BandeAttente* attente, ListeVerbes& liste,
           QWidget* parent = nullptr);

  // The verb confirmed with OK, "" when OK was pressed with no verb selected,
  // nothing when the window was cancelled or closed.
  const std::optional<QString>& Resultat() const { return m_resultat; }

  QListWidget* Lettre() const { return m_lettre; }
  QListWidget* AfficheVerbe() const { return m_afficheVerbe; }
  BoutonImage* BoutonOK() const { return m_boutonOk; }
  BoutonImage* BoutonAnnule() const { return m_boutonAnnule; }
  BoutonImage* BoutonAide() const { return m_boutonAide; }

  // The help text of the window, four paragraphs.
  static QString TexteAide();

  // The three buttons' actions (a mouse-down on a button or its caption).
  void Confirme();
  void Annule();
  void Aide();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  void paintEvent(QPaintEvent* evenement) override;
  void showEvent(QShowEvent* evenement) override;

 private:
  void ChoisitLettre();
  void ChoisitVerbe();
  // Enter and Esc, seen by the window before its lists (true when handled).
  bool Touche(int touche);

  ModeListe m_mode;
  QPixmap m_fond;
  BandeAttente* m_attente;
  ListeVerbes& m_liste;
  QListWidget* m_lettre;
  QListWidget* m_afficheVerbe;
  BoutonImage* m_boutonAnnule;
  BoutonImage* m_boutonAide;
  BoutonImage* m_boutonOk;
  bool m_okActif = false;
  std::optional<QString> m_resultat;
};

// The window shown modally: the main window's wait strip first (when given),
// the answer afterwards (see FenetreListeVerbes::Resultat).
std::optional<QString> ChoisitDansListe(ModeListe mode, const QPixmap& fond,
                                        BandeAttente* attente, QWidget* parent);

}  // namespace tempora

// The program's own message box F_MSG (AfficheMessage) and the system's standard message box
// (MessageSysteme); both are modal and return how they were closed.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <optional>

#include "attente.h"

class QLabel;

namespace tempora {

class BoutonImage;

// How a message box was closed: Oui by OK ("Oui") or Enter, Non otherwise.
enum class Reponse { Oui, Non };

enum class PlacementMessage {
  CentreEcran,
  CoinEcran,  // near the lower right corner of the screen
};

// What a message box looks like besides its title and text; the defaults are the plain note.
struct OptionsMessage {
  bool avecNon = false;   // adds the "Non" button beside OK
  bool question = false;  // "Oui" and "Non" in bold, the title in size 8
  PlacementMessage placement = PlacementMessage::CentreEcran;
  Qt::Alignment alignement = Qt::AlignLeft;
  int largeurTwips = 0;  // 0 keeps the design width 5355
  qreal taille = 8;
  QColor couleur = Qt::black;
};

// Shows F_MSG and waits until it closes. Texts are plain; line feeds break lines.
Reponse AfficheMessage(const QString& titre, const QString& texte,
                       const OptionsMessage& options = {});

// Aucune: a text-only box, without any icon.
enum class IconeSysteme { Stop, Exclamation, Question, Information, Aucune };

// The system's standard message box: Yes/No buttons when `ouiNon`, OK alone otherwise; Yes and
// OK answer Oui. Error messages are preceded by the error sound: the caller plays it. The
// hourglass, if on, gives way to the normal pointer while the box waits for its answer.
Reponse MessageSysteme(IconeSysteme icone, const QString& titre, const QString& texte,
                       bool ouiNon = false, QWidget* parent = nullptr);

// The message box window itself; use AfficheMessage rather than this class.
class F_MSG : public QDialog {
  Q_OBJECT

 public:
  explicit F_MSG(QWidget* parent = nullptr);

  void Prepare(const QString& titre, const QString& texte, const OptionsMessage& options);

  BoutonImage* BoutonOK() const { return Bt_OK; }
  BoutonImage* BoutonAnnule() const { return Bt_Annule; }
  QLabel* Titre() const { return Et_Titre; }
  QLabel* Texte() const { return Et_Texte; }
  Reponse Resultat() const { return m_reponse; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ValideMessage();
  void FermeMessage(BoutonImage* bouton);

  QLabel* Et_Titre;
  QLabel* Et_Texte;
  QLabel* I_Reponse;
  BoutonImage* Bt_OK;
  BoutonImage* Bt_Annule;
  QTimer Minuterie1;
  int m_basTexte = 0;  // b: bottom of the text, pixels
  Reponse m_reponse = Reponse::Non;
  std::optional<CurseurOccupe> m_sablierFermeture;  // the pressed button's delay
};

}  // namespace tempora

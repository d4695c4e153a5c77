// A picture button of the program: theme background, optional icon, caption, hand-drawn relief.
// Qt gives it the press, the keyboard, the focus and the screen reader's view; the program acts
// on `pressed` (the mouse going down), as its buttons always have.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QFocusEvent;

namespace tempora {

// Whether a control holds a focus given by the keyboard after focus event `event`, when it did
// (`avant`) before: Tab gives it, a click or Tab elsewhere takes it away, and the window's going
// and coming back (a dialog) keep it as it was. A window handing its focus to its first control
// when a dialog closes does not count as Tab: an Enter meant for the dialog presses nothing.
bool FocusAuClavier(const QFocusEvent& event, bool avant);

class BoutonImage : public QAbstractButton {
  Q_OBJECT

 public:
  // No focus: owners that want the keyboard to reach the button give it Qt::TabFocus. Once it
  // holds a focus given by Tab, Space and Enter press it.
  explicit BoutonImage(const QString& legende, QWidget* parent = nullptr);

  void SetCouleurLegende(QColor couleur);  // dark red when usable, grey when not, by convention
  void SetLegendeGrasse(bool gras);
  void SetTailleLegende(double points);
  void SetIcone(const QPixmap& icone);  // drawn left of the caption
  void SetFond(const QPixmap& fond);    // drawn from the top-left corner, never stretched
  void SetContour(bool contour);        // black outline inside the relief
  void SetLargeurRelief(int n);

  // An action started by the press that outlives it (a correction played line by line, a box
  // closing after a delay) keeps the button drawn pressed until the owner releases it.
  void SetOccupe(bool occupe);
  bool Occupe() const { return m_occupe; }
  // What the screen shows: pressed while Qt holds it down or while it is busy.
  bool AspectEnfonce() const { return isDown() || m_occupe; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  // Whether the focus it holds, or held before its window went, was given by the keyboard: Space
  // and Enter may press it.
  bool FocusClavier() const { return m_focusClavier; }
  // The press ended without Qt seeing the release (it went to a box the action opened).
  void RelacheSiOrpheline();

 private:
  QColor m_couleur;
  bool m_gras = false;
  double m_taille = 8.25;
  QPixmap m_icone;
  QPixmap m_fond;
  bool m_contour = false;
  int m_largeur = 2;
  bool m_occupe = false;
  bool m_focusClavier = false;
};

}  // namespace tempora

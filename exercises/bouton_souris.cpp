// A picture button that reports the mouse button.
#include "bouton_souris.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "appui_clavier.h"

namespace tempora {

BoutonSouris::BoutonSouris(const QString& legende, QWidget* parent)
    : BoutonImage(legende, parent) {
  // Reached by Tab only: a click leaves the focus where the pupil was typing.
  setFocusPolicy(Qt::TabFocus);
}

void BoutonSouris::focusInEvent(QFocusEvent* event) {
  m_focusClavier = FocusAuClavier(*event, m_focusClavier);
  BoutonImage::focusInEvent(event);
}

void BoutonSouris::focusOutEvent(QFocusEvent* event) {
  m_focusClavier = FocusAuClavier(*event, m_focusClavier);
  BoutonImage::focusOutEvent(event);
}

void BoutonSouris::keyPressEvent(QKeyEvent* event) {
  const int touche = event->key();
  const bool appui =
      touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter;
  if (!m_focusClavier || (!appui && touche != Qt::Key_Menu) || event->isAutoRepeat()) {
    BoutonImage::keyPressEvent(event);
    return;
  }
  event->accept();
  const bool droit = touche == Qt::Key_Menu || event->modifiers().testFlag(Qt::ShiftModifier);
  if (isEnabled()) emit EnfonceAvec(droit ? Qt::RightButton : Qt::LeftButton);
}

void BoutonSouris::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (isEnabled()) emit EnfonceAvec(event->button());
}

// A pupil's double click on "OK" would otherwise correct the sheet and draw the
// next exercise before the correction could be read.
void BoutonSouris::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace tempora

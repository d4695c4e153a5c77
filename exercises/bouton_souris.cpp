// A picture button that reports the mouse button.
#include "bouton_souris.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tempora {

BoutonSouris::BoutonSouris(const QString& legende, QWidget* parent) : BoutonImage(legende, parent) {
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QAbstractButton::pressed, this, [this] {
    const Qt::MouseButton bouton = m_bouton;
    m_bouton = Qt::LeftButton;
    emit EnfonceAvec(bouton);
  });
}

void BoutonSouris::keyPressEvent(QKeyEvent* event) {
  const int touche = event->key();
  if (FocusClavier() && !event->isAutoRepeat() && isEnabled() && touche == Qt::Key_Menu) {
    event->accept();
    m_bouton = Qt::RightButton;
    click();
    return;
  }
  m_bouton = event->modifiers().testFlag(Qt::ShiftModifier) ? Qt::RightButton : Qt::LeftButton;
  BoutonImage::keyPressEvent(event);
  m_bouton = Qt::LeftButton;
}

void BoutonSouris::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    BoutonImage::mousePressEvent(event);
    return;
  }
  // Qt's buttons answer the left button alone: the others press it here, drawn as the left does.
  event->accept();
  if (!isEnabled() || !hitButton(event->position().toPoint())) return;
  m_bouton = event->button();
  setDown(true);
  emit pressed();
  m_bouton = Qt::LeftButton;
  if (isDown() && !(QGuiApplication::mouseButtons() & event->button())) setDown(false);
}

void BoutonSouris::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    BoutonImage::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  setDown(false);
}

// A pupil's double click on "OK" would otherwise correct the sheet and draw the
// next exercise before the correction could be read.
void BoutonSouris::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace tempora

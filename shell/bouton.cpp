// The program's picture button.
#include "bouton.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "commun.h"
#include "dessin.h"

namespace tempora {

// Draws a picture button by hand and decides when the keyboard may press it. The focus handlers
// pass each focus event through FocusAuClavier and keep the answer in m_focusClavier, which the
// key handlers and the dotted focus frame consult. Accepted keys are turned into Space and handed
// to QAbstractButton, which keeps the down state and emits the signals. The setters store one
// drawing property each and ask for a repaint, and paintEvent builds the face from them.
bool FocusAuClavier(const QFocusEvent& event, bool avant) {
  switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      return avant;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      // Tab arriving gives true and Tab leaving gives false, since both directions carry the same
      // reason.
      return event.gotFocus();
    default:
      return false;
  }
}

BoutonImage::BoutonImage(const QString& legende, QWidget* parent)
    : QAbstractButton(parent), m_couleur(kRougeFonce) {
  setText(legende);
  setFocusPolicy(Qt::NoFocus);
}

void BoutonImage::SetCouleurLegende(QColor couleur) {
  m_couleur = couleur;
  update();
}

void BoutonImage::SetLegendeGrasse(bool gras) {
  m_gras = gras;
  update();
}

void BoutonImage::SetTailleLegende(double points) {
  m_taille = points;
  update();
}

void BoutonImage::SetIcone(const QPixmap& icone) {
  m_icone = icone;
  update();
}

void BoutonImage::SetFond(const QPixmap& fond) {
  m_fond = fond;
  update();
}

void BoutonImage::SetContour(bool contour) {
  m_contour = contour;
  update();
}

void BoutonImage::SetLargeurRelief(int n) {
  m_largeur = n;
  update();
}

void BoutonImage::SetOccupe(bool occupe) {
  m_occupe = occupe;
  update();
}

void BoutonImage::RelacheSiOrpheline() {
  // The button is still down for Qt while the left mouse button is physically up: the release went
  // elsewhere, so the state is cleared here.
  if (isDown() && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) setDown(false);
}

void BoutonImage::mousePressEvent(QMouseEvent* event) {
  QAbstractButton::mousePressEvent(event);
  // Must follow the base call, which emits `pressed`: a slot may have run a modal box and
  // swallowed the release before control comes back.
  RelacheSiOrpheline();
}

void BoutonImage::keyPressEvent(QKeyEvent* event) {
  const int touche = event->key();
  const bool appui = touche == Qt::Key_Space || touche == Qt::Key_Return ||
                     touche == Qt::Key_Enter || touche == Qt::Key_Select;
  if (!appui || !FocusClavier()) {
    // Not for the button: the parent (a dialog's own keys) sees it.
    event->ignore();
    return;
  }
  if (event->isAutoRepeat()) return;  // a held key presses once
  // Enter presses as Space does, through Qt's own path (pressed on the key, clicked on release).
  QKeyEvent espace(QEvent::KeyPress, Qt::Key_Space, event->modifiers(), QString(),
                   event->isAutoRepeat());
  // The base class knows the press only through the substitute event, so its verdict is copied
  // back to the real one.
  QAbstractButton::keyPressEvent(&espace);
  event->setAccepted(espace.isAccepted());
}

void BoutonImage::keyReleaseEvent(QKeyEvent* event) {
  const int touche = event->key();
  // Mirrors keyPressEvent: a press translated to Space needs its release translated too, or the
  // button would stay down.
  if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    QKeyEvent espace(QEvent::KeyRelease, Qt::Key_Space, event->modifiers(), QString(),
                     event->isAutoRepeat());
    QAbstractButton::keyReleaseEvent(&espace);
    event->setAccepted(espace.isAccepted());
    return;
  }
  QAbstractButton::keyReleaseEvent(event);
}

void BoutonImage::focusInEvent(QFocusEvent* event) {
  m_focusClavier = FocusAuClavier(*event, m_focusClavier);
  QAbstractButton::focusInEvent(event);
}

void BoutonImage::focusOutEvent(QFocusEvent* event) {
  m_focusClavier = FocusAuClavier(*event, m_focusClavier);
  QAbstractButton::focusOutEvent(event);
}

void BoutonImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_fond.isNull()) {
    p.drawPixmap(0, 0, m_fond);
  } else {
    p.fillRect(rect(), palette().window());
  }
  const int style = AspectEnfonce() ? kEnfonce : kSouleve;
  // A pressed button shows its face one pixel down and right.
  const int decalage = style == kEnfonce ? 1 : 0;
  // Room for icon and caption inside the relief: with the default width of 2, it leaves 4 pixels
  // at left and right and 2 at top and bottom.
  QRect interieur = rect().adjusted(m_largeur + 2, m_largeur, -m_largeur - 2, -m_largeur);
  interieur.translate(decalage, decalage);
  if (!m_icone.isNull()) {
    const int y = interieur.top() + (interieur.height() - m_icone.height()) / 2;
    p.drawPixmap(interieur.left(), y, m_icone);
    // The caption is centred in what remains right of the icon, after a gap of 2 pixels.
    interieur.setLeft(interieur.left() + m_icone.width() + 2);
  }
  p.setFont(PoliceInterface(m_taille, m_gras));
  p.setPen(m_couleur);
  p.drawText(interieur, Qt::AlignCenter, text());
  DessineRelief(p, rect(), m_largeur, style, m_contour);
  // m_focusClavier can stay true while the window is inactive, so hasFocus is tested as well.
  if (FocusClavier() && hasFocus()) {
    p.setPen(QPen(QColor(kNoir), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(m_largeur + 2, m_largeur + 2, -m_largeur - 3, -m_largeur - 3));
  }
}

}  // namespace tempora

// One of the three level-1 proposal boxes.
#include "case_proposition.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "bouton.h"
#include "commun.h"
#include "dessin.h"
#include "polices_exercices.h"

namespace tempora {

// Holds one text, draws it with its marks, and emits Choisie with its index on a mouse press, or
// on Space, Return or Enter when Tab gave it the focus. The box does not judge the choice: its
// owner fills it with Propose or Invite, then calls Barre or Entoure, and those marks last until
// the next Propose, Invite or Efface. Each change of text or mark also runs Decrit, which
// refreshes the accessible description, and asks for a repaint.
CaseProposition::CaseProposition(int indice, QWidget* parent) : QWidget(parent), m_indice(indice) {
  setObjectName(QStringLiteral("proposition%1").arg(indice));
  setFixedSize(130, 52);
  setFont(PoliceExercice(18));
  setCursor(Qt::PointingHandCursor);
  // Reached by Tab, not by a click: a box clicked keeps the look it had.
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(QStringLiteral("Proposition %1").arg(indice));
  Decrit();
}

void CaseProposition::SetFond(const QPixmap& fond) {
  m_fond = fond;
  update();
}

void CaseProposition::Propose(const QString& texte) {
  // Takes away the marks of the former proposal, which would otherwise show over the new text.
  Efface();
  m_texte = texte;
  m_invite = false;
  Decrit();
  update();
}

void CaseProposition::Invite(const QString& texte) {
  Efface();
  m_texte = texte;
  m_invite = true;
  Decrit();
  update();
}

// m_invite keeps its value: with an empty text, Decrit and paintEvent give nothing in either case.
void CaseProposition::Efface() {
  m_texte.clear();
  m_barree = false;
  m_entouree = false;
  Decrit();
  update();
}

void CaseProposition::Barre() {
  m_barree = true;
  Decrit();
  update();
}

void CaseProposition::Entoure() {
  m_entouree = true;
  Decrit();
  update();
}

void CaseProposition::Decrit() {
  QString description;
  if (m_invite) {
    description = m_texte;
  } else if (!m_texte.isEmpty()) {
    description = QStringLiteral("Terminaison proposée : %1").arg(m_texte);
    if (m_barree) description += QStringLiteral(" (fausse)");
    if (m_entouree) description += QStringLiteral(" (juste)");
  }
  setAccessibleDescription(description);
}

void CaseProposition::focusInEvent(QFocusEvent* event) {
  // The flag outlives a window switch or a popup, so the dotted frame comes back with the focus.
  m_focusClavier = FocusAuClavier(*event, m_focusClavier);
  update();
  QWidget::focusInEvent(event);
}

void CaseProposition::focusOutEvent(QFocusEvent* event) {
  m_focusClavier = FocusAuClavier(*event, m_focusClavier);
  update();
  QWidget::focusOutEvent(event);
}

void CaseProposition::keyPressEvent(QKeyEvent* event) {
  if (!m_focusClavier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key chooses once; its repeats are consumed here instead of going up to the parent.
      if (!event->isAutoRepeat()) emit Choisie(m_indice);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void CaseProposition::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (isEnabled()) emit Choisie(m_indice);
}

// It would land on the next person's proposals before the pupil had seen them.
void CaseProposition::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CaseProposition::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void CaseProposition::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, m_fond);
  if (!m_texte.isEmpty()) {
    p.setFont(font());
    if (m_invite) {
      EcritTexte(p, m_texte, kCentre, Px(100), 0, 12, QColor(kGris));
    } else {
      EcritTexte(p, m_texte, kCentre, Px(60), 0, 18, QColor(kNoir));
    }
  }
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width() / 2.0, height() / 2.0);
  if (m_barree) {
    p.setPen(QPen(QColor(kRougeFonce), 2));
    p.drawLine(centre + QPointF(-20, -15), centre + QPointF(20, 15));
    p.drawLine(centre + QPointF(-20, 15), centre + QPointF(20, -15));
  }
  if (m_entouree) {
    // 500 twips turned into pixels. This is the horizontal radius; the ellipse is half as high as
    // it is wide.
    const double rayon = 500.0 / kTwipsParPixel;
    p.setPen(QPen(QColor(0, 255, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rayon, rayon * 0.5);
  }
  // Smoothing goes off again so that the one-pixel frames stay sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(kNoir));
  // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1: in the
  // 130 by 52 box the frame falls on columns 0 and 129 and rows 0 and 51.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // m_focusClavier alone is not enough: it stays true while another window is active, when this
  // box has no focus to show.
  if (m_focusClavier && hasFocus()) {
    p.setPen(QPen(QColor(kNoir), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

}  // namespace tempora

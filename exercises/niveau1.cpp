// The level-1 answer area and proposal boxes.
#include "niveau1.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "commun.h"
#include "dessin.h"
#include "polices_exercices.h"

namespace tempora {

// Draws the level-1 screen's two kinds of widget: the area where found forms are written row by
// row, and the clickable boxes that offer endings. Both only store what they are told to show and
// ask for a repaint; the painting is done in paintEvent. A box reports a click through its Choisie
// signal and judges nothing itself.
ZoneReponses::ZoneReponses(QWidget* parent) : QWidget(parent), m_couleur(kGris) {
  setObjectName(QStringLiteral("I_CONJUG"));
  setFont(PoliceExercice(15));
  Et_AfficheExercice = new QLabel(this);
  Et_AfficheExercice->setObjectName(QStringLiteral("Et_AfficheExercice"));
  Et_AfficheExercice->setFont(PoliceExercice(15));
  Et_AfficheExercice->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  Et_AfficheExercice->setMouseTracking(true);
  Et_AfficheExercice->hide();
}

void ZoneReponses::SetFond(const QPixmap& fond) {
  m_fond = fond;
  update();
}

void ZoneReponses::EcritLigne(int personne, const QString& texte) {
  // The colour is stored with the row, so a later SetCouleurTexte leaves rows already written as
  // they are. Slot 0 is unused because persons count from 1.
  m_lignes[static_cast<std::size_t>(personne)] = {texte, m_couleur};
  update();
}

void ZoneReponses::Efface() {
  m_lignes = {};
  update();
}

QFont ZoneReponses::PoliceLigne(const QString& texte) const {
  // A long compound subjunctive ("que nous eussions réapprovisionné") would be
  // cut at the area's edge.
  QFont police = font();
  // Captures the font by reference, so each call measures at the size just set.
  const auto largeur = [&police, &texte] { return QFontMetrics(police).horizontalAdvance(texte); };
  if (largeur() <= width()) return police;
  // Scales in proportion first: a text 400 pixels wide at 15 points in a 300-pixel area drops to
  // 11.25. Widths do not shrink exactly with the size, so the loop then takes off half points
  // until the text fits or the size is 6 or less.
  police.setPointSizeF(police.pointSizeF() * width() / largeur());
  while (largeur() > width() && police.pointSizeF() > 6) {
    police.setPointSizeF(police.pointSizeF() - 0.5);
  }
  return police;
}

void ZoneReponses::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, m_fond);
  for (int k = 1; k <= 6; ++k) {
    const LigneEcrite& ligne = m_lignes[static_cast<std::size_t>(k)];
    if (ligne.texte.isEmpty()) continue;
    const QFont police = PoliceLigne(ligne.texte);
    p.setFont(police);
    p.setPen(ligne.couleur);
    // drawText takes the baseline, hence the ascent added to the row's top. In an area 230 pixels
    // high, row 3 starts at 4 x 10 x 2 = 80.
    p.drawText(0, HautLigne(k) + QFontMetrics(police).ascent(), ligne.texte);
  }
}

CaseProposition::CaseProposition(int indice, QWidget* parent) : QWidget(parent), m_indice(indice) {
  setObjectName(QStringLiteral("Bt_Propo%1").arg(indice));
  setFixedSize(130, 52);
  setFont(PoliceExercice(18));
  setCursor(Qt::PointingHandCursor);
}

void CaseProposition::SetFond(const QPixmap& fond) {
  m_fond = fond;
  update();
}

void CaseProposition::Propose(const QString& texte) {
  // Removes the cross or ellipse left from the previous proposal, which would otherwise mark the
  // new one.
  Efface();
  m_texte = texte;
  m_invite = false;
  update();
}

void CaseProposition::Invite(const QString& texte) {
  Efface();
  m_texte = texte;
  m_invite = true;
  update();
}

void CaseProposition::Efface() {
  m_texte.clear();
  m_barree = false;
  m_entouree = false;
  update();
}

void CaseProposition::Barre() {
  m_barree = true;
  update();
}

void CaseProposition::Entoure() {
  m_entouree = true;
  update();
}

void CaseProposition::mousePressEvent(QMouseEvent* event) {
  // Accepting the event keeps the click from passing on to the parent widget.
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
    const double rayon = 500.0 / kTwipsParPixel;
    p.setPen(QPen(QColor(0, 255, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rayon, rayon * 0.5);
  }
  // Antialiasing goes off again so that the one-pixel border stays sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(kNoir));
  // A one-pixel outline covers one pixel more than the rectangle's size, so without the -1 the
  // right and bottom edges would fall outside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tempora

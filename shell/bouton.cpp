// The program's picture button.
#include "bouton.h"

#include <QMouseEvent>
#include <QPainter>

#include "commun.h"
#include "dessin.h"

namespace tempora {

BoutonImage::BoutonImage(const QString& legende, QWidget* parent)
    : QWidget(parent), m_legende(legende), m_couleur(kRougeFonce) {
  setAccessibleName(legende);
}

void BoutonImage::SetLegende(const QString& legende) {
  m_legende = legende;
  setAccessibleName(legende);
  update();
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

void BoutonImage::SetStyle(int style) {
  m_style = style;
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

void BoutonImage::Appuie() {
  if (isEnabled()) emit Enfonce();
}

void BoutonImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Appuie();
    event->accept();
  } else {
    QWidget::mousePressEvent(event);
  }
}

void BoutonImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_fond.isNull()) {
    p.drawPixmap(0, 0, m_fond);
  } else {
    p.fillRect(rect(), palette().window());
  }
  // A pressed button shows its face one pixel down and right.
  const int decalage = m_style == kEnfonce ? 1 : 0;
  QRect interieur = rect().adjusted(m_largeur + 2, m_largeur, -m_largeur - 2, -m_largeur);
  interieur.translate(decalage, decalage);
  if (!m_icone.isNull()) {
    const int y = interieur.top() + (interieur.height() - m_icone.height()) / 2;
    p.drawPixmap(interieur.left(), y, m_icone);
    interieur.setLeft(interieur.left() + m_icone.width() + 2);
  }
  QFont police = PoliceInterface(m_taille, m_gras);
  p.setFont(police);
  p.setPen(m_couleur);
  p.drawText(interieur, Qt::AlignCenter, m_legende);
  DessineRelief(p, rect(), m_largeur, m_style, m_contour);
}

}  // namespace tempora

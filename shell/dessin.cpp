// The drawing helpers of the program's 3D look.
#include "dessin.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "commun.h"

namespace tempora {
namespace {

// The four edges of ring `o` (pixels in from the edge) of `zone`.
void Anneau(QPainter& p, const QRect& zone, int o, QColor hautGauche, QColor basDroite) {
  // The edges are inclusive, hence the - 1: a zone 10 pixels wide at x = 0 gives, for o = 1, g = 1
  // and d = 8.
  const int g = zone.left() + o, h = zone.top() + o;
  const int d = zone.left() + zone.width() - 1 - o, b = zone.top() + zone.height() - 1 - o;
  p.setPen(QPen(hautGauche, 1));
  p.drawLine(g, h, g, b);
  p.drawLine(g, h, d, h);
  // Drawn second, so the two corners shared by both pairs of lines, bottom-left and top-right, end
  // up in the bottom-right colour.
  p.setPen(QPen(basDroite, 1));
  p.drawLine(d, b, g, b);
  p.drawLine(d, b, d, h);
}

}  // namespace

void DessineRelief(QPainter& p, const QRect& zone, int n, int style, bool contour) {
  p.save();
  p.setBrush(Qt::NoBrush);
  int premier = 1;
  if (contour) {
    p.setPen(QPen(QColor(kNoir), 1));
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so the
    // rectangle is shrunk to stay inside the zone.
    p.drawRect(zone.adjusted(0, 0, -1, -1));
    // The outline has used ring 0, so the loop starts at k = 2, which is offset 1. With n = 1 only
    // the outline is drawn.
    premier = 2;
  }
  const QColor clair(style == kEnfonce ? kGris : kBlanc);
  const QColor sombre(style == kEnfonce ? kBlanc : kGris);
  for (int k = premier; k <= n; ++k) Anneau(p, zone, k - 1, clair, sombre);
  p.restore();
}

void DessineBordure(QPainter& p, const QRect& zone, int n) {
  p.save();
  for (int k = 1; k <= n; ++k) Anneau(p, zone, k - 1, QColor(kBlanc), QColor(kGris));
  p.restore();
}

void DessineCadre(QPainter& p, int x, int y, int w, int h) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kBlanc), 1));
  p.drawRect(x, y, w, h);
  p.setPen(QPen(QColor(kGris), 1));
  // Grey goes just outside the white line at the top and left, and just inside it at the bottom
  // and right; this shift makes the line look engraved.
  p.drawLine(x - 1, y - 1, x + w - 1, y - 1);
  p.drawLine(x - 1, y - 1, x - 1, y + h);
  p.drawLine(x + w - 1, y + 1, x + w - 1, y + h - 1);
  p.drawLine(x + 1, y + h - 1, x + w - 1, y + h - 1);
  p.restore();
}

void CadreControle(QPainter& p, const QRect& controle, int n, int style) {
  const int l = controle.left(), t = controle.top();
  const int wc = controle.width(), hc = controle.height();
  // Pushes the bottom and right lines outwards as the pen thickens: n = 1 gives Px(5) = 0, n = 2
  // gives Px(10) = 1.
  const int s = Px(5 * n);
  p.save();
  p.setPen(QPen(QColor(style == kEnfonce ? kGris : kBlanc), n));
  p.drawLine(l - 1, t - 1, l + wc, t - 1);
  p.drawLine(l - 1, t - 1, l - 1, t + hc);
  p.setPen(QPen(QColor(style == kEnfonce ? kBlanc : kGris), n));
  p.drawLine(l, t + hc + s, l + wc + s, t + hc + s);
  p.drawLine(l + wc + s, t, l + wc + s, t + hc + s);
  p.restore();
}

QRect EcritTexte(QPainter& p, const QString& texte, int x, int y, int d, double taille, QColor couleur) {
  p.save();
  QFont police = p.font();
  police.setPointSizeF(taille);
  p.setFont(police);
  p.setPen(couleur);
  p.setBackgroundMode(Qt::TransparentMode);
  const QFontMetrics mesure = p.fontMetrics();
  const int largeur = mesure.horizontalAdvance(texte);
  // kCentre is 1, so a literal x of 1 also centres. For a window 400 wide, a text 100 wide and d =
  // 1, the left edge is 149.
  const int gauche = (x == kCentre ? (p.window().width() - largeur) / 2 : x) - d;
  // drawText takes the baseline, so the ascent is added to make y the top of the line.
  p.drawText(gauche, y + mesure.ascent(), texte);
  p.restore();
  return QRect(gauche, y, largeur, mesure.height());
}

void CentreFenetre(QWidget& fenetre) {
  QScreen* ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  const QRect zone = ecran->geometry();
  // The frame size counts the window manager's borders, so the whole window is centred, not just
  // its contents.
  const QSize taille = fenetre.frameGeometry().size();
  fenetre.move(zone.left() + (zone.width() - taille.width()) / 2,
               zone.top() + (zone.height() - taille.height()) / 2);
}

}  // namespace tempora

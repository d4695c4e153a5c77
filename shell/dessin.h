// The program's hand-drawn 3D look (reliefs, borders, etched frames, placed text) and window centring.
// Every helper draws through a QPainter in its current units (pixels on screen), so screen, printer and PDF share them.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace tempora {

enum StyleRelief : int {
  kSouleve = 1,  // raised
  kEnfonce = 2,  // pressed, or sunken for CadreControle
};

// EcritTexte's x that centres the text on the surface.
inline constexpr int kCentre = 1;

// Relief of a picture button whose inner rectangle is `zone`: `n` one-pixel rings from the edge
// inwards (white top-left and grey bottom-right when raised, the reverse when pressed). With
// `contour`, a black rectangle takes the outermost ring's place, so n = 2 gives outline + one ring.
void DessineRelief(QPainter& p, const QRect& zone, int n, int style, bool contour);

// Raised border of `n` rings along the inner edge `zone` of a window.
void DessineBordure(QPainter& p, const QRect& zone, int n);

// Etched frame: a white rectangle (x, y, w, h) with grey lines one pixel off, reading as an engraved line.
void DessineCadre(QPainter& p, int x, int y, int w, int h);

// Frame of pen width `n` around a control whose geometry is `controle`: raised (kSouleve) or sunken (kEnfonce).
void CadreControle(QPainter& p, const QRect& controle, int n, int style);

// One line of text in `couleur`, font size `taille` (points, the painter's font otherwise kept),
// transparent background, top edge at y; left edge at x - d, or centred on the painter's window
// and moved d to the left when x is kCentre. Returns where the text went. Painter state is restored.
QRect EcritTexte(QPainter& p, const QString& texte, int x, int y, int d, double taille, QColor couleur);

// Moves a top-level window to the middle of its screen (negative positions allowed).
void CentreFenetre(QWidget& fenetre);

}  // namespace tempora

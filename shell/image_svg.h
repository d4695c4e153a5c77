// The program's SVG pictures turned into pixmaps sharp on the screen: rendered at the screen's
// device pixel ratio (2 on a high-DPI screen at scale 2), never scaled up from a smaller pixmap.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace tempora {

// The device pixel ratio pictures are rendered at: the highest of the screens (1 without a GUI
// application).
qreal RatioPixels();

// The SVG file `chemin` (a resource path) rendered to fill `taille` logical pixels, or at its own
// size when `taille` is empty. The pixmap carries the ratio, so drawPixmap(0, 0, image) covers
// `taille` logical pixels with every device pixel drawn. A file that cannot be read gives a
// transparent pixmap.
QPixmap RendSvg(const QString& chemin, QSize taille = {});

// The part `zone` (logical pixels) of `image`, keeping its ratio: QPixmap::copy counts in device
// pixels.
QPixmap CopieZone(const QPixmap& image, const QRect& zone);

}  // namespace tempora

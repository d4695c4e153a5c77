// Rendering SVG pictures at the device pixel ratio.
#include "image_svg.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tempora {

qreal RatioPixels() { return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0; }

QPixmap RendSvg(const QString& chemin, QSize taille) {
  QSvgRenderer rendu(chemin);
  // The size asked for comes first, then the file's own, then 1 x 1, so that an unreadable file
  // still gives a pixmap that is not null.
  if (taille.isEmpty()) taille = rendu.defaultSize();
  if (taille.isEmpty()) taille = QSize(1, 1);
  const qreal ratio = RatioPixels();
  // At ratio 2, a size of 100 x 50 allocates 200 x 100 device pixels, while the painter still
  // counts in 100 x 50.
  QPixmap image(taille * ratio);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  if (!rendu.isValid()) return image;
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setRenderHint(QPainter::TextAntialiasing);
  peintre.setRenderHint(QPainter::SmoothPixmapTransform);
  rendu.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
  return image;
}

QPixmap CopieZone(const QPixmap& image, const QRect& zone) {
  const qreal ratio = image.devicePixelRatio();
  // Rounds outwards to keep partly covered pixels: at ratio 1.5, x = 1 and width 1 span 1.5 to 3,
  // so pixels 1 and 2 are copied.
  QPixmap partie = image.copy(
      QRectF(QPointF(zone.topLeft()) * ratio, QSizeF(zone.size()) * ratio).toAlignedRect());
  partie.setDevicePixelRatio(ratio);
  return partie;
}

}  // namespace tempora

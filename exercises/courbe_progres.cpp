// The progress plot.
#include "courbe_progres.h"

#include <QPainter>
#include <QPainterPath>

namespace tempora {

// Draws a success curve sized from the font alone: margins, line widths and dots follow the text
// height, so the same code suits a widget and a printed page. The scale comes first, then the line
// and dots of the days, then the first and last dates. The days must come sorted by date, since
// the front and back of the vector are taken as the ends of the axis. The widget only stores the
// days and calls this drawing at each repaint.
void DessineCourbe(QPainter& p, const QRectF& cadre, const std::vector<JourRapport>& jours) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF mesure(p.font(), p.device());
  const double marge = mesure.horizontalAdvance(QStringLiteral("100 %")) + mesure.height() / 2;
  const QRectF zone =
      cadre.adjusted(marge, mesure.height() / 2, -mesure.height(), -1.5 * mesure.height());
  // At least one unit wide: a text height of 24 gives 2, a height of 10 gives 1 and not 0.83.
  const double trait = std::max(1.0, mesure.height() / 12);

  p.setPen(QPen(Qt::lightGray, trait / 2));
  for (int taux = 0; taux <= 100; taux += 25) {
    // y grows downwards, so the rate is taken off the bottom: in a zone 200 high, 25 % lies 50
    // above it.
    const double y = zone.bottom() - zone.height() * taux / 100;
    p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
    p.setPen(Qt::black);
    p.drawText(
        QRectF(cadre.left(), y - mesure.height() / 2, marge - mesure.height() / 4, mesure.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(taux));
    // The label needed black; the next grid line needs the grey pen back.
    p.setPen(QPen(Qt::lightGray, trait / 2));
  }
  p.setPen(QPen(Qt::black, trait));
  p.drawLine(zone.bottomLeft(), zone.bottomRight());
  p.drawLine(zone.bottomLeft(), zone.topLeft());

  if (jours.empty()) {
    p.drawText(zone, Qt::AlignCenter, QStringLiteral("Aucun exercice enregistré"));
    // This early way out must undo the save() too, or the caller's painter would keep the changed
    // pen.
    p.restore();
    return;
  }
  // Days are spaced by their dates, so that a holiday shows as a gap.
  const qint64 premier = jours.front().jour.toJulianDay();
  // At least 1, so that days sharing one date do not divide by zero. For days on the 1st, 3rd and
  // 11th the span is 10, and the second point lies at 2/10 of the width.
  const qint64 etendue = std::max<qint64>(1, jours.back().jour.toJulianDay() - premier);
  const auto point = [&](const JourRapport& jour) {
    const double x = jours.size() == 1
                         ? zone.center().x()
                         : zone.left() + zone.width() * double(jour.jour.toJulianDay() - premier) /
                                             double(etendue);
    // A day with no exercise counted is drawn at 0 %.
    const double taux =
        jour.reussite.total > 0 ? double(jour.reussite.justes) / jour.reussite.total : 0.0;
    return QPointF(x, zone.bottom() - zone.height() * taux);
  };
  QPainterPath courbe;
  courbe.moveTo(point(jours.front()));
  for (const JourRapport& jour : jours) courbe.lineTo(point(jour));
  p.setPen(QPen(QColor(0x20, 0x50, 0xb0), trait * 2));
  // The caller's painter may carry a brush, and drawPath would fill the open curve with it.
  p.setBrush(Qt::NoBrush);
  p.drawPath(courbe);
  p.setBrush(QColor(0x20, 0x50, 0xb0));
  for (const JourRapport& jour : jours) p.drawEllipse(point(jour), trait * 2.5, trait * 2.5);

  p.setPen(Qt::black);
  const QRectF legende(zone.left(), zone.bottom() + mesure.height() / 4, zone.width(),
                       mesure.height());
  const QString format = QStringLiteral("dd/MM/yyyy");
  p.drawText(legende, Qt::AlignLeft, jours.front().jour.toString(format));
  // A single day sits in the middle of the plot and is dated once, on the left.
  if (jours.size() > 1) p.drawText(legende, Qt::AlignRight, jours.back().jour.toString(format));
  p.restore();
}

CourbeProgres::CourbeProgres(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CourbeProgres"));
  setMinimumSize(300, 140);
}

void CourbeProgres::SetJours(std::vector<JourRapport> jours) {
  m_jours = std::move(jours);
  update();
}

void CourbeProgres::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  DessineCourbe(p, QRectF(rect()).adjusted(4, 4, -4, -4), m_jours);
}

}  // namespace tempora

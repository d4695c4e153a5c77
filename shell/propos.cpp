// The start-up window.
#include "propos.h"

#include <QPainter>

#include "commun.h"
#include "dessin.h"

namespace tempora {

namespace {
constexpr int kLargeur = 6615, kHauteur = 4395;  // twips
}

// Positions are fixed twips turned into pixels by Px; only the border and frame follow the
// painter's window size.
void DessinePropos(QPainter& p) {
  p.save();
  const QRect zone = p.window();
  DessineBordure(p, zone, 3);

  p.setFont(PoliceInterface(24));
  // Each text is drawn twice, grey first, then dark red slightly higher, so the grey shows as a
  // shadow; swapping the calls would hide the red.
  EcritTexte(p, kNomProgramme, kCentre, Px(750), 0, 24, QColor(kGris));
  EcritTexte(p, kNomProgramme, kCentre, Px(700), Px(50), 24, QColor(kRougeFonce));
  EcritTexte(p, kVersionProgramme, Px(3500), Px(1730), 0, 14, QColor(kGris));
  EcritTexte(p, kVersionProgramme, Px(3470), Px(1700), 0, 14, QColor(kRougeFonce));
  QFont italique = PoliceInterface(16);
  italique.setItalic(true);
  p.setFont(italique);
  EcritTexte(p, QStringLiteral("pour Linux"), Px(3500), Px(2100), 0, 16, QColor(kNoir));

  DessineCadre(p, Px(200), Px(200), zone.width() - Px(400), zone.height() - Px(400));

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kGris), 4));
  p.drawLine(Px(2700), Px(1720), Px(2700), Px(2675));
  p.drawLine(Px(900), Px(2680), Px(2700), Px(2680));
  p.setPen(QPen(QColor(kVertClair), 2));
  // The two points are opposite corners, not a size; without a brush the background stays visible
  // inside.
  p.drawRect(QRect(QPoint(Px(855), Px(1680)), QPoint(Px(2665), Px(2655))));
  italique.setPointSizeF(10);
  // The painter keeps its own copy of the font, so the new size needs another setFont.
  p.setFont(italique);
  EcritTexte(p, kNomProgramme, Px(1400), Px(1780), 0, 10, QColor(kNoir));
  p.restore();
}

Propos::Propos(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Propos"));
  setWindowTitle(kTitreProgramme);
  setFixedSize(Px(kLargeur), Px(kHauteur));
}

void Propos::SetFond(const QPixmap& fond) {
  m_fond = fond;
  // Only schedules the repaint; paintEvent runs later, from the event loop.
  update();
}

void Propos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Filled first because the picture may be null, and is drawn unscaled from the top left corner.
  p.fillRect(rect(), palette().window());
  if (!m_fond.isNull()) p.drawPixmap(0, 0, m_fond);
  DessinePropos(p);
}

}  // namespace tempora

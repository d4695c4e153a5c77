// The book surface: one picture, mouse moves and the right button passed on.
#include "surface_livre.h"

#include <QMouseEvent>
#include <QPainter>

#include "geometrie.h"

namespace tempora::affichage {

SurfaceLivre::SurfaceLivre(QWidget* parent) : QWidget(parent) {
  setFixedSize(kLargeurLivre, kHauteurLivre);
  // Without tracking, Qt reports moves only while a button is held, and SourisBouge would miss
  // plain hovering.
  setMouseTracking(true);
  // Qt erases to the background before paintEvent, so a smaller or null picture leaves no trace of
  // the last one.
  setAutoFillBackground(true);
}

void SurfaceLivre::DessineImage(const QPixmap& image) {
  m_image = image;
  // Only schedules the repaint: of two pictures set in one event, just the second is painted.
  update();
}

void SurfaceLivre::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  if (!m_image.isNull()) peintre.drawPixmap(0, 0, m_image);
}

void SurfaceLivre::mouseMoveEvent(QMouseEvent* evenement) {
  emit SourisBouge();
  QWidget::mouseMoveEvent(evenement);
}

void SurfaceLivre::mouseReleaseEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::RightButton) emit MenuDemande(evenement->globalPosition().toPoint());
  QWidget::mouseReleaseEvent(evenement);
}

CopiePage::CopiePage(QWidget* parent) : QWidget(parent) {
  // Mouse events go to the widget beneath, as if this copy were not there.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CopiePage::setPixmap(const QPixmap& image) {
  m_image = image;
  update();
}

void CopiePage::clear() {
  // A null pixmap makes paintEvent draw nothing, though the widget stays shown.
  m_image = QPixmap();
  update();
}

void CopiePage::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  if (!m_image.isNull()) peintre.drawPixmap(0, 0, m_image);
}

}  // namespace tempora::affichage

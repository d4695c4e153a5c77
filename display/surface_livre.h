// The book surface Picture1: the picture of the book, under every control of the main window.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace tempora::affichage {

class SurfaceLivre : public QWidget {
  Q_OBJECT

 public:
  explicit SurfaceLivre(QWidget* parent = nullptr);

  // Clears the surface and draws `image` from its top-left corner.
  void DessineImage(const QPixmap& image);
  const QPixmap& Image() const { return m_image; }

 signals:
  void SourisBouge();
  void MenuDemande(const QPoint& global);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  QPixmap m_image;
};

// A picture of a page taken for the flight. It keeps its colours while the
// book surface is disabled (a label would grey its picture out).
class CopiePage : public QWidget {
  Q_OBJECT

 public:
  explicit CopiePage(QWidget* parent = nullptr);
  void setPixmap(const QPixmap& image);
  void clear();
  const QPixmap& pixmap() const { return m_image; }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  QPixmap m_image;
};

}  // namespace tempora::affichage

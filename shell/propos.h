// The start-up window Propos: the program's name, version and a small book on the theme background.
#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace tempora {

// Draws the start-up text (border, name, version, frame, book) over the painter's whole window, in pixels.
void DessinePropos(QPainter& p);

class Propos : public QWidget {
  Q_OBJECT

 public:
  explicit Propos(QWidget* parent = nullptr);
  void SetFond(const QPixmap& fond);  // theme 1 picture, or none for the plain background

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_fond;
};

}  // namespace tempora

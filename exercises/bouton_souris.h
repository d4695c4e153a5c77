// A picture button that tells which mouse button pressed it ("Nouveau" and the
// level-2 "OK" do something else on a right click). From the keyboard, Space or
// Enter stands for the left button and Shift with either, or the menu key, for
// the right one.
#pragma once

#include "bouton.h"

namespace tempora {

class BoutonSouris : public BoutonImage {
  Q_OBJECT

 public:
  // Reached by Tab only: a click leaves the focus where the pupil was typing.
  explicit BoutonSouris(const QString& legende, QWidget* parent = nullptr);

 signals:
  // Any mouse button, on the button or its caption, while the button is enabled; also sent, with
  // the left button, when it is pressed from code (click()).
  void EnfonceAvec(Qt::MouseButton bouton);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second click of a double click is not a second press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Which button the next `pressed` stands for.
  Qt::MouseButton m_bouton = Qt::LeftButton;
};

}  // namespace tempora

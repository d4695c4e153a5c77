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
  explicit BoutonSouris(const QString& legende, QWidget* parent = nullptr);

 signals:
  // Any mouse button, on the button or its caption, while the button is enabled.
  void EnfonceAvec(Qt::MouseButton bouton);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second click of a double click is not a second press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Reached by Tab: only then do the keys press it.
  bool m_focusClavier = false;
};

}  // namespace tempora

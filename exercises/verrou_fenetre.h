// The main window disabled while an animation or a correction runs, and given
// back with its menus as they were.
#pragma once

#include <QList>
#include <QPointer>

class QAction;
class QWidget;

namespace tempora {

class VerrouFenetre {
 public:
  // Locks the window that holds `widget`.
  explicit VerrouFenetre(QWidget* widget) : m_widget(widget) {}

  void Bloque();
  void Libere();

 private:
  QWidget* m_widget;
  QList<QPointer<QAction>> m_menusGrises;  // greyed before Bloque()
};

}  // namespace tempora

// The main window disabled while an animation or a correction runs.
#include "verrou_fenetre.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tempora {

void VerrouFenetre::Bloque() {
  QWidget* fenetre = m_widget->window();
  if (!fenetre->isEnabled()) return;
  // A menu enabled again with its window takes its title with it: the mood
  // menus, greyed on this screen, would come back to life.
  m_menusGrises.clear();
  for (QMenu* menu : fenetre->findChildren<QMenu*>()) {
    if (!menu->menuAction()->isEnabled()) m_menusGrises.append(menu->menuAction());
  }
  fenetre->setEnabled(false);
}

void VerrouFenetre::Libere() {
  m_widget->window()->setEnabled(true);
  for (const QPointer<QAction>& titre : std::as_const(m_menusGrises)) {
    if (titre) titre->setEnabled(false);
  }
  m_menusGrises.clear();
}

}  // namespace tempora

// Space or Enter on a picture button that has the focus presses it.
#include "appui_clavier.h"

#include <QKeyEvent>

#include "bouton.h"

namespace tempora {

AppuiClavier::AppuiClavier(BoutonImage* bouton) : QObject(bouton), m_bouton(bouton) {
  bouton->setFocusPolicy(Qt::TabFocus);
  bouton->installEventFilter(this);
}

bool AppuiClavier::eventFilter(QObject* objet, QEvent* event) {
  if (objet == m_bouton && event->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(event);
    switch (touche->key()) {
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!touche->isAutoRepeat()) m_bouton->Appuie();
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(objet, event);
}

}  // namespace tempora

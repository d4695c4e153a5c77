// Space or Enter on a picture button that has the focus presses it.
#include "appui_clavier.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "bouton.h"

namespace tempora {

// Decides from the reason of each focus event whether a button's focus came from Tab, and lets
// Space, Return or Enter press the button only then. The filter updates the flag on FocusIn and
// FocusOut and reads it on KeyPress, so a key's effect depends on the last focus event seen.
bool FocusAuClavier(const QFocusEvent& event, bool avant) {
  switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      return avant;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      return event.gotFocus();
    default:
      return false;
  }
}

AppuiClavier::AppuiClavier(BoutonImage* bouton) : QObject(bouton), m_bouton(bouton) {
  bouton->setFocusPolicy(Qt::TabFocus);
  bouton->installEventFilter(this);
}

bool AppuiClavier::eventFilter(QObject* objet, QEvent* event) {
  if (objet == m_bouton &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    m_focusClavier = FocusAuClavier(*static_cast<QFocusEvent*>(event), m_focusClavier);
  }
  if (objet == m_bouton && m_focusClavier && event->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(event);
    switch (touche->key()) {
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A repeat is swallowed too: a key held down presses once, and the button's own key
        // handling never sees it.
        if (!touche->isAutoRepeat()) m_bouton->Appuie();
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(objet, event);
}

}  // namespace tempora

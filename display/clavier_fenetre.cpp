// The window's keyboard and pointer, before its controls see them.
#include "clavier_fenetre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "champ_verbe.h"
#include "consultation.h"
#include "etats_livre.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "rangee_boutons.h"

namespace tempora::affichage {

ClavierFenetre::ClavierFenetre(const VueClavier& vue) : QObject(vue.fenetre), m_vue(vue) {
  // The window sees every key before its controls (the arrow keys).
  qApp->installEventFilter(this);
}

ClavierFenetre::~ClavierFenetre() { qApp->removeEventFilter(this); }

bool ClavierFenetre::eventFilter(QObject* objet, QEvent* evenement) {
  // The window sees the events of its own widgets first, whoever receives them.
  auto* widget = qobject_cast<QWidget*>(objet);
  if (widget == nullptr || widget->window() != m_vue.fenetre) return false;
  if (evenement->type() == QEvent::KeyPress) {
    // Only at the key's first delivery: to the focus widget, or, when the
    // application has none (window not active, e.g. no window manager), to
    // the window or its own focus widget, which still get keys.
    QWidget* focus = QApplication::focusWidget();
    if (widget == focus ||
        (focus == nullptr && (widget == m_vue.fenetre || widget == m_vue.fenetre->focusWidget()))) {
      const int touche = static_cast<QKeyEvent*>(evenement)->key();
      // "Cliquez ici !" is the window's default button: Enter presses it
      // while it is shown. (Qt's default-button flag acts only in a dialog.)
      if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && m_vue.ouvrir->isVisible() &&
          m_vue.ouvrir->isEnabled()) {
        m_vue.ouvrir->click();
        return true;
      }
      // The arrow keys are never consumed.
      m_vue.consultation->ToucheFleche(touche);
    }
  } else if (evenement->type() == QEvent::MouseMove &&
             (widget == m_vue.page || widget == m_vue.panneau)) {
    SourisSurLivre();
  }
  return false;
}

void ClavierFenetre::SourisSurLivre() {
  if (m_vue.etats->EnDemarrage()) return;
  m_vue.boutons->MasqueBulle();
}

void ClavierFenetre::RendLeClavier() {
  // Qt gives the menu bar the keyboard after the menu has hidden. A submenu closed with Esc
  // leaves its parent menu open, which keeps the keyboard.
  if (QApplication::activePopupWidget() != nullptr ||
      m_vue.fenetre->focusWidget() != m_vue.fenetre->menuBar())
    return;
  if (m_vue.champ->isVisible()) {
    m_vue.champ->setFocus(Qt::OtherFocusReason);
  } else {
    m_vue.fenetre->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace tempora::affichage

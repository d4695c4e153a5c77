// Space or Enter on a picture button reached by Tab presses it, as a click would.
#pragma once

#include <QObject>

class QFocusEvent;

namespace tempora {

class BoutonImage;

// Whether a control holds a focus given by the keyboard after focus event
// `event`, when it did (`avant`) before: Tab gives it, a click or Tab elsewhere
// takes it away, and the window's going and coming back (a dialog) keep it as
// it was. A window handing its focus to its first control when a dialog closes
// does not count as Tab: an Enter meant for the dialog presses nothing.
bool FocusAuClavier(const QFocusEvent& event, bool avant);

class AppuiClavier : public QObject {
  Q_OBJECT

 public:
  // Lives as long as `bouton`.
  explicit AppuiClavier(BoutonImage* bouton);

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  BoutonImage* m_bouton;
  bool m_focusClavier = false;  // reached by Tab: only then do the keys press it
};

}  // namespace tempora

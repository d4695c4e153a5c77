// Space or Enter on a picture button that has the focus presses it, as a click
// would; the button is reached by Tab.
#pragma once

#include <QObject>

namespace tempora {

class BoutonImage;

class AppuiClavier : public QObject {
  Q_OBJECT

 public:
  // Lives as long as `bouton`.
  explicit AppuiClavier(BoutonImage* bouton);

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  BoutonImage* m_bouton;
};

}  // namespace tempora

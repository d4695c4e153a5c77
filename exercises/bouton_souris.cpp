// A picture button that reports the mouse button.
#include "bouton_souris.h"

#include <QMouseEvent>

namespace tempora {

void BoutonSouris::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (isEnabled()) emit EnfonceAvec(event->button());
}

}  // namespace tempora

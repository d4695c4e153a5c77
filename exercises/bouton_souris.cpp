// A picture button that reports the mouse button.
#include "bouton_souris.h"

#include <QMouseEvent>

namespace tempora {

void BoutonSouris::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (isEnabled()) emit EnfonceAvec(event->button());
}

// A pupil's double click on "OK" would otherwise correct the sheet and draw the
// next exercise before the correction could be read.
void BoutonSouris::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace tempora

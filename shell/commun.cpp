// The interface font shared by every window.
#include "commun.h"

namespace tempora {

QFont PoliceInterface(double points, bool gras) {
  QFont police;
  police.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  police.setStyleHint(QFont::SansSerif);
  police.setPointSizeF(points);
  police.setBold(gras);
  return police;
}

}  // namespace tempora

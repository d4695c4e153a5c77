// The font of the exercise texts: the answer area, the proposals, the level-2
// boxes and the worksheets printed from them.
#pragma once

#include <QFont>
#include <QString>

namespace tempora {

// "Arial" (a metric twin stands in where it is missing), at `points`.
inline const QString kPoliceExercice = QStringLiteral("Arial");

inline QFont PoliceExercice(double points) {
  QFont police(kPoliceExercice);
  police.setPointSizeF(points);
  return police;
}

}  // namespace tempora

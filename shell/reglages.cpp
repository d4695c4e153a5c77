// Program-wide settings and their defaults.
#include "reglages.h"

#include <QCoreApplication>
#include <QDir>

namespace tempora {

Reglages& ReglagesCourants() {
  static Reglages reglages = ReglagesParDefaut();
  return reglages;
}

QString DossierProgramme() { return QCoreApplication::applicationDirPath(); }

QString CheminParDefaut(SlotSon slot) {
  return QDir::toNativeSeparators(DossierProgramme() + QLatin1Char('/') +
                                  QLatin1String(kFichiersParDefaut[static_cast<std::size_t>(slot) - 1]));
}

Reglages ReglagesParDefaut() {
  Reglages reglages;
  for (int i = 1; i <= kNombreSlots; ++i) reglages.Wav(static_cast<SlotSon>(i)) = CheminParDefaut(static_cast<SlotSon>(i));
  return reglages;
}

}  // namespace tempora

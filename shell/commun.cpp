// The interface font shared by every window, and the French texts of Qt's own dialogs.
#include "commun.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tempora {

// Tries the families from left to right, so the first one installed wins; the sans-serif hint
// guides Qt only when none of them exists.
QFont PoliceInterface(double points, bool gras) {
  QFont police;
  police.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  police.setStyleHint(QFont::SansSerif);
  police.setPointSizeF(points);
  police.setBold(gras);
  return police;
}

bool InstalleTraductionsQt() {
  // The application object owns the translator, because Qt keeps only a pointer to an installed
  // one and it must outlive this call. On failure it is deleted at once.
  auto* traduction = new QTranslator(QCoreApplication::instance());
  if (!traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traduction)) {
    delete traduction;
    return false;
  }
  return true;
}

}  // namespace tempora

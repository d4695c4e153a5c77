// The desktop program tempora: the start-up window, then the main window with its closed book.
#include <QApplication>

#include "commun.h"
#include "programme.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tempora"));
  QApplication::setApplicationVersion(QStringLiteral("2.1"));
  // The program ends only through its quit sequence, never because a window closed.
  QApplication::setQuitOnLastWindowClosed(false);
  tempora::InstalleTraductionsQt();

  tempora::affichage::Programme programme;
  QObject::connect(&programme, &tempora::affichage::Programme::Termine, &application,
                   &QApplication::quit, Qt::QueuedConnection);
  programme.Demarre();
  return QApplication::exec();
}

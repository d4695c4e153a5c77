// The desktop program tempora: puts up the main window with its closed book.
#include <QApplication>

#include "f_conjug.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tempora"));
  QApplication::setApplicationVersion(QStringLiteral("2.1"));

  tempora::affichage::F_CONJUG fenetre;
  fenetre.show();
  return QApplication::exec();
}

// The desktop program tempora: the start-up window, then the main window with its closed book.
#include <QApplication>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "commun.h"
#include "fenetre_principale.h"
#include "ligne_commande.h"
#include "programme.h"
#include "verbe_demarrage.h"

int main(int argc, char* argv[]) {
  // --help and --version answer on the terminal before anything needs a display.
  const tempora::app::LigneCommande ligne =
      tempora::app::LitLigneCommande(std::vector<std::string>(argv + 1, argv + argc));
  switch (ligne.demande) {
    case tempora::app::Demande::Aide:
      std::cout << tempora::app::TexteAide();
      return 0;
    case tempora::app::Demande::Version:
      std::cout << tempora::app::TexteVersion();
      return 0;
    case tempora::app::Demande::Erreur:
      std::cerr << "tempora : " << ligne.erreur << '\n';
      return 2;
    case tempora::app::Demande::Demarre:
      break;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tempora"));
  QApplication::setApplicationVersion(QStringLiteral(TEMPORA_VERSION));
  // Wayland compositors find the menu entry, and so the icon, by this name.
  QApplication::setDesktopFileName(QStringLiteral("tempora"));
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("tempora"), QIcon(QStringLiteral(":/bureau/tempora.svg"))));
  // The program ends only through its quit sequence, never because a window closed.
  QApplication::setQuitOnLastWindowClosed(false);
  tempora::InstalleTraductionsQt();

  tempora::affichage::Programme programme;
  QObject::connect(&programme, &tempora::affichage::Programme::Termine, &application,
                   &QApplication::quit, Qt::QueuedConnection);
  programme.Demarre();
  if (!ligne.verbe.empty() && programme.Fenetre() != nullptr) {
    new tempora::app::VerbeAuDemarrage(*programme.Fenetre(), QString::fromLocal8Bit(ligne.verbe));
  }
  return QApplication::exec();
}

// The command line of tempora: what to do (help, version, start) and the verb to show once the
// book is open. Read before the application object exists, so that --help and --version need no
// display.
#pragma once

#include <string>
#include <vector>

namespace tempora::app {

enum class Demande { Demarre, Aide, Version, Erreur };

struct LigneCommande {
  Demande demande = Demande::Demarre;
  // The words of the verb joined by one blank ("se laver"), empty when none was given.
  std::string verbe;
  // For Erreur: the message for standard error, without the program's name.
  std::string erreur;
};

// Reads the arguments that follow the program's name. "-h", "--help", "--aide" and "-v",
// "--version" are answered wherever they stand before "--"; "--" ends the options. Qt's own
// options (-platform NAME, -style NAME...) are passed over with their value, so that
// QApplication, which reads them later, still sees them. Any other option is an error.
LigneCommande LitLigneCommande(const std::vector<std::string>& arguments);

// What --help and --version print (French, ending with a line feed).
std::string TexteAide();
std::string TexteVersion();

}  // namespace tempora::app

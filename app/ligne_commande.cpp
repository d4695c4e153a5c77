// Reading tempora's command line, and its --help and --version texts.
#include "ligne_commande.h"

#include <algorithm>
#include <array>
#include <string_view>

#ifndef TEMPORA_VERSION
#error "TEMPORA_VERSION comes from the project's version in CMake"
#endif

namespace tempora::app {
namespace {

// Qt's own options, as QGuiApplication and QApplication read them (with one dash or two).
constexpr std::array<std::string_view, 16> kOptionsQtAvecValeur = {
    "platform", "platformpluginpath", "platformtheme", "plugin",       "qwindowgeometry",
    "geometry", "qwindowicon",        "icon",          "qwindowtitle", "title",
    "style",    "stylesheet",         "session",       "display",      "name",
    "visual"};
// These take no value, so the argument after one of them is still read as an option or a word of
// the verb.
constexpr std::array<std::string_view, 5> kOptionsQtSeules = {"reverse", "widgetcount", "nograb",
                                                              "dograb", "sync"};

// Templated on the length because the two tables differ in size; the match is exact.
template <std::size_t N>
bool Contient(const std::array<std::string_view, N>& liste, std::string_view nom) {
  return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

}  // namespace

// One pass over the arguments: help and version return at once with a fresh result, which drops
// words and errors gathered so far, while an unknown option is only noted and the reading goes on.
LigneCommande LitLigneCommande(const std::vector<std::string>& arguments) {
  LigneCommande ligne;
  bool finDesOptions = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" is too short to be an option and counts as a word, as does anything after "--",
    // even "-h".
    if (finDesOptions || argument.size() < 2 || argument.front() != '-') {
      // Skipped so that "se", "", "laver" gives "se laver" with one blank.
      if (argument.empty()) continue;
      if (!ligne.verbe.empty()) ligne.verbe += ' ';
      ligne.verbe += argument;
      continue;
    }
    if (argument == "--") {
      finDesOptions = true;
      continue;
    }
    if (argument == "-h" || argument == "--help" || argument == "--aide") {
      return {Demande::Aide, {}, {}};
    }
    if (argument == "-v" || argument == "--version") return {Demande::Version, {}, {}};
    // Qt's options: "-style fusion", "--style=fusion", "-reverse"...
    std::string_view nom = argument.substr(argument.starts_with("--") ? 2 : 1);
    // "--style=fusion" has become "style=fusion": the "=" is at 5 and the name is cut to "style".
    const std::size_t egal = nom.find('=');
    const bool valeurJointe = egal != std::string_view::npos;
    if (valeurJointe) nom = nom.substr(0, egal);
    if (Contient(kOptionsQtAvecValeur, nom)) {
      // Steps over the separate value, or the "xcb" of "-platform xcb" would join the verb. When
      // the option comes last, i passes the end and the loop stops without an error.
      if (!valeurJointe) ++i;
      continue;
    }
    // With a joined value, as in "-reverse=1", the option is treated as unknown.
    if (!valeurJointe && Contient(kOptionsQtSeules, nom)) continue;
    ligne.demande = Demande::Erreur;
    // A later unknown option overwrites this message, so the last one is reported.
    ligne.erreur = "option inconnue : " + std::string(argument) + " ; voir tempora --help.";
    // An asked-for help or version further on still wins over the error.
  }
  // Words may have been gathered before or after the bad option; an error carries no verb.
  if (ligne.demande == Demande::Erreur) ligne.verbe.clear();
  return ligne;
}

std::string TexteAide() {
  return "Utilisation : tempora [OPTION]... [VERBE]\n"
         "Apprendre la conjugaison des verbes français : conjuguer, s'exercer, imprimer.\n"
         "\n"
         "Sans VERBE, le programme s'ouvre sur le livre fermé, puis sur la page où l'on tape un\n"
         "verbe. Avec un VERBE à l'infinitif (« tempora aimer », « tempora se laver »), il\n"
         "s'ouvre de la même façon puis affiche ce verbe au présent de l'indicatif ; un verbe\n"
         "qu'il ne connaît pas est signalé par « VERBE INCONNU ! ».\n"
         "\n"
         "Options :\n"
         "  -h, --help, --aide   affiche cette aide et quitte\n"
         "  -v, --version        affiche la version et quitte\n"
         "  --                   tout ce qui suit est le verbe\n"
         "\n"
         "Les options de Qt sont acceptées aussi, par exemple « -platform wayland » ou\n"
         "« -platform xcb » pour choisir l'affichage.\n"
         "\n"
         "Les réglages sont enregistrés dans ~/.config/Tempora/Conjugue.ini.\n"
         "Voir aussi : tempora-conjugue(1), et le manuel : man tempora.\n";
}

std::string TexteVersion() {
  return "Tempora " TEMPORA_VERSION
         "\n"
         "La conjugaison des verbes français, pour l'école.\n";
}

}  // namespace tempora::app

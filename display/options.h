// The Options menu of the main window: page font and size, colour theme, tooltips and the sounds.
#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "reglages.h"

class QAction;
class QMenu;

namespace tempora::affichage {

class FenetrePrincipale;

inline constexpr int kMaxPolices = 25;
inline constexpr int kNombreTailles = kTaillePoliceMax - kTaillePoliceMin + 1;

class MenuOptions : public QObject {
  Q_OBJECT

 public:
  // Builds the entries into the window's Options menu.
  explicit MenuOptions(FenetrePrincipale& fenetre);

  // Start-up, once the settings are read: font entries from the screen's font list (at most 25),
  // the colour entries by the colour depth, the start-up check marks.
  void Remplit();
  // Opening the menu: check marks from the settings, the size submenu only while a verb is shown.
  void RafraichitCoches();

  void ChoisitPolice(int entree);
  void ChoisitTaille(int entree);
  void ChoisitCouleur(int entree);
  void BasculeInfoBulle();
  void BasculeSon();
  // 0: "Sons par défaut"; 1: the sound chooser (also the pop-up "Définir les sons").
  void ChoixSons(int entree);

 private:
  FenetrePrincipale& m_fenetre;
  QMenu* m_menuPolices = nullptr;
  std::vector<QAction*> m_polices;
  QMenu* m_menuTailles = nullptr;
  std::array<QAction*, kNombreTailles> m_tailles{};
  std::array<QAction*, 3> m_couleurs{};  // the colour themes
  QAction* m_infoBulle = nullptr;
  QAction* m_sonActive = nullptr;
  std::array<QAction*, 2> m_definitionSons{};  // by default, by the user
};

// The screen's font families offered by the font menu, in the font list's order, each once (at
// most 25): those that write French.
std::vector<QString> PolicesProposees();

// True when the font that the system draws for `famille` writes French: the Latin writing system,
// with its own "é", "è", "ç" and "œ" (symbol fonts, which turn the page into Greek letters or
// signs, do not).
bool EcritLeFrancais(const QString& famille);

// A font family as the menu and the settings name it: without the foundry that the font list
// adds when several supply the family ("C059 [urw]" is "C059").
QString NomDeFamille(const QString& famille);

}  // namespace tempora::affichage

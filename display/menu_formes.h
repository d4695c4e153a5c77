// The Formes menu of the main window: negative and interrogative sentences, the feminine, the
// passive voice, the auxiliary of a two-auxiliary verb and the 1990 spelling.
#pragma once

#include <QObject>
#include <array>

#include "formes.h"

class QAction;
class QMenu;

namespace tempora::affichage {

class FenetrePrincipale;

class MenuFormes : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to the window's menu bar, behind Options, checked from the settings, and
  // hands the settings' forms to the conjugation station.
  explicit MenuFormes(FenetrePrincipale& fenetre);

  // Takes `formes` as the settings' and the station's, and shows them at once on the page of
  // the verb on display.
  void Choisit(const ChoixFormes& formes);
  // Check marks from the settings.
  void RafraichitCoches();

 private:
  FenetrePrincipale& m_fenetre;
  QMenu* m_menu = nullptr;
  QAction* m_negative = nullptr;
  QAction* m_interrogative = nullptr;
  QAction* m_feminin = nullptr;
  QAction* m_passive = nullptr;
  std::array<QAction*, 3> m_auxiliaires{};  // the first named, avoir, être
  QAction* m_rectifiee = nullptr;
};

}  // namespace tempora::affichage

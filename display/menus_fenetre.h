// The main window's menu bar and the book's pop-up menu: their entries, shortcuts and states.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "temps.h"

class QAction;
class QMenu;
class QMenuBar;
class QPoint;

namespace tempora::affichage {

// What an entry asks for.
enum class Commande {
  Liste,
  Imprimer,
  Exercice,
  Quitter,
  APropos,
  AideRapide,
  Aide,
  Configuration,
  RetourExercice,
  Sons,
};

class MenusFenetre : public QObject {
  Q_OBJECT

 public:
  // Fills `barre`; `tempsCourant` says which tense the mood menus check.
  MenusFenetre(QMenuBar* barre, QWidget* fenetre,
               std::function<std::optional<Temps>()> tempsCourant);

  // "Fichier" and "Options", usable once the book is open.
  void ActiveLivre(bool actif);
  void ActiveTemps(bool actifs);
  void ActiveAPropos(bool actif);
  // Printing, the printing entries and the verb's information lines.
  void ActiveImpression(bool active);
  bool ImpressionActive() const;
  // The exercise screen shows "Quitter l'exercice" alone, without the book's menus.
  void ModeExercice(bool exercice);
  // The information lines of the pop-up menu, or none.
  void EcritInfos(const QString& verbe, const QString& titreTemps, const QString& groupe,
                  const QString& auxiliaire, const QString& participe);
  void VideInfos();
  void OuvreMenuLivre(const QPoint& global);

  // For the other menus of the window.
  QMenu* MenuOptions() const { return m_options; }
  QMenu* MenuFichier() const { return m_fichier; }
  // The Formes menu stands before the mood menus.
  void InsereAvantTemps(QMenu* menu);
  // The PDF export stands before "Exercice".
  void AjouteAFichier(QAction* action);

  QAction* Entree(Commande commande) const;
  QAction* EntreeTemps(Temps temps) const { return m_temps[static_cast<std::size_t>(temps)]; }
  QMenu* MenuDuLivre() const { return m_livre; }

 signals:
  void Demande(Commande commande);
  void TempsDemande(Temps temps);
  void ImpressionActivee(bool active);
  // A menu has closed (queued, once Qt has given the keyboard to the menu bar).
  void MenuFerme();

 private:
  QAction* Nouvelle(QMenu* menu, const QString& texte, Commande commande,
                    const QKeySequence& raccourci = {});
  void CreeMenuDuLivre();
  void CocheTemps();

  QMenuBar* m_barre;
  std::function<std::optional<Temps>()> m_tempsCourant;
  QMenu* m_fichier = nullptr;
  QMenu* m_options = nullptr;
  QMenu* m_aide = nullptr;
  std::array<QMenu*, 4> m_modes{};
  std::array<QAction*, kNombreTemps> m_temps{};
  std::array<QAction*, 10> m_entrees{};
  QAction* m_aPropos = nullptr;
  QAction* m_retour = nullptr;
  QMenu* m_livre = nullptr;
  QMenu* m_infos = nullptr;
  std::array<QAction*, 5> m_lignesInfos{};
  QAction* m_imprimeLivre = nullptr;
};

}  // namespace tempora::affichage

// The tense panel of the left-hand page: seventeen bullets under four mood headings, each bullet a
// button of its own that the keyboard and a screen reader reach.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "temps.h"

namespace tempora::affichage {

class PuceTemps;

// Hit area of one tense name in the panel, in panel twips.
struct ZoneTemps {
  std::int16_t Gauche = 0;
  std::int16_t Droite = 0;
  std::int16_t Haut = 0;
  std::int16_t Bas = 0;
};

class PanneauTemps : public QWidget {
  Q_OBJECT

 public:
  explicit PanneauTemps(QWidget* parent = nullptr);

  // Recomputes NomsTemps and ZonesTemps, places the bullets and redraws them all empty.
  void DessinePanneauTemps();
  // Fills the bullet of `temps` alone, or empties them all.
  void Marque(std::optional<Temps> temps);

  const std::array<ZoneTemps, kNombreTemps>& ZonesTemps() const { return m_zones; }
  const std::array<QString, kNombreTemps>& NomsTemps() const { return m_noms; }
  // The tense whose area holds (x, y) in panel twips, strict bounds.
  std::optional<Temps> TempsEn(int xTwips, int yTwips) const;
  std::optional<Temps> TempsMarque() const { return m_marque; }

  // The panel keeps the window's font; its size follows TailleBase.
  QFont PolicePanneau() const;

 signals:
  // A press of any mouse button on a tense name, or Space or Enter on a bullet reached by Tab.
  void TempsClique(Temps temps);
  // The right button released over the panel (the pop-up menu).
  void MenuDemande(const QPoint& global);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void moveEvent(QMoveEvent* evenement) override;

 private:
  std::array<ZoneTemps, kNombreTemps> m_zones{};
  std::array<QString, kNombreTemps> m_noms;
  std::array<PuceTemps*, kNombreTemps> m_puces{};
  std::optional<Temps> m_marque;
};

}  // namespace tempora::affichage

// The tense panel I_Options of the left-hand page: seventeen bullets under four mood headings.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <array>

#include "temps.h"

namespace tempora::affichage {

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

  // Recomputes NomsTemps and ZonesTemps and redraws every bullet empty.
  void DessinePanneauTemps();
  // Fills the centre of bullet `indice` (marque set) or empties it.
  void MarquePuce(int indice, bool marque);

  const std::array<ZoneTemps, kNombreTemps>& ZonesTemps() const { return m_zones; }
  const std::array<QString, kNombreTemps>& NomsTemps() const { return m_noms; }
  // The tense whose area holds (x, y) in panel twips, strict bounds; -1 for none.
  int TempsEn(int xTwips, int yTwips) const;
  // The marked tense, -1 when no bullet is filled.
  int TempsMarque() const { return m_marque; }

  // The panel keeps the window's font; its size follows TailleBase.
  QFont PolicePanneau() const;

 signals:
  // A press of any mouse button on a tense name.
  void TempsClique(int indice);
  // The right button released over the panel (the pop-up menu).
  void MenuDemande(const QPoint& global);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  std::array<ZoneTemps, kNombreTemps> m_zones{};
  std::array<QString, kNombreTemps> m_noms;
  int m_marque = -1;
};

}  // namespace tempora::affichage

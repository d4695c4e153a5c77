// The classroom behind the exercises: its picture, the children who cheer a
// right answer and the frog that croaks at a wrong one.
#pragma once

#include <QObject>
#include <QPixmap>
#include <array>
#include <functional>

#include "sons.h"

class QLabel;
class QPainter;
class QWidget;

namespace tempora {

class DecorClasse : public QObject {
  Q_OBJECT

 public:
  // The children and the frog are drawn on `salle`, which paints the picture.
  explicit DecorClasse(QWidget* salle);

  static constexpr int kDureeImagesParDefaut = 600;
  // How long the frog and the children stay after an answer, sound or not.
  void SetDureeImages(int millisecondes) { m_dureeImages = millisecondes; }

  void Dessine(QPainter& p) const;
  // The part of the picture a control covers, for its background.
  QPixmap Zone(const QRect& zone) const;

  // Picture 1 is the children sitting and the frog quiet; 2 the reaction.
  void MontreEnfants(int image);
  void MontreGrenouille(int image);
  int ImageEnfants() const { return m_imageEnfants; }
  int ImageGrenouille() const { return m_imageGrenouille; }
  void Montre(bool visibles);

  // Plays `slot` and runs `ensuite` once it is over and the picture shown with
  // it has stayed its time.
  void ReagitPuis(SlotSon slot, std::function<void()> ensuite);

 private:
  QWidget* m_salle;
  QPixmap m_classe;
  std::array<QPixmap, 3> m_enfants;  // pictures 1 and 2
  std::array<QPixmap, 3> m_grenouilles;
  int m_imageEnfants = 1;
  int m_imageGrenouille = 1;
  int m_dureeImages = kDureeImagesParDefaut;
  QLabel* m_vueEnfants;
  QLabel* m_vueGrenouille;
};

}  // namespace tempora

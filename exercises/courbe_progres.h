// The pupil's or the class's success over time: one point a day, as a share of
// exercises done right. The same drawing serves the screen and the PDF.
#pragma once

#include <QWidget>
#include <vector>

#include "registre.h"

namespace tempora {

// Draws the plot inside `cadre` with the painter's current font.
void DessineCourbe(QPainter& p, const QRectF& cadre, const std::vector<JourRapport>& jours);

class CourbeProgres : public QWidget {
  Q_OBJECT

 public:
  explicit CourbeProgres(QWidget* parent = nullptr);
  void SetJours(std::vector<JourRapport> jours);
  const std::vector<JourRapport>& Jours() const { return m_jours; }
  QSize sizeHint() const override { return {420, 180}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<JourRapport> m_jours;
};

}  // namespace tempora

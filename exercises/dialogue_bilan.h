// The results screen at the end of a series: the score, each exercise with the
// pupil's answers beside the right ones, and the mistakes grouped by kind.
#pragma once

#include <QDialog>

#include "bilan_serie.h"

class QLabel;
class QTreeWidget;

namespace tempora {

class DialogueBilan : public QDialog {
  Q_OBJECT

 public:
  DialogueBilan(const BilanSerie& bilan, QWidget* parent = nullptr);

  QLabel* Score() const { return m_score; }
  QTreeWidget* Exercices() const { return m_exercices; }
  QTreeWidget* Erreurs() const { return m_erreurs; }

 private:
  QLabel* m_score;
  QTreeWidget* m_exercices;
  QTreeWidget* m_erreurs;
};

}  // namespace tempora

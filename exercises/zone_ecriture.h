// The white writing area of the level-2 sheet: under the six boxes, it keeps
// the corrected forms drawn letter by letter and the pupil's wrong answers.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

namespace tempora {

class ZoneEcriture : public QWidget {
  Q_OBJECT

 public:
  explicit ZoneEcriture(QWidget* parent);

  struct Lettre {
    QChar c;
    QColor couleur;
  };
  // Writes `lettres` on one line with its top-left corner at `position`.
  void Ecrit(QPoint position, std::vector<Lettre> lettres);
  // Writes the pupil's answer small and grey with its top-left corner at
  // `position`, beside the correction.
  void EcritReponse(QPoint position, const QString& texte);
  // Every answer so written, in order.
  QStringList Reponses() const;
  void Efface();
  // The colours drawn at a place, letter by letter (empty when nothing is there).
  std::vector<Lettre> LettresEn(QPoint position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Trace {
    QPoint position;
    std::vector<Lettre> lettres;
  };
  void Decrit();

  std::vector<Trace> m_traces;
  std::vector<std::pair<QPoint, QString>> m_reponses;
};

}  // namespace tempora

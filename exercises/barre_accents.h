// The accent bar under the level-2 boxes: one button for each accented letter
// of French, which types it into the box the pupil was writing in, for
// keyboards that lack them.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;

namespace tempora {

class BarreAccents : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kLettres = QStringLiteral("éèêëàâçîïôùû");

  explicit BarreAccents(QWidget* parent);

  // The box the letters go to; the bar follows it from then on as focus moves
  // between boxes that share its parent.
  void SetCible(QLineEdit* boite) { m_cible = boite; }
  QLineEdit* Cible() const { return m_cible; }
  QAbstractButton* Bouton(QChar lettre) const;

 protected:
  // The buttons take the bar's height, whatever the style would give them.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Tape(QChar lettre);

  QPointer<QLineEdit> m_cible;
};

}  // namespace tempora

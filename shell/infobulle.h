// The program's yellow tooltip strip: it shows the toolTip() of the control under the mouse, beside
// that control, and stays until the mouse reaches the surface under the controls.
#pragma once

#include <QHash>
#include <QPoint>
#include <QWidget>

namespace tempora {

class BandeInfo : public QWidget {
  Q_OBJECT

 public:
  // The strip lies on `parent`, above its other children once raised.
  explicit BandeInfo(QWidget* parent);
  QString Texte() const { return m_texte; }

  // While the mouse moves over `controle` (a descendant of the strip's parent), the strip shows
  // its toolTip() with its top-left corner at `decalage` from the control's; Qt's own tooltip is
  // never shown for it. Nothing happens while the control is hidden or while the strip is shown:
  // a tooltip is never replaced by another.
  void Suit(QWidget* controle, QPoint decalage);

  // The mouse reached the surface under the controls. Tooltips on: the strip is hidden and
  // cleared. Tooltips off: it is parked out of sight but left "shown", which blocks every tooltip.
  void Masque(bool infoBullesActives);

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Montre(const QWidget& controle, QPoint decalage);
  void SetTexte(const QString& texte);  // also sizes the strip to the text

  QString m_texte;
  QHash<const QObject*, QPoint> m_suivis;
};

}  // namespace tempora

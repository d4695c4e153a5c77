// The yellow tooltip strip I_INFO of the book surface (InfoBulle shows it, MasqueInfoBulle clears it).
#pragma once

#include <QWidget>

namespace tempora {

class BandeInfo : public QWidget {
  Q_OBJECT

 public:
  explicit BandeInfo(QWidget* parent);
  QString Texte() const { return m_texte; }
  void SetTexte(const QString& texte);  // also sizes the strip to the text

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_texte;
};

// Shows `texte` in the strip at (x, y) of its parent, but only when `controle` is visible and the
// strip is hidden: a shown tooltip is never replaced.
void InfoBulle(const QWidget* controle, BandeInfo& bande, const QString& texte, int x, int y);

// The mouse reached the book, the page or the panel. Tooltips on: the strip is hidden and cleared.
// Tooltips off: it is parked out of sight but left "shown", which blocks every later InfoBulle.
void MasqueInfoBulle(BandeInfo& bande, bool infoBullesActives);

}  // namespace tempora

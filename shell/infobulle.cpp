// The tooltip strip.
#include "infobulle.h"

#include <QPainter>

#include "commun.h"

namespace tempora {

namespace {
constexpr int kHauteurBande = 17;
constexpr double kTaillePolice = 8;
}  // namespace

BandeInfo::BandeInfo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("I_INFO"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(PoliceInterface(kTaillePolice));
  resize(1, kHauteurBande);
  hide();
}

void BandeInfo::SetTexte(const QString& texte) {
  m_texte = texte;
  resize(fontMetrics().horizontalAdvance(texte) + 2, kHauteurBande);
  update();
}

void BandeInfo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(kJauneClair));
  p.setPen(QColor(kNoir));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter, m_texte);
}

void InfoBulle(const QWidget* controle, BandeInfo& bande, const QString& texte, int x, int y) {
  if (!controle || !controle->isVisible() || !bande.isHidden()) return;
  bande.SetTexte(texte);
  bande.move(x, y);
  bande.raise();
  bande.show();
}

void MasqueInfoBulle(BandeInfo& bande, bool infoBullesActives) {
  if (infoBullesActives) {
    bande.hide();
    bande.SetTexte(QString());
  } else {
    const int horsVue = bande.parentWidget() ? bande.parentWidget()->width() + 300 : 10000;
    bande.move(horsVue, bande.y());
    bande.show();
  }
}

}  // namespace tempora

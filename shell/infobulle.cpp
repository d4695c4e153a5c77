// The tooltip strip.
#include "infobulle.h"

#include <QMouseEvent>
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

void BandeInfo::Suit(QWidget* controle, QPoint decalage) {
  m_suivis.insert(controle, decalage);
  // The strip follows the moves over the control, not only the presses.
  controle->setMouseTracking(true);
  controle->installEventFilter(this);
  connect(controle, &QObject::destroyed, this,
          [this](QObject* detruit) { m_suivis.remove(detruit); });
}

void BandeInfo::SetTexte(const QString& texte) {
  m_texte = texte;
  resize(fontMetrics().horizontalAdvance(texte) + 2, kHauteurBande);
  update();
}

void BandeInfo::Montre(const QWidget& controle, QPoint decalage) {
  if (!controle.isVisible() || !isHidden() || !parentWidget()) return;
  SetTexte(controle.toolTip());
  move(controle.mapTo(parentWidget(), decalage));
  raise();
  show();
}

void BandeInfo::Masque(bool infoBullesActives) {
  if (infoBullesActives) {
    hide();
    SetTexte(QString());
  } else {
    const int horsVue = parentWidget() ? parentWidget()->width() + 300 : 10000;
    move(horsVue, y());
    show();
  }
}

bool BandeInfo::eventFilter(QObject* objet, QEvent* event) {
  const auto suivi = m_suivis.constFind(objet);
  if (suivi == m_suivis.cend()) return QWidget::eventFilter(objet, event);
  switch (event->type()) {
    case QEvent::ToolTip:
      return true;  // the strip stands in for Qt's tooltip
    case QEvent::Enter:
      Montre(*static_cast<QWidget*>(objet), *suivi);
      return false;
    case QEvent::MouseMove:
      Montre(*static_cast<QWidget*>(objet), *suivi);
      // The move belongs to the control alone: the surface under it would take the strip away.
      // A drag (a button held) still reaches the control, which needs it.
      return static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    default:
      return false;
  }
}

void BandeInfo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(kJauneClair));
  p.setPen(QColor(kNoir));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter, m_texte);
}

}  // namespace tempora

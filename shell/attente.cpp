// The hourglass pointer and the wait strip.
#include "attente.h"

#include <QApplication>
#include <QPainter>

#include "commun.h"
#include "dessin.h"

namespace tempora {

// Shows that the program is busy, through guard objects over Qt's stack of override cursors and a
// small strip of text lines. Each guard pushes a pointer when built and pops it when it ends, so
// guards must end in the reverse order of their creation. The strip owns an hourglass guard that
// Patienter creates and that hiding the strip destroys.
CurseurOccupe::CurseurOccupe() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

CurseurOccupe::~CurseurOccupe() { Relache(); }

void CurseurOccupe::Relache() {
  // A guard that outlives the application (a static window) has nothing left to restore.
  if (m_pose && QGuiApplication::instance() != nullptr) QGuiApplication::restoreOverrideCursor();
  // Clearing the flag makes a second call harmless: the destructor after an early Relache does not
  // pop another guard's pointer.
  m_pose = false;
}

CurseurNormal::CurseurNormal() : m_pose(QGuiApplication::overrideCursor() != nullptr) {
  // Without an override in force the normal pointer already shows, so nothing is pushed and the
  // destructor pops nothing.
  if (m_pose) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

CurseurNormal::~CurseurNormal() {
  if (m_pose && QGuiApplication::instance() != nullptr) QGuiApplication::restoreOverrideCursor();
}

BandeAttente::BandeAttente(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MsgPatiente"));
  setFixedSize(281, 65);
  hide();
}

void BandeAttente::SetFond(const QPixmap& fond) {
  m_fond = fond;
  update();
}

void BandeAttente::Patienter(bool versImprimante, const QString& verbeCourant) {
  // Calling Patienter again on a visible strip keeps the existing guard, so one hide is enough to
  // undo it.
  if (!m_sablier) m_sablier.emplace();
  m_lignes.clear();
  if (versImprimante) {
    m_lignes.push_back({QStringLiteral("Impression du verbe ") + verbeCourant.toUpper(), Px(100)});
  } else {
    m_lignes.push_back({QStringLiteral("Veuillez patienter, SVP..."), Px(300)});
  }
  if (QWidget* fenetre = parentWidget()) {
    move((fenetre->width() - width()) / 2, (fenetre->height() - height()) / 2);
  }
  raise();
  show();
  // Paints at once, because a long step that follows may not return to the event loop, where an
  // update would wait.
  repaint();
}

void BandeAttente::EcritLigne(const QString& texte, int hautTwips) {
  m_lignes.push_back({texte, Px(hautTwips)});
  repaint();
}

void BandeAttente::setVisible(bool visible) {
  QWidget::setVisible(visible);
  // Hiding by any route through setVisible, hide() included, gives the pointer back.
  if (!visible) m_sablier.reset();
}

QStringList BandeAttente::Lignes() const {
  QStringList lignes;
  for (const Ligne& ligne : m_lignes) lignes << ligne.texte;
  return lignes;
}

void BandeAttente::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_fond.isNull())
    p.drawPixmap(0, 0, m_fond);
  else
    p.fillRect(rect(), palette().window());
  DessineRelief(p, rect(), 2, kSouleve, true);
  p.setFont(PoliceInterface(8));
  for (const Ligne& ligne : m_lignes)
    EcritTexte(p, ligne.texte, kCentre, ligne.haut, 0, 8, QColor(kNoir));
}

}  // namespace tempora

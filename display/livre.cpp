// The book surface, its pictures and the flight of its pages.
#include "livre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "f_ressou.h"
#include "geometrie.h"
#include "reglages.h"

namespace tempora::affichage {
namespace {

// Paints the picture of the current book state and animates the pages flying off it. PrendCopies
// must run before Envole, since it photographs the pages and hides the panel. Envole derives the
// number of steps from the panel's position, Avance moves panel and copies, and Pose puts
// everything back and emits Atterrit. An application-wide filter also notes Tab presses for the
// focus rule.
constexpr int kPasHorizontal = 60;
constexpr int kPasVertical = 20;
constexpr int kDureePas = 10;  // ms

}  // namespace

CopiePage::CopiePage(QWidget* parent) : QWidget(parent) {
  // Mouse events pass through a flying copy to what lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CopiePage::setPixmap(const QPixmap& image) {
  m_image = image;
  update();
}

void CopiePage::clear() {
  m_image = QPixmap();
  update();
}

void CopiePage::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  if (!m_image.isNull()) peintre.drawPixmap(0, 0, m_image);
}

Livre::Livre(QWidget* parent)
    : QWidget(parent), m_copieGauche(new CopiePage(this)), m_copieDroite(new CopiePage(this)) {
  setObjectName(QStringLiteral("livre"));
  setFixedSize(kLargeurLivre, kHauteurLivre);
  setMouseTracking(true);
  setAutoFillBackground(true);
  setAccessibleName(QStringLiteral("Livre"));
  // Installed on the application because a Tab press goes to the focused widget, not to the book.
  qApp->installEventFilter(this);
  m_copieGauche->setObjectName(QStringLiteral("copiePageGauche"));
  m_copieGauche->setGeometry(kPageGauche);
  m_copieGauche->hide();
  m_copieDroite->setObjectName(QStringLiteral("copiePageDroite"));
  m_copieDroite->setGeometry(kPageDroite);
  m_copieDroite->hide();
  m_vol.setEasingCurve(QEasingCurve::Linear);
  connect(&m_vol, &QVariantAnimation::valueChanged, this, &Livre::Avance);
  // finished comes only when the animation runs to its end; stop() in mid-flight does not send it,
  // which is why TermineLeVol calls Pose itself.
  connect(&m_vol, &QVariantAnimation::finished, this, &Livre::Pose);
}

void Livre::Dessine(EtatLivre etat) {
  m_etat = etat;
  const long couleurs = ReglagesCourants().NombreCouleurs;
  switch (etat) {
    case EtatLivre::Couverture:
      m_image = ImageDuLivre(ImageLivre::Couverture, couleurs);
      break;
    case EtatLivre::PageTitre:
      m_image = ImageDuLivre(ImageLivre::PageTitre, couleurs);
      break;
    case EtatLivre::LivreOuvert:
      m_image = ImageDuLivre(ImageLivre::LivreOuvert, couleurs);
      break;
    case EtatLivre::Exercice:
      // The state is recorded but the previous picture stays on the book.
      return;
  }
  update();
}

void Livre::PrendCopies(QWidget* panneau, bool pageDroite) {
  // The pages that fly away are pictures of what the screen shows now.
  if (pageDroite) {
    m_copieDroite->setPixmap(grab(kCopieDroite));
    m_copieDroite->raise();
    m_copieDroite->show();
  }
  if (panneau->isVisible()) {
    m_copieGauche->setPixmap(grab(kCopieGauche));
    m_copieGauche->raise();
    m_copieGauche->show();
    // Hidden only after the grab, which would otherwise miss the panel.
    panneau->hide();
  }
}

void Livre::Envole(QWidget* panneau) {
  m_vol.stop();
  m_panneau = panneau;
  m_departPanneau = panneau->pos();
  const int x = m_departPanneau.x();
  // Counts the steps needed to pass kFinDuVol. From left 75: 475 / 60 + 1 = 8 steps, ending at
  // -405 after 80 ms. A panel already beyond -400 gives 0 and lands at once, without Decolle.
  const int pas = x >= kFinDuVol ? (x - kFinDuVol) / kPasHorizontal + 1 : 0;
  m_pasDernierVol = pas;
  if (pas == 0) {
    Pose();
    return;
  }
  emit Decolle();
  m_vol.setStartValue(0.0);
  m_vol.setEndValue(static_cast<double>(pas));
  m_vol.setDuration(pas * kDureePas);
  m_vol.start();
}

void Livre::Avance(const QVariant& pas) {
  if (m_panneau == nullptr) return;
  const double n = pas.toDouble();
  // Offsets are taken from the start position, so rounding never accumulates. At n = 2.5 the shift
  // is 150 across and 50 up, taking the right copy from (410, 30) to (560, -20).
  const int dx = qRound(n * kPasHorizontal);
  const int dy = qRound(n * kPasVertical);
  m_panneau->move(m_departPanneau.x() - dx, m_departPanneau.y() - dy);
  m_copieDroite->move(kPageDroite.left() + dx, kPageDroite.top() - dy);
  m_copieGauche->move(kPageGauche.left() - dx, kPageGauche.top() - dy);
}

void Livre::TermineLeVol() {
  // With no flight running nothing happens, so Atterrit is not sent a second time.
  if (m_vol.state() != QAbstractAnimation::Running) return;
  m_vol.stop();
  Pose();
}

void Livre::Pose() {
  for (CopiePage* copie : {m_copieDroite, m_copieGauche}) {
    copie->hide();
    copie->clear();
  }
  m_copieDroite->move(kPageDroite.topLeft());
  m_copieGauche->move(kPageGauche.topLeft());
  if (m_panneau != nullptr) {
    m_panneau->hide();
    m_panneau->move(kPanneau.topLeft());
  }
  // Sent last, so that listeners find the copies cleared and the panel hidden at its starting
  // place.
  emit Atterrit();
}

void Livre::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  if (!m_image.isNull()) peintre.drawPixmap(0, 0, m_image);
}

void Livre::mouseMoveEvent(QMouseEvent* evenement) {
  emit SourisBouge();
  QWidget::mouseMoveEvent(evenement);
}

void Livre::mouseReleaseEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::RightButton)
    emit MenuDemande(evenement->globalPosition().toPoint());
  QWidget::mouseReleaseEvent(evenement);
}

bool Livre::focusNextPrevChild(bool suivant) {
  const QWidget* focus = QApplication::focusWidget();
  // Qt also moves the focus on when the focused widget is hidden or disabled. Returning false
  // stops that jump, while a real Tab press still gets through.
  if (!m_toucheTab && focus != nullptr && (!focus->isVisible() || !focus->isEnabled()))
    return false;
  return QWidget::focusNextPrevChild(suivant);
}

bool Livre::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    // One press can pass the filter several times as it travels up the parents; testing the flag
    // queues a single reset. The event is never swallowed.
    if ((touche == Qt::Key_Tab || touche == Qt::Key_Backtab) && !m_toucheTab) {
      // Until the key has been delivered, whoever it goes to.
      m_toucheTab = true;
      QTimer::singleShot(0, this, [this] { m_toucheTab = false; });
    }
  }
  return QWidget::eventFilter(objet, evenement);
}

}  // namespace tempora::affichage

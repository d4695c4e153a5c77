// The classroom behind the exercises.
#include "decor_classe.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <memory>

#include "image_svg.h"

// The pictures are compiled into this static library: their registration must be
// called by name, and from outside any namespace.
static void ChargeImagesExercices() { Q_INIT_RESOURCE(exercices); }

namespace tempora {
namespace {

QLabel* Image(QWidget* salle, const QString& nom, QPoint place) {
  auto* image = new QLabel(salle);
  image->setObjectName(nom);
  image->setAttribute(Qt::WA_TransparentForMouseEvents);
  image->move(place);
  return image;
}

}  // namespace

DecorClasse::DecorClasse(QWidget* salle) : QObject(salle), m_salle(salle) {
  ChargeImagesExercices();
  // Pictures are drawn at their own size, never stretched, and rendered at the
  // screen's device pixel ratio.
  m_classe = RendSvg(QStringLiteral(":/exercices/classe.svg"));
  for (int i : {1, 2}) {
    m_enfants[static_cast<std::size_t>(i)] =
        RendSvg(QStringLiteral(":/exercices/enfants%1.svg").arg(i));
    m_grenouilles[static_cast<std::size_t>(i)] =
        RendSvg(QStringLiteral(":/exercices/grenouille%1.svg").arg(i));
  }
  m_vueEnfants = Image(salle, QStringLiteral("enfants"), {60, 250});
  m_vueGrenouille = Image(salle, QStringLiteral("grenouille"), {630, 250});
  m_vueEnfants->setAccessibleName(QStringLiteral("Les enfants"));
  m_vueGrenouille->setAccessibleName(QStringLiteral("La grenouille"));
  MontreEnfants(1);
  MontreGrenouille(1);
}

void DecorClasse::Dessine(QPainter& p) const { p.drawPixmap(0, 0, m_classe); }

QPixmap DecorClasse::Zone(const QRect& zone) const { return CopieZone(m_classe, zone); }

void DecorClasse::MontreEnfants(int image) {
  m_imageEnfants = image;
  m_vueEnfants->setPixmap(m_enfants[static_cast<std::size_t>(image)]);
  m_vueEnfants->setAccessibleDescription(image == 2 ? QStringLiteral("Ils applaudissent.")
                                                    : QStringLiteral("Ils attendent."));
  m_vueEnfants->adjustSize();
  m_vueEnfants->repaint();
}

void DecorClasse::MontreGrenouille(int image) {
  m_imageGrenouille = image;
  m_vueGrenouille->setPixmap(m_grenouilles[static_cast<std::size_t>(image)]);
  m_vueGrenouille->setAccessibleDescription(image == 2 ? QStringLiteral("Elle coasse.")
                                                       : QStringLiteral("Elle se tait."));
  m_vueGrenouille->adjustSize();
  m_vueGrenouille->repaint();
}

void DecorClasse::Montre(bool visibles) {
  m_vueEnfants->setVisible(visibles);
  m_vueGrenouille->setVisible(visibles);
}

void DecorClasse::ReagitPuis(SlotSon slot, std::function<void()> ensuite) {
  if (m_dureeImages <= 0) {
    JoueSonPuis(slot, this, std::move(ensuite));
    return;
  }
  // Without sound the picture would go as soon as it came: it stays its time.
  auto debut = std::make_shared<QElapsedTimer>();
  debut->start();
  JoueSonPuis(slot, this, [this, debut, ensuite = std::move(ensuite)] {
    const qint64 reste = m_dureeImages - debut->elapsed();
    if (reste <= 0) {
      ensuite();
    } else {
      QTimer::singleShot(static_cast<int>(reste), this, ensuite);
    }
  });
}

}  // namespace tempora

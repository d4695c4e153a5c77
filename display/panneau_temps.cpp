// Layout of the tense panel in twips, its sunken bullets and their hit test.
#include "panneau_temps.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "bouton.h"
#include "dessin.h"
#include "geometrie.h"
#include "reglages.h"

namespace tempora::affichage {
namespace {

constexpr int kColonneGauche = 150;
constexpr int kColonneDroite = 2200;
constexpr int kHautColonne = 700;
constexpr int kEcartTemps = 150;
constexpr int kEcartMode = 500;
constexpr int kEcartTitre = 300;
constexpr int kDecalagePuce = 100;  // bullet centre right of Gauche
constexpr int kDescentePuce = 120;  // bullet centre below Haut
constexpr int kDecalageNom = 300;

// "Passé composé de l'indicatif": what a screen reader says of a bullet.
QString NomComplet(Temps temps) { return QString::fromStdString(TitreDuTemps(temps)); }

int ArrondiTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsParPixel)); }

QPointF EnPixels(double xTwips, double yTwips) {
  return {affichage::EnPixels(xTwips), affichage::EnPixels(yTwips)};
}

// A circle of radius `rayon` twips around (x, y) twips.
QRectF Cercle(double x, double y, double rayon) {
  return {affichage::EnPixels(x - rayon), affichage::EnPixels(y - rayon),
          affichage::EnPixels(2 * rayon), affichage::EnPixels(2 * rayon)};
}

bool Dans(const ZoneTemps& zone, int xTwips, int yTwips) {
  return zone.Gauche < xTwips && xTwips < zone.Droite && zone.Haut < yTwips && yTwips < zone.Bas;
}

}  // namespace

// One tense: its sunken bullet and its name. It is drawn in panel pixels, as the panel lays it out
// in twips, so that where it sits never moves a pixel of the drawing. Checked is the tense marked.
class PuceTemps : public BoutonImage {
 public:
  PuceTemps(Temps temps, QWidget* panneau) : BoutonImage(QString(), panneau), m_temps(temps) {
    setAccessibleName(NomComplet(temps));
    setCheckable(true);
    setAutoExclusive(true);
  }

  Temps LeTemps() const { return m_temps; }

  // Every tense is a Tab stop while the panel is in sight, none while it is parked out of it. Qt
  // would keep the checked button of an exclusive group alone in the Tab chain; the arrow keys,
  // which Qt would use instead, already move through the tenses in the window.
  static void OuvreAuClavier(const QWidget& panneau) {
    const QWidget* livre = panneau.parentWidget();
    const bool enVue = livre == nullptr || livre->rect().intersects(panneau.geometry());
    for (QObject* enfant : panneau.children()) {
      if (auto* puce = dynamic_cast<PuceTemps*>(enfant))
        puce->setFocusPolicy(enVue ? Qt::TabFocus : Qt::NoFocus);
    }
  }

  void Place(const ZoneTemps& zone, const QString& nom, const QFont& police) {
    m_zone = zone;
    m_police = police;
    setText(nom);
    const QFontMetricsF mesure(police);
    // The hit area, the bullet's outer circle and the name, with a pixel for the antialiasing.
    const double droite = std::max<double>(
        zone.Droite, zone.Gauche + kDecalageNom + ArrondiTwips(mesure.horizontalAdvance(nom)));
    const double bas = std::max<double>(zone.Bas, zone.Haut + kDescentePuce + 90);
    setGeometry(QRect(QPoint(static_cast<int>(std::floor(EnPixels(zone.Gauche))) - 1,
                             static_cast<int>(std::floor(EnPixels(zone.Haut))) - 1),
                      QPoint(static_cast<int>(std::ceil(EnPixels(droite))) + 1,
                             static_cast<int>(std::ceil(EnPixels(bas))) + 1)));
    update();
  }

  void Coche(bool coche) {
    // An exclusive group never lets its checked button go on its own.
    setAutoExclusive(coche);
    setChecked(coche);
    setAutoExclusive(true);
    OuvreAuClavier(*parentWidget());
  }

 protected:
  bool hitButton(const QPoint& pos) const override {
    const QPointF point = QPointF(pos + this->pos()) * kTwipsParPixel;
    return Dans(m_zone, static_cast<int>(std::lround(point.x())),
                static_cast<int>(std::lround(point.y())));
  }

  void focusInEvent(QFocusEvent* evenement) override {
    BoutonImage::focusInEvent(evenement);
    OuvreAuClavier(*parentWidget());
  }

  // The mark follows the tense shown, which the program sets (Marque), not the press.
  void nextCheckState() override {}

  // Any mouse button on the name chooses the tense; the right one's release still reaches the
  // panel for its menu.
  void mousePressEvent(QMouseEvent* evenement) override {
    if (evenement->button() == Qt::LeftButton) {
      BoutonImage::mousePressEvent(evenement);
    } else if (isEnabled() && hitButton(evenement->position().toPoint())) {
      evenement->accept();
      emit pressed();
    } else {
      evenement->ignore();
    }
  }

  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.translate(-QPointF(pos()));
    peintre.setRenderHint(QPainter::Antialiasing);
    const QColor gris(128, 128, 128);
    const double x = m_zone.Gauche + kDecalagePuce;
    const double y = m_zone.Haut + kDescentePuce;
    // The sunken bullet: white disc, grey ring, and two arcs shading its upper left.
    peintre.save();
    peintre.setPen(Qt::white);
    peintre.setBrush(Qt::white);
    peintre.drawEllipse(Cercle(x, y, 90));
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(QPen(gris, 1));
    peintre.drawEllipse(Cercle(x, y, 75));
    // 0.7 to 4.1 radians, counter-clockwise from the positive x axis.
    constexpr int kDebut = static_cast<int>(0.7 * 180 / M_PI * 16);
    constexpr int kEtendue = static_cast<int>((4.1 - 0.7) * 180 / M_PI * 16);
    peintre.drawArc(Cercle(x, y, 90), kDebut, kEtendue);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.drawArc(Cercle(x, y, 75), kDebut, kEtendue);
    const bool marque = isChecked();
    peintre.setPen(marque ? Qt::black : Qt::white);
    peintre.setBrush(marque ? Qt::black : Qt::white);
    peintre.drawEllipse(Cercle(x, y, 30));
    peintre.restore();

    const QFontMetricsF mesure(m_police);
    peintre.setFont(m_police);
    peintre.setPen(Qt::black);
    const QPointF debutNom = EnPixels(m_zone.Gauche + kDecalageNom, m_zone.Haut);
    peintre.drawText(debutNom + QPointF(0, mesure.ascent()), text());
    if (FocusClavier() && hasFocus()) {
      peintre.setRenderHint(QPainter::Antialiasing, false);
      peintre.setPen(QPen(QColor(kNoir), 1, Qt::DotLine));
      peintre.setBrush(Qt::NoBrush);
      peintre.drawRect(QRectF(debutNom, QSizeF(mesure.horizontalAdvance(text()), mesure.height()))
                           .toAlignedRect()
                           .adjusted(-1, 0, 0, -1));
    }
  }

 private:
  Temps m_temps;
  ZoneTemps m_zone;
  QFont m_police;
};

PanneauTemps::PanneauTemps(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("panneauTemps"));
  setAccessibleName(QStringLiteral("Temps"));
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  setFont(PoliceInterface(8.25));
  for (int i = 0; i < kNombreTemps; ++i) {
    auto* puce = new PuceTemps(TempsDIndice(i), this);
    connect(puce, &QAbstractButton::pressed, this,
            [this, puce] { emit TempsClique(puce->LeTemps()); });
    m_puces[static_cast<std::size_t>(i)] = puce;
  }
  DessinePanneauTemps();
}

QFont PanneauTemps::PolicePanneau() const {
  QFont police = font();
  const bool arial = police.family().toUpper() == QLatin1String("ARIAL");
  police.setPointSize(ReglagesCourants().TailleBase + (arial ? 1 : 0));
  police.setBold(false);
  return police;
}

void PanneauTemps::DessinePanneauTemps() {
  const QFont police = PolicePanneau();
  const QFontMetricsF mesure(police);
  for (int i = 0; i < kNombreTemps; ++i) {
    const auto k = static_cast<std::size_t>(i);
    m_noms[k] =
        QString::fromUtf8(kTemps[k].nom.data(), static_cast<qsizetype>(kTemps[k].nom.size()));
    ZoneTemps& zone = m_zones[k];
    // Indicative and imperative in the left column, conditional and subjunctive in the right.
    const Mode mode = Description(TempsDIndice(i)).mode;
    const bool gauche = mode == Mode::Indicatif || mode == Mode::Imperatif;
    const bool premierDuMode = i == kPremierTempsDuMode[static_cast<std::size_t>(mode)];
    zone.Gauche = static_cast<std::int16_t>(gauche ? kColonneGauche : kColonneDroite);
    zone.Droite = static_cast<std::int16_t>(zone.Gauche + 200 +
                                            ArrondiTwips(mesure.horizontalAdvance(m_noms[k])));
    int haut = 0;
    if (premierDuMode && (mode == Mode::Indicatif || mode == Mode::Conditionnel)) {
      haut = kHautColonne;
    } else {
      const int ecart = premierDuMode ? kEcartMode : kEcartTemps;
      haut = m_zones[k - 1].Bas + ecart;
    }
    zone.Haut = static_cast<std::int16_t>(haut);
    zone.Bas = static_cast<std::int16_t>(haut + ArrondiTwips(mesure.height()));
    m_puces[k]->Place(zone, m_noms[k], police);
  }
  Marque(std::nullopt);
}

void PanneauTemps::Marque(std::optional<Temps> temps) {
  m_marque = temps;
  for (PuceTemps* puce : m_puces) puce->Coche(temps && puce->LeTemps() == *temps);
  setAccessibleDescription(temps ? QStringLiteral("Temps choisi : ") + NomComplet(*temps)
                                 : QStringLiteral("Aucun temps choisi"));
}

std::optional<Temps> PanneauTemps::TempsEn(int xTwips, int yTwips) const {
  for (int i = 0; i < kNombreTemps; ++i) {
    if (Dans(m_zones[static_cast<std::size_t>(i)], xTwips, yTwips)) return TempsDIndice(i);
  }
  return std::nullopt;
}

void PanneauTemps::paintEvent(QPaintEvent*) {
  // Mood headings, blue, above the first tense of each mood; the bullets draw themselves.
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setFont(PolicePanneau());
  for (const int premier : kPremierTempsDuMode) {
    const auto k = static_cast<std::size_t>(premier);
    const std::string_view titre = TitreMode(kTemps[k].mode);
    EcritTexte(peintre, QString::fromUtf8(titre.data(), static_cast<qsizetype>(titre.size())),
               Px(m_zones[k].Gauche), Px(m_zones[k].Haut - kEcartTitre), 0,
               ReglagesCourants().TailleBase, QColor(kBleu));
  }
}

void PanneauTemps::mouseReleaseEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::RightButton)
    emit MenuDemande(evenement->globalPosition().toPoint());
}

void PanneauTemps::moveEvent(QMoveEvent* evenement) {
  // Parked out of sight between verbs, the panel is out of the keyboard's way too.
  PuceTemps::OuvreAuClavier(*this);
  QWidget::moveEvent(evenement);
}

}  // namespace tempora::affichage

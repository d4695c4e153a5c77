// Layout of the tense panel in twips, its sunken bullets and its hit test.
#include "panneau_temps.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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
QString NomComplet(Temps temps) {
  const DescriptionTemps& description = Description(temps);
  const std::string nom = std::string(description.nom) + std::string(PhraseMode(description.mode));
  return QString::fromStdString(nom);
}

int ArrondiTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsParPixel)); }

QPointF EnPixels(double xTwips, double yTwips) {
  return {affichage::EnPixels(xTwips), affichage::EnPixels(yTwips)};
}

// A circle of radius `rayon` twips around (x, y) twips.
QRectF Cercle(double x, double y, double rayon) {
  return {affichage::EnPixels(x - rayon), affichage::EnPixels(y - rayon),
          affichage::EnPixels(2 * rayon), affichage::EnPixels(2 * rayon)};
}

}  // namespace

PanneauTemps::PanneauTemps(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("panneauTemps"));
  setAccessibleName(QStringLiteral("Temps"));
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  setFont(PoliceInterface(8.25));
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
  const QFontMetricsF mesure(PolicePanneau());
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
  }
  Marque(std::nullopt);
}

void PanneauTemps::Marque(std::optional<Temps> temps) {
  m_marque = temps;
  setAccessibleDescription(temps ? QStringLiteral("Temps choisi : ") + NomComplet(*temps)
                                 : QStringLiteral("Aucun temps choisi"));
  update();
}

std::optional<Temps> PanneauTemps::TempsEn(int xTwips, int yTwips) const {
  for (int i = 0; i < kNombreTemps; ++i) {
    const ZoneTemps& zone = m_zones[static_cast<std::size_t>(i)];
    if (zone.Gauche < xTwips && xTwips < zone.Droite && zone.Haut < yTwips && yTwips < zone.Bas) {
      return TempsDIndice(i);
    }
  }
  return std::nullopt;
}

void PanneauTemps::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::Antialiasing);
  const QFont police = PolicePanneau();
  const QFontMetricsF mesure(police);
  const QColor gris(128, 128, 128);

  for (int i = 0; i < kNombreTemps; ++i) {
    const ZoneTemps& zone = m_zones[static_cast<std::size_t>(i)];
    const double x = zone.Gauche + kDecalagePuce;
    const double y = zone.Haut + kDescentePuce;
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
    const bool marque = m_marque && Indice(*m_marque) == i;
    peintre.setPen(marque ? Qt::black : Qt::white);
    peintre.setBrush(marque ? Qt::black : Qt::white);
    peintre.drawEllipse(Cercle(x, y, 30));
    peintre.restore();

    peintre.setFont(police);
    peintre.setPen(Qt::black);
    peintre.drawText(EnPixels(zone.Gauche + kDecalageNom, zone.Haut) + QPointF(0, mesure.ascent()),
                     m_noms[static_cast<std::size_t>(i)]);
  }

  // Mood headings, blue, above the first tense of each mood.
  peintre.setFont(police);
  for (const int premier : kPremierTempsDuMode) {
    const auto k = static_cast<std::size_t>(premier);
    const std::string_view titre = TitreMode(kTemps[k].mode);
    EcritTexte(peintre, QString::fromUtf8(titre.data(), static_cast<qsizetype>(titre.size())),
               Px(m_zones[k].Gauche), Px(m_zones[k].Haut - kEcartTitre), 0,
               ReglagesCourants().TailleBase, QColor(kBleu));
  }
}

void PanneauTemps::mousePressEvent(QMouseEvent* evenement) {
  const QPointF point = evenement->position();
  if (const std::optional<Temps> temps = TempsEn(ArrondiTwips(point.x()), ArrondiTwips(point.y())))
    emit TempsClique(*temps);
}

void PanneauTemps::mouseReleaseEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::RightButton)
    emit MenuDemande(evenement->globalPosition().toPoint());
}

}  // namespace tempora::affichage

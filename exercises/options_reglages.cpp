// The set-up dialog's options as drawn.
#include "options_reglages.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "commun.h"
#include "dessin.h"

namespace tempora {
namespace {

// Lays out, draws and hit-tests the set-up dialog's seven options. Place must come first: it
// computes in twips the zones and frames that Dessine, CentreOption and OptionEn read. The options
// run from 1 to 7, so slot 0 of each table is a filler and the option's number is the index. Which
// options are marked is set from outside through Marque.
const std::array<QString, 8> kTextes = {
    QString(),
    QStringLiteral("Niveau 1 (retrouver les terminaisons)"),
    QStringLiteral("Niveau 2 (tout retrouver...)"),
    QStringLiteral("Option 3 (imprimer des exercices)"),
    QStringLiteral("Temps choisi par l'utilisateur"),
    QStringLiteral("Temps choisi par l'ordinateur"),
    QStringLiteral("Verbe choisi :"),
    QStringLiteral("Verbe choisi par l'ordinateur"),
};

// Options 1 to 3, the levels, can always be chosen.
constexpr int kDernierNiveau = 3;

// Bullet sizes, in twips, as on the tense panel.
constexpr int kRayonPuce = 90;
constexpr int kRayonCreux = 75;
// Smaller than the 75 of the ring, so the mark fits inside without touching it.
constexpr int kRayonMarque = 30;

// Twips to pixels for the painter, without rounding the radii away.
double PxF(int twips) { return twips / static_cast<double>(kTwipsParPixel); }

void DessinePuce(QPainter& p, QPoint centre) {
  const QPointF c(PxF(centre.x()), PxF(centre.y()));
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(kBlanc));
  p.setBrush(QColor(kBlanc));
  p.drawEllipse(c, PxF(kRayonPuce), PxF(kRayonPuce));
  p.setBrush(Qt::NoBrush);
  p.setPen(QColor(kGris));
  p.drawEllipse(c, PxF(kRayonCreux), PxF(kRayonCreux));
  // The two arcs shade the upper-left half, so that the bullet looks sunken.
  constexpr double kDebut = 0.7, kFin = 4.1;
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. 0.7 radian
  // is about 40.1 degrees, giving 642, and the span of 3.4 radians gives 3117.
  const int debut = static_cast<int>(std::lround(kDebut * 180 / M_PI * 16));
  const int etendue = static_cast<int>(std::lround((kFin - kDebut) * 180 / M_PI * 16));
  p.drawArc(QRectF(c.x() - PxF(kRayonPuce), c.y() - PxF(kRayonPuce), 2 * PxF(kRayonPuce),
                   2 * PxF(kRayonPuce)),
            debut, etendue);
  p.setPen(QColor(kNoir));
  p.drawArc(QRectF(c.x() - PxF(kRayonCreux), c.y() - PxF(kRayonCreux), 2 * PxF(kRayonCreux),
                   2 * PxF(kRayonCreux)),
            debut, etendue);
  p.restore();
}

void MarquePuce(QPainter& p, QPoint centre, bool marquee) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // An unmarked option gets a white dot, which blends into the white bullet.
  const QColor couleur(marquee ? kNoir : kBlanc);
  p.setPen(couleur);
  p.setBrush(couleur);
  p.drawEllipse(QPointF(PxF(centre.x()), PxF(centre.y())), PxF(kRayonMarque), PxF(kRayonMarque));
  p.restore();
}

QPoint CentrePuce(const OptionsReglages::Zone& zone) {
  return {zone.Gauche + 100, zone.Haut + 120};
}

}  // namespace

void OptionsReglages::Place(const QFontMetrics& mesure, QComboBox* listeTemps) {
  // Bottom of the option just placed, from which the next one is spaced: 150 twips within a group,
  // 650 where a new frame begins.
  int bas = 0;
  for (int i = 1; i <= 7; ++i) {
    Zone& z = m_zones[static_cast<std::size_t>(i)];
    z.Gauche = 400;
    switch (i) {
      case 1:
        z.Haut = 1000;
        break;
      case 4:
        z.Haut = bas + 650;
        break;
      case 5:
        // Its top was already set while option 4 was placed, since it depends on the height of the
        // tense list.
        break;  // under the list, below
      case 6:
        z.Haut = bas + 650;
        break;
      default:
        z.Haut = bas + 150;
        break;
    }
    z.Droite =
        z.Gauche + 200 + Twips(mesure.horizontalAdvance(kTextes[static_cast<std::size_t>(i)]));
    z.Bas = z.Haut + Twips(mesure.height());
    bas = z.Bas;
    if (i == 4) {
      // With a text height of 300 twips, options 1 to 4 start at 1000, 1450, 1900 and 2850, so
      // option 4 ends at 3150 and the list starts at 3250.
      const int hautListe = z.Bas + 100;
      listeTemps->move(Px(z.Gauche + 300), Px(hautListe));
      listeTemps->setFixedWidth(listeTemps->sizeHint().width() + 8);
      Zone& z5 = m_zones[5];
      z5.Haut = hautListe + Twips(listeTemps->sizeHint().height()) + 150;
    }
  }
  const Zone& z1 = m_zones[1];
  const Zone& z6 = m_zones[6];
  // The frames are as wide as the first option, or the tense list when it is wider.
  m_largeurCadres = std::max(z1.Droite + 200, Twips(listeTemps->x() + listeTemps->width()) - 100);
  // Each frame starts 200 twips above its first option: 1, 4 and 6.
  m_cadres = {z1.Haut - 200, m_zones[4].Haut - 200, z6.Haut - 200};
}

QPoint OptionsReglages::CentreOption(int option) const {
  const Zone& z = ZoneOption(option);
  // The result is in pixels while OptionEn expects twips, so convert before passing one to the
  // other.
  return {Px((z.Gauche + z.Droite) / 2), Px((z.Haut + z.Bas) / 2)};
}

int OptionsReglages::OptionEn(int x, int y) const {
  for (int i = 1; i <= 7; ++i) {
    const Zone& z = ZoneOption(i);
    // The zones lie one below another without overlapping, so at most one matches; a point exactly
    // on an edge belongs to none.
    if (z.Gauche < x && x < z.Droite && z.Haut < y && y < z.Bas) {
      return i;
    }
  }
  return 0;
}

void OptionsReglages::Dessine(QPainter& p, const QFont& police, double taille,
                              bool niveauChoisi) const {
  for (std::size_t k = 0; k < m_cadres.size(); ++k) {
    // The third frame is lower because it holds only two options and no list.
    DessineCadre(p, Px(300), Px(m_cadres[k]), Px(m_largeurCadres), Px(k == 2 ? 1000 : 1400));
  }
  p.setFont(police);
  for (int i = 1; i <= 7; ++i) {
    const Zone& z = ZoneOption(i);
    // Only the colour depends on this. OptionEn still returns options 4 to 7 when they are grey,
    // so its caller has to check that a level is chosen.
    const bool vivante = i <= kDernierNiveau || niveauChoisi;
    DessinePuce(p, CentrePuce(z));
    MarquePuce(p, CentrePuce(z), Marquee(i));
    EcritTexte(p, kTextes[static_cast<std::size_t>(i)], Px(z.Gauche + 300), Px(z.Haut), 0, taille,
               QColor(vivante ? kBleu : kGris));
  }
}

}  // namespace tempora

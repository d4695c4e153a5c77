// Renders the SVG pictures of the book once, at the size the book surface uses and at the
// screen's device pixel ratio.
#include "f_ressou.h"

#include <array>

#include "geometrie.h"
#include "image_svg.h"

namespace tempora::affichage {

const QPixmap& ImageDuLivre(ImageLivre image, long nombreCouleurs) {
  static constexpr std::array<const char*, 3> kNoms = {"couverture", "page1", "livre_ouvert"};
  static std::array<QPixmap, 6> images;
  const bool seize = nombreCouleurs <= kSeuilCouleurs;
  const auto indice = static_cast<std::size_t>(image);
  QPixmap& retenue = images[indice * 2 + (seize ? 1 : 0)];
  if (retenue.isNull()) {
    const QString chemin = QStringLiteral(":/livre/%1%2.svg").arg(kNoms[indice], seize ? "16" : "");
    retenue = RendSvg(chemin, QSize(kLargeurLivre, kHauteurLivre));
  }
  return retenue;
}

const QPixmap& FondTheme(int couleur) {
  static std::array<QPixmap, 3> fonds;
  static const QPixmap kAucun;
  if (couleur < 1 || couleur > 2) return kAucun;
  QPixmap& fond = fonds[static_cast<std::size_t>(couleur)];
  if (fond.isNull())
    fond = RendSvg(QStringLiteral(":/livre/fond%1.svg").arg(couleur), QSize(800, 600));
  return fond;
}

}  // namespace tempora::affichage

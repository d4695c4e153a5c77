// The picture store F_Ressou: the book pictures and the colour-theme backgrounds.
#pragma once

#include <QPixmap>

namespace tempora::affichage {

enum class ImageLivre { Couverture, PageTitre, LivreOuvert };

// Each book picture exists in full colour and in sixteen colours; the program
// takes the latter when NombreCouleurs is 1000 or less.
inline constexpr long kSeuilCouleurs = 1000;

// The picture, 793 by 553 pixels, rendered once and kept for the run.
const QPixmap& ImageDuLivre(ImageLivre image, long nombreCouleurs);

// Background of colour theme `couleur` (0 to 2): 0 is the plain window
// background (a null pixmap); 1 and 2 are textures, drawn from their top-left
// corner and never stretched. A value outside 0..2 gives the plain background.
const QPixmap& FondTheme(int couleur);

}  // namespace tempora::affichage

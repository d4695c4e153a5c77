// Places and sizes of the main window's book surface, in pixels (twips where named).
#pragma once

#include <QRect>

#include "commun.h"

namespace tempora::affichage {

// Twips to pixels without rounding, for drawing inside the panel.
constexpr double EnPixels(double twips) { return twips / kTwipsParPixel; }

// The book and the pictures drawn on it.
inline constexpr int kLargeurLivre = 793;
inline constexpr int kHauteurLivre = 553;

inline constexpr QRect kPageGauche{75, 30, 315, 400};
inline constexpr QRect kPageDroite{410, 30, 315, 401};
inline constexpr QRect kPanneau{75, 30, 410, 410};
inline constexpr QRect kPageConjug{410, 180, 300, 137};  // the page, placed for the idle page
// What the flight copies of each page: the right page from (410, 30), the left
// one from (70, 32), both 315 by 400.
inline constexpr QRect kCopieDroite{410, 30, 315, 400};
inline constexpr QRect kCopieGauche{70, 32, 315, 400};
// The hidden panel is the clock of the flight: it starts at left 75 and the
// flight ends once its left edge has passed below this value.
inline constexpr int kFinDuVol = -400;
inline constexpr int kPanneauHorsVue = -500;

// The verb field inside the page: top 96, 217 by 37, centred horizontally.
inline constexpr int kHautChamp = 96;
inline constexpr int kLargeurChamp = 217;
inline constexpr int kHauteurChamp = 37;

// The button row.
inline constexpr int kHautBoutons = 490;
inline constexpr int kLargeurBouton = 100;
inline constexpr int kHauteurBouton = 33;

// "Cliquez ici !" on the title page.
inline constexpr QRect kOuvrir{640, 400, 77, 25};

// Tooltips stand below the button row.
inline constexpr int kHautInfoBulle = kHautBoutons + 40;

}  // namespace tempora::affichage

// Texts, colours, fonts and units shared by every window of the program.
// Colours are QRgb values (the program's &HBBGGRR values turned into RGB); Px() turns twips into
// pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace tempora {

inline const QString kTitreProgramme = QStringLiteral("Tempora (Version 2.1)");
inline const QString kNomProgramme = QStringLiteral("Tempora");
inline const QString kVersionProgramme = QStringLiteral("(Version 2.1)");

// Colours of the program, in RGB order.
inline constexpr QRgb kBlanc = qRgb(255, 255, 255);  // &HFFFFFF
inline constexpr QRgb kGris = qRgb(128, 128, 128);   // &H808080: disabled labels, shadows
inline constexpr QRgb kNoir = qRgb(0, 0, 0);
inline constexpr QRgb kRougeFonce = qRgb(192, 0, 0);      // 192: usable button labels, page text
inline constexpr QRgb kBleu = qRgb(0, 0, 255);            // &HFF0000: titles, mood headings
inline constexpr QRgb kJauneClair = qRgb(255, 255, 128);  // &H80FFFF: tooltips
inline constexpr QRgb kVert = qRgb(0, 128, 0);            // &H008000: the verb in the header
inline constexpr QRgb kVertClair = qRgb(0, 255, 0);  // &H00FF00: the book of the start-up window

// A colour written the old way, &HBBGGRR (blue in the high byte).
constexpr QRgb CouleurBGR(unsigned valeur) {
  return qRgb(static_cast<int>(valeur & 0xFF), static_cast<int>((valeur >> 8) & 0xFF),
              static_cast<int>((valeur >> 16) & 0xFF));
}

// 15 twips to the pixel; rounds to the nearest pixel.
inline constexpr int kTwipsParPixel = 15;
constexpr int Px(int twips) {
  return twips >= 0 ? (twips + kTwipsParPixel / 2) / kTwipsParPixel
                    : -((-twips + kTwipsParPixel / 2) / kTwipsParPixel);
}
constexpr int Twips(int pixels) { return pixels * kTwipsParPixel; }

// The interface font ("MS Sans Serif" where it exists, a plain sans-serif elsewhere).
QFont PoliceInterface(double points, bool gras = false);

// Puts Qt's own dialogs and buttons (the file dialog of the PDF export, "Annuler"...) in French,
// from the Qt translations installed on the system. False when they are not installed: those
// texts then stay in English. REQUIRES: the application object exists.
bool InstalleTraductionsQt();

}  // namespace tempora

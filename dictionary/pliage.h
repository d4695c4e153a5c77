// Typed text brought to a comparable shape: lower case, French accents dropped, blanks tidied.
#pragma once

#include <string>
#include <string_view>

namespace tempora {

// Lower case for ASCII and the French capitals (É -> é, Œ -> œ), the
// typographic apostrophe as "'", blanks (space, tab, no-break space) trimmed
// around and each run inside made one blank. Other characters are kept.
// REQUIRES: EstUtf8Valide(texte).
std::string Normalise(std::string_view texte);

// Normalise, then the French accents folded: é è ê ë -> e, à â -> a, î ï -> i,
// ô -> o, ù û ü -> u, ç -> c, œ -> oe (also ä ö ÿ -> a o y).
// REQUIRES: EstUtf8Valide(texte).
std::string Plie(std::string_view texte);
// Plie(texte) appended to `resultat`, for a caller that folds many texts into one buffer.
void AjoutePlie(std::string_view texte, std::string& resultat);

}  // namespace tempora

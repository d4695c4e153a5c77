// When "je" elides: the elision letters and the verbs that begin with an h aspiré.
#pragma once

#include <string_view>

namespace tempora {

// True for the letters in front of which "je" may become "j'":
// h, a, e, é, i, o, ô, u, y. "ê" does not elide ("je suis" for être).
// `lettre` is one character as UTF-8 text.
bool EstLettreElidante(std::string_view lettre);

// True when the verb (its infinitive, with or without "s'"/"se ") begins with
// an h aspiré, so that "je" stays whole: je hurle, je hais, que je hisse.
bool CommenceParHAspire(std::string_view verbe);

}  // namespace tempora

// UTF-8 text helpers: the engine counts letters, not bytes, when it cuts verbs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "copie_par_mots.h"

namespace tempora {

// Number of code points in a UTF-8 text: the bytes that do not continue a character. Eight
// bytes are read at a time: the page counts whole lines with it.
std::size_t NombreCaracteres(std::string_view texte);

// The first / last `n` characters, or the text without them. When the text is
// shorter than `n`, the whole text (or nothing) is the answer.
std::string_view Premiers(std::string_view texte, std::size_t n);
std::string_view Derniers(std::string_view texte, std::size_t n);
std::string_view SansPremiers(std::string_view texte, std::size_t n);
std::string_view SansDerniers(std::string_view texte, std::size_t n);

// The character (as UTF-8 text) at position `index` counted from 0, or "".
std::string_view CaractereA(std::string_view texte, std::size_t index);

// Compared from the last byte on: the model chain asks this of nearly every
// verb for dozens of endings, and most of them differ in their last letter.
constexpr bool FinitPar(std::string_view texte, std::string_view fin) {
  if (texte.size() < fin.size()) return false;
  const std::size_t decalage = texte.size() - fin.size();
  for (std::size_t i = fin.size(); i > 0; --i) {
    if (texte[decalage + i - 1] != fin[i - 1]) return false;
  }
  return true;
}
constexpr bool CommencePar(std::string_view texte, std::string_view debut) {
  if (texte.size() < debut.size()) return false;
  for (std::size_t i = 0; i < debut.size(); ++i) {
    if (texte[i] != debut[i]) return false;
  }
  return true;
}

// Equality of two texts. The engine asks it of the verb it is given against the one it holds,
// at every tense: a verb of 4 to 16 bytes is compared as two pairs of words, without a call.
inline bool MemeTexte(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n >= 8 && n <= 16) return MemesMots<std::uint64_t>(a.data(), b.data(), n);
  if (n >= 4 && n < 8) return MemesMots<std::uint32_t>(a.data(), b.data(), n);
  return a == b;
}

// A pronominal infinitive carries its reflexive pronoun: "s'" or "se ".
constexpr bool EstPronominal(std::string_view verbe) {
  return CommencePar(verbe, "s'") || CommencePar(verbe, "se ");
}

// The infinitive without its leading "s'" or "se ".
constexpr std::string_view PartieVerbe(std::string_view verbe) {
  if (CommencePar(verbe, "s'")) return verbe.substr(2);
  if (CommencePar(verbe, "se ")) return verbe.substr(3);
  return verbe;
}

// True when the bytes form valid UTF-8 (no overlong forms, no surrogates).
bool EstUtf8Valide(std::string_view texte);

}  // namespace tempora

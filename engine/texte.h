// UTF-8 text helpers: the engine counts letters, not bytes, when it cuts verbs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tempora {

// Number of code points in a UTF-8 text.
std::size_t NombreCaracteres(std::string_view texte);

// The first / last `n` characters, or the text without them. When the text is
// shorter than `n`, the whole text (or nothing) is the answer.
std::string_view Premiers(std::string_view texte, std::size_t n);
std::string_view Derniers(std::string_view texte, std::size_t n);
std::string_view SansPremiers(std::string_view texte, std::size_t n);
std::string_view SansDerniers(std::string_view texte, std::size_t n);

// The character (as UTF-8 text) at position `index` counted from 0, or "".
std::string_view CaractereA(std::string_view texte, std::size_t index);

constexpr bool FinitPar(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}
constexpr bool CommencePar(std::string_view texte, std::string_view debut) {
  return texte.substr(0, debut.size()) == debut;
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

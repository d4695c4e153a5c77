// Looking up a typed infinitive in the verb list, as the verb field asks.
#pragma once

#include <string>
#include <string_view>

#include "liste_verbes.h"

namespace tempora {

// "départir" is accepted only as "se départir"; this note is shown first.
inline constexpr std::string_view kVerbeDepartir = "départir";
inline constexpr std::string_view kVerbeSeDepartir = "se départir";
inline constexpr std::string_view kNoteDepartir =
    "Ce verbe est plutôt utilisé à la forme pronominale : \"se départir\"";

struct RechercheVerbe {
  // The verb searched for: the text without its blanks around, or
  // "se départir" when "départir" was given.
  std::string verbe;
  // Its entry number, or 0 when the list does not hold it.
  int numero = 0;
  // "départir" was given: show kNoteDepartir, then put `verbe` in the field.
  bool renvoiDepartir = false;

  bool Trouve() const { return numero != 0; }
};

// The text without its leading and trailing blanks (the blank character only).
constexpr std::string_view SansBlancsAutour(std::string_view texte) {
  if (!texte.empty() && texte.front() != ' ' && texte.back() != ' ') return texte;
  const std::size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Looks `texte` up: trims the blanks around it and searches the list for the
// exact text (case and accents count). The working window is left alone.
RechercheVerbe ChercheVerbe(std::string_view texte);

}  // namespace tempora

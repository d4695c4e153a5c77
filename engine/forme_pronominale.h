// The pronominal form of a plain verb ("laver" -> "se laver"), conjugated from the plain verb's
// own model.
#pragma once

#include <string>
#include <string_view>

namespace tempora {

// True when `verbe`, a plain infinitive, has a pronominal form the engine can
// derive: a model conjugates it, it is no usage-note verb, no impersonal verb
// (falloir, pleuvoir...) and no auxiliary. False for a pronominal infinitive.
bool PeutEtrePronominal(std::string_view verbe);

// "se " or "s'" (before a vowel or an h that is not aspiré) + `verbe`. `verbe` may begin
// with the pronoun en: "en aller" gives "s'en aller".
std::string FormePronominale(std::string_view verbe);

// The plain verb behind the verb part of a pronominal form: "aller" for "en aller", else
// `verbe` itself.
constexpr std::string_view SansEn(std::string_view verbe) {
  return verbe.starts_with("en ") ? verbe.substr(3) : verbe;
}

}  // namespace tempora

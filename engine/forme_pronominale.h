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

// "se " or "s'" (before a vowel or an h that is not aspiré) + `verbe`.
std::string FormePronominale(std::string_view verbe);

}  // namespace tempora

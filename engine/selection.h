// The model chain as pure functions, for the engine and its tests.
#pragma once

#include <string>
#include <string_view>

namespace tempora {

inline constexpr int kNombreEtapes = 38;

// The step (1..38) of the ordered model chain that takes `verbe`: 2 to 4 are
// the usage notes, 38 means no model applies.
int EtapeDuModele(std::string_view verbe);

// The usage note text of a verb of the note lists, or "" for any other verb.
std::string TexteNote(std::string_view verbe);

}  // namespace tempora

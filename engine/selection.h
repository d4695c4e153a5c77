// The model chain: which model conjugates a verb, and the usage notes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tempora {

// The conjugation models, in the order the chain tries them first. Note: the
// verb is shown with a usage note instead of its forms; Aucun: no model applies.
enum class Modele : std::uint8_t {
  Aller, Note, Vivre, Conduire, Peindre, Seoir, Resoudre, Prendre, Naitre, Asseoir, Vouloir,
  Savoir, Devoir, Pleuvoir, Pouvoir, Mouvoir, Avoir, Etre, Envoyer, Proteger, Lever, Appeler,
  Ceder, Aimer, Tenir, Querir, Partir, Courir, Ouvrir, Dormir, Recevoir, Voir, Mettre, Finir,
  Aucun,
};
inline constexpr std::size_t kNombreModeles = static_cast<std::size_t>(Modele::Aucun) + 1;

// The model the chain gives `verbe`: the first of its ordered rules that takes it.
Modele ModeleDuVerbe(std::string_view verbe);

// The usage note text of a verb of the note lists, or "" for any other verb.
std::string TexteNote(std::string_view verbe);

}  // namespace tempora

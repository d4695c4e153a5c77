// Choosing the layout case and writing the six persons on the page surface.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {


void Conjugaison::SortieFormes() {}
void Conjugaison::EcritTemps(int) {}
bool Conjugaison::ElideJe() const { return false; }

}  // namespace tempora

// The second group and the remaining verbs.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {

void Conjugaison::ModeleFinir() { SansModele(); }

}  // namespace tempora

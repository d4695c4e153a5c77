// The lines of pronominal verbs.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {


void Conjugaison::FormesPronominales() {}

}  // namespace tempora

// Exercise answers built from the engine state instead of lines.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {


void Conjugaison::EcritReponses(int) { ReponsesCompletes = false; }

}  // namespace tempora

// The first-group models.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {

void Conjugaison::ModeleAimer() { SansModele(); }
void Conjugaison::ModeleLever() { SansModele(); }
void Conjugaison::ModeleAppeler() { SansModele(); }
void Conjugaison::ModeleCeder() { SansModele(); }
void Conjugaison::ModeleProteger() { SansModele(); }
void Conjugaison::ModeleEnvoyer() { SansModele(); }

}  // namespace tempora

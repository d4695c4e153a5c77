// Auxiliary forms, shared ending sets, and the models of avoir and être.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {

void Conjugaison::ModeleAvoir() { SansModele(); }
void Conjugaison::ModeleEtre() { SansModele(); }
void Conjugaison::TempsCompose(int) {}
void Conjugaison::TerminaisonsCommunes(int) {}

}  // namespace tempora

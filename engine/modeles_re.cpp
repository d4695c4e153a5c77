// The irregular -re models.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {

void Conjugaison::ModeleVivre() { SansModele(); }
void Conjugaison::ModeleConduire() { SansModele(); }
void Conjugaison::ModelePeindre() { SansModele(); }
void Conjugaison::ModeleResoudre() { SansModele(); }
void Conjugaison::ModelePrendre() { SansModele(); }
void Conjugaison::ModeleNaitre() { SansModele(); }
void Conjugaison::ModeleMettre() { SansModele(); }

}  // namespace tempora

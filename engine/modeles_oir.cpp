// The irregular -oir models.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {

void Conjugaison::ModeleRecevoir() { SansModele(); }
void Conjugaison::ModeleVoir() { SansModele(); }
void Conjugaison::ModeleAsseoir() { SansModele(); }
void Conjugaison::ModeleVouloir() { SansModele(); }
void Conjugaison::ModeleSavoir() { SansModele(); }
void Conjugaison::ModeleDevoir() { SansModele(); }
void Conjugaison::ModelePleuvoir() { SansModele(); }
void Conjugaison::ModelePouvoir() { SansModele(); }
void Conjugaison::ModeleMouvoir() { SansModele(); }
void Conjugaison::ModeleSeoir() { SansModele(); }

}  // namespace tempora

// The irregular -ir models and aller.
// PLACEHOLDER: each model below refuses its verbs until it is written.
#include "conjugaison.h"

namespace tempora {

void Conjugaison::ModeleTenir() { SansModele(); }
void Conjugaison::ModeleQuerir() { SansModele(); }
void Conjugaison::ModelePartir() { SansModele(); }
void Conjugaison::ModeleCourir() { SansModele(); }
void Conjugaison::ModeleOuvrir() { SansModele(); }
void Conjugaison::ModeleDormir() { SansModele(); }
void Conjugaison::ModeleAller() { SansModele(); }

}  // namespace tempora

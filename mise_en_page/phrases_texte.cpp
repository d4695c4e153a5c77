// The sentence rows of a tense on the text surface.
#include "rangs.h"

namespace tempora::rangs {

void EcritPhrasesTexte(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                       SurfaceTexte& page) {
  PlumeTexte plume = page.Plume();
  EcritRangs(temps, colonnes, support, plume, [&](CasMiseEnPage cas, const Forme& forme) {
    EcritPhrase(temps, cas, forme, colonnes, plume);
  });
  page.Reprend(plume);
}

}  // namespace tempora::rangs

// The sentence rows of a tense on the text surface.
#include "rangs.h"

namespace tempora::rangs {

void EcritPhrasesTexte(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                       SurfaceTexte& page) {
  // Each width its own pen: the one of a page that holds any line is never handed whole to
  // the cutting, and can stay in registers.
  if (page.LargeurUtile() == SurfaceTexte::kLargeurIllimitee) {
    PlumeTexte plume = page.Plume();
    EcritRangs(temps, colonnes, support, plume, [&](CasMiseEnPage cas, const Forme& forme) {
      EcritPhrase<false>(temps, cas, forme, colonnes, plume);
    });
    page.Reprend(plume);
    return;
  }
  PlumeTexte plume = page.Plume();
  EcritRangs(temps, colonnes, support, plume, [&](CasMiseEnPage cas, const Forme& forme) {
    EcritPhrase<true>(temps, cas, forme, colonnes, plume);
  });
  page.Reprend(plume);
}

}  // namespace tempora::rangs

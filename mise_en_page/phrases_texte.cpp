// The sentence rows of a tense on the text surface.
#include "rangs.h"

namespace tempora::rangs {
namespace {

// The rows with a pen of their own. A page that holds any line (kCoupe false) takes the
// pieces as they come, and its pen, never handed whole to the cutting, stays in registers.
// Flattened: a call left out of line (growing the buffer) would take the pen's address and
// keep it in memory, read and written again at every piece. kEntiere: the rows stand whole
// from the left edge, a fact of the tense not asked again at every row.
template <bool kCoupe, bool kEntiere>
[[gnu::noinline, gnu::flatten]] void EcritAvecPlume(const TempsConjugue& temps,
                                                    const ColonnesPage& colonnes,
                                                    Support support, SurfaceTexte& page) {
  PlumeTexte plume = page.Plume();
  EcritRangs(temps, colonnes, support, plume, [&](CasMiseEnPage cas, const Forme& forme) {
    EcritPhrase<kCoupe>(kEntiere, cas, forme, colonnes, plume);
  });
  page.Reprend(plume);
}

}  // namespace

void EcritPhrasesTexte(const TempsConjugue& temps, const ColonnesPage& colonnes, Support support,
                       SurfaceTexte& page) {
  const bool coupe = page.LargeurUtile() != SurfaceTexte::kLargeurIllimitee;
  const bool entiere = temps.disposition == DispositionRangs::PhraseEntiere;
  if (!coupe && !entiere) return EcritAvecPlume<false, false>(temps, colonnes, support, page);
  if (!coupe) return EcritAvecPlume<false, true>(temps, colonnes, support, page);
  if (!entiere) return EcritAvecPlume<true, false>(temps, colonnes, support, page);
  EcritAvecPlume<true, true>(temps, colonnes, support, page);
}

}  // namespace tempora::rangs

// Pairs of verb and tense a pupil got wrong come back in later series, the more
// often the more recently and the more often they were missed, until the pupil
// has answered them right twice since the last miss.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "registre.h"
#include "temps.h"

namespace tempora {

class SourceAleatoire;

struct PaireARevoir {
  QString verbe;
  Temps temps = Temps::PresentIndicatif;
  double poids = 0;  // higher: asked again sooner
};

// How much a miss weighs after each later exercise of the pupil's.
inline constexpr double kOubliParExercice = 0.85;
// The share of exercises given to pairs to review, while any are pending.
inline constexpr double kPartRevision = 0.4;

// The pairs still to review in `historique` (oldest first), heaviest first. A
// miss weighs kOubliParExercice to the power of the exercises done after it;
// a pair's weight is the sum over its misses.
std::vector<PaireARevoir> PairesARevoir(const std::vector<IssueExercice>& historique);

// With probability kPartRevision, one of `paires` drawn in proportion to its
// weight; only pairs of `temps` when the tense is fixed. Nothing otherwise.
std::optional<PaireARevoir> TirePaireARevoir(const std::vector<PaireARevoir>& paires,
                                             SourceAleatoire& hasard,
                                             std::optional<Temps> temps = std::nullopt);

}  // namespace tempora

// Choosing the missed pairs to ask again.
#include "revision.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "source_aleatoire.h"

namespace tempora {

// A pupil's history is reduced to weighted pairs, from which a second step may draw one by chance.
// Age is counted in exercises, not in days, so a pause does not lighten a miss.
std::vector<PaireARevoir> PairesARevoir(const std::vector<IssueExercice>& historique) {
  struct Suivi {
    double poids = 0;
    int justesDepuis = 0;
    bool manquee = false;
  };
  std::map<std::pair<QString, int>, Suivi> suivis;
  const auto n = static_cast<int>(historique.size());
  for (int i = 0; i < n; ++i) {
    const IssueExercice& issue = historique[static_cast<std::size_t>(i)];
    Suivi& suivi = suivis[{issue.verbe, static_cast<int>(issue.temps)}];
    if (issue.juste) {
      ++suivi.justesDepuis;
    } else {
      suivi.manquee = true;
      suivi.justesDepuis = 0;
      // The exponent counts later exercises on whatever pair. Missed first and last out of three,
      // a pair weighs 0.85 squared plus 1, or 1.7225.
      suivi.poids += std::pow(kOubliParExercice, n - 1 - i);
    }
  }
  std::vector<PaireARevoir> paires;
  for (const auto& [cle, suivi] : suivis) {
    if (suivi.manquee && suivi.justesDepuis < 2) {
      paires.push_back({cle.first, static_cast<Temps>(cle.second), suivi.poids});
    }
  }
  // Equal weights keep the map's order, by verb and then tense, so the result is repeatable.
  std::stable_sort(paires.begin(), paires.end(),
                   [](const PaireARevoir& a, const PaireARevoir& b) { return a.poids > b.poids; });
  return paires;
}

std::optional<PaireARevoir> TirePaireARevoir(const std::vector<PaireARevoir>& paires,
                                             SourceAleatoire& hasard, std::optional<Temps> temps) {
  std::vector<const PaireARevoir*> possibles;
  double total = 0;
  for (const PaireARevoir& paire : paires) {
    if (temps && paire.temps != *temps) continue;
    possibles.push_back(&paire);
    total += paire.poids;
  }
  // This comes before the draws, so no random number is used up when nothing can be reviewed.
  if (possibles.empty() || total <= 0) return std::nullopt;
  if (hasard.Tirage() >= kPartRevision) return std::nullopt;
  double r = hasard.Tirage() * total;
  // With weights 1 and 0.5, an r of 1.2 passes the first, drops to 0.2 and picks the second.
  for (const PaireARevoir* paire : possibles) {
    if (r < paire->poids) return *paire;
    r -= paire->poids;
  }
  // Rounding in the subtractions can leave r just past the last weight.
  return *possibles.back();
}

}  // namespace tempora

// Edit-distance alignment of an answer on its expected form.
#include "alignement.h"

#include <algorithm>

namespace tempora {

std::vector<LettreCorrigee> LettresAlignees(const QString& saisie, const QString& attendu) {
  const auto n = static_cast<std::size_t>(saisie.size());
  const auto m = static_cast<std::size_t>(attendu.size());
  std::vector<LettreCorrigee> lettres;
  lettres.reserve(m);
  for (const QChar c : attendu) lettres.push_back({c, false});
  if (m == 0) return lettres;

  // couts[i][j]: edits that turn the first i letters of saisie into the first j of attendu.
  std::vector<std::vector<int>> couts(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = 0; i <= n; ++i) couts[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) couts[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const int remplace = couts[i - 1][j - 1] + (saisie[i - 1] == attendu[j - 1] ? 0 : 1);
      couts[i][j] = std::min({remplace, couts[i - 1][j] + 1, couts[i][j - 1] + 1});
    }
  }

  // Walked back from the end; ties prefer a pairing, so that letters stay in place.
  std::size_t i = n;
  std::size_t j = m;
  std::vector<bool> pareille(m, false);
  std::vector<bool> apresUnExces(m, false);
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 &&
        couts[i][j] == couts[i - 1][j - 1] + (saisie[i - 1] == attendu[j - 1] ? 0 : 1)) {
      pareille[j - 1] = saisie[i - 1] == attendu[j - 1];
      --i;
      --j;
    } else if (j > 0 && couts[i][j] == couts[i][j - 1] + 1) {
      --j;  // missing from the answer
    } else {
      // Letter i - 1 of the answer is in excess, after expected letter j - 1.
      apresUnExces[std::min(j, m - 1)] = true;
      --i;
    }
  }
  for (std::size_t k = 0; k < m; ++k) lettres[k].juste = pareille[k] && !apresUnExces[k];
  return lettres;
}

}  // namespace tempora

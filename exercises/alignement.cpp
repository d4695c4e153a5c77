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

  // What both share at each end stays right as it stands: the alignment only
  // places the middle, so that "je" against "je mange" keeps its "je".
  std::size_t debut = 0;
  while (debut < n && debut < m && saisie[debut] == attendu[debut]) ++debut;
  std::size_t fin = 0;
  while (fin < n - debut && fin < m - debut && saisie[n - 1 - fin] == attendu[m - 1 - fin]) ++fin;

  std::vector<bool> pareille(m, false);
  std::vector<bool> apresUnExces(m, false);
  for (std::size_t k = 0; k < debut; ++k) pareille[k] = true;
  for (std::size_t k = m - fin; k < m; ++k) pareille[k] = true;

  const std::size_t ns = n - debut - fin;
  const std::size_t ms = m - debut - fin;
  const auto s = [&](std::size_t i) { return saisie[static_cast<qsizetype>(debut + i)]; };
  const auto a = [&](std::size_t j) { return attendu[static_cast<qsizetype>(debut + j)]; };

  // couts[i][j]: edits that turn the first i middle letters of saisie into the first j of attendu.
  std::vector<std::vector<int>> couts(ns + 1, std::vector<int>(ms + 1, 0));
  for (std::size_t i = 0; i <= ns; ++i) couts[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= ms; ++j) couts[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= ns; ++i) {
    for (std::size_t j = 1; j <= ms; ++j) {
      const int remplace = couts[i - 1][j - 1] + (s(i - 1) == a(j - 1) ? 0 : 1);
      couts[i][j] = std::min({remplace, couts[i - 1][j] + 1, couts[i][j - 1] + 1});
    }
  }

  // Walked back from the end; ties prefer a pairing, so that letters stay in place.
  std::size_t i = ns;
  std::size_t j = ms;
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && couts[i][j] == couts[i - 1][j - 1] + (s(i - 1) == a(j - 1) ? 0 : 1)) {
      pareille[debut + j - 1] = s(i - 1) == a(j - 1);
      --i;
      --j;
    } else if (j > 0 && couts[i][j] == couts[i][j - 1] + 1) {
      --j;  // missing from the answer
    } else {
      // Letter i - 1 of the answer is in excess: the expected letter after it is marked.
      apresUnExces[std::min(debut + j, m - 1)] = true;
      --i;
    }
  }
  for (std::size_t k = 0; k < m; ++k) lettres[k].juste = pareille[k] && !apresUnExces[k];
  return lettres;
}

}  // namespace tempora

// Text rules of the exercises.
#include "regles.h"

#include <algorithm>

namespace tempora {

// Each function here works on its arguments alone and returns new text. Wrong endings are built
// from the first one or two letters of the right one, and PropositionsDistinctes relies on the box
// order chosen here, so the two must change together. The other functions prefill, tidy, compare
// and mask whole forms. LettresCorrigees compares exactly, so an answer has to be tidied first or
// its capitals and extra blanks count as mistakes.
std::array<QString, 3> Propositions(const QString& t, int b) {
  const QString un = t.left(1);
  const QString deux = t.left(2);
  switch (b) {
    case 0:
      return {deux + "t", un + "is", t};
    case 1:
      return {t, deux + "t", un + "es"};
    default:
      return {un + "s", t, deux + "e"};
  }
}

std::array<QString, 3> PropositionsDistinctes(const QString& t, int b) {
  std::array<QString, 3> propositions = Propositions(t, b);
  const QString un = t.left(1);
  const QString deux = t.left(2);
  const std::array<QString, 10> remplacantes = {
      deux + "t", un + "is", un + "es", un + "s", deux + "e",
      deux + "s", un + "nt", un + "ent", t + "s", deux + "x"};
  // Where Propositions puts the right ending for each arrangement.
  constexpr std::array<std::size_t, 3> kPlaceJuste = {2, 0, 1};
  // A b above 2 clamps to 2, matching the default branch of Propositions.
  const std::size_t droite = kPlaceJuste[static_cast<std::size_t>(std::clamp(b, 0, 2))];
  for (std::size_t i = 0; i < propositions.size(); ++i) {
    if (i == droite) continue;
    const auto dejaVue = [&](const QString& texte) {
      for (std::size_t k = 0; k < propositions.size(); ++k) {
        if (k != i && propositions[k] == texte) return true;
      }
      return texte == t;
    };
    // With t "es" and b 2 the boxes start as "es", "es", "ese". Box 2 is right and never moves;
    // box 1 repeats it and becomes "est", the first replacement not yet shown.
    if (!dejaVue(propositions[i])) continue;
    for (const QString& remplacante : remplacantes) {
      if (!dejaVue(remplacante)) {
        propositions[i] = remplacante;
        break;
      }
    }
  }
  return propositions;
}

QString Preremplissage(const QString& attendu, int personne, bool imperatif) {
  if (imperatif) return {};
  int n;
  // The "que" forms are tested before the person: two letters of "que je parle" would give only
  // "qu".
  if (attendu.startsWith(QStringLiteral("qu'"))) {
    n = 3;
  } else if (attendu.startsWith(QStringLiteral("que "))) {
    n = 4;
  } else if (personne <= 3) {
    n = 2;
  } else if (personne <= 5) {
    n = 4;
  } else {
    n = 3;
  }
  QString debut = attendu.left(n);
  if (!debut.endsWith('\'')) debut += ' ';
  return debut;
}

QString RangeJe(QString texte) {
  // Both tests run in turn, so up to three blanks go: with three, the first removes two and the
  // second the last.
  if (texte.startsWith(QStringLiteral("j'  "))) texte.remove(2, 2);
  if (texte.startsWith(QStringLiteral("j' "))) texte.remove(2, 1);
  return texte;
}

QString RangeReponse(const QString& texte) {
  const QString bas = texte.toLower();
  qsizetype debut = 0;
  qsizetype fin = bas.size();
  while (debut < fin && bas[debut] == ' ') ++debut;
  while (fin > debut && bas[fin - 1] == ' ') --fin;
  QString range;
  range.reserve(fin - debut);
  for (qsizetype i = debut; i < fin; ++i) {
    const QChar c = bas[i] == QChar(0x2019) ? QChar('\'') : bas[i];
    // The test looks at what was kept, after the apostrophe was converted, so "Qu’ il  aime"
    // becomes "qu'il aime".
    if (c == ' ' && !range.isEmpty() && (range.back() == ' ' || range.back() == '\'')) continue;
    range += c;
  }
  return range;
}

std::vector<LettreCorrigee> LettresCorrigees(const QString& saisie, const QString& attendu) {
  std::vector<LettreCorrigee> lettres;
  lettres.reserve(static_cast<std::size_t>(std::max(saisie.size(), attendu.size())));
  for (qsizetype j = 0; j < attendu.size(); ++j) {
    // Letters are compared by place, without realigning: "aie" against "aime" gets only "a" and
    // "i" right.
    lettres.push_back({attendu[j], j < saisie.size() && saisie[j] == attendu[j]});
  }
  for (qsizetype j = attendu.size(); j < saisie.size(); ++j) lettres.push_back({saisie[j], false});
  return lettres;
}

QString MasqueForme(const QString& forme) {
  QString masque;
  for (qsizetype i = 0; i < forme.size(); ++i) {
    const QChar c = forme[i];
    // Positions count from 1 and include blanks and apostrophes. In "parlons" the letters "parl"
    // and "n" (position 6) show, while "o" and "s" are hidden.
    const qsizetype position = i + 1;
    if (c == ' ') {
      masque += QStringLiteral("   ");
    } else if (position <= 4 || position % 3 == 0 || c == '\'') {
      masque += c;
      masque += ' ';
    } else {
      masque += QStringLiteral(" _");
    }
  }
  return masque;
}

}  // namespace tempora

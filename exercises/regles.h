// The text rules of the exercises: level-1 proposals, level-2 prefilling, tidying
// and letter-by-letter correction, and the masking of printed worksheets.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace tempora {

// The three endings offered for the right ending `t`, arrangement `b` (0..2,
// drawn as Int(r x 3)). The right one stands on box 1, 2 or 3 by b; a wrong
// proposal may happen to equal `t`.
std::array<QString, 3> Propositions(const QString& t, int b);

// The proposals of Propositions(t, b) with the right ending shown once only:
// a wrong proposal equal to `t`, or to another proposal, is replaced by the
// first ending built from `t` that none of the three shows yet.
std::array<QString, 3> PropositionsDistinctes(const QString& t, int b);

// What box `personne` (1..6) of the level-2 sheet shows before the pupil types:
// the pronoun, "que" or "qu'" taken from the expected form, and a blank unless
// that beginning ends with an apostrophe ("j'", "qu'"). An imperative form has
// no pronoun: nothing is prefilled.
QString Preremplissage(const QString& attendu, int personne, bool imperatif);

// Box 1 only: "j'" followed by blanks is joined to the verb.
QString RangeJe(QString texte);

// Every box before correction: lower case, the typographic apostrophe (’) as
// the plain one, no blank at either end, every run of blanks inside brought
// down to one, and no blank after an apostrophe ("qu' il" and "qu'il" are the
// same answer, as are "j' aime" and "j'aime").
QString RangeReponse(const QString& texte);

// One letter of the corrected form as the sheet draws it.
struct LettreCorrigee {
  QChar lettre;
  bool juste;
};

// The correction of `saisie` against `attendu`, letter by letter: each letter
// of `attendu`, right when `saisie` has the same letter at the same place;
// then each letter that `saisie` has beyond the length of `attendu`, wrong.
// A wrong answer thus always has at least one wrong letter.
std::vector<LettreCorrigee> LettresCorrigees(const QString& saisie, const QString& attendu);

// A form as the worksheet prints it: the first four letters, every third letter
// and the apostrophes shown and followed by a blank, the other letters hidden
// as " _", each blank widened to three.
QString MasqueForme(const QString& forme);

}  // namespace tempora

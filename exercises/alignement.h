// The level-2 correction's colours: the pupil's answer aligned on the expected
// form by the smallest number of letters to change, add or remove, so that one
// missing or extra letter marks one place, not the rest of the row.
#pragma once

#include <QString>
#include <vector>

#include "regles.h"

namespace tempora {

// Each letter of `attendu`, in order: right when the alignment pairs it with the
// same letter of `saisie`. A letter of `attendu` the answer lacks, or pairs with
// another letter, is wrong; a letter the answer has in excess marks the
// expected letter after it wrong (the one before it at the end of the row). So
// the row is always the expected form, and a wrong answer always shows at least
// one wrong letter.
std::vector<LettreCorrigee> LettresAlignees(const QString& saisie, const QString& attendu);

}  // namespace tempora

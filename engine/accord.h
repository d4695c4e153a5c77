// The past participle agreeing with its subject, the few irregular agreements stated once.
#pragma once

#include <string>
#include <string_view>

#include "morceau.h"

namespace tempora {

// Appends `participe` agreeing with a subject of that gender and number: e in the feminine,
// s in the plural unless the participle already ends in s or x, and the participles whose
// agreed forms differ ("dû": due, dus; "dissous": dissoute). `participe` may also be the
// masculine plural already written ("dus").
void AjouteParticipeAccorde(Morceau& texte, std::string_view participe, bool feminin,
                            bool pluriel);

// The masculine plural of `participe` when it is not the participle followed by the "s" that
// a form's agreement adds ("dû": "dus"); empty otherwise.
std::string_view PlurielIrregulier(std::string_view participe);

}  // namespace tempora

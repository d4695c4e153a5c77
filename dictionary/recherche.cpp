// The lookup of a typed infinitive: a binary search over the list's sorted index.
#include "recherche.h"

namespace tempora {

RechercheVerbe ChercheVerbe(std::string_view texte) {
  RechercheVerbe resultat;
  std::string_view verbe = SansBlancsAutour(texte);
  if (verbe == kVerbeDepartir) {
    resultat.renvoiDepartir = true;
    verbe = kVerbeSeDepartir;
  }
  resultat.verbe = std::string(verbe);

  resultat.numero = NumeroDeLEntree(verbe);
  return resultat;
}

}  // namespace tempora

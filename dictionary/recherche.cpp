// The lookup of a typed infinitive: its letter group, then the group's range.
#include "recherche.h"

namespace tempora {

RechercheVerbe ChercheVerbe(std::string_view texte, ListeVerbes& liste) {
  RechercheVerbe resultat;
  std::string_view verbe = SansBlancsAutour(texte);
  if (verbe == kVerbeDepartir) {
    resultat.renvoiDepartir = true;
    verbe = kVerbeSeDepartir;
  }
  resultat.verbe = std::string(verbe);

  const int groupe = GroupeDuVerbe(verbe);
  if (groupe == kSansGroupe) return resultat;
  const Plage plage = liste.ChargeGroupe(groupe);
  // Slots are compared as they stand: they hold entries of the list, none of
  // which has blanks around it (checked when the list is compiled).
  for (int numero = plage.premier; numero <= plage.dernier; ++numero) {
    if (liste.Texte(numero) == verbe) {
      resultat.numero = numero;
      break;
    }
  }
  return resultat;
}

}  // namespace tempora

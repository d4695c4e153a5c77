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
  for (int numero = plage.premier; numero <= plage.dernier; ++numero) {
    if (SansBlancsAutour(liste.Texte(numero)) == verbe) {
      resultat.numero = numero;
      break;
    }
  }
  return resultat;
}

}  // namespace tempora

// The engine's public entry over its working state.
#include "conjugue.h"

namespace tempora {

ResultatModele Conjugueur::Conjugue(std::string_view verbe, Temps temps) {
  m_etat.VerbeCourant.assign(verbe);
  m_etat.ChoisitTemps(temps);
  return m_etat.ConjugueVerbe();
}

}  // namespace tempora

// The engine's public entry over its working state.
#include "conjugue.h"

#include "forme_pronominale.h"

namespace tempora {

ResultatModele Conjugueur::Conjugue(std::string_view verbe, Temps temps) {
  // A verb is mostly conjugated tense after tense: the same text is not copied again.
  if (!MemeTexte(m_etat.VerbeCourant, verbe)) m_etat.VerbeCourant.assign(verbe);
  m_etat.FormePronominaleDe.clear();
  m_etat.FixeTemps(temps);
  return m_etat.ConjugueVerbe();
}

ResultatModele Conjugueur::ConjuguePronominal(std::string_view simple, Temps temps) {
  if (m_etat.FormePronominaleDe != simple) {
    m_etat.FormePronominaleDe.assign(simple);
    m_etat.VerbeCourant = FormePronominale(simple);
  }
  m_etat.FixeTemps(temps);
  return m_etat.ConjugueVerbe();
}

}  // namespace tempora

// The engine's public entry: a verb's conjugation, tense by tense, as values.
#pragma once

#include <string>
#include <string_view>

#include "etat_conjugaison.h"
#include "temps.h"
#include "valeurs.h"

namespace tempora {

// Conjugates verbs one after the other; its state is reused from one call to
// the next, so a caller keeps one Conjugueur for many verbs.
class Conjugueur {
 public:
  // Conjugates `verbe` in `temps`: Conjugue when a model applies (Valeur()
  // holds the tense); Note when the verb is given a usage note instead (Note()
  // holds it); SansModele when no model applies.
  ResultatModele Conjugue(std::string_view verbe, Temps temps);
  // Conjugates the pronominal form of the plain verb `simple` ("se laver" for
  // "laver"), from the plain verb's model; Entete() then names `simple`.
  // Meant for a verb the dictionary holds only in plain form and for which
  // PeutEtrePronominal holds.
  ResultatModele ConjuguePronominal(std::string_view simple, Temps temps);

  // The tense of the last Conjugue that answered Conjugue; valid until the next call.
  const TempsConjugue& Valeur() const { return m_etat.Valeur; }
  // The same, for a caller that turns it into other forms in place.
  TempsConjugue& Valeur() { return m_etat.Valeur; }

  // The verb's header as the last Conjugue left it. The header of a verb's page
  // is the one its présent de l'indicatif leaves.
  // REQUIRES: the last Conjugue answered Conjugue.
  EnteteVerbe Entete() const { return m_etat.Entete(); }

  // The header's auxiliary and participle ("" when the verb has none) as the last Conjugue
  // left them, without building the whole header.
  Auxiliaire AuxiliaireDuVerbe() const { return m_etat.AuxiliaireDuVerbe; }
  std::string_view ParticipeDuVerbe() const {
    return m_etat.Participe.empty() ? std::string_view() : std::string_view(m_etat.ParticipeEntete);
  }

  const std::string& Note() const { return m_etat.DerniereNote(); }
  // The verb of the last call: `verbe`, or the pronominal form of `simple`.
  std::string_view Verbe() const { return m_etat.VerbeCourant; }

  // From now on, Valeur() tells only which rows stand in the person cases: their pieces are
  // left as they were. For a caller that builds the rows itself (the passive voice).
  void RangsSeuls(bool oui) { m_etat.RangsSeuls = oui; }

 private:
  EtatConjugaison m_etat;
};

}  // namespace tempora

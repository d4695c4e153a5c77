// Text of a form, the group's name, and the header read from the engine's state.
#include "valeurs.h"

#include <cstring>
#include <ostream>

#include "etat_conjugaison.h"
#include "forme_pronominale.h"

namespace tempora {

// Turns conjugation values into text and fills a verb's header from the engine's state. Entete
// gathers what the current verb and tense decide into an EnteteVerbe, auxiliary wording included,
// so that LigneParticipe and LigneAuxiliaire need that value alone. Both text methods of Forme go
// through Parcourt, which holds the rule for blanks. The Morceau methods serve its heap side: the
// text lives in the string behind m_long and the size becomes the mark kLong.
std::ostream& operator<<(std::ostream& flux, const Morceau& morceau) {
  return flux << morceau.vue();
}

Morceau& Morceau::AssigneLong(std::string_view texte) {
  if (m_long) {
    m_long->assign(texte);  // `texte` may stand in it: assign copes
  } else {
    // The string is built before the size changes, so a `texte` that stands in m_bloc is still
    // read whole.
    m_long = std::make_unique<std::string>(texte);
  }
  FixeTaille(kLong);
  return *this;
}

void Morceau::PasseAuLong() {
  if (Long()) return;
  // A string kept from an earlier long value is reused: m_long may be set while the piece is
  // short, and Long() alone tells which one holds the text.
  if (m_long) {
    m_long->assign(m_bloc, Taille());
  } else {
    m_long = std::make_unique<std::string>(m_bloc, Taille());
  }
  // Comes last because Taille() above must still give the inline length.
  FixeTaille(kLong);
}

Morceau& Morceau::AjouteLong(std::string_view texte) {
  PasseAuLong();
  m_long->append(texte);
  return *this;
}

Morceau& Morceau::PrefixeLong(std::string_view texte) {
  PasseAuLong();
  m_long->insert(0, texte);
  return *this;
}

std::string Forme::Texte() const {
  std::string texte;
  AjouteTexte(texte);
  return texte;
}

// Parcourt opens without a blank whatever `texte` already holds, so the caller puts any separator.
void Forme::AjouteTexte(std::string& texte, bool sujet) const {
  Parcourt([&texte](std::string_view morceau) { texte.append(morceau); }, sujet);
}

std::string_view TexteGroupe(GroupeVerbe groupe) {
  switch (groupe) {
    case GroupeVerbe::Premier: return "1er groupe";
    case GroupeVerbe::Deuxieme: return "2e groupe";
    case GroupeVerbe::Troisieme: return "3e groupe";
    case GroupeVerbe::Auxiliaire: return "Auxiliaire";
  }
  return {};
}

std::string LigneParticipe(const EnteteVerbe& entete) {
  if (entete.participe.empty()) return {};
  std::string ligne = "Participe passé : " + entete.participe;
  if (!entete.varianteParticipe.empty()) {
    ligne.append(" (ou \"").append(entete.varianteParticipe).append("\")");
  }
  return ligne;
}

std::string LigneAuxiliaire(const EnteteVerbe& entete) {
  return "Auxiliaire : " + entete.texteAuxiliaire;
}

namespace {

// Headers that have always written their auxiliary their own way.
struct EcritureAuxiliaire {
  std::string_view verbe;
  bool parLaFin;  // compare the verb's last letters rather than the whole infinitive
  Auxiliaire auxiliaire;
  EnsembleTemps temps;  // the tenses whose header writes it so
  std::string_view texte;
};
constexpr EcritureAuxiliaire kEcrituresAuxiliaire[] = {
    {"être", false, Auxiliaire::Avoir,
     EnsembleTemps{Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::PasseSimple,
                   Temps::FuturSimple, Temps::PresentConditionnel, Temps::PresentSubjonctif,
                   Temps::ImparfaitSubjonctif},
     " avoir"},
    {"descendre", true, Auxiliaire::EtreOuAvoir, EnsembleTemps::Tous(), "\"être\"(ou \"avoir\")"},
};

}  // namespace

std::string_view TexteAuxiliaire(Auxiliaire auxiliaire) {
  switch (auxiliaire) {
    case Auxiliaire::Avoir: return "avoir";
    case Auxiliaire::Etre: return "être";
    case Auxiliaire::AvoirOuEtre: return "\"avoir\" (ou \"être\")";
    case Auxiliaire::EtreOuAvoir: return "\"être\" (ou \"avoir\")";
    case Auxiliaire::Aucun: return "Aucun";
  }
  return {};
}

// The first matching row wins. "être" in PresentIndicatif gives " avoir", so its header line has
// two blanks after the colon; in PasseCompose it falls through to "avoir". "redescendre" matches
// by its ending.
std::string_view TexteAuxiliaire(Auxiliaire auxiliaire, std::string_view verbe, Temps temps) {
  for (const EcritureAuxiliaire& ecriture : kEcrituresAuxiliaire) {
    const bool nomme = ecriture.parLaFin ? FinitPar(verbe, ecriture.verbe) : verbe == ecriture.verbe;
    if (nomme && auxiliaire == ecriture.auxiliaire && ecriture.temps.Contient(temps)) {
      return ecriture.texte;
    }
  }
  return TexteAuxiliaire(auxiliaire);
}

EnteteVerbe EtatConjugaison::Entete() const {
  EnteteVerbe entete;
  // Tested before Groupe, which these two verbs override; any Groupe other than 1 or 2 counts as
  // the third.
  if (VerbeCourant == "être" || VerbeCourant == "avoir") {
    entete.groupe = GroupeVerbe::Auxiliaire;
  } else {
    entete.groupe = Groupe == 1   ? GroupeVerbe::Premier
                    : Groupe == 2 ? GroupeVerbe::Deuxieme
                                  : GroupeVerbe::Troisieme;
  }
  if (!Participe.empty()) {
    entete.participe = ParticipeEntete;
    if (ParticipeEntete == "béni") entete.varianteParticipe = "bénit";
  }
  entete.auxiliaire = AuxiliaireDuVerbe;
  // IndiceTemps must be within 0..16: TempsDIndice casts it unchecked and Contient shifts by it.
  entete.texteAuxiliaire = TexteAuxiliaire(AuxiliaireDuVerbe, VerbeCourant, TempsDIndice(IndiceTemps));
  if (FormePronominaleDerivee()) entete.pronominalDe = SansEn(FormePronominaleDe);
  return entete;
}

}  // namespace tempora

// Text of a form, the group's name, and the header read from the engine's state.
#include "valeurs.h"

#include "etat_conjugaison.h"

namespace tempora {

std::string Forme::Texte() const {
  std::string texte;
  AjouteTexte(texte);
  return texte;
}

void Forme::AjouteTexte(std::string& texte, bool sujet) const {
  const std::size_t debut = texte.size();
  bool colle = false;  // an elided word joins what follows: "j'aime", "qu'il", "je m'appelle"
  const auto ajoute = [&texte, &colle, debut](std::string_view morceau, bool elidable) {
    if (morceau.empty()) return;
    if (texte.size() > debut && !colle) texte.push_back(' ');
    texte.append(morceau);
    colle = elidable && morceau.ends_with('\'');
  };
  if (sujet) {
    ajoute(que, true);
    ajoute(pronom, true);
  }
  ajoute(reflechi, true);
  ajoute(auxiliaire, false);
  ajoute(verbe, false);
  ajoute(participe, false);
  texte.append(accord);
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

EnteteVerbe EtatConjugaison::Entete() const {
  EnteteVerbe entete;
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
  const bool deux = Auxiliaire.find("(ou") != std::string::npos;
  if (AuxiliaireAvoir() || Auxiliaire == " avoir") {
    entete.auxiliaire = deux ? tempora::Auxiliaire::AvoirOuEtre : tempora::Auxiliaire::Avoir;
  } else if (AuxiliaireEtre()) {
    entete.auxiliaire = deux ? tempora::Auxiliaire::EtreOuAvoir : tempora::Auxiliaire::Etre;
  } else {
    entete.auxiliaire = tempora::Auxiliaire::Aucun;
  }
  entete.texteAuxiliaire = Auxiliaire;
  if (FormePronominaleDerivee()) entete.pronominalDe = FormePronominaleDe;
  return entete;
}

}  // namespace tempora

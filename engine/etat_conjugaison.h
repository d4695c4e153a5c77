// The engine's working state: the model chain and the models fill its stem and ending slots,
// then the output steps turn them into a TempsConjugue value. One conjugation at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "selection.h"
#include "temps.h"
#include "texte.h"
#include "valeurs.h"

namespace tempora {

enum class ResultatModele {
  Conjugue,    // Valeur holds the tense
  Note,        // the verb is conjugated by a usage note (DerniereNote) instead
  SansModele,  // no model applies
};

class EtatConjugaison {
 public:
  EtatConjugaison();

  // Choosing a tense: clears the old flag, sets the new one, composes the title.
  // REQUIRES: 0 <= indice < kNombreTemps.
  void ChoisitTemps(int indice);
  void ChoisitTemps(tempora::Temps temps) { ChoisitTemps(Indice(temps)); }
  // The same for a caller that never shows the title.
  void FixeTemps(tempora::Temps temps) {
    TempsChoisi.Retire(TempsDIndice(IndiceTemps));
    IndiceTemps = Indice(temps);
    TempsChoisi.Ajoute(temps);
  }

  // The engine's entry: conjugates VerbeCourant in the chosen tense into Valeur.
  // REQUIRES: TempsChoisi holds one tense.
  ResultatModele ConjugueVerbe();

  // Takes VerbeCourant as the verb being conjugated; what depends on it alone is found again
  // only when it changed. ConjugueVerbe starts with it; a caller that runs one output step
  // itself calls it first.
  void PrendVerbe();

  // Text of the last usage note, when ConjugueVerbe answered Note.
  const std::string& DerniereNote() const { return m_derniereNote; }

  // The header as the last conjugation left it.
  EnteteVerbe Entete() const;

  // ---- The conjugation state --------------------------------------------
  // Arrays indexed by person run 1..6; index 0 is unused.
  std::string VerbeCourant;
  int IndiceTemps = 0;
  EnsembleTemps TempsChoisi;
  std::string TitreTemps;
  std::array<Morceau, 7> Terminaisons;
  Morceau Radical;
  Morceau Participe;
  Morceau ParticipeEntete;
  tempora::Auxiliaire AuxiliaireDuVerbe = tempora::Auxiliaire::Aucun;
  int Groupe = 1;
  // Stated text, je..ils at [1..6]: the subject pronouns, as pieces so that a row copies one
  // whole; the reflexive pronouns, which the pronominal step elides ("m'") and puts back first.
  std::array<Morceau, 7> Pronoms;
  std::array<std::string_view, 7> PronomsReflechis;
  std::string PremiereLettre;
  // The plain verb whose pronominal form VerbeCourant is, when the dictionary
  // holds only the plain one ("laver" for "se laver"); empty otherwise. Such a
  // form is conjugated from the plain verb's model.
  std::string FormePronominaleDe;
  // For a caller that reads only which rows stand (the passive voice, made of être's forms):
  // the rows of the person cases are marked present, their pieces are not written.
  bool RangsSeuls = false;

  // What the last ConjugueVerbe produced.
  TempsConjugue Valeur;

  // ---- Steps shared by the models -----------------------------------------
  bool Choisi(Temps temps) const { return TempsChoisi.Contient(temps); }
  bool Pronominal() const { return EstPronominal(VerbeCourant); }

  // Auxiliary forms of auxiliary tense `numero` (1..8) into the slots: those of
  // avoir when the verb takes it first, else those of être (a verb without
  // auxiliary borrows them too).
  void TempsCompose(int numero);
  // Shared ending set `numero` (2..8) into the slots.
  void TerminaisonsCommunes(int numero);
  // Chooses the layout case of the chosen tense and builds its value.
  void SortieFormes();
  // Builds the six persons of layout case `cas`.
  void EcritTemps(CasMiseEnPage cas);
  // Builds a pronominal verb's six persons.
  void FormesPronominales();
  // VerbeCourant is the pronominal form of FormePronominaleDe.
  bool FormePronominaleDerivee() const;
  // Conjugates it: the plain verb through the chain, then its value made pronominal.
  ResultatModele ConjugueFormePronominale();

  // True when "je" elides in front of this verb (vowels, mute h).
  bool ElideJe() const;

  // What the output steps ask of the verb itself, found once for all its tenses.
  struct FaitsSortie {
    EnsembleTemps absents;            // tenses with no form at all
    bool troisiemesPersonnes = false;  // written in the third persons only
    bool sansSixieme = false;          // falloir: not even "ils"
    bool seoir = false;                // seoir, messeoir: third persons only
    bool clore = false;                // "clos" alone in the imperative, no plural present
    bool bruire = false;               // no singular in the present and imperfect
    bool choir = false;                // no plural in the present
    bool frire = false;                // the singular only
    bool etre = false;                 // "j'étais"
    bool aller = false;                // "je vais"
    bool elideJe = false;
  };
  // The facts of the verb PrendVerbe took.
  const FaitsSortie& Faits() {
    if (m_generationFaits != m_generationVerbe) [[unlikely]] TrouveFaits();
    return m_faits;
  }

  // Which auxiliary the compound tenses take. A verb naming two auxiliaries
  // takes the one it names first; neither holds for Aucun.
  bool AuxiliaireAvoir() const {  // the forms of avoir, "j'", no agreement
    return AuxiliaireDuVerbe == tempora::Auxiliaire::Avoir ||
           AuxiliaireDuVerbe == tempora::Auxiliaire::AvoirOuEtre;
  }
  bool AuxiliaireEtre() const {  // "je suis", "je fus"...; plural agreement
    return AuxiliaireDuVerbe == tempora::Auxiliaire::Etre ||
           AuxiliaireDuVerbe == tempora::Auxiliaire::EtreOuAvoir;
  }

  // ---- Building Valeur ----------------------------------------------------
  // Starts the value of the chosen tense: nothing on any row, `rangs` rows.
  void NouvelleValeur(std::uint8_t rangs = 6);
  // Row `rang` (1..6) made present and empty, to be filled.
  Forme& Rang(int rang);

  // ---- Conjugation models -------------------------------------------------
  // Auxiliaries.
  void ModeleAvoir();
  void ModeleEtre();
  // First group.
  void ModeleAimer();
  void ModeleLever();
  void ModeleAppeler();
  void ModeleCeder();
  void ModeleProteger();
  void ModeleEnvoyer();
  // Irregular -ir verbs and aller.
  void ModeleTenir();
  void ModeleQuerir();
  void ModelePartir();
  void ModeleCourir();
  void ModeleOuvrir();
  void ModeleDormir();
  void ModeleAller();
  // Irregular -oir verbs.
  void ModeleRecevoir();
  void ModeleVoir();
  void ModeleAsseoir();
  void ModeleVouloir();
  void ModeleSavoir();
  void ModeleDevoir();
  void ModelePleuvoir();
  void ModelePouvoir();
  void ModeleMouvoir();
  void ModeleSeoir();
  // Irregular -re verbs.
  void ModeleVivre();
  void ModeleConduire();
  void ModelePeindre();
  void ModeleResoudre();
  void ModelePrendre();
  void ModeleNaitre();
  void ModeleMettre();
  // Second group and the remaining verbs.
  void ModeleFinir();

 protected:
  // Pronouns and reflexive pronouns back to "je" ... "ils", "me" ... "se".
  void RemetPronoms();

 private:
  void TrouveFaits();

  std::string m_derniereNote;
  // The chain's model for m_verbeModele: a verb is conjugated tense after tense
  // (page, printing, tense changes), and its step depends on the verb alone.
  std::string m_verbeModele;
  Modele m_modele = Modele::Aucun;
  int m_groupe = 1;  // the group before the model has its say
  bool m_modeleConnu = false;
  // Bumped whenever ConjugueVerbe meets another verb: what depends on the verb alone is kept
  // for the generation it was found in, and is not compared letter by letter at every tense.
  std::uint64_t m_generationVerbe = 0;
  std::uint64_t m_generationFaits = 0;  // m_generationVerbe when m_faits was found
  FaitsSortie m_faits;
  // What the first-group model, which most entries take, finds from the verb alone.
  struct VerbeAimer {
    std::uint64_t generation = 0;
    tempora::Auxiliaire auxiliaire = tempora::Auxiliaire::Avoir;
    Morceau radical;
    Morceau participe;
  };
  VerbeAimer m_aimer;
};

}  // namespace tempora

// A conjugation as values: a verb's header, and for one tense its six persons, each absent or
// a structured form. What the page, the printer, the tool and the exercises are made from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "morceau.h"
#include "temps.h"

namespace tempora {

// The auxiliary of the compound tenses. The two-auxiliary verbs conjugate with
// the one their header names first.
enum class Auxiliaire : std::uint8_t { Avoir, Etre, AvoirOuEtre, EtreOuAvoir, Aucun };

enum class GroupeVerbe : std::uint8_t { Premier, Deuxieme, Troisieme, Auxiliaire };

// One person of one tense. Pieces that the tense does not have are empty.
struct Forme {
  std::string_view que;   // "que" or "qu'" in the subjunctive
  Morceau pronom;      // subject pronoun, elided when it is ("j'"); empty in the imperative
  Morceau reflechi;    // reflexive pronoun of a pronominal verb, elided when it is ("m'")
  Morceau auxiliaire;  // auxiliary form of a compound tense ("ai", "fus")
  Morceau verbe;       // conjugated verb of a simple tense, imperative suffix included
  Morceau participe;   // past participle of a compound tense
  std::string_view accord;  // its plural agreement ("s"), written behind it

  // The form as one line of text: "que j'aime", "qu'il aime", "nous nous
  // sommes levés". The pieces are joined by a blank, except behind an elided
  // word (que, a pronoun).
  std::string Texte() const;
  // The same behind `texte`; without the subject (que and the pronoun) when `sujet` is false.
  void AjouteTexte(std::string& texte, bool sujet = true) const;

  // The pieces of that text, blanks included, handed one by one to `ecrit`. Always inlined,
  // as the step of each piece: a text pen that `ecrit` writes with then stays in registers.
  template <typename Ecrit>
  [[gnu::always_inline]] void Parcourt(Ecrit&& ecrit, bool sujet = true) const {
    bool debut = true;
    bool colle = false;  // an elided word joins what follows: "j'aime", "qu'il", "je m'appelle"
    if (sujet) {
      Piece(que, true, debut, colle, ecrit);
      Piece(pronom, true, debut, colle, ecrit);
    }
    Piece(reflechi, true, debut, colle, ecrit);
    Piece(auxiliaire, false, debut, colle, ecrit);
    Piece(verbe, false, debut, colle, ecrit);
    Piece(participe, false, debut, colle, ecrit);
    if (!accord.empty()) ecrit(accord);
  }

 private:
  template <typename Texte, typename Ecrit>
  [[gnu::always_inline]] static void Piece(const Texte& piece, bool elidable, bool& debut,
                                           bool& colle, Ecrit& ecrit) {
    // A blank in front unless the piece opens the text or follows an elided word. Most rows
    // leave most pieces empty: a piece tells it from its length byte.
    if (piece.empty()) return;
    const std::string_view texte = piece;
    if (!debut && !colle) ecrit(std::string_view(" "));
    ecrit(texte);
    debut = false;
    colle = elidable && texte.ends_with('\'');
  }
};

// How the rows of a tense stand on the page: in the columns of its layout case; as a
// sentence behind the subject (negative, passive forms); or whole from the left edge
// (interrogative forms, which do not open with the subject).
enum class DispositionRangs : std::uint8_t { Colonnes, Phrase, PhraseEntiere };

// One tense of one verb.
struct TempsConjugue {
  Temps temps = Temps::PresentIndicatif;
  // False: the verb has no form at all in this tense ("cette forme n'existe pas").
  bool existe = true;
  // Written with the reflexive pronoun: the columns of pronominal verbs.
  bool pronominal = false;
  // A reciprocal verb has no singular; its page shows "/" on those rows.
  bool reciproque = false;
  // braire, used only in the third persons of three tenses: each form stands
  // indented after its pronoun.
  bool troisiemesPersonnesSeules = false;
  // The page runs over rows 1..rangs (rows are persons, or for the imperative
  // the rows of its three persons 2, 4 and 5); a missing person inside shows as
  // an empty row, rows past `rangs` are not written at all.
  std::uint8_t rangs = 6;
  std::array<bool, 6> presente{};
  std::array<Forme, 6> formes;
  DispositionRangs disposition = DispositionRangs::Colonnes;
  // When existe is false because the asked form cannot be made of this verb:
  // the sentence that says why, shown instead of "cette forme n'existe pas".
  std::string absence;

  // Row `rang` (1..6), or nullptr when nothing stands there.
  const Forme* Rang(int rang) const {
    const auto i = static_cast<std::size_t>(rang - 1);
    return presente[i] ? &formes[i] : nullptr;
  }
};

// What the header of a verb's page says.
struct EnteteVerbe {
  GroupeVerbe groupe = GroupeVerbe::Premier;
  std::string participe;            // past participle, "" when the verb has none
  std::string_view varianteParticipe;  // a second participle ("bénit" beside "béni"), or ""
  Auxiliaire auxiliaire = Auxiliaire::Aucun;
  std::string texteAuxiliaire;      // as the header writes it: "avoir", "\"être\" (ou \"avoir\")"
  std::string pronominalDe;         // "laver" for "se laver" when only the plain verb is an entry
};

// "avoir", "être", "\"avoir\" (ou \"être\")", "\"être\" (ou \"avoir\")", "Aucun".
std::string_view TexteAuxiliaire(Auxiliaire auxiliaire);
// The same as the header of `verbe` in `temps` writes it: a few verbs spell it their own way.
std::string_view TexteAuxiliaire(Auxiliaire auxiliaire, std::string_view verbe, Temps temps);

// "1er groupe", "2e groupe", "3e groupe", "Auxiliaire".
std::string_view TexteGroupe(GroupeVerbe groupe);

// The header's participle line, "Participe passé : béni (ou \"bénit\")"; "" for a verb
// without a participle.
std::string LigneParticipe(const EnteteVerbe& entete);

// The header's auxiliary line, "Auxiliaire : avoir".
std::string LigneAuxiliaire(const EnteteVerbe& entete);

}  // namespace tempora

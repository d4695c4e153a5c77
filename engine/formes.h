// The forms a pupil may ask for beside the plain one: negative and interrogative sentences, the
// feminine, the passive voice, the other auxiliary of a two-auxiliary verb and the 1990 spelling.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "conjugue.h"
#include "temps.h"
#include "valeurs.h"

namespace tempora {

enum class TypePhrase : std::uint8_t { Affirmative, Negative, Interrogative, InterroNegative };

// For a verb whose header names two auxiliaries: the one it names first, or either by name.
enum class ChoixAuxiliaire : std::uint8_t { Premier, Avoir, Etre };

struct ChoixFormes {
  TypePhrase phrase = TypePhrase::Affirmative;
  bool feminin = false;
  bool passif = false;
  ChoixAuxiliaire auxiliaire = ChoixAuxiliaire::Premier;
  bool rectifiee = false;  // the 1990 rectified spelling

  bool ParDefaut() const {
    return phrase == TypePhrase::Affirmative && !feminin && !passif &&
           auxiliaire == ChoixAuxiliaire::Premier && !rectifiee;
  }
  bool Negative() const {
    return phrase == TypePhrase::Negative || phrase == TypePhrase::InterroNegative;
  }
  bool Interrogative() const {
    return phrase == TypePhrase::Interrogative || phrase == TypePhrase::InterroNegative;
  }
  bool operator==(const ChoixFormes&) const = default;
};

// "forme négative, féminin": the chosen forms as titles name them; "" when nothing is chosen.
std::string TexteFormes(const ChoixFormes& choix);

// "Passé composé de l'indicatif – forme négative"; the plain title when nothing is chosen.
std::string TitreDuTemps(Temps temps, const ChoixFormes& choix);

// The 1990 spelling of the past participle of `verbe` as its header gives it (absous: absout);
// the participle itself where the rules change nothing.
std::string RectifieParticipe(std::string_view verbe, std::string_view participe);

// What the 1990 spelling rewrites in a verb's forms: the beginning of a verb it respells, then
// the -eler/-eter stem in every tense, the céder-type stem in the tenses built on the
// infinitive, and the participle it respells; empty where it has none.
struct DebutsRectifies {
  std::string_view ancienVerbe;       // "refr": the verbs the rules respell
  std::string_view nouveauVerbe;      // "réfr"
  std::string ancienEler;             // "époussett"
  std::string nouveauEler;            // "époussèt"
  std::string ancienCeder;            // "céder"
  std::string nouveauCeder;           // "cèder"
  std::string_view ancienParticipe;   // "absous"
  std::string_view nouveauParticipe;  // "absout"
};

// What the 1990 rules change in the forms of one verb in the tenses of one kind: the verb's own
// new spelling, then the beginning the rules rewrite, the participle they rewrite, and whether
// î and û lose their circumflex.
struct Rectification {
  std::string_view ancienVerbe;       // "refr"
  std::string_view nouveauVerbe;      // "réfr"
  std::string_view ancienDebut;       // "époussett", "céder"
  std::string_view nouveauDebut;      // "époussèt", "cèder"
  std::string_view ancienParticipe;   // "absous"
  std::string_view nouveauParticipe;  // "absout"
  bool circonflexes = false;

  bool ChangeQuelqueChose() const {
    return circonflexes || !ancienVerbe.empty() || !ancienDebut.empty() ||
           !ancienParticipe.empty();
  }
};

// Makes the chosen forms from the engine's value of one tense. Keeps the tenses of avoir and
// être it needs, so one instance serves many verbs.
class FormesChoisies {
 public:
  // Turns `valeur`, the engine's value of `verbe` (whose header is `entete`), into the forms
  // `choix`, in place. When the asked form does not exist for the verb (interrogative
  // imperative or subjunctive, passive of an être, pronominal or impersonal verb), `valeur`
  // has existe false and `absence` holds the sentence that says so. `entete` is read only
  // when LitLEntete(choix).
  void Applique(std::string_view verbe, const EnteteVerbe& entete, const ChoixFormes& choix,
                TempsConjugue& valeur) {
    Applique(verbe, entete.auxiliaire, entete.participe, choix, valeur);
  }
  // The same from the two things it reads of the header: its auxiliary and its participle.
  void Applique(std::string_view verbe, tempora::Auxiliaire auxiliaire, std::string_view participe,
                const ChoixFormes& choix, TempsConjugue& valeur);
  // As Applique, but the forms may be made in a value of this instance rather than in
  // `valeur` (the passive, whose rows are mostly the same from verb to verb): the value
  // that holds them, valid until the next call.
  const TempsConjugue& Choisit(std::string_view verbe, tempora::Auxiliaire auxiliaire,
                               std::string_view participe, const ChoixFormes& choix,
                               TempsConjugue& valeur);
  // The value the last Choisit made here, when it was not the one it was given.
  const TempsConjugue& DerniereValeur() const { return m_passif[m_dernierPassif].valeur; }
  // Whether Applique needs the header for `choix`: the negative and the interrogative alone
  // do without it, and the header costs a little in a run over the whole dictionary.
  static bool LitLEntete(const ChoixFormes& choix) {
    return choix.feminin || choix.passif || choix.auxiliaire != ChoixAuxiliaire::Premier;
  }

  // The header of `verbe` with the auxiliary in use named first, and its participle in the
  // 1990 spelling when that is chosen.
  static EnteteVerbe Entete(EnteteVerbe entete, std::string_view verbe, const ChoixFormes& choix);

 private:
  const TempsConjugue& Auxiliaire(bool etre, Temps temps);

  // The passive of a verb that has one: être's forms with the verb's participle, in the
  // passive value of the tense.
  const TempsConjugue& Passive(std::string_view verbe, std::string_view participe,
                               const ChoixFormes& choix, const TempsConjugue& source);

  // In the passive only the participle comes from the verb: the rest of each row is made
  // once for a tense and a choice, around the place the participle takes. What stands around
  // it takes few values ("été " before it or nothing, " ?" behind it or nothing): each is a
  // variant, and the participle of a verb is written once in each.
  static constexpr std::size_t kVariantes = 8;
  struct ModelePassif {
    bool pret = false;
    // Each row's subject and auxiliary are there already; the rest is the verb's.
    TempsConjugue valeur;
    std::array<std::size_t, 6> variantes{};
  };
  ModelePassif& Passif(Temps temps, const ChoixFormes& choix);
  std::array<ModelePassif, kNombreTemps> m_passif;
  ChoixFormes m_choixPassif;
  std::size_t m_dernierPassif = 0;  // the tense of the last passive value made
  std::array<std::pair<Morceau, Morceau>, kVariantes> m_variantes;  // before and behind
  std::size_t m_nombreVariantes = 0;

  // The passive participle of the last verb, in each variant, singular ([0]) and plural.
  // Made again for a new verb (NouveauVerbe) or participle.
  struct AccordPassif {
    bool pret = false;
    std::string participe;
    std::array<bool, kVariantes> fait{};
    std::array<std::array<Morceau, 2>, kVariantes> participes;
    std::array<Morceau, 2> accorde;
  };
  AccordPassif m_accordPassif;

  // What the forms ask of the verb itself, found once for its seventeen tenses.
  struct Verbe {
    std::string infinitif;       // as conjugated, "se laver"
    bool impersonnel = false;
    bool hAspire = false;
    std::string_view jeInverse;  // "puis" for pouvoir; "" where je asks "est-ce que"
    // The 1990 rules for the tenses that keep the circumflex, those built on the infinitive
    // and the others, each with its address where it changes something, made when that
    // spelling first asks. They see the texts of `debuts`: an instance copied from another
    // makes them again for itself.
    const FormesChoisies* reglesDe = nullptr;
    DebutsRectifies debuts;
    std::array<Rectification, 3> regles;
    std::array<const Rectification*, 3> reglesActives{};
  };
  const Verbe& DuVerbe(std::string_view verbe);
  const Verbe& NouveauVerbe(std::string_view verbe);
  // The 1990 rules for `temps`, or nullptr where they change nothing of the verb.
  // REQUIRES: DuVerbe(verbe) was the last DuVerbe.
  const Rectification* ReglesRectifiees(std::string_view verbe, Temps temps);
  void PrepareRegles(std::string_view verbe);

  Verbe m_verbe;
  bool m_verbeConnu = false;
  Conjugueur m_moteurAuxiliaires;
  // The tenses of avoir ([0]) and être ([1]), conjugated when first needed.
  std::array<std::array<TempsConjugue, kNombreTemps>, 2> m_auxiliaires;
  std::array<std::array<bool, kNombreTemps>, 2> m_auxiliaireConnu{};
};

// A Conjugueur whose values carry the chosen forms. With nothing chosen, its values are
// the engine's own.
class ConjugueurFormes {
 public:
  // As Conjugueur::Conjugue, the value made by FormesChoisies::Applique.
  ResultatModele Conjugue(std::string_view verbe, Temps temps, const ChoixFormes& choix);
  // As Conjugueur::ConjuguePronominal, in the chosen forms.
  ResultatModele ConjuguePronominal(std::string_view simple, Temps temps, const ChoixFormes& choix);

  // Valid until the next call.
  const TempsConjugue& Valeur() const {
    return m_valeurAilleurs ? m_formes.DerniereValeur() : m_moteur.Valeur();
  }
  // The header, its auxiliary written with the one in use named first.
  // REQUIRES: the last Conjugue answered Conjugue.
  EnteteVerbe Entete() const {
    return FormesChoisies::Entete(m_moteur.Entete(), m_moteur.Verbe(), m_choix);
  }
  const std::string& Note() const { return m_moteur.Note(); }

 private:
  Conjugueur m_moteur;
  FormesChoisies m_formes;
  ChoixFormes m_choix;
  bool m_valeurAilleurs = false;  // the value is the one Choisit made in m_formes
  std::string m_pronominalDe;  // the plain verb of the last ConjuguePronominal
  std::string m_pronominal;    // and its pronominal infinitive
};

}  // namespace tempora

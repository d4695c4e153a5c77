// The six first-group models: one skeleton, and the spelling change of each family.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "etat_conjugaison.h"
#include "tables_modeles.h"

namespace tempora {
namespace {

using namespace modeles;

// Six endings in person order, je to ils, which fill slots 1 to 6.
constexpr Rangee kImparfait = Fins("ais", "ais", "ait", "ions", "iez", "aient");

// The endings start right after the consonant of the infinitive, so the lever, céder and appeler
// models can reuse this table by putting their own vowel or consonant in front. The imperative row
// has three entries, for tu, nous and vous, in slots 1 to 3.
constexpr TableFins kFinsRegulieres = {
    .present = kPresentE,
    .imparfait = kImparfait,
    .passeSimple = Fins("ai", "as", "a", "âmes", "âtes", "èrent"),
    .futur = Fins("erai", "eras", "era", "erons", "erez", "eront"),
    .conditionnel = Fins("erais", "erais", "erait", "erions", "eriez", "eraient"),
    .subjonctifPresent = kSubjonctifE,
    .subjonctifImparfait = Fins("asse", "asses", "ât", "assions", "assiez", "assent"),
    .imperatif = {"e", "ons", "ez"},
};

// Each ending carries the alternating vowel, the "g" and its softening "e", because the stem stops
// before "éger": prot + ège, prot + égeons. The future and conditional keep "é" in all six
// persons.
constexpr TableFins kFinsProteger = {
    .present = Fins("ège", "èges", "ège", "égeons", "égez", "ègent"),
    .imparfait = Fins("égeais", "égeais", "égeait", "égions", "égiez", "égeaient"),
    .passeSimple = Fins("égeai", "égeas", "égea", "égeâmes", "égeâtes", "égèrent"),
    .futur = Fins("égerai", "égeras", "égera", "égerons", "égerez", "égeront"),
    .conditionnel = Fins("égerais", "égerais", "égerait", "égerions", "égeriez", "égeraient"),
    .subjonctifPresent = Fins("ège", "èges", "ège", "égions", "égiez", "ègent"),
    .subjonctifImparfait =
        Fins("égeasse", "égeasses", "égeât", "égeassions", "égeassiez", "égeassent"),
    .imperatif = {"ège", "égeons", "égez"},
};

// The stem stops before "yer", so the ending supplies "i" in front of a mute e and "y" elsewhere:
// emplo + ie, emplo + yons, emplo + ierai.
constexpr TableFins kFinsEnvoyer = {
    .present = Fins("ie", "ies", "ie", "yons", "yez", "ient"),
    .imparfait = Fins("yais", "yais", "yait", "yions", "yiez", "yaient"),
    .passeSimple = Fins("yai", "yas", "ya", "yâmes", "yâtes", "yèrent"),
    .futur = Fins("ierai", "ieras", "iera", "ierons", "ierez", "ieront"),
    .conditionnel = Fins("ierais", "ierais", "ierait", "ierions", "ieriez", "ieraient"),
    .subjonctifPresent = Fins("ie", "ies", "ie", "yions", "yiez", "ient"),
    .subjonctifImparfait = Fins("yasse", "yasses", "yât", "yassions", "yassiez", "yassent"),
    .imperatif = {"ie", "yons", "yez"},
};

// envoyer and renvoyer build their future and conditional on "enverr-".
constexpr TableFins kFinsEnvoyerEnverr =
    AvecFuturs(kFinsEnvoyer, Fins("errai", "erras", "erra", "errons", "errez", "erront"),
               Fins("errais", "errais", "errait", "errions", "erriez", "erraient"));

// Slots (x) where the stem vowel opens (lève, cède) or the consonant doubles
// (appelle), in the order of Temps. In the imperative only slot 1 (the 2nd singular).
// clang-format off
constexpr std::array<std::string_view, kNombreTemps> kSlotsAlternes = {
    "xxx..x", "......", "......", "xxxxxx",  // indicative simple tenses
    "", "", "", "",                          // indicative compound tenses
    "x..", "x..",                            // imperative
    "xxxxxx", "", "",                        // conditional
    "xxx..x", "......", "", "",              // subjunctive
};
// clang-format on

// True when slot `personne` of tense `temps` changes its stem vowel or consonant.
bool Alterne(std::optional<Temps> temps, std::size_t personne) {
  // The person counts from 1 and the row from 0, hence the subtraction. The slot must lie inside
  // its row: compound tenses have empty rows and the imperative only three letters. Without a
  // tense the answer is false and the table is not read.
  return temps && kSlotsAlternes[static_cast<std::size_t>(Indice(*temps))][personne - 1] == 'x';
}

// Tenses in which "c" takes a cedilla and "g" an "e" in front of a, o, u.
constexpr EnsembleTemps kTempsCedille = {Temps::PresentIndicatif, Temps::ImparfaitIndicatif,
                                         Temps::PasseSimple, Temps::PresentImperatif,
                                         Temps::ImparfaitSubjonctif};

// retomber goes with tomber (je suis retombé), as rentrer goes with entrer.
constexpr std::array<std::string_view, 9> kVerbesEtre = {
    "arriver", "douer", "entrer", "passer", "rentrer", "rester", "retomber", "retourner", "tomber"};

// One consonant stands between "é" and "er" in these endings. ModeleCeder moves two characters for
// its other verbs, as "gl" in régler or "ch" in lécher.
constexpr std::array<std::string_view, 11> kFinsConsonneSimple = {
    "écer", "éder", "éjer", "éler", "émer", "éner", "éper", "érer", "éser", "éter", "éyer"};

template <std::size_t N>
bool EstDans(const std::array<std::string_view, N>& liste, std::string_view texte) {
  for (std::string_view element : liste) {
    if (element == texte) return true;
  }
  return false;
}

// Compound tenses are outside the set, so slots that hold forms of the auxiliary are never
// respelled. No tense also gives false.
bool EntreTempsCedille(std::optional<Temps> temps) {
  return temps && kTempsCedille.Contient(*temps);
}

// "c" becomes "ç" wherever it stands before a, o, u, â, ô or û.
void Cedille(Morceau& morceau) {
  // Whole characters are compared, since the accented vowels take more than one byte in UTF-8.
  constexpr std::array<std::string_view, 6> kApres = {"a", "o", "u", "â", "ô", "û"};
  std::string texte(morceau);
  bool change = false;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != 'c') continue;
    // A "c" in last place leaves an empty rest, which matches no vowel and stays as it is.
    const std::string_view suite = CaractereA(std::string_view(texte).substr(i + 1), 0);
    if (EstDans(kApres, suite)) {
      // The replacement is longer than one byte, so the text grows; the loop reads the size again
      // at each turn and the added byte is never taken for a "c".
      texte.replace(i, 1, "ç");
      change = true;
    }
  }
  if (change) morceau = texte;
}

// The participle, `debut` + `fin`, shows without the reflexive pronoun; the
// header keeps a copy.
void FixeParticipe(EtatConjugaison& c, std::string_view debut, std::string_view fin) {
  c.Participe.assign(PartieVerbe(debut)).append(fin);
  c.ParticipeEntete = c.Participe;
}

}  // namespace

void EtatConjugaison::ModeleAimer() {
  const std::string_view v = VerbeCourant;
  // PrendVerbe raises the generation when the verb changes, so it must have run before this model.
  // Whatever is kept here has to hold for all tenses of the verb.
  if (m_aimer.generation != m_generationVerbe) {
    if (Pronominal() || EstDans(kVerbesEtre, v)) {
      m_aimer.auxiliaire = Auxiliaire::Etre;
    } else if (v == "demeurer") {
      m_aimer.auxiliaire = Auxiliaire::AvoirOuEtre;
    } else if (v == "monter") {
      m_aimer.auxiliaire = Auxiliaire::EtreOuAvoir;
    } else {
      m_aimer.auxiliaire = Auxiliaire::Avoir;
    }
    m_aimer.radical.assign(PartieVerbe(SansDerniers(v, 2)));
    m_aimer.participe.assign(PartieVerbe(m_aimer.radical)).append("é");
    m_aimer.generation = m_generationVerbe;
  }
  // Copied back on every call, even for the same verb: ConjugueVerbe clears the participle first,
  // and the "cer" branch below shortens Radical. The cached stem itself stays whole.
  AuxiliaireDuVerbe = m_aimer.auxiliaire;
  Radical = m_aimer.radical;
  Participe = m_aimer.participe;
  ParticipeEntete = Participe;

  const std::optional<Temps> temps = TempsDuModele(*this);
  // The slots must be filled before the spelling changes below, which rewrite them in place.
  RemplitTemps(*this, kFinsRegulieres);

  if (EntreTempsCedille(temps)) {
    if (FinitPar(v, "cer")) {
      // The c moves from the stem into the slots, where it can take its cedilla.
      Radical.pop_back();
      // All slots get the "c" back because the stem lost it for every person: commencer gives
      // commen + çai but commen + cèrent.
      for (std::size_t k = 1; k <= 6; ++k) {
        Morceau& slot = Terminaisons[k];
        slot.prepend("c");
        Cedille(slot);
      }
    } else if (FinitPar(v, "ger")) {
      for (std::size_t k = 1; k <= 6; ++k) {
        Morceau& slot = Terminaisons[k];
        // The "e" keeps the "g" soft: mang + eons, mang + eâmes. Endings in "e", "è" or "i" need
        // none, as in mang + èrent.
        if (CommencePar(slot, "a") || CommencePar(slot, "â") || CommencePar(slot, "o")) {
          slot.prepend("e");
        }
      }
    }
  }
  Sortie(*this);
}

void EtatConjugaison::ModeleLever() {
  const std::string_view v = VerbeCourant;
  AuxiliaireDuVerbe = Pronominal() ? Auxiliaire::Etre : Auxiliaire::Avoir;
  const std::string_view sansEr = SansDerniers(v, 2);
  // In "evrer" verbs two consonants follow the alternating vowel: sevrer gives "vr", lever gives
  // "v".
  const std::string consonnes(Derniers(sansEr, FinitPar(v, "evrer") ? 2 : 1));
  // Without the consonant group and the "e" in front of it: lever gives l, sevrer s.
  Radical.assign(PartieVerbe(SansDerniers(sansEr, NombreCaracteres(consonnes) + 1)));
  FixeParticipe(*this, sansEr, "é");

  const std::optional<Temps> temps = TempsDuModele(*this);
  RemplitTemps(*this, kFinsRegulieres,
               [&](Morceau& slot, std::size_t personne, const FinCourte& fin) {
                 // The vowel and consonants cut from the stem return here: l + è + ve for je, l +
                 // e + vons for nous.
                 slot.assign(Alterne(temps, personne) ? "è" : "e").append(consonnes).append(fin);
               });
  // No list of tenses is needed, as Cedille acts only before a, o or u: dépecer gives dép + eçons,
  // but dép + èce.
  if (temps && FinitPar(v, "cer")) {
    for (std::size_t k = 1; k <= 6; ++k) Cedille(Terminaisons[k]);
  }
  Sortie(*this);
}

void EtatConjugaison::ModeleCeder() {
  const std::string_view v = VerbeCourant;
  AuxiliaireDuVerbe = (Pronominal() || v == "décéder") ? Auxiliaire::Etre : Auxiliaire::Avoir;
  bool consonneSimple = false;
  for (std::string_view fin : kFinsConsonneSimple) consonneSimple |= FinitPar(v, fin);
  const std::string_view sansEr = SansDerniers(v, 2);
  const std::string consonnes(Derniers(sansEr, consonneSimple ? 1 : 2));
  Radical.assign(PartieVerbe(SansDerniers(sansEr, NombreCaracteres(consonnes) + 1)));
  FixeParticipe(*this, sansEr, "é");

  const std::optional<Temps> temps = TempsDuModele(*this);
  // The future and the conditional keep "é" (céderai), unlike lever (lèverai).
  const bool fermeAuFutur = temps == Temps::FuturSimple || temps == Temps::PresentConditionnel;
  RemplitTemps(*this, kFinsRegulieres,
               [&](Morceau& slot, std::size_t personne, const FinCourte& fin) {
                 // The shared table opens all six future and conditional slots, so they are closed
                 // again here: c + ède, but c + éderai.
                 const bool ouvert = Alterne(temps, personne) && !fermeAuFutur;
                 slot.assign(ouvert ? "è" : "é").append(consonnes).append(fin);
               });
  if (EntreTempsCedille(temps) && FinitPar(v, "cer")) {
    for (std::size_t k = 1; k <= 6; ++k) {
      Morceau& slot = Terminaisons[k];
      // Positions count characters from 0: the vowel, the "c", then the start of the ending. In
      // rapi + éçons the "o" at position 2 calls for the cedilla.
      const std::string_view troisieme = CaractereA(slot, 2);
      if (CaractereA(slot, 1) == "c" &&
          (troisieme == "a" || troisieme == "o" || troisieme == "â")) {
        const std::string_view premier = Premiers(slot, 1);
        // The new text is built in full before the assignment, because its pieces are read from
        // the slot being overwritten.
        slot.assign(std::string(premier).append("ç").append(SansPremiers(slot, 2)));
      }
    }
  }
  Sortie(*this);
}

void EtatConjugaison::ModeleAppeler() {
  const std::string_view v = VerbeCourant;
  AuxiliaireDuVerbe = Pronominal() ? Auxiliaire::Etre : Auxiliaire::Avoir;
  const std::string_view sansEr = SansDerniers(v, 2);
  const std::string consonne(Derniers(sansEr, 1));
  // The stem keeps its consonant, so the slots add only the second one: appel + le, appel + ons.
  Radical.assign(PartieVerbe(sansEr));
  FixeParticipe(*this, Radical, "é");

  const std::optional<Temps> temps = TempsDuModele(*this);
  RemplitTemps(*this, kFinsRegulieres,
               [&](Morceau& slot, std::size_t personne, const FinCourte& fin) {
                 slot.assign(Alterne(temps, personne) ? consonne : std::string_view()).append(fin);
               });
  Sortie(*this);
}

void EtatConjugaison::ModeleProteger() {
  const std::string_view v = VerbeCourant;
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  // Four characters go, "éger", which the table and the participle ending both put back: protéger
  // gives prot + égé.
  Radical.assign(SansDerniers(v, 4));
  FixeParticipe(*this, Radical, "égé");
  RemplitTemps(*this, kFinsProteger);
  SortieFormes();
}

void EtatConjugaison::ModeleEnvoyer() {
  const std::string_view v = VerbeCourant;
  const bool enverr = FinitPar(v, "envoyer");
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  // The participle is built from the verb, not from Radical, which loses the "y": envoy + é.
  FixeParticipe(*this, SansDerniers(v, 2), "é");
  // The cut must match the table row: env + errai drops "oyer", while envo + ie drops only "yer".
  // Verbs such as employer always lose three characters.
  Radical.assign(SansDerniers(
      v, enverr && UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel}) ? 4 : 3));
  RemplitTemps(*this, enverr ? kFinsEnvoyerEnverr : kFinsEnvoyer);
  SortieFormes();
}

}  // namespace tempora

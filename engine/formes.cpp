// Negative and interrogative sentences, the feminine, the passive voice, the other auxiliary
// and the 1990 spelling, made from the engine's values.
#include "formes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "accord.h"
#include "elision.h"
#include "forme_pronominale.h"
#include "texte.h"

namespace tempora {
namespace {

// ---- The 1990 spelling: its verbs and rules ------------------------------------------------

// What the rules rewrite in the forms of one verb: `ancien` becomes `nouveau`.
struct Reecriture {
  std::string_view verbe;
  std::string_view ancien;
  std::string_view nouveau;
};

struct RegleRectifiee {
  // -eler and -eter verbs that double their consonant take è instead (il époussète),
  // except the verbs ending so.
  std::array<std::string_view, 2> doublentToujours;
  // céder-type verbs write è in the tenses built on the infinitive (je cèderai).
  std::array<Temps, 2> tempsDeLInfinitif;
  // î and û lose their circumflex except in these tenses (nous connûmes, qu'il connût)...
  std::array<Temps, 2> gardentLeCirconflexe;
  // ...and in the forms it tells apart from another word (croître from croire, dû from du).
  std::array<std::string_view, 4> formesDistinctes;
  // Verbs the rules respell, whose forms change from their beginning on: the ü of argüer
  // marks the u that is heard; rasseoir and surseoir lose the e their future did not sound
  // (je sursoirai; asseoir writes it in none of its forms); asséner, recéler and réfréner
  // take the accent they are said with; boursouffler and persiffler double their f as
  // souffler and siffler do. The rules above then apply to the new spelling.
  std::array<Reecriture, 8> verbesRecrits;
  // Participles that take the t of their feminine, and then agree as regular ones (absouts).
  std::array<Reecriture, 2> participes;
};

constexpr RegleRectifiee kRectifiee = {
    {"appeler", "jeter"},
    {Temps::FuturSimple, Temps::PresentConditionnel},
    {Temps::PasseSimple, Temps::ImparfaitSubjonctif},
    {"croîs", "croît", "crû", "dû"},
    {{
        {"arguer", "argu", "argü"},
        {"assener", "assen", "assén"},
        {"boursoufler", "boursoufl", "boursouffl"},
        {"persifler", "persifl", "persiffl"},
        {"rasseoir", "rasseoi", "rassoi"},
        {"receler", "recel", "recél"},
        {"refréner", "refr", "réfr"},
        {"surseoir", "surseoi", "sursoi"},
    }},
    {{
        {"absoudre", "absous", "absout"},
        {"dissoudre", "dissous", "dissout"},
    }},
};

// ---- The negative and the interrogative -----------------------------------------------------

// For je in the présent de l'indicatif, the verbs whose inverted form is current, and that
// form; every other verb asks "est-ce que j'aime ?".
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kJeInverse = {{
    {"avoir", "ai"},
    {"être", "suis"},
    {"pouvoir", "puis"},
    {"devoir", "dois"},
    {"savoir", "sais"},
    {"aller", "vais"},
    {"dire", "dis"},
    {"faire", "fais"},
    {"voir", "vois"},
}};

constexpr std::string_view kEstCeQue = "est-ce que ";

// The reflexive pronoun behind a pronominal imperative, and where it stands in a negative one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kImperatifPronominal = {{
    {"-nous-en", "nous en"},
    {"-vous-en", "vous en"},
    {"-t'en", "t'en"},
    {"-toi", "te"},
    {"-nous", "nous"},
    {"-vous", "vous"},
}};

constexpr std::array<std::string_view, 7> kPronomsSujets = {"", "je", "tu", "il", "nous", "vous", "ils"};

// ---- The passive voice -------------------------------------------------------------------

// Verbs that have no subject but "il": they have no passive.
constexpr std::array<std::string_view, 11> kImpersonnels = {
    "falloir",  "neiger",    "grêler",    "venter",    "bruiner",  "brouillasser",
    "crachiner", "pleuvasser", "pleuviner", "pleuvoter", "neigeoter",
};
constexpr std::string_view kFamillePleuvoir = "pleuvoir";

constexpr std::string_view kSansPassifEtre = "Un verbe conjugué avec être n'a pas de voix passive.";
constexpr std::string_view kSansPassifPronominal = "Un verbe pronominal n'a pas de voix passive.";
constexpr std::string_view kSansPassifImpersonnel = "Un verbe impersonnel n'a pas de voix passive.";
constexpr std::string_view kSansPassif = "Ce verbe n'a pas de voix passive.";
constexpr std::string_view kSansInterrogativeImperatif = "L'impératif n'a pas de forme interrogative.";
constexpr std::string_view kSansInterrogativeSubjonctif = "Le subjonctif n'a pas de forme interrogative.";

// The imperative and the subjunctive ask no question: a sentence stands instead of their rows.
bool SansInterrogative(const ChoixFormes& choix, Temps temps) {
  if (!choix.Interrogative()) return false;
  const Mode mode = Description(temps).mode;
  return mode == Mode::Imperatif || mode == Mode::Subjonctif;
}

// The passive takes only the rows that stand from the verb's own forms, and a tense that asks
// no question not even those: the engine need not write their pieces.
bool RangsSeulsDemandes(const ChoixFormes& choix, Temps temps) {
  return choix.passif || SansInterrogative(choix, temps);
}

// A negative or interrogative sentence and no other form.
bool PhraseSeule(const ChoixFormes& choix) {
  return !choix.feminin && !choix.passif && choix.auxiliaire == ChoixAuxiliaire::Premier &&
         !choix.rectifiee;
}

// The simple tense whose auxiliary forms make a compound tense.
Temps TempsDeLAuxiliaire(Temps temps) {
  switch (temps) {
    case Temps::PasseCompose: return Temps::PresentIndicatif;
    case Temps::PlusQueParfait: return Temps::ImparfaitIndicatif;
    case Temps::PasseAnterieur: return Temps::PasseSimple;
    case Temps::FuturAnterieur: return Temps::FuturSimple;
    case Temps::PasseImperatif: return Temps::PresentImperatif;
    case Temps::PasseConditionnel1: return Temps::PresentConditionnel;
    case Temps::PasseConditionnel2: return Temps::ImparfaitSubjonctif;
    case Temps::PasseSubjonctif: return Temps::PresentSubjonctif;
    case Temps::PlusQueParfaitSubjonctif: return Temps::ImparfaitSubjonctif;
    default: return temps;
  }
}

template <typename Liste, typename Element>
constexpr bool Contient(const Liste& liste, const Element& mot) {
  return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

// What the first byte of a word tells of its elision: a vowel, an h, the first byte of a
// two-byte letter that may be a vowel (à â è é ê î ô û: C3; œ: C5), or nothing.
enum class Initiale : std::uint8_t { Consonne, Voyelle, H, C3, C5 };
constexpr std::array<Initiale, 256> kInitiales = [] {
  std::array<Initiale, 256> t{};
  for (const char c : std::string_view("aeiouy")) {
    t[static_cast<unsigned char>(c)] = Initiale::Voyelle;
  }
  t['h'] = Initiale::H;
  t[0xC3] = Initiale::C3;
  t[0xC5] = Initiale::C5;
  return t;
}();

// "ne" becomes "n'" before a vowel or a mute h: je n'aime pas, je n'habite pas, je ne hais pas.
// Read from a table of bytes: it runs for every row of every tense.
inline bool ElideDevant(std::string_view mot, bool hAspire) {
  if (mot.empty()) return false;
  const Initiale initiale = kInitiales[static_cast<unsigned char>(mot[0])];
  // The two answers most words get, asked first.
  if (initiale == Initiale::Consonne) return false;
  if (initiale == Initiale::Voyelle) return true;
  switch (initiale) {
    case Initiale::Consonne: return false;
    case Initiale::Voyelle: return true;
    case Initiale::H: return !hAspire;
    case Initiale::C3:
      if (mot.size() < 2) return false;
      switch (static_cast<unsigned char>(mot[1])) {
        case 0xA0: case 0xA2: case 0xA8: case 0xA9: case 0xAA: case 0xAE: case 0xB4: case 0xBB:
          return true;
        default: return false;
      }
    case Initiale::C5: return mot.size() >= 2 && static_cast<unsigned char>(mot[1]) == 0x93;
  }
  return false;
}

bool FinitParVoyelle(std::string_view mot) {
  return FinitPar(mot, "a") || FinitPar(mot, "e") || FinitPar(mot, "é") || FinitPar(mot, "i") ||
         FinitPar(mot, "o") || FinitPar(mot, "u");
}

// î and û written i and u, in place: each takes two bytes, its plain letter one.
void OteCirconflexes(std::string& texte) {
  std::size_t ecrit = 0;
  for (std::size_t lu = 0; lu < texte.size();) {
    const std::string_view reste = std::string_view(texte).substr(lu);
    const bool i = CommencePar(reste, "î");
    if (i || CommencePar(reste, "û")) {
      texte[ecrit++] = i ? 'i' : 'u';
      lu += 2;
    } else {
      texte[ecrit++] = texte[lu++];
    }
  }
  texte.resize(ecrit);
}

// Whether the word holds byte `octet`.
template <typename Mot>
constexpr bool ContientOctet(Mot mot, std::uint8_t octet) {
  constexpr Mot kUns = static_cast<Mot>(0x0101010101010101ULL);
  constexpr Mot kHauts = static_cast<Mot>(0x8080808080808080ULL);
  const Mot x = mot ^ static_cast<Mot>(kUns * octet);
  return (static_cast<Mot>(x - kUns) & static_cast<Mot>(~x) & kHauts) != 0;
}

// Whether a text of 4 to 16 bytes may hold byte AE or BB, read as two overlapping words.
template <typename Mot>
[[gnu::always_inline]] inline bool PeutAvoirUnCirconflexe(const char* p, std::size_t n) {
  Mot debut;
  Mot fin;
  std::memcpy(&debut, p, sizeof(Mot));
  std::memcpy(&fin, p + n - sizeof(Mot), sizeof(Mot));
  // Most pieces are plain ASCII: one test clears them.
  if (((debut | fin) & static_cast<Mot>(0x8080808080808080ULL)) == 0) return false;
  // With bits 15 set, AE and BB both read BF, as among the letters only the second bytes of
  // ê, ë, ï and ú also do: one search of each word, and the search after it tells those apart.
  constexpr Mot k15 = static_cast<Mot>(0x1515151515151515ULL);
  return ContientOctet(static_cast<Mot>(debut | k15), 0xBF) ||
         ContientOctet(static_cast<Mot>(fin | k15), 0xBF);
}

// î is C3 AE and û C3 BB in UTF-8; no other letter of a form ends in AE or BB. Every piece of
// every row is asked and few hold either: two words read at once clear most pieces, and only
// the rest are searched byte by byte.
[[gnu::always_inline]] inline bool AUnCirconflexe(std::string_view texte) {
  const std::size_t n = texte.size();
  if (n >= 8 && n <= 16 && !PeutAvoirUnCirconflexe<std::uint64_t>(texte.data(), n)) return false;
  if (n >= 4 && n < 8 && !PeutAvoirUnCirconflexe<std::uint32_t>(texte.data(), n)) return false;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (static_cast<unsigned char>(texte[i]) != 0xC3) continue;
    const auto suite = static_cast<unsigned char>(texte[i + 1]);
    if (suite == 0xAE || suite == 0xBB) return true;
  }
  return false;
}

bool EstConsonne(char c) {
  return c >= 'a' && c <= 'z' && std::string_view("aeiouy").find(c) == std::string_view::npos;
}

// For a céder-type infinitive, the letters in front of its last é and those between it and "er"
// ("c", "d" for céder; "c", "br" for célébrer); nothing else.
std::pair<std::string_view, std::string_view> TypeCeder(std::string_view infinitif) {
  if (!FinitPar(infinitif, "er")) return {};
  const std::string_view sansEr = infinitif.substr(0, infinitif.size() - 2);
  const std::size_t e = sansEr.rfind("é");
  if (e == std::string_view::npos || e == 0) return {};
  const std::string_view entre = sansEr.substr(e + std::string_view("é").size());
  if (entre.empty()) return {};
  for (std::size_t i = 0; i < entre.size(); ++i) {
    const bool uDeGuQu = entre[i] == 'u' && i > 0 && (entre[i - 1] == 'g' || entre[i - 1] == 'q');
    if (!EstConsonne(entre[i]) && !uDeGuQu) return {};
  }
  return {sansEr.substr(0, e), entre};
}

// Into `d`, whose texts are kept for the next verb.
void TrouveDebutsRectifies(std::string_view verbe, DebutsRectifies& d) {
  d.ancienVerbe = d.nouveauVerbe = d.ancienParticipe = d.nouveauParticipe = {};
  d.ancienEler.clear();
  d.nouveauEler.clear();
  d.ancienCeder.clear();
  d.nouveauCeder.clear();
  const std::string_view traditionnel = PartieVerbe(verbe);
  for (const Reecriture& p : kRectifiee.participes) {
    if (traditionnel == p.verbe) {
      d.ancienParticipe = p.ancien;
      d.nouveauParticipe = p.nouveau;
    }
  }
  std::string recrit;
  for (const Reecriture& v : kRectifiee.verbesRecrits) {
    if (traditionnel == v.verbe) {
      d.ancienVerbe = v.ancien;
      d.nouveauVerbe = v.nouveau;
      recrit = std::string(v.nouveau).append(traditionnel.substr(v.ancien.size()));
    }
  }
  // The rules below read the new spelling.
  const std::string_view infinitif = recrit.empty() ? traditionnel : std::string_view(recrit);
  // époussetter -> époussèter: the stem's e and doubled consonant become è and one consonant.
  const bool eler = FinitPar(infinitif, "eler") || FinitPar(infinitif, "eter");
  if (eler && std::none_of(kRectifiee.doublentToujours.begin(), kRectifiee.doublentToujours.end(),
                           [infinitif](std::string_view v) { return FinitPar(infinitif, v); })) {
    const std::string_view radical = infinitif.substr(0, infinitif.size() - 4);  // "épouss"
    const char consonne = infinitif[infinitif.size() - 3];                       // 't'
    d.ancienEler.append(radical).append(1, 'e').append(2, consonne);
    d.nouveauEler.append(radical).append("è").append(1, consonne);
    return;
  }
  const auto [avant, entre] = TypeCeder(infinitif);
  if (!entre.empty()) {
    d.ancienCeder.append(avant).append("é").append(entre).append("er");
    d.nouveauCeder.append(avant).append("è").append(entre).append("er");
  }
}

// The three kinds of tenses the 1990 rules tell apart, as FormesChoisies::Verbe::regles
// holds them: those that keep the circumflex, those built on the infinitive, the others.
constexpr std::size_t SorteDeTemps(Temps temps) {
  if (Contient(kRectifiee.gardentLeCirconflexe, temps)) return 0;
  return Contient(kRectifiee.tempsDeLInfinitif, temps) ? 1 : 2;
}
constexpr std::array<Temps, 3> kExemplesDesSortes = {Temps::PasseSimple, Temps::FuturSimple,
                                                      Temps::PresentIndicatif};
static_assert(SorteDeTemps(kExemplesDesSortes[0]) == 0 &&
              SorteDeTemps(kExemplesDesSortes[1]) == 1 &&
              SorteDeTemps(kExemplesDesSortes[2]) == 2);
// By the index of the tense.
constexpr std::array<std::uint8_t, kNombreTemps> kSortesDesTemps = [] {
  std::array<std::uint8_t, kNombreTemps> sortes{};
  for (int i = 0; i < kNombreTemps; ++i) {
    sortes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(SorteDeTemps(TempsDIndice(i)));
  }
  return sortes;
}();

Rectification PrepareRectification(const DebutsRectifies& d, Temps temps) {
  Rectification r;
  r.circonflexes = !Contient(kRectifiee.gardentLeCirconflexe, temps);
  r.ancienVerbe = d.ancienVerbe;
  r.nouveauVerbe = d.nouveauVerbe;
  r.ancienParticipe = d.ancienParticipe;
  r.nouveauParticipe = d.nouveauParticipe;
  if (!d.ancienEler.empty()) {
    r.ancienDebut = d.ancienEler;
    r.nouveauDebut = d.nouveauEler;
  } else if (Contient(kRectifiee.tempsDeLInfinitif, temps)) {
    r.ancienDebut = d.ancienCeder;
    r.nouveauDebut = d.nouveauCeder;
  }
  return r;
}

void Rectifie(const Rectification& r, std::string& forme) {
  if (!r.ancienVerbe.empty() && CommencePar(forme, r.ancienVerbe)) {
    forme = std::string(r.nouveauVerbe).append(forme, r.ancienVerbe.size());
  }
  if (!r.ancienDebut.empty() && CommencePar(forme, r.ancienDebut)) {
    forme = std::string(r.nouveauDebut).append(forme, r.ancienDebut.size());
  }
  if (r.circonflexes && AUnCirconflexe(forme) && !Contient(kRectifiee.formesDistinctes, forme)) {
    OteCirconflexes(forme);
  }
}

// The rare piece the rules change: a copy, kept out of line.
[[gnu::noinline]] void RectifieMorceau(const Rectification& r, Morceau& forme) {
  std::string rectifiee(forme.vue());
  Rectifie(r, rectifiee);
  forme = rectifiee;
}

// The same on a piece of a form. Most pieces are left as they are: they are only looked at,
// in line, and the copy stays out of the row loop. Whether the piece was rewritten (perhaps to
// the same text).
[[gnu::always_inline]] inline bool Rectifie(const Rectification& r, Morceau& forme) {
  const std::string_view texte = forme;
  if ((!r.ancienVerbe.empty() && CommencePar(texte, r.ancienVerbe)) ||
      (!r.ancienDebut.empty() && CommencePar(texte, r.ancienDebut)) ||
      (r.circonflexes && AUnCirconflexe(texte))) {
    RectifieMorceau(r, forme);
    return true;
  }
  return false;
}

// The participle the rules take whole (absous: absout), once the rules above are applied.
// Whether it was that one.
template <typename Texte>
[[gnu::always_inline]] inline bool RefaitParticipe(const Rectification& r, Texte& participe) {
  if (r.ancienParticipe.empty() || std::string_view(participe) != r.ancienParticipe) return false;
  participe = r.nouveauParticipe;
  return true;
}

// The participle alone, as the verb's compound tenses write it before any agreement.
// Whether it was taken whole.
template <typename Texte>
[[gnu::always_inline]] inline bool RectifieParticipe(const Rectification& r, Texte& participe) {
  Rectifie(r, participe);
  return RefaitParticipe(r, participe);
}

// il, ils: elle, elles. Read from the bytes, as every row asks.
void Feminise(Morceau& pronom) {
  const std::string_view p = pronom;
  if (p.size() < 2 || p.size() > 3 || p[0] != 'i' || p[1] != 'l') return;
  if (p.size() == 2) {
    pronom = std::string_view("elle");
  } else if (p[2] == 's') {
    pronom = std::string_view("elles");
  }
}

// What a sentence puts behind the word that carries the tense: the inverted subject with its
// hyphen ("-" or "-t-"), " pas", and " ?" when nothing follows that word. One piece for each
// case, made once: a row then appends it in one fixed-size copy.
enum class Inversion : std::uint8_t { Aucune, Trait, TraitT };
struct Suites {
  // [inversion][rang][feminin][negative][fin]
  std::array<std::array<std::array<std::array<std::array<Morceau, 2>, 2>, 2>, 7>, 3> textes;

  Suites() {
    for (std::size_t inversion = 0; inversion < 3; ++inversion) {
      for (std::size_t rang = 1; rang <= 6; ++rang) {
        for (std::size_t feminin = 0; feminin < 2; ++feminin) {
          std::string_view sujet = kPronomsSujets[rang];
          if (feminin == 1 && rang == 3) sujet = "elle";
          if (feminin == 1 && rang == 6) sujet = "elles";
          for (std::size_t negative = 0; negative < 2; ++negative) {
            for (std::size_t fin = 0; fin < 2; ++fin) {
              Morceau& texte = textes[inversion][rang][feminin][negative][fin];
              if (inversion != 0) texte.append(inversion == 2 ? "-t-" : "-").append(sujet);
              if (negative == 1) texte.append(" pas");
              if (fin == 1) texte.append(" ?");
            }
          }
        }
      }
    }
  }
  const Morceau& De(Inversion inversion, int rang, bool feminin, bool negative, bool fin) const {
    return textes[static_cast<std::size_t>(inversion)][static_cast<std::size_t>(rang)][feminin]
                 [negative][fin];
  }
};
const Suites kSuites;

// Feminine subject, negation, inversion and question mark of one row, in place. The sentence
// type is a template argument: the row loop is chosen once per tense, not tested per row.
template <bool kNegative, bool kInterrogative>
[[gnu::always_inline]] inline void Phrase(Forme& f, int rang, Temps temps, bool imperatif,
                                          bool pronominal, bool hAspire,
                                          std::string_view jeInverse, bool feminin) {
  // Only the third persons have il and ils.
  if (feminin && (rang == 3 || rang == 6)) Feminise(f.pronom);
  if constexpr (kNegative || kInterrogative) {
    // The word that carries the tense: the auxiliary, or the verb.
    const bool motDuVerbe = f.auxiliaire.empty();
    Morceau& mot = motDuVerbe ? f.verbe : f.auxiliaire;
    if (imperatif && pronominal) [[unlikely]] {
      for (const auto& [suffixe, reflechi] : kImperatifPronominal) {
        if (FinitPar(mot, suffixe)) {
          mot.resize(mot.size() - suffixe.size());
          f.reflechi = reflechi;
          if (reflechi == "te" && ElideDevant(mot, hAspire)) f.reflechi = std::string_view("t'");
          break;
        }
      }
    }
    Inversion inversion = Inversion::Aucune;
    if constexpr (kInterrogative) {
      bool estCeQue = false;
      if (rang == 1 && temps == Temps::PresentIndicatif) {
        if (jeInverse.empty()) {
          estCeQue = true;
        } else {
          mot = jeInverse;
        }
      }
      if (!estCeQue) {
        // eusse-je: the mute e of the inverted je is written é.
        if (rang == 1 && mot.ends_with("e")) {
          mot.pop_back();
          mot.append("é");
        }
        inversion = rang == 3 && FinitParVoyelle(mot) ? Inversion::TraitT : Inversion::Trait;
        f.pronom.clear();
      } else {
        f.pronom.prepend(kEstCeQue);
      }
    }
    const bool questionSurLeMot = kInterrogative && f.participe.empty() && motDuVerbe;
    if constexpr (kNegative) {
      // Only je elides.
      if (rang == 1 && f.pronom.ends_with("j'")) {
        f.pronom.pop_back();
        f.pronom.push_back('e');
      }
    }
    // A text of known length is copied without looking at its length.
    if constexpr (kInterrogative) {
      mot.append(kSuites.De(inversion, rang, feminin, kNegative, questionSurLeMot));
    } else {
      mot.append(" pas");
    }
    if constexpr (kNegative) {
      const bool surReflechi = !f.reflechi.empty();
      Morceau& suivant = surReflechi ? f.reflechi : mot;
      const bool elide = ElideDevant(suivant, hAspire && motDuVerbe && !surReflechi);
      if (elide) {
        suivant.prepend("n'");
      } else {
        suivant.prepend("ne ");
      }
    }
    if constexpr (kInterrogative) {
      if (!questionSurLeMot) (f.participe.empty() ? f.verbe : f.participe).append(" ?");
    }
  }
}

// Calls `fait` with the sentence type as two compile-time flags, negative and interrogative.
template <typename Fait>
void SelonPhrase(const ChoixFormes& choix, Fait&& fait) {
  if (choix.Negative() && choix.Interrogative()) {
    fait(std::true_type{}, std::true_type{});
  } else if (choix.Negative()) {
    fait(std::true_type{}, std::false_type{});
  } else if (choix.Interrogative()) {
    fait(std::false_type{}, std::true_type{});
  } else {
    fait(std::false_type{}, std::false_type{});
  }
}

void Phrase(Forme& f, int rang, Temps temps, bool imperatif, bool pronominal, bool hAspire,
            std::string_view jeInverse, const ChoixFormes& choix) {
  SelonPhrase(choix, [&](auto negative, auto interrogative) {
    Phrase<negative(), interrogative()>(f, rang, temps, imperatif, pronominal, hAspire, jeInverse,
                                        choix.feminin);
  });
}

// What the rows of one tense of one verb take from it, outside the passive.
struct Rangs {
  Temps temps;
  bool compose;
  bool imperatif;
  bool pronominal;
  bool hAspire;
  bool feminin;
  bool changeAuxiliaire;
  bool accordAvecEtre;
  std::string_view jeInverse;
  const TempsConjugue* autreAuxiliaire;   // when changeAuxiliaire
  const Rectification* rectification;     // with the 1990 spelling
};

// The rows of a tense where only the sentence is asked: the agreement stays the engine's,
// written behind the participle before any question mark. Flattened as AppliqueRangs is.
// What the loop reads is copied first: a byte written into a piece could, for the compiler,
// be any of it, which it would then read again row after row.
template <bool kNegative, bool kInterrogative>
[[gnu::flatten]] void PhrasesSeules(const Rangs& r, TempsConjugue& sortie) {
  const Temps temps = r.temps;
  const bool compose = r.compose;
  const bool imperatif = r.imperatif;
  const bool pronominal = r.pronominal;
  const bool hAspire = r.hAspire;
  const std::string_view jeInverse = r.jeInverse;
  const int rangs = sortie.rangs;
  const std::array<bool, 6> presente = sortie.presente;
  for (int rang = 1; rang <= rangs; ++rang) {
    const auto k = static_cast<std::size_t>(rang - 1);
    if (!presente[k]) continue;
    Forme& f = sortie.formes[k];
    // Nothing is written behind a negative row's participle: its agreement may stay apart.
    if constexpr (kInterrogative) {
      const std::string_view accord = f.accord;
      f.accord = {};
      if (compose && !accord.empty()) f.participe.append(accord);
    }
    Phrase<kNegative, kInterrogative>(f, rang, temps, imperatif, pronominal, hAspire, jeInverse,
                                      false);
  }
}

// What the rows of a compound tense put in place of the engine's participle. The engine writes
// the same participle in every row: it is respelt once for the tense, in the first row, and
// most tenses then leave the other rows as they are.
struct ParticipeDesRangs {
  bool remplace = false;     // the rows take texte
  bool accorde = false;      // the rows take texte agreeing with their subject
  bool gardeAccord = false;  // the rows keep the engine's agreement behind their participle
  std::string texte;
};

ParticipeDesRangs ParticipeDuTemps(const Rangs& r, TempsConjugue& valeur) {
  ParticipeDesRangs d;
  int premier = 1;
  while (premier <= valeur.rangs && valeur.Rang(premier) == nullptr) ++premier;
  if (premier > valeur.rangs) return d;
  Morceau& participe = valeur.formes[static_cast<std::size_t>(premier - 1)].participe;
  // A participle the rules rewrote agrees as its new spelling does, not as the engine
  // agreed the old one (dissous, but dissouts).
  bool change = false;
  bool refait = false;
  if (r.rectification != nullptr) {
    change = Rectifie(*r.rectification, participe);
    refait = RefaitParticipe(*r.rectification, participe);
  }
  d.gardeAccord = !r.changeAuxiliaire && !r.feminin && !refait;
  if (!d.gardeAccord && r.accordAvecEtre) {
    d.accorde = true;
    d.texte.assign(participe);
  } else if (change || refait) {
    d.remplace = true;
    d.texte.assign(participe);
  }
  return d;
}

// Flattened: the piece operations of every row are made in place, where the compiler would
// leave some of them out of line.
template <bool kNegative, bool kInterrogative>
[[gnu::flatten]] void AppliqueRangs(const Rangs& demandes, TempsConjugue& sortie) {
  // Most tenses ask for the sentence alone, and take no other step in the row loop.
  if (!demandes.feminin && !demandes.changeAuxiliaire && demandes.rectification == nullptr) {
    return PhrasesSeules<kNegative, kInterrogative>(demandes, sortie);
  }
  // Copies the rows' writes cannot reach: read through references, each would be read again
  // in every row, as a byte written in a piece might have changed it.
  const Rangs r = demandes;
  const int rangs = sortie.rangs;
  // The feminine changes the subject of rows 3 and 6 alone: done here once, not asked in every
  // row. A question, which inverts the subject, and the other auxiliary, which gives the rows
  // its own subjects, leave it to each row.
  const bool femininParRang = r.feminin && (kInterrogative || r.changeAuxiliaire);
  if (r.feminin && !femininParRang) {
    for (const int rang : {3, 6}) {
      if (rang <= rangs && sortie.Rang(rang) != nullptr) {
        Feminise(sortie.formes[static_cast<std::size_t>(rang - 1)].pronom);
      }
    }
  }
  if (!r.compose) {
    // A simple tense has no agreement, and only its verb to respell.
    const bool rectifie = r.rectification != nullptr;
    const Rectification regles = rectifie ? *r.rectification : Rectification{};
    for (int rang = 1; rang <= rangs; ++rang) {
      if (sortie.Rang(rang) == nullptr) continue;
      Forme& f = sortie.formes[static_cast<std::size_t>(rang - 1)];
      f.accord = {};
      if (rectifie) Rectifie(regles, f.verbe);
      Phrase<kNegative, kInterrogative>(f, rang, r.temps, r.imperatif, r.pronominal, r.hAspire,
                                        r.jeInverse, femininParRang);
    }
    return;
  }
  const ParticipeDesRangs participe = ParticipeDuTemps(r, sortie);
  // Most tenses keep each row's auxiliary and participle (the feminine of an avoir verb): one
  // test per row lets them pass.
  const bool refaitLesRangs = r.changeAuxiliaire || participe.accorde || participe.remplace ||
                              participe.gardeAccord;
  for (int rang = 1; rang <= rangs; ++rang) {
    if (sortie.Rang(rang) == nullptr) continue;
    const auto k = static_cast<std::size_t>(rang - 1);
    Forme& f = sortie.formes[k];
    const std::string_view accord = f.accord;
    f.accord = {};
    if (refaitLesRangs) {
      if (r.changeAuxiliaire) {
        const Forme& a = r.autreAuxiliaire->formes[k];
        if (!r.imperatif) f.pronom = a.pronom;
        f.auxiliaire = a.verbe;
      }
      if (participe.accorde) {
        f.participe.clear();
        AjouteParticipeAccorde(f.participe, participe.texte, r.feminin, rang >= 4);
      } else if (participe.remplace) {
        f.participe = participe.texte;
      }
      if (participe.gardeAccord && !accord.empty()) f.participe.append(accord);
    }
    Phrase<kNegative, kInterrogative>(f, rang, r.temps, r.imperatif, r.pronominal, r.hAspire,
                                      r.jeInverse, femininParRang);
  }
}

}  // namespace

std::string RectifieParticipe(std::string_view verbe, std::string_view participe) {
  std::string resultat(participe);
  DebutsRectifies debuts;
  TrouveDebutsRectifies(verbe, debuts);
  RectifieParticipe(PrepareRectification(debuts, Temps::PasseCompose), resultat);
  return resultat;
}

std::string TexteFormes(const ChoixFormes& choix) {
  std::string texte;
  const auto ajoute = [&texte](std::string_view precision) {
    if (!texte.empty()) texte.append(", ");
    texte.append(precision);
  };
  switch (choix.phrase) {
    case TypePhrase::Affirmative: break;
    case TypePhrase::Negative: ajoute("forme négative"); break;
    case TypePhrase::Interrogative: ajoute("forme interrogative"); break;
    case TypePhrase::InterroNegative: ajoute("forme interro-négative"); break;
  }
  if (choix.feminin) ajoute("féminin");
  if (choix.passif) ajoute("voix passive");
  if (choix.rectifiee) ajoute("orthographe rectifiée");
  return texte;
}

std::string TitreDuTemps(Temps temps, const ChoixFormes& choix) {
  std::string titre = TitreDuTemps(temps);
  const std::string formes = TexteFormes(choix);
  if (!formes.empty()) titre.append(" – ").append(formes);
  return titre;
}

const TempsConjugue& FormesChoisies::Auxiliaire(bool etre, Temps temps) {
  const auto a = static_cast<std::size_t>(etre);
  const auto t = static_cast<std::size_t>(Indice(temps));
  if (!m_auxiliaireConnu[a][t]) {
    m_moteurAuxiliaires.Conjugue(etre ? "être" : "avoir", temps);
    m_auxiliaires[a][t] = m_moteurAuxiliaires.Valeur();
    m_auxiliaireConnu[a][t] = true;
  }
  return m_auxiliaires[a][t];
}

// Out of line: asked once for a verb.
[[gnu::noinline]] void FormesChoisies::PrepareRegles(std::string_view verbe) {
  Verbe& v = m_verbe;
  TrouveDebutsRectifies(verbe, v.debuts);
  for (std::size_t sorte = 0; sorte < 3; ++sorte) {
    v.regles[sorte] = PrepareRectification(v.debuts, kExemplesDesSortes[sorte]);
    v.reglesActives[sorte] = v.regles[sorte].ChangeQuelqueChose() ? &v.regles[sorte] : nullptr;
  }
  v.reglesDe = this;
}

// Asked at every tense: in line.
[[gnu::always_inline]] inline const Rectification* FormesChoisies::ReglesRectifiees(
    std::string_view verbe, Temps temps) {
  if (m_verbe.reglesDe != this) [[unlikely]] PrepareRegles(verbe);
  return m_verbe.reglesActives[kSortesDesTemps[static_cast<std::size_t>(Indice(temps))]];
}

// Asked at every tense, and the verb changes every seventeen: the test stays in line, in
// Choisit too, whose size would keep it out.
[[gnu::always_inline]] inline const FormesChoisies::Verbe& FormesChoisies::DuVerbe(
    std::string_view verbe) {
  if (m_verbeConnu && MemeTexte(m_verbe.infinitif, verbe)) [[likely]] return m_verbe;
  return NouveauVerbe(verbe);
}

const FormesChoisies::Verbe& FormesChoisies::NouveauVerbe(std::string_view verbe) {
  m_verbeConnu = true;
  m_accordPassif.pret = false;
  m_verbe.infinitif.assign(verbe);
  m_verbe.reglesDe = nullptr;
  m_verbe.impersonnel = Contient(kImpersonnels, verbe) || FinitPar(verbe, kFamillePleuvoir);
  m_verbe.hAspire = CommenceParHAspire(verbe);
  m_verbe.jeInverse = {};
  if (!EstPronominal(verbe)) {
    for (const auto& [infinitif, forme] : kJeInverse) {
      if (infinitif == verbe) m_verbe.jeInverse = forme;
    }
  }
  return m_verbe;
}

ResultatModele ConjugueurFormes::Conjugue(std::string_view verbe, Temps temps,
                                          const ChoixFormes& choix) {
  m_choix = choix;
  m_valeurAilleurs = false;
  m_moteur.RangsSeuls(RangsSeulsDemandes(choix, temps));
  const ResultatModele resultat = m_moteur.Conjugue(verbe, temps);
  if (resultat != ResultatModele::Conjugue || choix.ParDefaut()) return resultat;
  m_valeurAilleurs = &m_formes.Choisit(verbe, m_moteur.AuxiliaireDuVerbe(),
                                       m_moteur.ParticipeDuVerbe(), choix,
                                       m_moteur.Valeur()) != &m_moteur.Valeur();
  return resultat;
}

ResultatModele ConjugueurFormes::ConjuguePronominal(std::string_view simple, Temps temps,
                                                    const ChoixFormes& choix) {
  m_choix = choix;
  m_valeurAilleurs = false;
  m_moteur.RangsSeuls(RangsSeulsDemandes(choix, temps));
  const ResultatModele resultat = m_moteur.ConjuguePronominal(simple, temps);
  if (resultat != ResultatModele::Conjugue || choix.ParDefaut()) return resultat;
  if (m_pronominalDe != simple) {
    m_pronominalDe.assign(simple);
    m_pronominal = FormePronominale(simple);
  }
  m_valeurAilleurs = &m_formes.Choisit(m_pronominal, m_moteur.AuxiliaireDuVerbe(),
                                       m_moteur.ParticipeDuVerbe(), choix,
                                       m_moteur.Valeur()) != &m_moteur.Valeur();
  return resultat;
}

EnteteVerbe FormesChoisies::Entete(EnteteVerbe entete, std::string_view verbe,
                                   const ChoixFormes& choix) {
  const bool deux = entete.auxiliaire == tempora::Auxiliaire::AvoirOuEtre ||
                    entete.auxiliaire == tempora::Auxiliaire::EtreOuAvoir;
  if (deux && choix.auxiliaire != ChoixAuxiliaire::Premier) {
    const bool etre = choix.auxiliaire == ChoixAuxiliaire::Etre;
    entete.auxiliaire = etre ? tempora::Auxiliaire::EtreOuAvoir : tempora::Auxiliaire::AvoirOuEtre;
    entete.texteAuxiliaire = TexteAuxiliaire(entete.auxiliaire);
  }
  if (choix.rectifiee) {
    entete.participe = RectifieParticipe(verbe, entete.participe);
  }
  return entete;
}

FormesChoisies::ModelePassif& FormesChoisies::Passif(Temps temps, const ChoixFormes& choix) {
  if (!(m_choixPassif == choix)) {
    m_choixPassif = choix;
    for (ModelePassif& modele : m_passif) modele.pret = false;
    m_nombreVariantes = 0;
    m_accordPassif.pret = false;
  }
  ModelePassif& modele = m_passif[static_cast<std::size_t>(Indice(temps))];
  if (modele.pret) return modele;
  const DescriptionTemps& description = Description(temps);
  const bool imperatif = description.mode == Mode::Imperatif;
  const TempsConjugue& etre = Auxiliaire(true, temps);
  // A mark where the participle goes.
  constexpr char kParticipe = '\x01';
  for (std::size_t k = 0; k < modele.valeur.formes.size(); ++k) {
    const Forme& e = etre.formes[k];
    Forme f;
    if (!imperatif) f.pronom = e.pronom;
    if (description.compose) {
      f.auxiliaire = e.auxiliaire;
      f.participe = e.participe;
      f.participe.push_back(' ');
    } else {
      f.auxiliaire = e.verbe;
    }
    f.participe.push_back(kParticipe);
    // The passive inverts a form of être: "suis-je aimé ?".
    Phrase(f, static_cast<int>(k) + 1, temps, imperatif, false, false, "suis", choix);
    const std::string_view participe = f.participe;
    const std::size_t marque = participe.find(kParticipe);
    const std::pair<Morceau, Morceau> autour(participe.substr(0, marque),
                                             participe.substr(marque + 1));
    Forme& rang = modele.valeur.formes[k];
    rang = Forme{};
    rang.que = e.que;
    rang.pronom = f.pronom;
    rang.auxiliaire = f.auxiliaire;
    std::size_t& variante = modele.variantes[k];
    variante = static_cast<std::size_t>(
        std::find(m_variantes.begin(), m_variantes.begin() + m_nombreVariantes, autour) -
        m_variantes.begin());
    if (variante == m_nombreVariantes) {
      if (m_nombreVariantes == kVariantes) throw std::logic_error("passif : trop de variantes");
      m_variantes[m_nombreVariantes++] = autour;
    }
  }
  modele.valeur.temps = temps;
  modele.valeur.disposition =
      choix.Interrogative() ? DispositionRangs::PhraseEntiere : DispositionRangs::Phrase;
  modele.pret = true;
  return modele;
}

void FormesChoisies::Applique(std::string_view verbe, tempora::Auxiliaire auxiliaire,
                              std::string_view participe, const ChoixFormes& choix,
                              TempsConjugue& sortie) {
  const TempsConjugue& valeur = Choisit(verbe, auxiliaire, participe, choix, sortie);
  if (&valeur == &sortie) return;
  // Rows that stand nowhere keep what they held.
  sortie.existe = valeur.existe;
  sortie.pronominal = valeur.pronominal;
  sortie.reciproque = valeur.reciproque;
  sortie.troisiemesPersonnesSeules = valeur.troisiemesPersonnesSeules;
  sortie.rangs = valeur.rangs;
  sortie.presente = valeur.presente;
  sortie.disposition = valeur.disposition;
  sortie.absence = valeur.absence;
  for (int rang = 1; rang <= valeur.rangs; ++rang) {
    if (const Forme* forme = valeur.Rang(rang)) {
      sortie.formes[static_cast<std::size_t>(rang - 1)] = *forme;
    }
  }
}

const TempsConjugue& FormesChoisies::Choisit(std::string_view verbe, tempora::Auxiliaire auxiliaire,
                                             std::string_view participe,
                                             const ChoixFormes& choix, TempsConjugue& sortie) {
  const TempsConjugue& source = sortie;
  if (!source.existe || choix.ParDefaut()) return sortie;

  const Temps temps = source.temps;
  const DescriptionTemps& description = Description(temps);
  const bool pronominal = source.pronominal;
  const auto absente = [&sortie](std::string_view phrase) -> const TempsConjugue& {
    sortie.existe = false;
    sortie.presente.fill(false);
    sortie.rangs = 0;
    sortie.absence.assign(phrase);
    return sortie;
  };

  if (SansInterrogative(choix, temps)) {
    return absente(description.mode == Mode::Imperatif ? kSansInterrogativeImperatif
                                                       : kSansInterrogativeSubjonctif);
  }

  const bool imperatif = description.mode == Mode::Imperatif;
  const auto disposition = choix.Interrogative() ? DispositionRangs::PhraseEntiere
                                                 : DispositionRangs::Phrase;
  // The sentence alone, what most runs ask: its rows need nothing of the auxiliary, the
  // agreement or the spelling, and its work per tense stays this short.
  if (PhraseSeule(choix)) {
    Rangs rangs{};
    rangs.temps = temps;
    rangs.compose = description.compose;
    rangs.imperatif = imperatif;
    rangs.pronominal = pronominal;
    // A compound tense opens its rows with the auxiliary: the verb's h and its inverted je are
    // never asked there, and the verb need not be looked up.
    if (!description.compose) {
      const Verbe& duVerbe = DuVerbe(verbe);
      rangs.hAspire = duVerbe.hAspire;
      rangs.jeInverse = duVerbe.jeInverse;
    }
    SelonPhrase(choix, [&](auto negative, auto interrogative) {
      PhrasesSeules<negative(), interrogative()>(rangs, sortie);
    });
    sortie.disposition = disposition;
    return sortie;
  }

  // The auxiliary in use.
  const bool deuxAuxiliaires = auxiliaire == tempora::Auxiliaire::AvoirOuEtre ||
                               auxiliaire == tempora::Auxiliaire::EtreOuAvoir;
  bool etre = pronominal || auxiliaire == tempora::Auxiliaire::Etre ||
              auxiliaire == tempora::Auxiliaire::EtreOuAvoir;
  const bool changeAuxiliaire =
      deuxAuxiliaires && !pronominal && description.compose &&
      choix.auxiliaire != ChoixAuxiliaire::Premier &&
      (choix.auxiliaire == ChoixAuxiliaire::Etre) != etre;
  if (deuxAuxiliaires && !pronominal && choix.auxiliaire != ChoixAuxiliaire::Premier) {
    etre = choix.auxiliaire == ChoixAuxiliaire::Etre;
  }

  const Verbe& duVerbe = DuVerbe(verbe);
  if (choix.passif) {
    if (pronominal) return absente(kSansPassifPronominal);
    if (duVerbe.impersonnel) {
      return absente(kSansPassifImpersonnel);
    }
    if (etre) return absente(kSansPassifEtre);
    // être itself takes avoir, but is no more transitive for it.
    if (participe.empty() || PartieVerbe(verbe) == "être") return absente(kSansPassif);
    return Passive(verbe, participe, choix, sortie);
  }

  // Whether the participle of the compound tenses agrees with the subject: with être, unless
  // the engine leaves it invariable (il s'est plu, ils se sont nui).
  bool accordAvecEtre = etre;
  if (etre && pronominal && description.compose) {
    bool accordPluriel = false;
    std::string_view participePluriel;
    for (int rang = 4; rang <= 6; ++rang) {
      if (const Forme* forme = source.Rang(rang)) {
        accordPluriel |= !forme->accord.empty();
        participePluriel = forme->participe;
      }
    }
    accordAvecEtre = accordPluriel || FinitPar(participePluriel, "s") ||
                     FinitPar(participePluriel, "x");
  }

  // A tense where the rules change nothing of this verb is not looked at.
  const Rectification* regles = choix.rectifiee ? ReglesRectifiees(verbe, temps) : nullptr;
  const Rangs rangs{temps,
                    description.compose,
                    imperatif,
                    pronominal,
                    duVerbe.hAspire,
                    choix.feminin,
                    changeAuxiliaire,
                    accordAvecEtre,
                    duVerbe.jeInverse,
                    changeAuxiliaire ? &Auxiliaire(etre, TempsDeLAuxiliaire(temps)) : nullptr,
                    regles};
  SelonPhrase(choix, [&](auto negative, auto interrogative) {
    AppliqueRangs<negative(), interrogative()>(rangs, sortie);
  });

  if (choix.Negative() || choix.Interrogative()) sortie.disposition = disposition;
  return sortie;
}

const TempsConjugue& FormesChoisies::Passive(std::string_view verbe, std::string_view participe,
                                             const ChoixFormes& choix,
                                             const TempsConjugue& source) {
  ModelePassif& modele = Passif(source.temps, choix);
  m_dernierPassif = static_cast<std::size_t>(Indice(source.temps));
  AccordPassif& accord = m_accordPassif;
  // A new verb was told by DuVerbe, which Choisit asked first.
  if (!accord.pret || accord.participe != participe) {
    accord.participe.assign(participe);
    accord.fait.fill(false);
    const std::string rectifie =
        choix.rectifiee ? RectifieParticipe(verbe, participe) : std::string(participe);
    for (std::size_t pluriel = 0; pluriel < 2; ++pluriel) {
      accord.accorde[pluriel].clear();
      AjouteParticipeAccorde(accord.accorde[pluriel], rectifie, choix.feminin, pluriel == 1);
    }
    accord.pret = true;
  }

  TempsConjugue& valeur = modele.valeur;
  valeur.existe = true;
  valeur.pronominal = source.pronominal;
  valeur.reciproque = source.reciproque;
  valeur.troisiemesPersonnesSeules = source.troisiemesPersonnesSeules;
  valeur.rangs = source.rangs;
  valeur.presente = source.presente;
  if (!valeur.absence.empty() || !source.absence.empty()) valeur.absence = source.absence;
  // The rows are être's, made once for the tense; only which of them stand is the verb's.
  for (int rang = 1; rang <= source.rangs; ++rang) {
    if (source.Rang(rang) == nullptr) continue;
    const auto k = static_cast<std::size_t>(rang - 1);
    Forme& f = valeur.formes[k];
    const std::size_t variante = modele.variantes[k];
    if (!accord.fait[variante]) {
      const auto& [avant, apres] = m_variantes[variante];
      for (std::size_t pluriel = 0; pluriel < 2; ++pluriel) {
        Morceau& texte = accord.participes[variante][pluriel];
        texte = avant;
        texte.append(accord.accorde[pluriel]).append(apres);
      }
      accord.fait[variante] = true;
    }
    f.participe = accord.participes[variante][rang >= 4 ? 1 : 0];
  }
  return valeur;
}

}  // namespace tempora

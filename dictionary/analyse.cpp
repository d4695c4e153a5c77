// The forms index (every form the engine writes for every entry), the pronoun parsing of a typed
// form, and the near spellings.
#include "analyse.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "conjugue.h"
#include "forme_pronominale.h"
#include "formes.h"
#include "liste_verbes.h"
#include "pliage.h"
#include "recherche.h"
#include "texte.h"

namespace tempora {
namespace {

// Longer than any form the engine writes, pronouns included.
constexpr std::size_t kLongueurMaxForme = 120;
// The participle's place in the tense byte of a stored reading.
constexpr std::uint8_t kParticipe = kNombreTemps;
// What the dictionary's forms fill, so that the build allocates once.
constexpr std::size_t kNombreMots = 300000;

// Eight bytes at a time, the last ones with the length.
std::uint64_t Hache(std::string_view texte) {
  constexpr std::uint64_t kMultiplicateur = 0x9E3779B97F4A7C15ULL;
  std::uint64_t h = 0x165667B19E3779F9ULL;
  std::size_t i = 0;
  for (; i + 8 <= texte.size(); i += 8) {
    std::uint64_t bloc;
    std::memcpy(&bloc, texte.data() + i, 8);
    h = std::rotl((h ^ bloc) * kMultiplicateur, 29);
  }
  std::uint64_t reste = texte.size();
  for (std::size_t k = i; k < texte.size(); ++k) {
    reste = (reste << 8) | static_cast<unsigned char>(texte[k]);
  }
  h = (h ^ reste) * kMultiplicateur;
  // Mixed, so that the high bits that choose the bucket depend on every byte.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}

struct Pronom {
  std::string_view texte;
  int personne;
};

// Subject pronouns, each followed by a blank, or elided.
constexpr std::array<Pronom, 11> kSujets = {{
    {"je ", 1},
    {"j'", 1},
    {"tu ", 2},
    {"il ", 3},
    {"elle ", 3},
    {"on ", 3},
    {"nous ", 4},
    {"vous ", 5},
    {"ils ", 6},
    {"elles ", 6},
    {"t'", 2},
}};
// Reflexive pronouns and the persons they go with (3 stands for 3 and 6).
constexpr std::array<Pronom, 8> kReflechis = {{
    {"me ", 1},
    {"m'", 1},
    {"te ", 2},
    {"t'", 2},
    {"se ", 3},
    {"s'", 3},
    {"nous ", 4},
    {"vous ", 5},
}};

// A typed form split into its pronouns and what the index holds.
struct FormeDecoupee {
  bool que = false;
  int personne = 0;       // 0: no subject pronoun
  int reflechi = 0;       // person of the reflexive pronoun; 0: none
  bool masculin = false;  // the subject is "il" or "ils"
  std::string_view reste;
};

FormeDecoupee Decoupe(std::string_view texte) {
  FormeDecoupee d;
  if (CommencePar(texte, "que ")) {
    d.que = true;
    texte.remove_prefix(4);
  } else if (CommencePar(texte, "qu'")) {
    d.que = true;
    texte.remove_prefix(3);
  }
  for (const Pronom& p : kSujets) {
    if (CommencePar(texte, p.texte) && texte.size() > p.texte.size()) {
      d.personne = p.personne;
      d.masculin = p.texte == "il " || p.texte == "ils ";
      texte.remove_prefix(p.texte.size());
      break;
    }
  }
  for (const Pronom& r : kReflechis) {
    if (CommencePar(texte, r.texte) && texte.size() > r.texte.size()) {
      d.reflechi = r.personne;
      texte.remove_prefix(r.texte.size());
      break;
    }
  }
  d.reste = texte;
  return d;
}

// Whether the pronouns typed fit a reading in `temps` (none: the participle) at `personne`.
bool PronomsConviennent(const FormeDecoupee& d, std::optional<Temps> temps, int personne) {
  const bool imperatif = temps && Description(*temps).mode == Mode::Imperatif;
  if (d.personne != 0 && (personne != d.personne || !temps || imperatif)) return false;
  if (d.que && (!temps || Description(*temps).mode != Mode::Subjonctif)) return false;
  // The reflexive pronoun's person, and no imperative ("lave-toi" holds its own).
  return d.reflechi == 0 ||
         (temps && !imperatif && (personne == d.reflechi || (d.reflechi == 3 && personne == 6)));
}

// The compound forms the index does not hold, as the engine writes them for each of the
// `candidats` (entries whose participle the typed one may be): those of the pronominal verb
// made from a plain entry ("nous nous sommes lavés") and, when `feminin`, those whose
// participle agrees with a feminine subject ("elle est allée"). An exact spelling wins over a
// folded one.
void LitComposeesDuMoteur(const FormeDecoupee& d, const std::vector<int>& candidats, bool feminin,
                          std::vector<Lecture>& lectures) {
  if (candidats.empty()) return;
  thread_local ConjugueurFormes conjugueur;
  const std::string restePlie = Plie(d.reste);
  std::vector<Lecture> pliees;
  std::string ecrite;
  const auto ajoute = [](std::vector<Lecture>& liste, const Lecture& lecture) {
    if (std::find(liste.begin(), liste.end(), lecture) == liste.end()) liste.push_back(lecture);
  };
  ChoixFormes choixFeminin;
  choixFeminin.feminin = true;
  for (const int numero : candidats) {
    const std::string_view entree = EntreeListe(numero);
    const bool derive = d.reflechi != 0 && PeutEtrePronominal(entree);
    // A plain entry's masculine forms are in the index; a reflexive pronoun needs a pronominal
    // verb.
    if (!derive && (!feminin || (d.reflechi != 0 && !EstPronominal(entree)))) continue;
    for (const ChoixFormes& choix : {ChoixFormes{}, choixFeminin}) {
      if (choix.feminin ? !feminin || d.masculin : !derive) continue;
      for (int t = 0; t < kNombreTemps; ++t) {
        const Temps temps = TempsDIndice(t);
        if (!Description(temps).compose) continue;
        const ResultatModele resultat = derive ? conjugueur.ConjuguePronominal(entree, temps, choix)
                                               : conjugueur.Conjugue(entree, temps, choix);
        if (resultat != ResultatModele::Conjugue) break;
        const TempsConjugue& valeur = conjugueur.Valeur();
        if (!valeur.existe) continue;
        for (int rang = 1; rang <= valeur.rangs; ++rang) {
          const Forme* forme = valeur.Rang(rang);
          if (forme == nullptr || forme->auxiliaire.empty() ||
              !PronomsConviennent(d, temps, rang)) {
            continue;
          }
          ecrite.assign(forme->auxiliaire).append(" ").append(forme->participe);
          ecrite.append(forme->accord);
          const Lecture lecture{numero, temps, rang, derive};
          if (ecrite == d.reste) {
            ajoute(lectures, lecture);
          } else if (lectures.empty() && Plie(ecrite) == restePlie) {
            ajoute(pliees, lecture);
          }
        }
      }
    }
  }
  if (lectures.empty()) lectures = std::move(pliees);
}

// Text worth searching: not too long, valid UTF-8, no control character.
bool Lisible(std::string_view texte) {
  return texte.size() <= kLongueurMaxForme * 2 && EstUtf8Valide(texte) &&
         std::none_of(texte.begin(), texte.end(), [](char c) {
           const auto octet = static_cast<unsigned char>(c);
           return octet < 0x20 || octet == 0x7F;
         });
}

// The letters a folded text holds, one bit each: an edit changes at most two
// of them, so texts whose sets differ by more than four bits are more than two
// edits apart.
std::uint32_t Lettres(std::string_view texte) {
  std::uint32_t lettres = 0;
  for (const char c : texte) {
    lettres |= c >= 'a' && c <= 'z' ? 1u << (c - 'a') : 1u << 26;
  }
  return lettres;
}

// Optimal string alignment distance, given up past `limite`.
int Distance(std::string_view a, std::string_view b, int limite) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (std::abs(n - m) > limite) return limite + 1;
  constexpr int kMax = 64;
  if (n >= kMax || m >= kMax) return limite + 1;
  std::array<std::array<int, kMax>, 3> lignes;  // rows i-2, i-1, i
  for (int j = 0; j <= m; ++j) lignes[1][static_cast<std::size_t>(j)] = j;
  for (int i = 1; i <= n; ++i) {
    auto& avant = lignes[0];
    auto& precedente = lignes[1];
    auto& courante = lignes[2];
    courante[0] = i;
    int minimum = i;
    for (int j = 1; j <= m; ++j) {
      const auto uj = static_cast<std::size_t>(j);
      const int cout = a[static_cast<std::size_t>(i - 1)] == b[uj - 1] ? 0 : 1;
      int d = std::min({precedente[uj] + 1, courante[uj - 1] + 1, precedente[uj - 1] + cout});
      if (i > 1 && j > 1 && a[static_cast<std::size_t>(i - 1)] == b[uj - 2] &&
          a[static_cast<std::size_t>(i - 2)] == b[uj - 1]) {
        d = std::min(d, avant[uj - 2] + 1);
      }
      courante[uj] = d;
      minimum = std::min(minimum, d);
    }
    if (minimum > limite) return limite + 1;
    std::swap(lignes[0], lignes[1]);
    std::swap(lignes[1], lignes[2]);
  }
  return lignes[1][static_cast<std::size_t>(m)];
}

// How likely a slip from `b` (the entry) to `a` (the typed text) is, to order
// the near spellings: a doubled or undoubled letter and two swapped letters
// cost 1, a wrong, missing or extra letter 2 ("apeller" is nearer to
// "appeler" than to "aller").
int Cout(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1, 0));
  const auto double_ = [](std::string_view t, std::size_t i) {  // t[i] repeats a neighbour
    return (i > 0 && t[i - 1] == t[i]) || (i + 1 < t.size() && t[i + 1] == t[i]);
  };
  for (std::size_t i = 1; i <= n; ++i) d[i][0] = d[i - 1][0] + (double_(a, i - 1) ? 1 : 2);
  for (std::size_t j = 1; j <= m; ++j) d[0][j] = d[0][j - 1] + (double_(b, j - 1) ? 1 : 2);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      int c = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 2);
      c = std::min(c, d[i - 1][j] + (double_(a, i - 1) ? 1 : 2));
      c = std::min(c, d[i][j - 1] + (double_(b, j - 1) ? 1 : 2));
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        c = std::min(c, d[i - 2][j - 2] + 1);
      }
      d[i][j] = c;
    }
  }
  return d[n][m];
}

}  // namespace

std::string_view Lecture::Infinitif() const { return EntreeListe(numero); }

std::string Lecture::Verbe() const {
  return pronominal ? FormePronominale(Infinitif()) : std::string(Infinitif());
}

// The entries folded, for the searches that do not need the forms.
struct Analyseur::Entrees {
  // Per entry number: its verb part folded ("ecrier" for "s'écrier").
  std::vector<std::string> parties;
  std::vector<std::uint32_t> lettres;  // Lettres of each verb part
  Entrees() {
    parties.resize(kNombreEntrees + 1);
    lettres.resize(kNombreEntrees + 1);
    for (int n = 1; n <= kNombreEntrees; ++n) {
      const auto i = static_cast<std::size_t>(n);
      parties[i] = Plie(PartieVerbe(EntreeListe(n)));
      lettres[i] = Lettres(parties[i]);
    }
  }
};

// Which entries write a text, in which tense: one 64-bit word per entry, tense and text,
// ordered by the bucket of the hash of the text folded, so that a lookup reads one bucket
// whether the accents were typed or not. The texts are not kept: the engine writes the candidate's
// tense again and the typed text is compared with it, so a reading is never one the engine does not
// write. A compound form is found under its participle (with its agreement), through the auxiliary
// forms it is written with; these are few and kept apart.
struct Analyseur::Index {
  // A word: the high half of the folded text's hash, then the entry's number, the tense, the
  // agreement flag and the auxiliary.
  static constexpr int kBitsNumero = 13;
  static constexpr int kBitsTemps = 5;
  static constexpr int kBitsAuxiliaire = 13;
  static_assert(kNombreEntrees < (1 << kBitsNumero));
  static_assert(kNombreTemps + 2 <= (1 << kBitsTemps));
  static_assert(kBitsNumero + kBitsTemps + 1 + kBitsAuxiliaire == 32);
  static constexpr std::uint16_t kSansAuxiliaire = (1 << kBitsAuxiliaire) - 1;
  // The reading of a participle in all the compound forms of its verb at once:
  // `auxiliaire` then names the verb's signature.
  static constexpr std::uint8_t kCompose = kNombreTemps + 1;
  // A signature: for each tense and row (t * 6 + row - 1), the auxiliary form
  // the verb writes there (its index, with kAccorde when the participle takes
  // its plural "s"), or kAbsent. Verbs share them: there are few.
  static constexpr std::uint8_t kAbsent = 0xFF;
  static constexpr std::uint8_t kAccorde = 0x80;
  using Signature = std::array<std::uint8_t, kNombreTemps * 6>;
  // The top bits of a text's hash choose its bucket; the dictionary leaves a few words in each.
  static constexpr int kBitsSeau = 16;
  static_assert(kBitsSeau % 8 == 0);

  struct Entree {
    int numero;
    std::uint8_t temps;        // a tense's index, kParticipe or kCompose
    bool accord;               // kCompose: the text ends in the plural "s"
    std::uint16_t auxiliaire;  // index in `auxiliaires` or `signatures`, or kSansAuxiliaire
  };

  static std::uint64_t Mot(std::uint64_t hache, const Entree& e) {
    std::uint32_t bas = static_cast<std::uint32_t>(e.numero);
    bas = (bas << kBitsTemps) | e.temps;
    bas = (bas << 1) | (e.accord ? 1u : 0u);
    bas = (bas << kBitsAuxiliaire) | e.auxiliaire;
    return (hache & 0xFFFFFFFF00000000ULL) | bas;
  }
  static Entree Lit(std::uint64_t mot) {
    const auto bas = static_cast<std::uint32_t>(mot);
    Entree e{};
    e.auxiliaire = static_cast<std::uint16_t>(bas & kSansAuxiliaire);
    e.accord = ((bas >> kBitsAuxiliaire) & 1u) != 0;
    e.temps = static_cast<std::uint8_t>((bas >> (kBitsAuxiliaire + 1)) & ((1u << kBitsTemps) - 1));
    e.numero = static_cast<int>(bas >> (kBitsAuxiliaire + 1 + kBitsTemps));
    return e;
  }

  std::vector<std::uint64_t> mots;   // by bucket
  std::vector<std::uint32_t> seaux;  // each bucket's first word, and the end
  std::vector<Signature> signatures;
  std::vector<std::string> auxiliaires;       // as written
  std::vector<std::string> auxiliairesPlies;  // the same, folded

  // Calls `f` with each entry stored under the folded text `plie`. A different text of the
  // same hash may answer too: the caller checks with the engine.
  template <typename F>
  void PourChaqueEntree(std::string_view plie, F&& f) const {
    const std::uint64_t h = Hache(plie);
    const std::size_t seau = h >> (64 - kBitsSeau);
    for (std::uint32_t i = seaux[seau]; i < seaux[seau + 1]; ++i) {
      if ((mots[i] ^ h) >> 32 == 0) f(Lit(mots[i]));
    }
  }

  // ---- Build only.

  std::map<Signature, std::uint16_t> indicesSignatures;
  std::string tampon;

  // The hash of a form of the engine once folded; a form without accents is its own fold.
  std::uint64_t HacheForme(std::string_view texte) {
    if (std::all_of(texte.begin(), texte.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      return Hache(texte);
    }
    tampon.clear();
    AjoutePlie(texte, tampon);
    return Hache(tampon);
  }
  void AjouteForme(std::string_view texte, const Entree& e) {
    mots.push_back(Mot(HacheForme(texte), e));
  }

  // The index of an auxiliary form; the one last met at the same tense and row first, as
  // verbs of the same auxiliary follow one another.
  std::array<std::uint8_t, kNombreTemps * 6> derniersAuxiliaires{};
  std::uint8_t Auxiliaire(std::string_view forme, std::size_t place) {
    std::uint8_t& dernier = derniersAuxiliaires[place];
    if (dernier < auxiliaires.size() && auxiliaires[dernier] == forme) return dernier;
    dernier = IndiceAuxiliaire(forme);
    return dernier;
  }
  std::uint8_t IndiceAuxiliaire(std::string_view forme) {
    const auto trouve = std::find(auxiliaires.begin(), auxiliaires.end(), forme);
    if (trouve != auxiliaires.end()) {
      return static_cast<std::uint8_t>(trouve - auxiliaires.begin());
    }
    auxiliaires.emplace_back(forme);
    auxiliairesPlies.push_back(Plie(forme));
    return static_cast<std::uint8_t>(auxiliaires.size() - 1);
  }

  std::uint16_t IndiceSignature(const Signature& signature) {
    const auto [place, nouvelle] =
        indicesSignatures.try_emplace(signature, static_cast<std::uint16_t>(signatures.size()));
    if (nouvelle) signatures.push_back(signature);
    return place->second;
  }

  // The words of [debut, fin) put in order of their byte at `decalage`, in place (an
  // American flag sort), then each part by the next byte down to the bucket's last bits.
  static void Trie(std::uint64_t* debut, std::uint64_t* fin, int decalage) {
    constexpr std::size_t kCases = 256;
    const auto chiffre = [decalage](std::uint64_t m) { return (m >> decalage) & (kCases - 1); };
    std::array<std::size_t, kCases> tailles{};
    for (const std::uint64_t* m = debut; m != fin; ++m) ++tailles[chiffre(*m)];
    std::array<std::uint64_t*, kCases> tetes;
    std::array<std::uint64_t*, kCases> fins;
    std::uint64_t* place = debut;
    for (std::size_t c = 0; c < kCases; ++c) {
      tetes[c] = place;
      place += tailles[c];
      fins[c] = place;
    }
    for (std::size_t c = 0; c < kCases; ++c) {
      while (tetes[c] != fins[c]) {
        std::uint64_t m = *tetes[c];
        for (std::size_t d = chiffre(m); d != c; d = chiffre(m)) std::swap(m, *tetes[d]++);
        *tetes[c]++ = m;
      }
    }
    if (decalage == 64 - kBitsSeau) return;
    std::uint64_t* partie = debut;
    for (std::size_t c = 0; c < kCases; ++c) {
      if (tailles[c] > 1) Trie(partie, partie + tailles[c], decalage - 8);
      partie += tailles[c];
    }
  }

  // The words in bucket order, and the buckets' bounds.
  void Range() {
    Trie(mots.data(), mots.data() + mots.size(), 56);
    seaux.assign((std::size_t{1} << kBitsSeau) + 1, 0);
    for (const std::uint64_t m : mots) ++seaux[(m >> (64 - kBitsSeau)) + 1];
    for (std::size_t s = 1; s < seaux.size(); ++s) seaux[s] += seaux[s - 1];
  }

  // One compound form of the verb being indexed.
  struct FormeComposee {
    std::uint8_t temps;
    std::uint8_t rang;
    std::uint8_t auxiliaire;
    std::string_view accord;
  };

  Index() {
    Conjugueur conjugueur;
    std::string participe;
    std::string participeCompose;
    std::vector<FormeComposee> composees;
    // Sized for the dictionary as it is.
    mots.reserve(kNombreMots);
    for (int numero = 1; numero <= kNombreEntrees; ++numero) {
      if (EstDoublon(numero)) continue;
      const std::string_view entree = EntreeListe(numero);
      composees.clear();
      participeCompose.clear();
      bool uniforme = true;  // one participle, agreeing with "s" or not at all
      for (int t = 0; t < kNombreTemps; ++t) {
        if (conjugueur.Conjugue(entree, TempsDIndice(t)) != ResultatModele::Conjugue) break;
        if (t == 0) {
          const EnteteVerbe entete = conjugueur.Entete();
          for (const std::string_view p :
               {std::string_view(entete.participe), entete.varianteParticipe}) {
            if (!p.empty()) AjouteForme(p, {numero, kParticipe, false, kSansAuxiliaire});
          }
        }
        const TempsConjugue& valeur = conjugueur.Valeur();
        if (!valeur.existe) continue;
        const auto temps = static_cast<std::uint8_t>(t);
        std::array<std::uint64_t, 6> haches{};  // of the simple forms written above, or 0
        for (int rang = 1; rang <= valeur.rangs; ++rang) {
          const Forme* forme = valeur.Rang(rang);
          if (forme == nullptr) continue;
          if (!forme->auxiliaire.empty() && !forme->participe.empty()) {
            if (participeCompose.empty()) participeCompose = forme->participe;
            uniforme = uniforme && forme->participe == participeCompose &&
                       (forme->accord.empty() || forme->accord == "s");
            // The accord views a literal of the engine: it outlives the next conjugation.
            composees.push_back({temps, static_cast<std::uint8_t>(rang),
                                 Auxiliaire(forme->auxiliaire, t * 6 + rang - 1), forme->accord});
            continue;
          }
          if (forme->verbe.empty()) continue;
          // One word per text and tense: the persons come back from the engine.
          const std::uint64_t h = HacheForme(forme->verbe);
          const auto rangAvant = static_cast<std::size_t>(rang - 1);
          haches[rangAvant] = h;
          bool vu = false;
          for (std::size_t avant = 0; avant < rangAvant && !vu; ++avant) {
            vu = haches[avant] == h && valeur.formes[avant].verbe == forme->verbe;
          }
          if (!vu) mots.push_back(Mot(h, {numero, temps, false, kSansAuxiliaire}));
        }
      }
      if (composees.empty()) continue;
      if (uniforme && auxiliaires.size() <= kAccorde && signatures.size() < kSansAuxiliaire) {
        Signature signature;
        signature.fill(kAbsent);
        std::array<bool, 2> accords{};
        for (const FormeComposee& f : composees) {
          const bool accorde = !f.accord.empty();
          accords[accorde] = true;
          signature[static_cast<std::size_t>(f.temps * 6 + f.rang - 1)] =
              static_cast<std::uint8_t>(f.auxiliaire | (accorde ? kAccorde : 0));
        }
        const std::uint16_t indice = IndiceSignature(signature);
        for (const bool accorde : {false, true}) {
          if (!accords[accorde]) continue;
          participe.assign(participeCompose).append(accorde ? "s" : "");
          AjouteForme(participe, {numero, kCompose, accorde, indice});
        }
        continue;
      }
      // A verb whose compound forms do not share one participle: form by form.
      for (const FormeComposee& f : composees) {
        conjugueur.Conjugue(entree, TempsDIndice(f.temps));
        const Forme* forme = conjugueur.Valeur().Rang(f.rang);
        participe.assign(forme->participe).append(forme->accord);
        AjouteForme(participe, {numero, f.temps, false, f.auxiliaire});
      }
    }
    Range();
  }
};

Analyseur::Analyseur() : m_entrees(std::make_unique<Entrees>()) {}
Analyseur::~Analyseur() = default;

const Analyseur& Analyseur::Commun() {
  static const Analyseur analyseur;
  return analyseur;
}

const Analyseur::Index& Analyseur::IndexFormes() const {
  std::call_once(m_construit, [this] { m_index = std::make_unique<Index>(); });
  return *m_index;
}

void Analyseur::Prepare() const { IndexFormes(); }

std::vector<Lecture> Analyseur::Analyse(std::string_view forme) const {
  std::vector<Lecture> resultat;
  if (!Lisible(forme)) return resultat;
  const std::string texte = Normalise(forme);
  if (texte.empty() || texte.size() > kLongueurMaxForme) return resultat;
  const FormeDecoupee d = Decoupe(texte);
  if (d.reste.empty()) return resultat;
  const Index& index = IndexFormes();

  // A compound form is its auxiliary, a blank and its participle.
  std::string_view auxiliaire;
  std::string_view mot = d.reste;
  if (const std::size_t blanc = mot.rfind(' '); blanc != std::string_view::npos) {
    auxiliaire = mot.substr(0, blanc);
    mot = mot.substr(blanc + 1);
  }
  // The readings whose text is the typed one exactly, and those whose text meets it only once
  // both are folded: an exact spelling wins over a folded one.
  std::vector<Lecture> pliees;
  const auto retient = [&](Lecture lecture, bool exacte) {
    if (!PronomsConviennent(d, lecture.temps, lecture.personne)) return;
    if (d.reflechi != 0 && !EstPronominal(lecture.Infinitif())) {
      // A simple tense of a plain verb with a reflexive pronoun typed: the
      // pronominal form made from it writes the same word ("je me lave").
      if (Description(*lecture.temps).compose || !PeutEtrePronominal(lecture.Infinitif())) {
        return;
      }
      lecture.pronominal = true;
    }
    std::vector<Lecture>& liste = exacte ? resultat : pliees;
    if (std::find(liste.begin(), liste.end(), lecture) == liste.end()) liste.push_back(lecture);
  };
  // Each entry the index names is written again by the engine and compared: the readings are
  // the engine's own.
  thread_local Conjugueur moteur;
  thread_local std::string tampon;
  const std::string motPlie = Plie(mot);
  const std::string auxiliairePlie = Plie(auxiliaire);
  // How a text the engine writes (`ecrit` and its agreement) meets the typed `exact`.
  enum class Egalite : std::uint8_t { Aucune, Pliee, Exacte };
  const auto compare = [](std::string_view exact, std::string_view plie, std::string_view ecrit,
                          std::string_view accord = {}) {
    const auto egal = [&](std::string_view texte) {
      return ecrit.size() + accord.size() == texte.size() && CommencePar(texte, ecrit) &&
             FinitPar(texte, accord);
    };
    if (egal(exact)) return Egalite::Exacte;
    // Folding never lengthens a text, and leaves the engine's unaccented forms as they are.
    if (ecrit.size() + accord.size() < plie.size()) return Egalite::Aucune;
    if (std::all_of(ecrit.begin(), ecrit.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      return egal(plie) ? Egalite::Pliee : Egalite::Aucune;
    }
    tampon.clear();
    AjoutePlie(ecrit, tampon);
    tampon.append(accord);
    return tampon == plie ? Egalite::Pliee : Egalite::Aucune;
  };
  index.PourChaqueEntree(motPlie, [&](const Index::Entree& e) {
    const std::string_view entree = EntreeListe(e.numero);
    if (e.temps == kParticipe) {
      if (!auxiliaire.empty() ||
          moteur.Conjugue(entree, Temps::PresentIndicatif) != ResultatModele::Conjugue) {
        return;
      }
      const EnteteVerbe entete = moteur.Entete();
      Egalite egalite = Egalite::Aucune;
      for (const std::string_view p :
           {std::string_view(entete.participe), entete.varianteParticipe}) {
        if (!p.empty()) egalite = std::max(egalite, compare(mot, motPlie, p));
      }
      if (egalite != Egalite::Aucune) {
        retient(Lecture{e.numero, std::nullopt, 0}, egalite == Egalite::Exacte);
      }
      return;
    }
    if (e.temps == Index::kCompose) {
      if (auxiliaire.empty()) return;
      const Index::Signature& signature = index.signatures[e.auxiliaire];
      // The verb writes one participle in all its compound forms: checked once.
      std::optional<Egalite> participe;
      for (std::size_t k = 0; k < signature.size(); ++k) {
        const std::uint8_t code = signature[k];
        if (code == Index::kAbsent || ((code & Index::kAccorde) != 0) != e.accord) continue;
        const std::size_t indice = code & ~Index::kAccorde;
        const Egalite egaliteAuxiliaire = index.auxiliaires[indice] == auxiliaire ? Egalite::Exacte
                                          : index.auxiliairesPlies[indice] == auxiliairePlie
                                              ? Egalite::Pliee
                                              : Egalite::Aucune;
        if (egaliteAuxiliaire == Egalite::Aucune) continue;
        const Temps temps = TempsDIndice(static_cast<int>(k / 6));
        const int rang = static_cast<int>(k % 6) + 1;
        if (!participe) {
          if (moteur.Conjugue(entree, temps) != ResultatModele::Conjugue) return;
          const Forme* forme = moteur.Valeur().Rang(rang);
          if (forme == nullptr) return;
          participe = compare(mot, motPlie, forme->participe, forme->accord);
        }
        if (*participe == Egalite::Aucune) return;
        retient(Lecture{e.numero, temps, rang},
                std::min(*participe, egaliteAuxiliaire) == Egalite::Exacte);
      }
      return;
    }
    // A simple tense, or one compound form of a verb whose participle varies.
    const bool compose = e.auxiliaire != Index::kSansAuxiliaire;
    if (auxiliaire.empty() == compose) return;
    const Temps temps = TempsDIndice(e.temps);
    if (moteur.Conjugue(entree, temps) != ResultatModele::Conjugue) return;
    const TempsConjugue& valeur = moteur.Valeur();
    if (!valeur.existe) return;
    for (int rang = 1; rang <= valeur.rangs; ++rang) {
      const Forme* forme = valeur.Rang(rang);
      if (forme == nullptr || forme->auxiliaire.empty() == compose) continue;
      Egalite egalite = compose ? compare(mot, motPlie, forme->participe, forme->accord)
                                : compare(mot, motPlie, forme->verbe);
      if (compose && egalite != Egalite::Aucune) {
        egalite = std::min(egalite, compare(auxiliaire, auxiliairePlie, forme->auxiliaire));
      }
      if (egalite != Egalite::Aucune) {
        retient(Lecture{e.numero, temps, rang}, egalite == Egalite::Exacte);
      }
    }
  });
  if (resultat.empty()) resultat = std::move(pliees);
  if (resultat.empty() && !auxiliaire.empty()) {
    // The entries whose participle the typed one is, agreement taken off.
    std::vector<int> candidats;
    const auto candidat = [&candidats](const Index::Entree& e) {
      if (e.temps == kParticipe &&
          std::find(candidats.begin(), candidats.end(), e.numero) == candidats.end()) {
        candidats.push_back(e.numero);
      }
    };
    for (const std::string_view accord : {"", "e", "s", "es"}) {
      if (!FinitPar(motPlie, accord) || motPlie.size() == accord.size()) continue;
      index.PourChaqueEntree(std::string_view(motPlie).substr(0, motPlie.size() - accord.size()),
                             candidat);
    }
    LitComposeesDuMoteur(d, candidats, FinitPar(motPlie, "e") || FinitPar(motPlie, "es"), resultat);
  }
  std::sort(resultat.begin(), resultat.end(), [](const Lecture& a, const Lecture& b) {
    const int ta = a.temps ? Indice(*a.temps) : kNombreTemps;
    const int tb = b.temps ? Indice(*b.temps) : kNombreTemps;
    return std::tie(a.numero, ta, a.personne) < std::tie(b.numero, tb, b.personne);
  });
  return resultat;
}

std::vector<Proposition> Analyseur::Orthographe(std::string_view texte, std::size_t maximum) const {
  std::vector<Proposition> resultat;
  if (!Lisible(texte)) return resultat;
  const std::string plie = Plie(texte);
  const bool pronominal = EstPronominal(plie);
  const std::string_view partie = PartieVerbe(plie);
  // A reflexive pronoun alone ("se ", trimmed to "se") is no misspelt verb.
  if (partie.size() < 3 || plie == "se") return resultat;

  struct Candidat {
    int distance;
    int numero;
  };
  std::vector<Candidat> candidats;
  const std::uint32_t lettres = Lettres(partie);
  for (int n = 1; n <= kNombreEntrees; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (std::popcount(lettres ^ m_entrees->lettres[i]) > 4 || EstDoublon(n)) continue;
    const std::string& autre = m_entrees->parties[i];
    const int d = Distance(partie, autre, 2);
    if (d == 0) candidats.push_back({0, n});
    if (d == 1 || d == 2) candidats.push_back({Cout(partie, autre), n});
  }
  std::stable_sort(candidats.begin(), candidats.end(),
                   [](const Candidat& a, const Candidat& b) { return a.distance < b.distance; });
  for (const Candidat& c : candidats) {
    if (resultat.size() >= maximum) break;
    const std::string_view entree = EntreeListe(c.numero);
    Proposition p;
    p.source =
        c.distance == 0 ? Proposition::Source::SansAccents : Proposition::Source::Orthographe;
    if (!pronominal || EstPronominal(entree)) {
      // A plain text may well be a verb that exists only as a pronominal one.
      p.verbe = entree;
    } else {
      if (!PeutEtrePronominal(entree)) continue;
      p.verbe = FormePronominale(entree);
      if (NumeroDeLEntree(p.verbe) == 0) p.pronominalDe = entree;
    }
    if (std::any_of(resultat.begin(), resultat.end(),
                    [&p](const Proposition& q) { return q.verbe == p.verbe; })) {
      continue;
    }
    resultat.push_back(std::move(p));
  }
  return resultat;
}

std::vector<Proposition> Analyseur::Propose(std::string_view texte) const {
  std::vector<Proposition> resultat;
  // One proposal per verb and reading: a verb already proposed is no near spelling as well.
  const auto ajoute = [&resultat](Proposition p) {
    const bool deja = std::any_of(resultat.begin(), resultat.end(), [&p](const Proposition& q) {
      return q.verbe == p.verbe && (q.lecture == p.lecture || !p.lecture);
    });
    if (!deja) resultat.push_back(std::move(p));
  };
  std::vector<Proposition> orthographe = Orthographe(texte);
  for (const Proposition& p : orthographe) {
    if (p.source == Proposition::Source::SansAccents) ajoute(p);
  }
  for (const Lecture& lecture : Analyse(texte)) {
    Proposition p;
    p.source = Proposition::Source::Forme;
    p.verbe = lecture.Verbe();
    if (lecture.pronominal) p.pronominalDe = lecture.Infinitif();
    p.lecture = lecture;
    ajoute(std::move(p));
  }
  for (Proposition& p : orthographe) {
    if (p.source == Proposition::Source::Orthographe) ajoute(std::move(p));
  }
  return resultat;
}

std::optional<VerbeConnu> VerbeOuFormePronominale(std::string_view texte) {
  const RechercheVerbe recherche = ChercheVerbe(texte);
  if (recherche.Trouve()) return VerbeConnu{recherche.verbe, {}};
  const std::string_view verbe = SansBlancsAutour(texte);
  if (!EstPronominal(verbe)) return std::nullopt;
  // "s'en aller" is derived as "se laver" is, en kept with the verb part.
  const std::string_view simple = PartieVerbe(verbe);
  const std::string_view sansEn = SansEn(simple);
  if (NumeroDeLEntree(sansEn) == 0 || !PeutEtrePronominal(sansEn)) return std::nullopt;
  if (FormePronominale(simple) != verbe) return std::nullopt;
  return VerbeConnu{std::string(verbe), std::string(simple)};
}

std::string_view NomPersonne(int personne) {
  constexpr std::array<std::string_view, 7> kNoms = {
      "",
      "1re personne du singulier",
      "2e personne du singulier",
      "3e personne du singulier",
      "1re personne du pluriel",
      "2e personne du pluriel",
      "3e personne du pluriel",
  };
  return personne >= 1 && personne <= 6 ? kNoms[static_cast<std::size_t>(personne)] : "";
}

std::string PhraseLecture(std::string_view mot, const Lecture& lecture) {
  std::string phrase = "« ";
  phrase.append(mot).append(" » est ");
  if (!lecture.temps) {
    return phrase.append("le participe passé du verbe ").append(lecture.Verbe()).append(".");
  }
  std::string titre = TitreDuTemps(*lecture.temps);
  // "Présent" -> "présent", "Imparfait" -> "l'imparfait"; the titles open with an ASCII letter
  // or with "P" of "Passé"/"Plus-que-parfait".
  titre[0] = static_cast<char>(titre[0] - 'A' + 'a');
  phrase.append("le verbe ").append(lecture.Verbe());
  phrase.append(titre[0] == 'i' ? " à l'" : " au ").append(titre);
  phrase.append(", ").append(NomPersonne(lecture.personne)).append(".");
  return phrase;
}

}  // namespace tempora

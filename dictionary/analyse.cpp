// The forms index (every form the engine writes for every entry), the pronoun parsing of a typed
// form, and the near spellings.
#include "analyse.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <tuple>

#include "conjugue.h"
#include "forme_pronominale.h"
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
// Folded keys live beside exact ones in the one table, behind this byte.
constexpr char kMarquePliee = '\x01';

std::uint64_t Hache(std::string_view texte) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const char c : texte) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  // Mixed, so that the low bits that index the table depend on every byte.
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
  int personne = 0;  // 0: no subject pronoun
  int reflechi = 0;  // person of the reflexive pronoun; 0: none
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

// Open addressing over the distinct texts; each text heads a chain of readings.
// A compound form is stored under its participle (with its agreement), its
// reading naming the auxiliary form it is written with; the auxiliary forms
// are few and kept apart.
struct Analyseur::Index {
  static constexpr std::uint16_t kSansAuxiliaire = 0xFFFF;
  // The reading of a participle in all the compound forms of its verb at once:
  // `auxiliaire` then names the verb's signature.
  static constexpr std::uint8_t kCompose = kNombreTemps + 1;
  // A signature: for each tense and row (t * 6 + row - 1), the auxiliary form
  // the verb writes there (its index, with kAccorde when the participle takes
  // its plural "s"), or kAbsent. Verbs share them: there are few.
  static constexpr std::uint8_t kAbsent = 0xFF;
  static constexpr std::uint8_t kAccorde = 0x80;
  using Signature = std::array<std::uint8_t, kNombreTemps * 6>;
  struct Cle {
    std::uint32_t debut;
    std::uint32_t longueur;
    std::uint32_t premiere;  // first reading + 1
  };
  struct LectureStockee {
    std::uint32_t suivante;  // next reading of the same text + 1, or 0
    std::uint16_t numero;
    std::uint8_t temps;  // kParticipe for the participle
    std::uint8_t personne : 3;
    std::uint8_t accord : 1;  // kCompose: the text ends in the plural "s"
    std::uint8_t pad : 4;
    std::uint16_t auxiliaire;  // index in `auxiliaires` or `signatures`, or kSansAuxiliaire
  };
  std::vector<Signature> signatures;
  std::map<Signature, std::uint16_t> indicesSignatures;
  std::string textes;
  std::vector<Cle> cles;
  std::vector<LectureStockee> lectures;
  // Slot: the key's hash in the high half, the key + 1 in the low one; 0 is free.
  std::vector<std::uint64_t> table;
  std::uint64_t masque = 0;
  std::vector<std::string> auxiliaires;       // as written
  std::vector<std::string> auxiliairesPlies;  // the same, folded

  std::string_view Texte(const Cle& cle) const {
    return std::string_view(textes).substr(cle.debut, cle.longueur);
  }

  static std::uint64_t Case(std::uint64_t h, std::size_t cle) {
    return (h & 0xFFFFFFFF00000000ULL) | static_cast<std::uint64_t>(cle + 1);
  }

  void Agrandit() {
    std::vector<std::uint64_t> ancienne(std::max<std::size_t>(table.size() * 2, 1 << 19), 0);
    ancienne.swap(table);
    masque = table.size() - 1;
    for (const std::uint64_t case_ : ancienne) {
      if (case_ == 0) continue;
      const std::uint32_t cle = static_cast<std::uint32_t>(case_) - 1;
      std::uint64_t i = Hache(Texte(cles[cle])) & masque;
      while (table[i] != 0) i = (i + 1) & masque;
      table[i] = case_;
    }
  }

  // The key's slot: the one holding `texte`, or the free one where it would go.
  std::uint64_t Place(std::string_view texte, std::uint64_t h) const {
    const std::uint64_t haut = h & 0xFFFFFFFF00000000ULL;
    std::uint64_t i = h & masque;
    while (table[i] != 0) {
      if ((table[i] & 0xFFFFFFFF00000000ULL) == haut &&
          Texte(cles[static_cast<std::uint32_t>(table[i]) - 1]) == texte) {
        break;
      }
      i = (i + 1) & masque;
    }
    return i;
  }

  const Cle* Trouve(std::string_view texte) const {
    if (table.empty()) return nullptr;
    const std::uint64_t i = Place(texte, Hache(texte));
    return table[i] == 0 ? nullptr : &cles[static_cast<std::uint32_t>(table[i]) - 1];
  }

  // The keys met last: a verb writes the same few texts over and over (the
  // participle of its compound tenses, "aime" for je and il), and looking
  // them up here spares a miss in the large table.
  struct Recente {
    std::uint64_t hache = 0;
    std::uint32_t cle = 0;  // key + 1, 0 for none
  };
  std::array<Recente, 64> recentes{};

  // The readings of one verb wait here, so that the table's slots they need
  // are fetched together rather than one miss after the other.
  struct EnAttente {
    std::uint64_t hache;
    std::uint32_t debut;
    std::uint32_t longueur;
    LectureStockee lecture;
  };
  std::vector<EnAttente> attente;
  std::string textesEnAttente;

  void Ajoute(std::string_view texte, LectureStockee lecture) {
    attente.push_back({Hache(texte), static_cast<std::uint32_t>(textesEnAttente.size()),
                       static_cast<std::uint32_t>(texte.size()), lecture});
    textesEnAttente.append(texte);
  }

  void Vide() {
    while ((cles.size() + attente.size() + 1) * 3 > table.size() * 2) Agrandit();
    for (const EnAttente& a : attente) __builtin_prefetch(&table[a.hache & masque]);
    for (const EnAttente& a : attente) {
      Insere(std::string_view(textesEnAttente).substr(a.debut, a.longueur), a.hache, a.lecture);
    }
    attente.clear();
    textesEnAttente.clear();
  }

  void Insere(std::string_view texte, std::uint64_t h, LectureStockee lecture) {
    Recente& recente = recentes[h & (recentes.size() - 1)];
    std::uint32_t indice = 0;
    if (recente.cle != 0 && recente.hache == h && Texte(cles[recente.cle - 1]) == texte) {
      indice = recente.cle;
    } else {
      const std::uint64_t i = Place(texte, h);
      if (table[i] == 0) {
        cles.push_back({static_cast<std::uint32_t>(textes.size()),
                        static_cast<std::uint32_t>(texte.size()), 0});
        textes.append(texte);
        table[i] = Case(h, cles.size() - 1);
      }
      indice = static_cast<std::uint32_t>(table[i]);
      recente = {h, indice};
    }
    Cle& cle = cles[indice - 1];
    lecture.suivante = cle.premiere;
    lectures.push_back(lecture);
    cle.premiere = static_cast<std::uint32_t>(lectures.size());
  }

  // Under its exact text and, when it has accents, under its folded one too.
  void AjouteForme(std::string_view texte, LectureStockee lecture, std::string& tampon) {
    Ajoute(texte, lecture);
    const bool ascii = std::all_of(texte.begin(), texte.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return;
    tampon.assign(1, kMarquePliee);
    tampon.append(Plie(texte));
    Ajoute(tampon, lecture);
  }

  std::uint8_t Auxiliaire(const std::string& forme) {
    const auto trouve = std::find(auxiliaires.begin(), auxiliaires.end(), forme);
    if (trouve != auxiliaires.end()) {
      return static_cast<std::uint8_t>(trouve - auxiliaires.begin());
    }
    auxiliaires.push_back(forme);
    auxiliairesPlies.push_back(Plie(forme));
    return static_cast<std::uint8_t>(auxiliaires.size() - 1);
  }

  std::uint16_t IndiceSignature(const Signature& signature) {
    const auto [place, nouvelle] =
        indicesSignatures.try_emplace(signature, static_cast<std::uint16_t>(signatures.size()));
    if (nouvelle) signatures.push_back(signature);
    return place->second;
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
    std::string tampon;
    std::vector<FormeComposee> composees;
    Agrandit();
    // Sized for the dictionary as it is (some 320 000 texts, 440 000 readings).
    textes.reserve(3600000);
    cles.reserve(330000);
    lectures.reserve(460000);
    const auto lecture = [](int numero, std::uint8_t temps, int personne, std::uint16_t aux,
                            bool accord = false) {
      LectureStockee l{};
      l.numero = static_cast<std::uint16_t>(numero);
      l.temps = temps;
      l.personne = static_cast<std::uint8_t>(personne) & 7u;
      l.accord = accord ? 1 : 0;
      l.auxiliaire = aux;
      return l;
    };
    for (int numero = 1; numero <= kNombreEntrees; ++numero) {
      if (EstDoublon(numero)) continue;
      Vide();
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
            if (!p.empty()) AjouteForme(p, lecture(numero, kParticipe, 0, kSansAuxiliaire), tampon);
          }
        }
        const TempsConjugue& valeur = conjugueur.Valeur();
        if (!valeur.existe) continue;
        for (int rang = 1; rang <= valeur.rangs; ++rang) {
          const Forme* forme = valeur.Rang(rang);
          if (forme == nullptr) continue;
          const auto temps = static_cast<std::uint8_t>(t);
          if (!forme->auxiliaire.empty() && !forme->participe.empty()) {
            if (participeCompose.empty()) participeCompose = forme->participe;
            uniforme = uniforme && forme->participe == participeCompose &&
                       (forme->accord.empty() || forme->accord == "s");
            // The accord views a literal of the engine: it outlives the next conjugation.
            composees.push_back({temps, static_cast<std::uint8_t>(rang),
                                 Auxiliaire(forme->auxiliaire), forme->accord});
          } else if (!forme->verbe.empty()) {
            AjouteForme(forme->verbe, lecture(numero, temps, rang, kSansAuxiliaire), tampon);
          }
        }
      }
      if (composees.empty()) continue;
      if (uniforme && auxiliaires.size() <= kAccorde) {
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
          AjouteForme(participe, lecture(numero, kCompose, 0, indice, accorde), tampon);
        }
        continue;
      }
      // A verb whose compound forms do not share one participle: form by form.
      for (const FormeComposee& f : composees) {
        conjugueur.Conjugue(entree, TempsDIndice(f.temps));
        const Forme* forme = conjugueur.Valeur().Rang(f.rang);
        participe.assign(forme->participe).append(forme->accord);
        AjouteForme(participe, lecture(numero, f.temps, f.rang, f.auxiliaire), tampon);
      }
    }
    Vide();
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
  // The pronouns typed must fit the reading.
  const auto retient = [&](Lecture lecture) {
    if (d.personne != 0 && (lecture.personne != d.personne || !lecture.temps ||
                            Description(*lecture.temps).mode == Mode::Imperatif)) {
      return;
    }
    if (d.que && (!lecture.temps || Description(*lecture.temps).mode != Mode::Subjonctif)) return;
    if (d.reflechi != 0) {
      // The reflexive pronoun's person, and no imperative ("lave-toi" holds its own).
      const bool personne =
          lecture.personne == d.reflechi || (d.reflechi == 3 && lecture.personne == 6);
      if (!personne || !lecture.temps || Description(*lecture.temps).mode == Mode::Imperatif) {
        return;
      }
    }
    if (d.reflechi != 0 && !EstPronominal(lecture.Infinitif())) {
      // A simple tense of a plain verb with a reflexive pronoun typed: the
      // pronominal form made from it writes the same word ("je me lave").
      if (Description(*lecture.temps).compose || !PeutEtrePronominal(lecture.Infinitif())) {
        return;
      }
      lecture.pronominal = true;
    }
    if (std::find(resultat.begin(), resultat.end(), lecture) == resultat.end()) {
      resultat.push_back(lecture);
    }
  };
  const auto lit = [&](const Index::Cle* cle, bool plie) {
    if (cle == nullptr) return;
    std::string auxiliairePlie;
    if (plie && !auxiliaire.empty()) auxiliairePlie = Plie(auxiliaire);
    const auto memeAuxiliaire = [&](std::size_t indice) {
      return plie ? index.auxiliairesPlies[indice] == auxiliairePlie
                  : index.auxiliaires[indice] == auxiliaire;
    };
    for (std::uint32_t i = cle->premiere; i != 0; i = index.lectures[i - 1].suivante) {
      const Index::LectureStockee& l = index.lectures[i - 1];
      if (l.temps == Index::kCompose) {
        if (auxiliaire.empty()) continue;
        const Index::Signature& signature = index.signatures[l.auxiliaire];
        for (std::size_t k = 0; k < signature.size(); ++k) {
          const std::uint8_t code = signature[k];
          if (code == Index::kAbsent || ((code & Index::kAccorde) != 0) != (l.accord != 0) ||
              !memeAuxiliaire(code & ~Index::kAccorde)) {
            continue;
          }
          retient(Lecture{l.numero, TempsDIndice(static_cast<int>(k / 6)),
                          static_cast<int>(k % 6) + 1});
        }
        continue;
      }
      if (auxiliaire.empty() != (l.auxiliaire == Index::kSansAuxiliaire)) continue;
      if (!auxiliaire.empty() && !memeAuxiliaire(l.auxiliaire)) continue;
      Lecture lecture;
      lecture.numero = l.numero;
      lecture.personne = l.personne;
      if (l.temps != kParticipe) lecture.temps = TempsDIndice(l.temps);
      retient(lecture);
    }
  };
  lit(index.Trouve(mot), false);
  if (resultat.empty()) {
    std::string pliee(1, kMarquePliee);
    pliee.append(Plie(mot));
    lit(index.Trouve(pliee), true);
  }
  // The chains hold the readings newest first: back to dictionary and tense order.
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
  const auto ajoute = [&resultat](Proposition p) {
    const bool deja = std::any_of(resultat.begin(), resultat.end(), [&p](const Proposition& q) {
      return q.verbe == p.verbe && q.lecture == p.lecture;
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
  const std::string_view simple = PartieVerbe(verbe);
  if (NumeroDeLEntree(simple) == 0 || !PeutEtrePronominal(simple)) return std::nullopt;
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

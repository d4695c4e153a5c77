// The forms index (every form the engine writes for every entry), the pronoun parsing of a typed
// form, and the near spellings.
#include "analyse.h"

#include <algorithm>
#include <array>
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
    {"je ", 1}, {"j'", 1}, {"tu ", 2}, {"il ", 3}, {"elle ", 3}, {"on ", 3},
    {"nous ", 4}, {"vous ", 5}, {"ils ", 6}, {"elles ", 6}, {"t'", 2},
}};
constexpr std::array<std::string_view, 8> kReflechis = {"me ", "m'", "te ", "t'",
                                                         "se ", "s'", "nous ", "vous "};

// A typed form split into its pronouns and what the index holds.
struct FormeDecoupee {
  bool que = false;
  int personne = 0;  // 0: no subject pronoun
  bool reflechi = false;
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
  for (const std::string_view r : kReflechis) {
    if (CommencePar(texte, r) && texte.size() > r.size()) {
      d.reflechi = true;
      texte.remove_prefix(r.size());
      break;
    }
  }
  d.reste = texte;
  return d;
}

// What the index holds of a form: its words after the pronouns.
void Noyau(const Forme& forme, std::string& noyau) {
  noyau.clear();
  for (const std::string_view morceau : {std::string_view(forme.auxiliaire),
                                         std::string_view(forme.verbe),
                                         std::string_view(forme.participe)}) {
    if (morceau.empty()) continue;
    if (!noyau.empty()) noyau.push_back(' ');
    noyau.append(morceau);
  }
  noyau.append(forme.accord);
}

// Optimal string alignment distance, given up past `limite`.
int Distance(std::string_view a, std::string_view b, int limite) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (std::abs(n - m) > limite) return limite + 1;
  constexpr int kMax = 64;
  if (n >= kMax || m >= kMax) return limite + 1;
  std::array<std::array<int, kMax>, 3> lignes{};  // rows i-2, i-1, i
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

// The entries folded, for the searches that do not need the forms.
struct Analyseur::Entrees {
  // Per entry number: its verb part folded ("ecrier" for "s'écrier").
  std::vector<std::string> parties;
  Entrees() {
    parties.resize(kNombreEntrees + 1);
    for (int n = 1; n <= kNombreEntrees; ++n) {
      parties[static_cast<std::size_t>(n)] = Plie(PartieVerbe(EntreeListe(n)));
    }
  }
};

// Open addressing over the distinct texts; each text heads a chain of readings.
struct Analyseur::Index {
  struct Cle {
    std::uint32_t debut;
    std::uint32_t longueur;
    std::uint32_t premiere;  // first reading + 1
  };
  struct LectureStockee {
    std::uint32_t suivante;  // next reading of the same text + 1, or 0
    std::uint16_t numero;
    std::uint8_t temps;
    std::uint8_t personne;
  };
  std::string textes;
  std::vector<Cle> cles;
  std::vector<LectureStockee> lectures;
  std::vector<std::uint32_t> table;  // key + 1, or 0
  std::uint64_t masque = 0;

  std::string_view Texte(const Cle& cle) const {
    return std::string_view(textes).substr(cle.debut, cle.longueur);
  }

  void Agrandit() {
    std::vector<std::uint32_t> ancienne(std::max<std::size_t>(table.size() * 2, 1 << 16), 0);
    ancienne.swap(table);
    masque = table.size() - 1;
    for (const std::uint32_t case_ : ancienne) {
      if (case_ == 0) continue;
      std::uint64_t i = Hache(Texte(cles[case_ - 1])) & masque;
      while (table[i] != 0) i = (i + 1) & masque;
      table[i] = case_;
    }
  }

  const Cle* Trouve(std::string_view texte) const {
    if (table.empty()) return nullptr;
    for (std::uint64_t i = Hache(texte) & masque; table[i] != 0; i = (i + 1) & masque) {
      const Cle& cle = cles[table[i] - 1];
      if (Texte(cle) == texte) return &cle;
    }
    return nullptr;
  }

  void Ajoute(std::string_view texte, LectureStockee lecture) {
    if ((cles.size() + 1) * 2 > table.size()) Agrandit();
    std::uint64_t i = Hache(texte) & masque;
    while (table[i] != 0 && Texte(cles[table[i] - 1]) != texte) i = (i + 1) & masque;
    if (table[i] == 0) {
      cles.push_back({static_cast<std::uint32_t>(textes.size()),
                      static_cast<std::uint32_t>(texte.size()), 0});
      textes.append(texte);
      table[i] = static_cast<std::uint32_t>(cles.size());
    }
    Cle& cle = cles[table[i] - 1];
    // The same reading twice in a row (je/il aime are two readings, not one twice).
    if (cle.premiere != 0) {
      const LectureStockee& tete = lectures[cle.premiere - 1];
      if (tete.numero == lecture.numero && tete.temps == lecture.temps &&
          tete.personne == lecture.personne) {
        return;
      }
    }
    lecture.suivante = cle.premiere;
    lectures.push_back(lecture);
    cle.premiere = static_cast<std::uint32_t>(lectures.size());
  }

  // Under its exact text and, when it has accents, under its folded one too.
  void AjouteForme(std::string_view texte, LectureStockee lecture, std::string& tampon) {
    Ajoute(texte, lecture);
    tampon.assign(1, kMarquePliee);
    tampon.append(Plie(texte));
    if (std::string_view(tampon).substr(1) != texte) Ajoute(tampon, lecture);
  }

  Index() {
    Conjugueur conjugueur;
    std::string noyau;
    std::string tampon;
    textes.reserve(8u << 20);
    cles.reserve(500000);
    lectures.reserve(800000);
    for (int numero = 1; numero <= kNombreEntrees; ++numero) {
      if (EstDoublon(numero)) continue;
      const std::string_view entree = EntreeListe(numero);
      const auto n = static_cast<std::uint16_t>(numero);
      for (int t = 0; t < kNombreTemps; ++t) {
        if (conjugueur.Conjugue(entree, TempsDIndice(t)) != ResultatModele::Conjugue) break;
        if (t == 0) {
          const EnteteVerbe entete = conjugueur.Entete();
          if (!entete.participe.empty()) {
            AjouteForme(entete.participe, {0, n, kParticipe, 0}, tampon);
          }
          if (!entete.varianteParticipe.empty()) {
            AjouteForme(entete.varianteParticipe, {0, n, kParticipe, 0}, tampon);
          }
        }
        const TempsConjugue& valeur = conjugueur.Valeur();
        if (!valeur.existe) continue;
        for (int rang = 1; rang <= valeur.rangs; ++rang) {
          const Forme* forme = valeur.Rang(rang);
          if (forme == nullptr) continue;
          Noyau(*forme, noyau);
          if (noyau.empty()) continue;
          AjouteForme(noyau,
                      {0, n, static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(rang)},
                      tampon);
        }
      }
    }
    textes.shrink_to_fit();
    cles.shrink_to_fit();
    lectures.shrink_to_fit();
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
  if (forme.size() > kLongueurMaxForme * 2 || !EstUtf8Valide(forme)) return resultat;
  const std::string texte = Normalise(forme);
  if (texte.empty() || texte.size() > kLongueurMaxForme) return resultat;
  const FormeDecoupee d = Decoupe(texte);
  if (d.reste.empty()) return resultat;
  const Index& index = IndexFormes();

  const auto lit = [&](const Index::Cle* cle) {
    if (cle == nullptr) return;
    for (std::uint32_t i = cle->premiere; i != 0; i = index.lectures[i - 1].suivante) {
      const Index::LectureStockee& l = index.lectures[i - 1];
      Lecture lecture;
      lecture.numero = l.numero;
      lecture.personne = l.personne;
      if (l.temps != kParticipe) lecture.temps = TempsDIndice(l.temps);
      // The pronouns typed must fit the reading.
      if (d.personne != 0 && (lecture.personne != d.personne || !lecture.temps ||
                              Description(*lecture.temps).mode == Mode::Imperatif)) {
        continue;
      }
      if (d.que && (!lecture.temps || Description(*lecture.temps).mode != Mode::Subjonctif)) {
        continue;
      }
      if (d.reflechi && !EstPronominal(lecture.Infinitif())) continue;
      resultat.push_back(lecture);
    }
  };
  lit(index.Trouve(d.reste));
  if (resultat.empty()) {
    std::string pliee(1, kMarquePliee);
    pliee.append(Plie(d.reste));
    lit(index.Trouve(pliee));
  }
  // The chains hold the readings newest first: back to dictionary and tense order.
  std::sort(resultat.begin(), resultat.end(), [](const Lecture& a, const Lecture& b) {
    const int ta = a.temps ? Indice(*a.temps) : kNombreTemps;
    const int tb = b.temps ? Indice(*b.temps) : kNombreTemps;
    return std::tie(a.numero, ta, a.personne) < std::tie(b.numero, tb, b.personne);
  });
  return resultat;
}

std::vector<Proposition> Analyseur::Orthographe(std::string_view texte,
                                                std::size_t maximum) const {
  std::vector<Proposition> resultat;
  if (texte.size() > kLongueurMaxForme || !EstUtf8Valide(texte)) return resultat;
  const std::string plie = Plie(texte);
  const bool pronominal = EstPronominal(plie);
  const std::string_view partie = PartieVerbe(plie);
  if (partie.empty()) return resultat;

  struct Candidat {
    int distance;
    int numero;
  };
  std::vector<Candidat> candidats;
  for (int n = 1; n <= kNombreEntrees; ++n) {
    if (EstDoublon(n)) continue;
    const std::string& autre = m_entrees->parties[static_cast<std::size_t>(n)];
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
    p.source = c.distance == 0 ? Proposition::Source::SansAccents : Proposition::Source::Orthographe;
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
    p.verbe = lecture.Infinitif();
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
    return phrase.append("le participe passé du verbe ").append(lecture.Infinitif()).append(".");
  }
  std::string titre = TitreDuTemps(*lecture.temps);
  // "Présent" -> "présent", "Imparfait" -> "l'imparfait"; the titles open with an ASCII letter
  // or with "P" of "Passé"/"Plus-que-parfait".
  titre[0] = static_cast<char>(titre[0] - 'A' + 'a');
  phrase.append("le verbe ").append(lecture.Infinitif());
  phrase.append(titre[0] == 'i' ? " à l'" : " au ").append(titre);
  phrase.append(", ").append(NomPersonne(lecture.personne)).append(".");
  return phrase;
}

}  // namespace tempora

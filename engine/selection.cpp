// The engine's entry: reset, page preparation, the ordered model chain, usage
// notes and the width check.
#include "selection.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "conjugaison.h"

namespace tempora {
namespace {

bool EstUnDe(std::string_view verbe, std::initializer_list<std::string_view> liste) {
  return std::find(liste.begin(), liste.end(), verbe) != liste.end();
}

bool FinitParUnDe(std::string_view verbe, std::initializer_list<std::string_view> fins) {
  return std::any_of(fins.begin(), fins.end(),
                     [verbe](std::string_view fin) { return FinitPar(verbe, fin); });
}

constexpr std::array<std::string_view, 7> kPronoms = {"", "je", "tu", "il", "nous", "vous", "ils"};
constexpr std::array<std::string_view, 7> kPronomsReflechis = {"",     "me",   "te", "se",
                                                               "nous", "vous", "se"};

// The seventeen titles, composed once: a tense is chosen for every conjugation.
const std::array<std::string, kNombreTemps>& Titres() {
  static const std::array<std::string, kNombreTemps> kTitres = [] {
    std::array<std::string, kNombreTemps> titres;
    for (int indice = 0; indice < kNombreTemps; ++indice) {
      titres[static_cast<std::size_t>(indice)] = TitreDuTemps(indice);
    }
    return titres;
  }();
  return kTitres;
}

// Puts `pronom` into `slot` unless it stands there already, as it mostly
// does: comparing a few known bytes costs less than rewriting the text.
void Remet(std::string& slot, std::string_view pronom) {
  if (slot.size() != pronom.size() || !CommencePar(slot, pronom)) slot.assign(pronom);
}

// Unrolled, so that each comparison is with a pronoun known at compile time.
template <std::size_t... K>
void RemetChaque(std::array<std::string, 7>& slots, const std::array<std::string_view, 7>& pronoms,
                 std::index_sequence<K...>) {
  (Remet(slots[K], pronoms[K]), ...);
}

constexpr std::string_view kDebutNote1 = "Ce verbe est employé uniquement à l'infinitif, ";

struct NoteVerbe {
  std::string_view verbe;
  std::string_view suite;  // appended to kDebutNote1
};

// Note list 1, in its order. "avenir" replaces the whole text (see TexteNote).
constexpr NoteVerbe kNotes1[] = {
    {"apparoir", "et à la 3ème personne de l'indicatif présent --> \"il appert\""},
    {"bayer",
     "dans l'expression --> \"bayer aux corneilles\" (remplacé par \"bâiller\" maintenant)"},
    {"béer", "au participe passé --> \"bouche bée\" et au participe présent --> \"béant\""},
    {"comparoir", "dans l'expression --> \"être assigné à comparoir\""},
    {"courre", "dans les expressions --> \"courre le cerf\" ou \"chasse à courre\""},
    {"férir", "et au participe passé --> \"être féru de quelque chose\""},
    {"forclore", "et au participe passé --> \"forclos\""},
    {"issir", "et au participe passé --> \"issu de quelqu'un ou de quelque chose\""},
    {"parfaire",
     "au participe passé (parfait) et au présent de l'indicatif:\n"
     "je parfais, tu parfais, il parfait..."},
    {"rassir", "et au participe passé --> \"rassis\""},
    {"reclure", "et au participe passé --> \"reclus\""},
    {"sourdre",
     "et à la 3e personne du présent et de l'imparfait de l'indicatif:\n"
     "il sourd, ils sourdent, il sourdait, ils sourdaient."},
    {"tistre",
     "au participe passé --> \"tissu\" et aux temps composés:\n"
     "j'ai tissu, tu as tissu... j'avais tissu..."},
    {"occire",
     "au participe passé (occis) et aux temps composés avec le VERBE \"avoir\" :\n"
     "j'ai occis, tu as occis,...j'avais occis..."},
    {"forfaire",
     "au participe passé (forfait) et aux temps composés avec le VERBE \"avoir\" :\n"
     "j'ai forfait à..., tu avais forfait à..."},
    {"gésir",
     "au présent et à l'imparfait de l'indicatif:\n"
     "je gis, tu gis, il gît, nous gisons, vous gisez, ils gisent\n"
     "je gisais, ..., nous gisions..., ils gisaient"},
    {"avérer", "et au participe passé (avéré), cherchez plutôt le verbe <s'avérer>."},
    {"poindre",
     "et à la 3e personne du singulier du présent et futur de l'indicatif, du présent du "
     "conditionnel et au temps composés :\n"
     "il point, il poindra, il poindrait, il a point..."},
    {"oindre", "et au participe passé --> \"oint\""},
    {"assavoir", ""},
    {"avenir", ""},
    {"bienvenir", ""},
};
static_assert(std::size(kNotes1) == 22, "note list 1 holds 22 verbs");

constexpr std::string_view kNotes2[] = {"ouïr",    "accroire", "ester", "malfaire",
                                        "méfaire", "quérir",   "ravoir"};

// The model of each step of the chain, indexed by step; the note steps (2 to 4)
// and the last step have none.
using Modele = void (Conjugaison::*)();
constexpr Modele kModeles[kNombreEtapes + 1] = {
    nullptr,
    &Conjugaison::ModeleAller,     // 1
    nullptr,                       // 2: note list 1
    nullptr,                       // 3: note list 2
    nullptr,                       // 4: note list 3
    &Conjugaison::ModeleVivre,     // 5
    &Conjugaison::ModeleConduire,  // 6
    &Conjugaison::ModelePeindre,   // 7
    &Conjugaison::ModeleSeoir,     // 8
    &Conjugaison::ModeleResoudre,  // 9
    &Conjugaison::ModelePrendre,   // 10
    &Conjugaison::ModeleNaitre,    // 11
    &Conjugaison::ModeleAsseoir,   // 12
    &Conjugaison::ModeleVouloir,   // 13
    &Conjugaison::ModeleSavoir,    // 14
    &Conjugaison::ModeleDevoir,    // 15
    &Conjugaison::ModelePleuvoir,  // 16
    &Conjugaison::ModelePouvoir,   // 17
    &Conjugaison::ModeleMouvoir,   // 18
    &Conjugaison::ModeleAvoir,     // 19
    &Conjugaison::ModeleEtre,      // 20
    &Conjugaison::ModeleEnvoyer,   // 21
    &Conjugaison::ModeleProteger,  // 22
    &Conjugaison::ModeleLever,     // 23
    &Conjugaison::ModeleAppeler,   // 24
    &Conjugaison::ModeleCeder,     // 25
    &Conjugaison::ModeleLever,     // 26
    &Conjugaison::ModeleAimer,     // 27
    &Conjugaison::ModeleTenir,     // 28
    &Conjugaison::ModeleQuerir,    // 29
    &Conjugaison::ModelePartir,    // 30
    &Conjugaison::ModeleCourir,    // 31
    &Conjugaison::ModeleOuvrir,    // 32
    &Conjugaison::ModeleDormir,    // 33
    &Conjugaison::ModeleRecevoir,  // 34
    &Conjugaison::ModeleVoir,      // 35
    &Conjugaison::ModeleMettre,    // 36
    &Conjugaison::ModeleFinir,     // 37
    nullptr,                       // 38: no model
};

}  // namespace

int EtapeDuModele(std::string_view v) {
  if (v == "aller") return 1;
  if (std::any_of(std::begin(kNotes1), std::end(kNotes1),
                  [v](const NoteVerbe& n) { return n.verbe == v; })) {
    return 2;
  }
  if (std::find(std::begin(kNotes2), std::end(kNotes2), v) != std::end(kNotes2)) return 3;
  if (EstUnDe(v, {"chaloir", "émotionner"})) return 4;
  if (FinitParUnDe(v, {"ivre", "crire"})) return 5;
  if (FinitPar(v, "ire") && !FinitParUnDe(v, {"aire", "oire"}) &&
      !EstUnDe(v, {"maudire", "bruire"})) {
    return 6;
  }
  if (FinitParUnDe(v, {"eindre", "oindre", "aindre", "aincre"})) return 7;
  if (EstUnDe(v, {"seoir", "messeoir"})) return 8;
  if (FinitPar(v, "oudre")) return 9;
  if (FinitParUnDe(v, {"dre", "rompre", "foutre"})) return 10;
  if (FinitPar(v, "ître")) return 11;
  if (v == "asseoir") return 12;
  // revouloir follows vouloir (je reveux), not voir.
  if (FinitPar(v, "vouloir") || FinitPar(v, "valoir")) return 13;
  if (FinitPar(v, "savoir")) return 14;
  if (FinitPar(v, "devoir")) return 15;
  if (FinitPar(v, "pleuvoir") || v == "falloir") return 16;
  if (v == "pouvoir") return 17;
  if (FinitPar(v, "mouvoir")) return 18;
  if (v == "avoir") return 19;
  if (v == "être") return 20;
  if (FinitParUnDe(v, {"oyer", "uyer"})) return 21;
  if (FinitPar(v, "éger")) return 22;
  // The compounds of geler and acheter follow their base verbs (il congèle,
  // il rachète) rather than doubling the consonant.
  if (FinitPar(v, "celer") ||
      EstUnDe(v,
              {"ciseler",    "démanteler", "écarteler", "s'encasteler", "geler",     "marteler",
               "modeler",    "peler",      "acheter",   "bégueter",     "corseter",  "crocheter",
               "fileter",    "fureter",    "haleter",   "congeler",     "dégeler",   "décongeler",
               "recongeler", "regeler",    "surgeler",  "racheter",     "préacheter"})) {
    return 23;
  }
  if (FinitParUnDe(v, {"eler", "eter"})) return 24;
  // "éjer" is galéjer's (je galèje).
  if (FinitParUnDe(v, {"ébrer", "écer",  "écher", "écrer", "éder",  "égler", "égner",
                       "égrer", "éguer", "éjer",  "éler",  "émer",  "éner",  "éper",
                       "équer", "érer",  "éser",  "éter",  "étrer", "évrer", "éyer"})) {
    return 25;
  }
  // "erer" (liserer, fosserer: je lisère) belongs with the e-stem verbs too.
  if (FinitParUnDe(v, {"eser", "ecer", "emer", "eper", "ever", "evrer", "ener", "erer"})) return 26;
  if (FinitPar(v, "er")) return 27;
  if (FinitParUnDe(v, {"tenir", "venir"})) return 28;
  if (FinitPar(v, "quérir")) return 29;
  if (FinitParUnDe(v, {"mentir", "sentir", "repentir"}) ||
      // répartir and impartir are second group (je répartis, j'impartis).
      (FinitPar(v, "partir") && !EstUnDe(v, {"répartir", "impartir"})) ||
      // The assortir family (réassortir, rassortir, désassortir) is second group.
      (FinitPar(v, "sortir") && !FinitPar(v, "assortir"))) {
    return 30;
  }
  if (FinitParUnDe(v, {"vêtir", "courir", "mourir"})) return 31;
  if (FinitParUnDe(v, {"ouvrir", "offrir", "souffrir", "cueillir"}) ||
      // jaillir and rejaillir are second group (je jaillis).
      (FinitPar(v, "aillir") && v != "saillir" && !FinitPar(v, "jaillir"))) {
    return 32;
  }
  // débouillir follows bouillir (je débous).
  if (EstUnDe(v, {"servir", "desservir", "resservir"}) || FinitParUnDe(v, {"bouillir", "dormir"})) {
    return 33;
  }
  if (FinitPar(v, "cevoir")) return 34;
  if (FinitPar(v, "oir")) return 35;
  if (FinitParUnDe(v, {"mettre", "battre"})) return 36;
  if (FinitParUnDe(v, {"ir", "haïr", "aire", "oire", "clore", "clure"}) ||
      EstUnDe(v, {"s'amuïr", "maudire", "bruire"})) {
    return 37;
  }
  return 38;
}

std::string TexteNote(std::string_view v) {
  if (v == "avenir") return "Ce verbe est employé uniquement au participe présent : avenant";
  for (const NoteVerbe& note : kNotes1) {
    if (note.verbe == v) return std::string(kDebutNote1).append(note.suite);
  }
  if (v == "ouïr") {
    return "Ce VERBE est employé uniquement à l'infinitif !\net dans l'expression \"par ouï-dire\"";
  }
  if (std::find(std::begin(kNotes2), std::end(kNotes2), v) != std::end(kNotes2)) {
    return "Ce VERBE est employé uniquement à l'infinitif !";
  }
  if (v == "chaloir") {
    return "Ce verbe n'est plus employé qu'impersonnellement   (ex --> \"Peu m'en chaut\")";
  }
  if (v == "émotionner") {
    return "Ce VERBE est souvent employé à tort à la place de --> \"émouvoir\"";
  }
  return {};
}

MargesPage MargesPourVerbe(std::string_view verbe, int indiceTemps) {
  const std::size_t longueur = NombreCaracteres(verbe);
  const bool subjonctif = indiceTemps >= 13 && indiceTemps <= 16;
  const bool ligneLongue = (indiceTemps >= 4 && indiceTemps <= 7) || indiceTemps >= 11;
  if (longueur > 13 && EstPronominal(verbe) && ligneLongue) return {40, 20};
  if (longueur < 11) return subjonctif ? MargesPage{68, 44} : MargesPage{100, 78};
  return subjonctif ? MargesPage{52, 28} : MargesPage{82, 58};
}

Conjugaison::Conjugaison() { RemetPronoms(); }

void Conjugaison::RemetPronoms() {
  RemetChaque(Pronoms, kPronoms, std::make_index_sequence<kPronoms.size()>());
  RemetChaque(PronomsReflechis, kPronomsReflechis, std::make_index_sequence<kPronoms.size()>());
}

void Conjugaison::BrancheHote(HoteConjugaison* hote) { m_hote = hote; }

void Conjugaison::ChoisitTemps(int indice) {
  TempsChoisi[static_cast<std::size_t>(IndiceTemps)] = 0;
  IndiceTemps = indice;
  TempsChoisi[static_cast<std::size_t>(indice)] = 1;
  TitreTemps = Titres()[static_cast<std::size_t>(indice)];
}

void Conjugaison::RetourDepart() {
  ConjugaisonAnnulee = true;
  TitreTemps.clear();
  TempsChoisi[static_cast<std::size_t>(IndiceTemps)] = 0;
  Participe.clear();
  ParticipeEntete.clear();
  Auxiliaire = "Aucun";
  VersImprimante = false;
  if (m_hote != nullptr) m_hote->RetourDepart();
}

void Conjugaison::SansModele() {
  if (!ModeExercice) RetourDepart();
}

void Conjugaison::Note(std::string texte) {
  m_derniereNote = std::move(texte);
  if (ModeExercice) return;
  if (m_hote != nullptr) m_hote->AfficheNote(m_derniereNote);
  RetourDepart();
}

ResultatConjugaison Conjugaison::ConjugueVerbe() {
  RemetPronoms();

  if (!ModeExercice) {
    if (m_hote != nullptr) m_hote->PreparePage(MargesPourVerbe(VerbeCourant, IndiceTemps));
    Colonnes = kColonnesEcran;
  }

  Groupe = (FinitPar(VerbeCourant, "er") && VerbeCourant != "aller") ? 1 : 3;
  ConjugaisonAnnulee = false;
  PremiereLettre.assign(Premiers(VerbeCourant, 1));
  Participe.clear();
  ParticipeEntete.clear();

  if (m_etape == 0 || VerbeCourant != m_verbeEtape) {
    m_etape = EtapeDuModele(VerbeCourant);
    m_verbeEtape = VerbeCourant;
  }
  const int etape = m_etape;
  ResultatConjugaison resultat = ResultatConjugaison::Ecrite;
  if (etape >= 2 && etape <= 4) {
    Note(TexteNote(VerbeCourant));
    if (ModeExercice) return ResultatConjugaison::Note;
    resultat = ResultatConjugaison::Note;
  } else if (kModeles[etape] == nullptr) {
    SansModele();
    return ResultatConjugaison::SansModele;
  } else {
    (this->*kModeles[etape])();
    if (ModeExercice) return resultat;
  }

  if (m_page != nullptr && m_page->PositionHorizontale() > m_page->LargeurUtile() - 1) {
    if (m_hote != nullptr) m_hote->SignaleTropLarge();
    return ResultatConjugaison::TropLarge;
  }
  return resultat;
}

}  // namespace tempora

// The engine's entry: reset, the model chain as one ordered table of rules, and the usage notes.
#include "selection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "etat_conjugaison.h"

namespace tempora {
namespace {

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

// The model chain, read top to bottom: the first rule that takes a verb gives
// its model. A rule takes a verb named in `verbes` or ending in one of `fins`,
// unless it is named in `saufVerbes` or ends in one of `saufFins`.
// `notes` adds the verbs of the note lists to `verbes`.
struct Regle {
  std::initializer_list<std::string_view> verbes;
  std::initializer_list<std::string_view> fins;
  std::initializer_list<std::string_view> saufVerbes;
  std::initializer_list<std::string_view> saufFins;
  Modele modele;
  bool notes = false;
};

const Regle kChaine[] = {
      {{"aller"}, {}, {}, {}, Modele::Aller},
      // The usage-note verbs, ahead of any ending: note lists 1, 2 and 3.
      {{}, {}, {}, {}, Modele::Note, true},
      {{"chaloir", "émotionner"}, {}, {}, {}, Modele::Note},
      {{}, {"ivre", "crire"}, {}, {}, Modele::Vivre},
      {{}, {"ire"}, {"maudire", "bruire"}, {"aire", "oire"}, Modele::Conduire},
      {{}, {"eindre", "oindre", "aindre", "aincre"}, {}, {}, Modele::Peindre},
      {{"seoir", "messeoir"}, {}, {}, {}, Modele::Seoir},
      {{}, {"oudre"}, {}, {}, Modele::Resoudre},
      {{}, {"dre", "rompre", "foutre"}, {}, {}, Modele::Prendre},
      {{}, {"ître"}, {}, {}, Modele::Naitre},
      {{"asseoir"}, {}, {}, {}, Modele::Asseoir},
      // revouloir follows vouloir (je reveux), not voir.
      {{}, {"vouloir", "valoir"}, {}, {}, Modele::Vouloir},
      {{}, {"savoir"}, {}, {}, Modele::Savoir},
      {{}, {"devoir"}, {}, {}, Modele::Devoir},
      {{"falloir"}, {"pleuvoir"}, {}, {}, Modele::Pleuvoir},
      {{"pouvoir"}, {}, {}, {}, Modele::Pouvoir},
      {{}, {"mouvoir"}, {}, {}, Modele::Mouvoir},
      {{"avoir"}, {}, {}, {}, Modele::Avoir},
      {{"être"}, {}, {}, {}, Modele::Etre},
      {{}, {"oyer", "uyer"}, {}, {}, Modele::Envoyer},
      {{}, {"éger"}, {}, {}, Modele::Proteger},
      // The compounds of geler and acheter follow their base verbs (il congèle,
      // il rachète) rather than doubling the consonant.
      {{"ciseler", "démanteler", "écarteler", "s'encasteler", "geler", "marteler", "modeler",
        "peler", "acheter", "bégueter", "corseter", "crocheter", "fileter", "fureter", "haleter",
        "congeler", "dégeler", "décongeler", "recongeler", "regeler", "surgeler", "racheter",
        "préacheter"},
       {"celer"}, {}, {}, Modele::Lever},
      {{}, {"eler", "eter"}, {}, {}, Modele::Appeler},
      {{},
       // "éjer" is galéjer's (je galèje).
       {"ébrer", "écer", "écher", "écrer", "éder", "égler", "égner", "égrer", "éguer", "éjer", "éler",
        "émer", "éner", "éper", "équer", "érer", "éser", "éter", "étrer", "évrer", "éyer"},
       {}, {}, Modele::Ceder},
      // "erer" (liserer, fosserer: je lisère) belongs with the e-stem verbs too.
      {{}, {"eser", "ecer", "emer", "eper", "ever", "evrer", "ener", "erer"}, {}, {}, Modele::Lever},
      {{}, {"er"}, {}, {}, Modele::Aimer},
      {{}, {"tenir", "venir"}, {}, {}, Modele::Tenir},
      {{}, {"quérir"}, {}, {}, Modele::Querir},
      {{}, {"mentir", "sentir", "repentir"}, {}, {}, Modele::Partir},
      // répartir and impartir are second group (je répartis, j'impartis).
      {{}, {"partir"}, {"répartir", "impartir"}, {}, Modele::Partir},
      // The assortir family (réassortir, rassortir, désassortir) is second group.
      {{}, {"sortir"}, {}, {"assortir"}, Modele::Partir},
      {{}, {"vêtir", "courir", "mourir"}, {}, {}, Modele::Courir},
      {{}, {"ouvrir", "offrir", "souffrir", "cueillir"}, {}, {}, Modele::Ouvrir},
      // jaillir and rejaillir are second group (je jaillis).
      {{}, {"aillir"}, {"saillir"}, {"jaillir"}, Modele::Ouvrir},
      // débouillir follows bouillir (je débous).
      {{"servir", "desservir", "resservir"}, {"bouillir", "dormir"}, {}, {}, Modele::Dormir},
      {{}, {"cevoir"}, {}, {}, Modele::Recevoir},
      {{}, {"oir"}, {}, {}, Modele::Voir},
      {{}, {"mettre", "battre"}, {}, {}, Modele::Mettre},
      {{"s'amuïr", "maudire", "bruire"},
       {"ir", "haïr", "aire", "oire", "clore", "clure"}, {}, {}, Modele::Finir},
};

// Every new verb runs down the chain, past a couple of hundred names and endings: each is
// tested as one masked word, the verb's last eight bytes (the last byte lowest, zeros in front
// of a shorter verb), read once.
constexpr std::uint64_t MotDeFin(std::string_view texte) {
  std::uint64_t mot = 0;
  const std::size_t n = std::min<std::size_t>(texte.size(), 8);
  for (std::size_t i = 0; i < n; ++i) {
    mot |= std::uint64_t{static_cast<unsigned char>(texte[texte.size() - 1 - i])} << (8 * i);
  }
  return mot;
}

// A name or an ending of a rule, as the word test reads it.
struct Motif {
  std::string_view texte;
  std::uint64_t mot;
  std::uint64_t masque;
};

constexpr Motif MotifDe(std::string_view texte) {
  const std::size_t n = std::min<std::size_t>(texte.size(), 8);
  const std::uint64_t masque = n == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
  return {texte, MotDeFin(texte), masque};
}

// Past eight bytes the word only sorts out; the text decides.
bool FinitParMotif(const Motif& fin, std::string_view v, std::uint64_t mot) {
  return (mot & fin.masque) == fin.mot && (fin.texte.size() <= 8 || FinitPar(v, fin.texte));
}
bool EgalMotif(const Motif& nom, std::string_view v, std::uint64_t mot) {
  return v.size() == nom.texte.size() && (mot & nom.masque) == nom.mot &&
         (v.size() <= 8 || v == nom.texte);
}

// A verb's last `octets` bytes folded to one bit of 64 (the top bits of a Fibonacci product).
constexpr std::uint64_t BitDeFin(std::uint64_t mot, std::size_t octets) {
  const std::uint64_t fin = mot & ((std::uint64_t{1} << (8 * octets)) - 1);
  return std::uint64_t{1} << ((fin * 0x9E3779B97F4A7C15u) >> 58);
}

struct RegleMotifs {
  std::vector<Motif> verbes;
  std::vector<Motif> fins;
  std::vector<Motif> saufVerbes;
  std::vector<Motif> saufFins;
  Modele modele;
  // The bits of the last bytes of `verbes` and `fins`, three or, when one is shorter, two:
  // most verbs end in bytes that none of a rule's names and endings ends in, and pass it by
  // one test.
  std::size_t octetsDeFin = 3;
  std::uint64_t bitsDeFin = 0;
};

const std::vector<RegleMotifs>& ChaineMotifs() {
  static const std::vector<RegleMotifs> kChaineMotifs = [] {
    const auto motifs = [](std::initializer_list<std::string_view> textes) {
      std::vector<Motif> liste;
      for (std::string_view texte : textes) liste.push_back(MotifDe(texte));
      return liste;
    };
    std::vector<RegleMotifs> chaine;
    for (const Regle& regle : kChaine) {
      RegleMotifs motifsRegle{motifs(regle.verbes), motifs(regle.fins), motifs(regle.saufVerbes),
                              motifs(regle.saufFins), regle.modele};
      if (regle.notes) {
        for (const NoteVerbe& note : kNotes1) motifsRegle.verbes.push_back(MotifDe(note.verbe));
        for (std::string_view verbe : kNotes2) motifsRegle.verbes.push_back(MotifDe(verbe));
      }
      const auto motifsNommants = {&motifsRegle.verbes, &motifsRegle.fins};
      for (const auto* liste : motifsNommants) {
        for (const Motif& motif : *liste) {
          motifsRegle.octetsDeFin = std::min(motifsRegle.octetsDeFin, motif.texte.size());
        }
      }
      if (motifsRegle.octetsDeFin < 2) {
        motifsRegle.bitsDeFin = ~std::uint64_t{0};  // too short a text to sort verbs by
      }
      for (const auto* liste : motifsNommants) {
        for (const Motif& motif : *liste) {
          motifsRegle.bitsDeFin |= BitDeFin(motif.mot, motifsRegle.octetsDeFin);
        }
      }
      chaine.push_back(std::move(motifsRegle));
    }
    return chaine;
  }();
  return kChaineMotifs;
}

bool Prend(const RegleMotifs& regle, std::string_view v, std::uint64_t mot) {
  const auto egal = [&](const Motif& nom) { return EgalMotif(nom, v, mot); };
  const auto finit = [&](const Motif& fin) { return FinitParMotif(fin, v, mot); };
  const bool nomme = std::any_of(regle.verbes.begin(), regle.verbes.end(), egal) ||
                     std::any_of(regle.fins.begin(), regle.fins.end(), finit);
  return nomme && std::none_of(regle.saufVerbes.begin(), regle.saufVerbes.end(), egal) &&
         std::none_of(regle.saufFins.begin(), regle.saufFins.end(), finit);
}

// The model behind each Modele value; none for Note and Aucun.
using Etape = void (EtatConjugaison::*)();
constexpr std::array<Etape, kNombreModeles> kEtapes = {
    &EtatConjugaison::ModeleAller,    nullptr,
    &EtatConjugaison::ModeleVivre,    &EtatConjugaison::ModeleConduire,
    &EtatConjugaison::ModelePeindre,  &EtatConjugaison::ModeleSeoir,
    &EtatConjugaison::ModeleResoudre, &EtatConjugaison::ModelePrendre,
    &EtatConjugaison::ModeleNaitre,   &EtatConjugaison::ModeleAsseoir,
    &EtatConjugaison::ModeleVouloir,  &EtatConjugaison::ModeleSavoir,
    &EtatConjugaison::ModeleDevoir,   &EtatConjugaison::ModelePleuvoir,
    &EtatConjugaison::ModelePouvoir,  &EtatConjugaison::ModeleMouvoir,
    &EtatConjugaison::ModeleAvoir,    &EtatConjugaison::ModeleEtre,
    &EtatConjugaison::ModeleEnvoyer,  &EtatConjugaison::ModeleProteger,
    &EtatConjugaison::ModeleLever,    &EtatConjugaison::ModeleAppeler,
    &EtatConjugaison::ModeleCeder,    &EtatConjugaison::ModeleAimer,
    &EtatConjugaison::ModeleTenir,    &EtatConjugaison::ModeleQuerir,
    &EtatConjugaison::ModelePartir,   &EtatConjugaison::ModeleCourir,
    &EtatConjugaison::ModeleOuvrir,   &EtatConjugaison::ModeleDormir,
    &EtatConjugaison::ModeleRecevoir, &EtatConjugaison::ModeleVoir,
    &EtatConjugaison::ModeleMettre,   &EtatConjugaison::ModeleFinir,
    nullptr,
};

}  // namespace

Modele ModeleDuVerbe(std::string_view v) {
  const std::uint64_t mot = MotDeFin(v);
  const std::uint64_t deux = BitDeFin(mot, 2);
  const std::uint64_t trois = BitDeFin(mot, 3);
  for (const RegleMotifs& regle : ChaineMotifs()) {
    const std::uint64_t bit = regle.octetsDeFin == 3 ? trois : deux;
    if ((regle.bitsDeFin & bit) != 0 && Prend(regle, v, mot)) return regle.modele;
  }
  return Modele::Aucun;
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

EtatConjugaison::EtatConjugaison() { RemetPronoms(); }

void EtatConjugaison::RemetPronoms() {
  for (std::size_t k = 0; k < kPronoms.size(); ++k) Pronoms[k] = kPronoms[k];
  PronomsReflechis = kPronomsReflechis;
}

void EtatConjugaison::ChoisitTemps(int indice) {
  FixeTemps(TempsDIndice(indice));
  TitreTemps = Titres()[static_cast<std::size_t>(indice)];
}

void EtatConjugaison::PrendVerbe() {
  if (m_modeleConnu && MemeTexte(VerbeCourant, m_verbeModele)) return;
  m_modele = ModeleDuVerbe(VerbeCourant);
  m_groupe = (FinitPar(VerbeCourant, "er") && VerbeCourant != "aller") ? 1 : 3;
  PremiereLettre.assign(Premiers(VerbeCourant, 1));
  m_verbeModele = VerbeCourant;
  m_modeleConnu = true;
  ++m_generationVerbe;
}

ResultatModele EtatConjugaison::ConjugueVerbe() {
  if (FormePronominaleDerivee()) return ConjugueFormePronominale();
  Participe.clear();
  ParticipeEntete.clear();

  PrendVerbe();
  Groupe = m_groupe;  // a model may change it
  if (m_modele == Modele::Note) {
    m_derniereNote = TexteNote(VerbeCourant);
    return ResultatModele::Note;
  }
  const Etape etape = kEtapes[static_cast<std::size_t>(m_modele)];
  if (etape == nullptr) return ResultatModele::SansModele;
  (this->*etape)();
  return ResultatModele::Conjugue;
}

}  // namespace tempora

// The six first-group models: one skeleton, and the spelling change of each family.
#include <array>
#include <string>
#include <string_view>

#include "conjugaison.h"

namespace tempora {
namespace {

using Ligne = std::array<std::string_view, 6>;
using TableTemps = std::array<Ligne, kNombreTemps>;

// Endings by tense index for the simple tenses; the imperative (8, 9) fills
// slots 1 to 3 only. Compound tenses take the auxiliary's forms instead.
// clang-format off
constexpr TableTemps kFinsRegulieres = {{
    {"e", "es", "e", "ons", "ez", "ent"},                          // 0 present
    {"ais", "ais", "ait", "ions", "iez", "aient"},                 // 1 imperfect
    {"ai", "as", "a", "âmes", "âtes", "èrent"},                    // 2 simple past
    {"erai", "eras", "era", "erons", "erez", "eront"},             // 3 future
    {}, {}, {}, {},                                                // 4 to 7
    {"e", "ons", "ez"},                                            // 8 imperative
    {"e", "ons", "ez"},                                            // 9 imperative past
    {"erais", "erais", "erait", "erions", "eriez", "eraient"},     // 10 conditional
    {}, {},                                                        // 11, 12
    {"e", "es", "e", "ions", "iez", "ent"},                        // 13 subjunctive
    {"asse", "asses", "ât", "assions", "assiez", "assent"},        // 14 imperfect subj.
    {}, {},                                                        // 15, 16
}};

constexpr TableTemps kFinsProteger = {{
    {"ège", "èges", "ège", "égeons", "égez", "ègent"},
    {"égeais", "égeais", "égeait", "égions", "égiez", "égeaient"},
    {"égeai", "égeas", "égea", "égeâmes", "égeâtes", "égèrent"},
    {"égerai", "égeras", "égera", "égerons", "égerez", "égeront"},
    {}, {}, {}, {},
    {"ège", "égeons", "égez"},
    {"ège", "égeons", "égez"},
    {"égerais", "égerais", "égerait", "égerions", "égeriez", "égeraient"},
    {}, {},
    {"ège", "èges", "ège", "égions", "égiez", "ègent"},
    {"égeasse", "égeasses", "égeât", "égeassions", "égeassiez", "égeassent"},
    {}, {},
}};

constexpr TableTemps kFinsEnvoyer = {{
    {"ie", "ies", "ie", "yons", "yez", "ient"},
    {"yais", "yais", "yait", "yions", "yiez", "yaient"},
    {"yai", "yas", "ya", "yâmes", "yâtes", "yèrent"},
    {"ierai", "ieras", "iera", "ierons", "ierez", "ieront"},
    {}, {}, {}, {},
    {"ie", "yons", "yez"},
    {"ie", "yons", "yez"},
    {"ierais", "ierais", "ierait", "ierions", "ieriez", "ieraient"},
    {}, {},
    {"ie", "ies", "ie", "yions", "yiez", "ient"},
    {"yasse", "yasses", "yât", "yassions", "yassiez", "yassent"},
    {}, {},
}};
// clang-format on

// envoyer and renvoyer build their future and conditional on "enverr-".
constexpr Ligne kFuturEnvoyer = {"errai", "erras", "erra", "errons", "errez", "erront"};
constexpr Ligne kConditionnelEnvoyer = {"errais",  "errais", "errait",
                                        "errions", "erriez", "erraient"};

// Slots (x) where the stem vowel opens (lève, cède) or the consonant doubles
// (appelle), by tense index. In the imperative only slot 1 (the 2nd singular).
// clang-format off
constexpr std::array<std::string_view, kNombreTemps> kSlotsAlternes = {
    "xxx..x", "......", "......", "xxxxxx",  // 0 to 3
    "", "", "", "",                          // 4 to 7: compound
    "x..", "x..",                            // 8, 9: imperative
    "xxxxxx", "", "",                        // 10 to 12
    "xxx..x", "......", "", "",              // 13 to 16
};
// clang-format on

// The models test the flags in this order; the first set flag decides.
constexpr std::array<int, kNombreTemps> kOrdreDesTemps = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                          9, 10, 11, 12, 16, 13, 14, 15};

// Tenses in which "c" takes a cedilla and "g" an "e" in front of a, o, u.
constexpr std::array<int, 5> kTempsCedille = {0, 1, 2, 8, 14};

// retomber goes with tomber (je suis retombé), as rentrer goes with entrer.
constexpr std::array<std::string_view, 9> kVerbesEtre = {
    "arriver", "douer", "entrer", "passer", "rentrer", "rester", "retomber", "retourner", "tomber"};

constexpr std::array<std::string_view, 3> kSuffixesImperatifPronominal = {"-toi", "-nous", "-vous"};

constexpr std::array<std::string_view, 10> kFinsConsonneSimple = {
    "écer", "éder", "éler", "émer", "éner", "éper", "érer", "éser", "éter", "éyer"};

template <std::size_t N>
bool EstDans(const std::array<std::string_view, N>& liste, std::string_view texte) {
  for (std::string_view element : liste) {
    if (element == texte) return true;
  }
  return false;
}

// The tense the model conjugates, or -1 when no flag is set.
int TempsDuModele(const Conjugaison& c) {
  for (int temps : kOrdreDesTemps) {
    if (c.Temps(temps)) return temps;
  }
  return -1;
}

bool EstImperatif(int temps) { return temps == 8 || temps == 9; }

bool EntreTempsCedille(int temps) {
  for (int t : kTempsCedille) {
    if (t == temps) return true;
  }
  return false;
}

std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string texte;
  texte.reserve(a.size() + b.size() + c.size());
  return texte.append(a).append(b).append(c);
}

// Fills the slots of `temps` (-1 leaves them as they are). A simple tense and
// slots 1 to 3 of the imperative get `forme(k, ending, alterne)`, where
// `alterne` says whether slot k changes its stem vowel or consonant; a
// compound tense and slots 4 to 6 of the imperative get the auxiliary's forms.
template <typename Forme>
void RemplitTemps(Conjugaison& c, int temps, const TableTemps& fins, Forme forme) {
  if (temps < 0) return;
  const std::size_t t = static_cast<std::size_t>(temps);
  if (!EstImperatif(temps) && kTemps[t].numeroAuxiliaire != 0) {
    c.TempsCompose(kTemps[t].numeroAuxiliaire);
    return;
  }
  const std::size_t nombre = EstImperatif(temps) ? 3 : 6;
  for (std::size_t k = 1; k <= nombre; ++k) {
    c.Terminaisons[k] = forme(k, fins[t][k - 1], kSlotsAlternes[t][k - 1] == 'x');
  }
  if (EstImperatif(temps)) {
    if (c.Pronominal()) {
      for (std::size_t k = 1; k <= 3; ++k) c.Terminaisons[k] += kSuffixesImperatifPronominal[k - 1];
    }
    c.TempsCompose(kTemps[9].numeroAuxiliaire);  // the auxiliary's imperative
  }
}

// "c" becomes "ç" wherever it stands before a, o, u, â, ô or û.
void Cedille(std::string& texte) {
  constexpr std::array<std::string_view, 6> kApres = {"a", "o", "u", "â", "ô", "û"};
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != 'c') continue;
    const std::string_view suite = CaractereA(std::string_view(texte).substr(i + 1), 0);
    if (EstDans(kApres, suite)) texte.replace(i, 1, "ç");
  }
}

void Transmet(Conjugaison& c) {
  if (c.Pronominal()) {
    c.FormesPronominales();
  } else {
    c.SortieFormes();
  }
}

// The participle shows without the reflexive pronoun; the header keeps a copy.
void FixeParticipe(Conjugaison& c, std::string_view participe) {
  c.Participe = std::string(PartieVerbe(participe));
  c.ParticipeEntete = c.Participe;
}

}  // namespace

void Conjugaison::ModeleAimer() {
  const std::string_view v = VerbeCourant;
  if (Pronominal() || EstDans(kVerbesEtre, v)) {
    Auxiliaire = "être";
  } else if (v == "demeurer") {
    Auxiliaire = "\"avoir\" (ou \"être\")";
  } else if (v == "monter") {
    Auxiliaire = "\"être\" (ou \"avoir\")";
  } else {
    Auxiliaire = "avoir";
  }
  Radical = std::string(PartieVerbe(SansDerniers(v, 2)));
  FixeParticipe(*this, Concat(Radical, "é"));

  const int temps = TempsDuModele(*this);
  if (temps == 1) {
    TerminaisonsCommunes(6);
  } else {
    RemplitTemps(*this, temps, kFinsRegulieres,
                 [](std::size_t, std::string_view fin, bool) { return std::string(fin); });
  }

  if (EntreTempsCedille(temps)) {
    if (FinitPar(v, "cer")) {
      // The c moves from the stem into the slots, where it can take its cedilla.
      Radical.pop_back();
      for (std::size_t k = 1; k <= 6; ++k) {
        Terminaisons[k].insert(0, "c");
        Cedille(Terminaisons[k]);
      }
    } else if (FinitPar(v, "ger")) {
      for (std::size_t k = 1; k <= 6; ++k) {
        const std::string& slot = Terminaisons[k];
        if (CommencePar(slot, "a") || CommencePar(slot, "â") || CommencePar(slot, "o")) {
          Terminaisons[k].insert(0, "e");
        }
      }
    }
  }
  Transmet(*this);
}

void Conjugaison::ModeleLever() {
  const std::string_view v = VerbeCourant;
  Auxiliaire = Pronominal() ? "être" : "avoir";
  const std::string_view sansEr = SansDerniers(v, 2);
  const std::string consonnes(Derniers(sansEr, FinitPar(v, "evrer") ? 2 : 1));
  // Without the consonant group and the "e" in front of it: lever gives l, sevrer s.
  Radical = std::string(PartieVerbe(SansDerniers(sansEr, NombreCaracteres(consonnes) + 1)));
  FixeParticipe(*this, Concat(sansEr, "é"));

  const int temps = TempsDuModele(*this);
  RemplitTemps(*this, temps, kFinsRegulieres, [&](std::size_t, std::string_view fin, bool ouvert) {
    return Concat(ouvert ? "è" : "e", consonnes, fin);
  });
  if (temps >= 0 && FinitPar(v, "cer")) {
    for (std::size_t k = 1; k <= 6; ++k) Cedille(Terminaisons[k]);
  }
  Transmet(*this);
}

void Conjugaison::ModeleCeder() {
  const std::string_view v = VerbeCourant;
  Auxiliaire = (Pronominal() || v == "décéder") ? "être" : "avoir";
  bool consonneSimple = false;
  for (std::string_view fin : kFinsConsonneSimple) consonneSimple |= FinitPar(v, fin);
  const std::string_view sansEr = SansDerniers(v, 2);
  const std::string consonnes(Derniers(sansEr, consonneSimple ? 1 : 2));
  Radical = std::string(PartieVerbe(SansDerniers(sansEr, NombreCaracteres(consonnes) + 1)));
  FixeParticipe(*this, Concat(sansEr, "é"));

  const int temps = TempsDuModele(*this);
  // The future and the conditional keep "é" (céderai), unlike lever (lèverai).
  const bool fermeAuFutur = temps == 3 || temps == 10;
  RemplitTemps(*this, temps, kFinsRegulieres, [&](std::size_t, std::string_view fin, bool ouvert) {
    return Concat(ouvert && !fermeAuFutur ? "è" : "é", consonnes, fin);
  });
  if (EntreTempsCedille(temps) && FinitPar(v, "cer")) {
    for (std::size_t k = 1; k <= 6; ++k) {
      std::string& slot = Terminaisons[k];
      const std::string_view troisieme = CaractereA(slot, 2);
      if (CaractereA(slot, 1) == "c" &&
          (troisieme == "a" || troisieme == "o" || troisieme == "â")) {
        const std::size_t position = Premiers(slot, 1).size();
        slot.replace(position, 1, "ç");
      }
    }
  }
  Transmet(*this);
}

void Conjugaison::ModeleAppeler() {
  const std::string_view v = VerbeCourant;
  Auxiliaire = Pronominal() ? "être" : "avoir";
  const std::string_view sansEr = SansDerniers(v, 2);
  const std::string consonne(Derniers(sansEr, 1));
  Radical = std::string(PartieVerbe(sansEr));
  FixeParticipe(*this, Concat(Radical, "é"));

  RemplitTemps(*this, TempsDuModele(*this), kFinsRegulieres,
               [&](std::size_t, std::string_view fin, bool double_) {
                 return Concat(double_ ? std::string_view(consonne) : std::string_view(), fin);
               });
  Transmet(*this);
}

void Conjugaison::ModeleProteger() {
  const std::string_view v = VerbeCourant;
  Auxiliaire = "avoir";
  Radical = std::string(SansDerniers(v, 4));
  FixeParticipe(*this, Concat(Radical, "égé"));
  RemplitTemps(*this, TempsDuModele(*this), kFinsProteger,
               [](std::size_t, std::string_view fin, bool) { return std::string(fin); });
  SortieFormes();
}

void Conjugaison::ModeleEnvoyer() {
  const std::string_view v = VerbeCourant;
  Auxiliaire = "avoir";
  FixeParticipe(*this, Concat(SansDerniers(v, 2), "é"));
  const int temps = TempsDuModele(*this);
  if (FinitPar(v, "envoyer") && (temps == 3 || temps == 10)) {
    Radical = std::string(SansDerniers(v, 4));
    const Ligne& fins = temps == 3 ? kFuturEnvoyer : kConditionnelEnvoyer;
    for (std::size_t k = 1; k <= 6; ++k) Terminaisons[k] = fins[k - 1];
  } else {
    Radical = std::string(SansDerniers(v, 3));
    RemplitTemps(*this, temps, kFinsEnvoyer,
                 [](std::size_t, std::string_view fin, bool) { return std::string(fin); });
  }
  SortieFormes();
}

}  // namespace tempora

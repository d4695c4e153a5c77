// Auxiliary forms of compound tenses, the shared ending sets, and the avoir and être models.
#include <algorithm>
#include <array>
#include <string_view>

#include "etat_conjugaison.h"

namespace tempora {
namespace {

using Ligne = std::array<FinCourte, 6>;

// Auxiliary tenses 1..8, persons je..ils. Tense 8 (imperative) fills slots 4..6 only.
constexpr std::array<Ligne, 9> kFormesAvoir = {{
    {},
    {"ai", "as", "a", "avons", "avez", "ont"},
    {"avais", "avais", "avait", "avions", "aviez", "avaient"},
    {"eus", "eus", "eut", "eûmes", "eûtes", "eurent"},
    {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
    {"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"},
    {"eusse", "eusses", "eût", "eussions", "eussiez", "eussent"},
    {"aie", "aies", "ait", "ayons", "ayez", "aient"},
    {"", "", "", "aie", "ayons", "ayez"},
}};

constexpr std::array<Ligne, 9> kFormesEtre = {{
    {},
    {"suis", "es", "est", "sommes", "êtes", "sont"},
    {"étais", "étais", "était", "étions", "étiez", "étaient"},
    {"fus", "fus", "fut", "fûmes", "fûtes", "furent"},
    {"serai", "seras", "sera", "serons", "serez", "seront"},
    {"serais", "serais", "serait", "serions", "seriez", "seraient"},
    {"fusse", "fusses", "fût", "fussions", "fussiez", "fussent"},
    {"sois", "sois", "soit", "soyons", "soyez", "soient"},
    {"", "", "", "sois", "soyons", "soyez"},
}};

constexpr int kImperatifAuxiliaire = 8;

// Shared ending sets 2..8; there is no set 0 or 1.
constexpr std::array<Ligne, 9> kTerminaisonsCommunes = {{
    {},
    {},
    {"is", "is", "it", "îmes", "îtes", "irent"},                // simple past in i
    {"us", "us", "ut", "ûmes", "ûtes", "urent"},                // simple past in u
    {"isse", "isses", "ît", "issions", "issiez", "issent"},     // imperfect subjunctive in i
    {"usse", "usses", "ût", "ussions", "ussiez", "ussent"},     // imperfect subjunctive in u
    {"ais", "ais", "ait", "ions", "iez", "aient"},              // imperfect indicative
    {"irai", "iras", "ira", "irons", "irez", "iront"},          // future in ir
    {"irais", "irais", "irait", "irions", "iriez", "iraient"},  // present conditional in ir
}};

// Which auxiliary tense serves the chosen tense of avoir and être themselves,
// in the order the flags are tested (the first set flag decides).
struct TempsAuxiliaire {
  EnsembleTemps temps;
  int numero;
};
constexpr std::array<TempsAuxiliaire, 8> kTempsDesAuxiliaires = {{
    {{Temps::PresentIndicatif, Temps::PasseCompose}, 1},
    {{Temps::ImparfaitIndicatif, Temps::PlusQueParfait}, 2},
    {{Temps::PasseSimple, Temps::PasseAnterieur}, 3},
    {{Temps::FuturSimple, Temps::FuturAnterieur}, 4},
    {{Temps::PresentImperatif, Temps::PasseImperatif}, kImperatifAuxiliaire},
    {{Temps::PresentConditionnel, Temps::PasseConditionnel1}, 5},
    {{Temps::PasseConditionnel2, Temps::ImparfaitSubjonctif, Temps::PlusQueParfaitSubjonctif}, 6},
    {{Temps::PresentSubjonctif, Temps::PasseSubjonctif}, 7},
}};

// The auxiliary tense number for the chosen tense, or 0 when no flag is set.
int NumeroPourAuxiliaire(const EtatConjugaison& c) {
  for (const TempsAuxiliaire& ligne : kTempsDesAuxiliaires) {
    if (c.TempsChoisi.Rencontre(ligne.temps)) return ligne.numero;
  }
  return 0;
}

constexpr EnsembleTemps kTempsSimplesDEtre = {Temps::PresentIndicatif,    Temps::ImparfaitIndicatif,
                                              Temps::PasseSimple,         Temps::FuturSimple,
                                              Temps::PresentConditionnel, Temps::PresentSubjonctif,
                                              Temps::ImparfaitSubjonctif};

// Auxiliary tense `numero` (1..8) of `formes` into the slots.
void FormesAuxiliaire(EtatConjugaison& c, const std::array<Ligne, 9>& formes, int numero) {
  const Ligne& ligne = formes[static_cast<std::size_t>(numero)];
  const int premier = numero == kImperatifAuxiliaire ? 4 : 1;
  for (int k = premier; k <= 6; ++k) {
    c.Terminaisons[static_cast<std::size_t>(k)] = ligne[static_cast<std::size_t>(k - 1)];
  }
}

}  // namespace

void EtatConjugaison::TempsCompose(int numero) {
  if (numero < 1 || numero > kImperatifAuxiliaire) return;
  FormesAuxiliaire(*this, AuxiliaireAvoir() ? kFormesAvoir : kFormesEtre, numero);
}

void EtatConjugaison::TerminaisonsCommunes(int numero) {
  if (numero < 2 || numero > 8) return;
  const Ligne& fins = kTerminaisonsCommunes[static_cast<std::size_t>(numero)];
  for (std::size_t k = 1; k <= 6; ++k) Terminaisons[k] = fins[k - 1];
  if (numero == 7 && VerbeCourant == "saillir") {
    Terminaisons[3] = "era";
    Terminaisons[6] = "eront";
  }
}

void EtatConjugaison::ModeleAvoir() {
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  Radical.clear();
  Participe = "eu";
  ParticipeEntete = Participe;
  const int numero = NumeroPourAuxiliaire(*this);
  if (numero == kImperatifAuxiliaire) {
    Terminaisons = {"", "aie", "ayons", "ayez", "aie", "ayons", "ayez"};
  } else {
    TempsCompose(numero);
  }
  SortieFormes();
}

void EtatConjugaison::ModeleEtre() {
  // être takes avoir (j'ai été); its simple tenses are its own forms, those
  // avoir borrows in its compound tenses.
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  Radical.clear();
  Participe = "été";
  ParticipeEntete = Participe;
  const int numero = NumeroPourAuxiliaire(*this);
  if (numero == kImperatifAuxiliaire) {
    Terminaisons[1] = "sois";
    Terminaisons[2] = "soyons";
    Terminaisons[3] = "soyez";
  }
  if (numero >= 1 && numero <= kImperatifAuxiliaire) {
    FormesAuxiliaire(*this, TempsChoisi.Rencontre(kTempsSimplesDEtre) ? kFormesEtre : kFormesAvoir,
                     numero);
  }
  SortieFormes();
}

}  // namespace tempora

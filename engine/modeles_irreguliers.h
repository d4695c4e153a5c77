// Ending tables of the irregular -ir and -oir models and the step that copies them into the slots.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "conjugaison.h"

namespace tempora::irreguliers {

// One simple tense of a model: six endings in person order, or the number of
// a shared ending set (TerminaisonsCommunes) or of an auxiliary tense
// (TempsCompose) that supplies the six slots instead.
struct Rangee {
  std::array<std::string_view, 6> fins{};
  int commune = 0;
  int auxiliaire = 0;
};

constexpr Rangee Fins(std::string_view je, std::string_view tu, std::string_view il,
                      std::string_view nous, std::string_view vous, std::string_view ils) {
  return Rangee{{je, tu, il, nous, vous, ils}, 0, 0};
}
constexpr Rangee Commune(int ensemble) { return Rangee{{}, ensemble, 0}; }
// savoir writes its imparfait, futur and conditionnel with the forms of avoir.
constexpr Rangee Emprunte(int numeroTemps) { return Rangee{{}, 0, numeroTemps}; }

// The imperative endings of the 2nd singular, 1st and 2nd plural.
using Imperatif = std::array<std::string_view, 3>;

struct TableModele {
  Rangee present;
  Rangee imparfait;
  Rangee passeSimple;
  Rangee futur;
  Rangee conditionnel;
  Rangee subjonctifPresent;
  Rangee subjonctifImparfait;
  Imperatif imperatif;
};

// A table whose futur and conditionnel differ from another's.
constexpr TableModele AvecFuturs(TableModele table, Rangee futur, Rangee conditionnel) {
  table.futur = futur;
  table.conditionnel = conditionnel;
  return table;
}

// Rows several models share.
inline constexpr Rangee kPresentS = Fins("s", "s", "t", "ons", "ez", "ent");
inline constexpr Rangee kPresentE = Fins("e", "es", "e", "ons", "ez", "ent");
inline constexpr Rangee kSubjonctifE = Fins("e", "es", "e", "ions", "iez", "ent");
inline constexpr Rangee kFuturRrai = Fins("rai", "ras", "ra", "rons", "rez", "ront");
inline constexpr Rangee kConditionnelRrais =
    Fins("rais", "rais", "rait", "rions", "riez", "raient");

// The flag that decides, tested in the models' order (16 goes with 12, before
// 13), or -1 when none is set.
inline int TempsDecisif(const Conjugaison& c) {
  constexpr std::array<int, kNombreTemps> kOrdre = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                    9, 10, 11, 12, 16, 13, 14, 15};
  for (int indice : kOrdre) {
    if (c.Temps(indice)) return indice;
  }
  return -1;
}

inline bool UnDesTemps(const Conjugaison& c, std::initializer_list<int> indices) {
  for (int indice : indices) {
    if (c.Temps(indice)) return true;
  }
  return false;
}

// The compound tenses and the imperative past: their lines show the
// participle, not the stem.
inline bool TempsAuParticipe(const Conjugaison& c) {
  return UnDesTemps(c, {4, 5, 6, 7, 9, 11, 12, 15, 16});
}

// The infinitive less its last `n` characters, without the reflexive prefix.
inline std::string Coupe(std::string_view verbe, std::size_t n) {
  return std::string(SansDerniers(PartieVerbe(verbe), n));
}

inline void CopieRangee(Conjugaison& c, const Rangee& rangee) {
  if (rangee.commune != 0) {
    c.TerminaisonsCommunes(rangee.commune);
  } else if (rangee.auxiliaire != 0) {
    c.TempsCompose(rangee.auxiliaire);
  } else {
    for (std::size_t k = 0; k < 6; ++k) c.Terminaisons[k + 1] = std::string(rangee.fins[k]);
  }
}

// Compound tenses (imperative past excluded): the auxiliary's forms. False
// when the chosen tense is not one of them.
inline bool RemplitCompose(Conjugaison& c) {
  const int temps = TempsDecisif(c);
  if (temps < 0 || temps == 9) return false;
  const int numero = kTemps[static_cast<std::size_t>(temps)].numeroAuxiliaire;
  if (numero == 0) return false;
  c.TempsCompose(numero);
  return true;
}

// Slots 1..3 take the imperative endings (with the reflexive suffix of a
// pronominal verb), slots 4..6 the auxiliary's imperative.
inline void RemplitImperatif(Conjugaison& c, const Imperatif& fins, bool pronominal) {
  constexpr std::array<std::string_view, 3> kSuffixes = {"-toi", "-nous", "-vous"};
  for (std::size_t k = 0; k < 3; ++k) {
    c.Terminaisons[k + 1] = std::string(fins[k]);
    if (pronominal) c.Terminaisons[k + 1].append(kSuffixes[k]);
  }
  c.TempsCompose(8);
}

// Fills the slots of the chosen tense from the model's table. With no flag
// set the slots stay as they are.
inline void RemplitTemps(Conjugaison& c, const TableModele& table, bool pronominal) {
  switch (TempsDecisif(c)) {
    case 0:
      CopieRangee(c, table.present);
      break;
    case 1:
      CopieRangee(c, table.imparfait);
      break;
    case 2:
      CopieRangee(c, table.passeSimple);
      break;
    case 3:
      CopieRangee(c, table.futur);
      break;
    case 10:
      CopieRangee(c, table.conditionnel);
      break;
    case 13:
      CopieRangee(c, table.subjonctifPresent);
      break;
    case 14:
      CopieRangee(c, table.subjonctifImparfait);
      break;
    case 8:
    case 9:
      RemplitImperatif(c, table.imperatif, pronominal);
      break;
    default:
      RemplitCompose(c);
      break;
  }
}

// Output of a model that takes pronominal verbs.
inline void Remet(Conjugaison& c) {
  if (c.Pronominal()) {
    c.FormesPronominales();
  } else {
    c.SortieFormes();
  }
}

}  // namespace tempora::irreguliers

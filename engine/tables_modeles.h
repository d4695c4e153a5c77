// Ending tables of the conjugation models and the small steps that read them into the slots.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "etat_conjugaison.h"

namespace tempora::modeles {

using Six = std::array<FinCourte, 6>;
using Trois = std::array<FinCourte, 3>;

// One simple tense of a model: six endings in person order, or the number of
// a shared ending set (TerminaisonsCommunes) or of an auxiliary tense
// (TempsCompose) that fills the six slots instead.
struct Rangee {
  Six fins{};
  int commune = 0;
  int auxiliaire = 0;
};

constexpr Rangee Fins(FinCourte je, FinCourte tu, FinCourte il, FinCourte nous, FinCourte vous,
                      FinCourte ils) {
  return Rangee{{je, tu, il, nous, vous, ils}, 0, 0};
}
constexpr Rangee Commune(int ensemble) { return Rangee{{}, ensemble, 0}; }
// savoir writes its imparfait, futur and conditionnel with the forms of avoir.
constexpr Rangee Emprunte(int numeroTemps) { return Rangee{{}, 0, numeroTemps}; }

// A model's endings for the simple tenses and the three imperative persons
// (2nd singular, 1st and 2nd plural). Sub-families copy a base table and swap
// rows.
struct TableFins {
  Rangee present;
  Rangee imparfait;
  Rangee passeSimple;
  Rangee futur;
  Rangee conditionnel;
  Rangee subjonctifPresent;
  Rangee subjonctifImparfait;
  Trois imperatif;
};

// A table whose futur and conditionnel differ from another's.
constexpr TableFins AvecFuturs(TableFins table, Rangee futur, Rangee conditionnel) {
  table.futur = futur;
  table.conditionnel = conditionnel;
  return table;
}

// A table whose passé simple and subjonctif imparfait are in u (il vécut, il lut).
constexpr TableFins AvecPasseEnU(TableFins table) {
  table.passeSimple = Commune(3);
  table.subjonctifImparfait = Commune(5);
  return table;
}

// Rows that several models share.
inline constexpr Rangee kPresentE = Fins("e", "es", "e", "ons", "ez", "ent");
inline constexpr Rangee kPresentS = Fins("s", "s", "t", "ons", "ez", "ent");
inline constexpr Rangee kSubjonctifE = Fins("e", "es", "e", "ions", "iez", "ent");
inline constexpr Rangee kFuturR = Fins("rai", "ras", "ra", "rons", "rez", "ront");
inline constexpr Rangee kConditionnelR = Fins("rais", "rais", "rait", "rions", "riez", "raient");
inline constexpr Trois kImperatifS = {"s", "ons", "ez"};

inline constexpr Trois kSuffixesImperatif = {"-toi", "-nous", "-vous"};

// The chosen tense that decides, tested in the models' order (the
// plus-que-parfait du subjonctif goes with the passé 2e forme, before the
// subjunctive present), or none.
inline std::optional<Temps> TempsDuModele(const EtatConjugaison& c) {
  // Every other tense stands in the order of Temps: the first of the set.
  if (c.Choisi(Temps::PlusQueParfaitSubjonctif)) return Temps::PlusQueParfaitSubjonctif;
  return c.TempsChoisi.Premier();
}

inline bool UnDesTemps(const EtatConjugaison& c, std::initializer_list<Temps> temps) {
  return c.TempsChoisi.Rencontre(EnsembleTemps(temps));
}

inline bool FinitParUnDe(std::string_view verbe, std::initializer_list<std::string_view> fins) {
  return std::any_of(fins.begin(), fins.end(),
                     [verbe](std::string_view fin) { return FinitPar(verbe, fin); });
}

// The text less its last `n` characters.
inline std::string Coupe(std::string_view verbe, std::size_t n) {
  return std::string(SansDerniers(verbe, n));
}

inline void EcritFins(EtatConjugaison& c, const Six& fins) {
  for (std::size_t k = 0; k < fins.size(); ++k) c.Terminaisons[k + 1].assign(fins[k]);
}

inline void EcritImperatif(EtatConjugaison& c, const Trois& fins) {
  for (std::size_t k = 0; k < fins.size(); ++k) c.Terminaisons[k + 1].assign(fins[k]);
}

// Appends the reflexive pronoun of the imperative to slots 1..3 of a pronominal verb.
inline void SuffixesPronominaux(EtatConjugaison& c) {
  if (!c.Pronominal()) return;
  for (std::size_t k = 0; k < kSuffixesImperatif.size(); ++k) {
    c.Terminaisons[k + 1].append(kSuffixesImperatif[k]);
  }
}

// Compound tenses (imperative past excluded): the auxiliary's forms. False
// when the chosen tense is not one of them.
inline bool RemplitCompose(EtatConjugaison& c) {
  const std::optional<Temps> temps = TempsDuModele(c);
  if (!temps || *temps == Temps::PasseImperatif) return false;
  const int numero = Description(*temps).numeroAuxiliaire;
  if (numero == 0) return false;
  c.TempsCompose(numero);
  return true;
}

// Writes ending `fin` into `slot` as it stands.
struct FinTelleQuelle {
  void operator()(Morceau& slot, std::size_t, const FinCourte& fin) const { slot.assign(fin); }
};

// Fills the slots of the chosen tense: a simple tense from `table`, a compound
// tense with its auxiliary's forms, either imperative with the three endings
// (plus "-toi", "-nous", "-vous" for a pronominal verb) and the auxiliary's
// imperative in slots 4..6. With no flag set the slots stay as they are.
// `forme(slot, personne, fin)` writes each ending of the table into its slot
// (1..6, or 1..3 in the imperative): the first group puts its stem changes
// there. Shared sets and borrowed auxiliary tenses are written as they are.
template <typename Forme = FinTelleQuelle>
void RemplitTemps(EtatConjugaison& c, const TableFins& table, Forme forme = {}) {
  const auto propres = [&c, &forme](const auto& fins) {
    for (std::size_t k = 1; k <= fins.size(); ++k) forme(c.Terminaisons[k], k, fins[k - 1]);
  };
  const auto rangee = [&c, &propres](const Rangee& r) {
    if (r.commune != 0) {
      c.TerminaisonsCommunes(r.commune);
    } else if (r.auxiliaire != 0) {
      c.TempsCompose(r.auxiliaire);
    } else {
      propres(r.fins);
    }
  };
  const std::optional<Temps> temps = TempsDuModele(c);
  if (!temps) return;
  switch (*temps) {
    case Temps::PresentIndicatif:
      return rangee(table.present);
    case Temps::ImparfaitIndicatif:
      return rangee(table.imparfait);
    case Temps::PasseSimple:
      return rangee(table.passeSimple);
    case Temps::FuturSimple:
      return rangee(table.futur);
    case Temps::PresentConditionnel:
      return rangee(table.conditionnel);
    case Temps::PresentSubjonctif:
      return rangee(table.subjonctifPresent);
    case Temps::ImparfaitSubjonctif:
      return rangee(table.subjonctifImparfait);
    case Temps::PresentImperatif:
    case Temps::PasseImperatif:
      propres(table.imperatif);
      SuffixesPronominaux(c);
      c.TempsCompose(8);
      return;
    default:
      RemplitCompose(c);
      return;
  }
}

// Reshaping of the six slots.
inline void PrefixeChaque(EtatConjugaison& c, std::string_view debut) {
  for (std::size_t k = 1; k <= 6; ++k) c.Terminaisons[k].insert(0, debut);
}

// Replaces the first `n` characters (not bytes) of each slot by `debut`.
inline void RemplaceDebut(EtatConjugaison& c, std::size_t n, std::string_view debut) {
  for (std::size_t k = 1; k <= 6; ++k) {
    c.Terminaisons[k] = std::string(debut).append(SansPremiers(c.Terminaisons[k], n));
  }
}

inline void RetireDebut(EtatConjugaison& c, std::size_t n) { RemplaceDebut(c, n, {}); }

// Drops the reflexive pronoun ("s'" or "se ") from the stem and the participle.
inline void RetirePronom(EtatConjugaison& c) {
  const std::size_t n = c.VerbeCourant.size() - PartieVerbe(c.VerbeCourant).size();
  if (n == 0) return;
  c.Radical = std::string(SansPremiers(c.Radical, n));
  c.Participe = std::string(SansPremiers(c.Participe, n));
}

// The output step of a model that takes pronominal verbs.
inline void Sortie(EtatConjugaison& c) {
  if (c.Pronominal()) {
    c.FormesPronominales();
  } else {
    c.SortieFormes();
  }
}

}  // namespace tempora::modeles

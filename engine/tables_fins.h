// Ending tables of the -re and remaining models, and the small steps that read and reshape them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "conjugaison.h"

namespace tempora::modeles {

using Six = std::array<std::string_view, 6>;
using Trois = std::array<std::string_view, 3>;

// The endings of one simple tense: a shared set (TerminaisonsCommunes) or six endings of its own.
struct Rangee {
  int ensemble;  // 2..8, or 0 when `fins` holds the endings
  Six fins;
};

constexpr Rangee Commun(int ensemble) { return {ensemble, {}}; }
constexpr Rangee Propres(const Six& fins) { return {0, fins}; }

// A model's endings for the simple tenses and the three imperative persons.
// Models copy their base table and swap rows for a sub-family.
struct TableFins {
  Rangee present;
  Rangee imparfait;
  Rangee passeSimple;
  Rangee futur;
  Trois imperatif;
  Rangee conditionnel;
  Rangee subjonctif;
  Rangee subjonctifImparfait;
};

inline constexpr Trois kSuffixesImperatif = {"-toi", "-nous", "-vous"};

inline bool FinitParUnDe(std::string_view verbe, std::initializer_list<std::string_view> fins) {
  return std::any_of(fins.begin(), fins.end(),
                     [verbe](std::string_view fin) { return FinitPar(verbe, fin); });
}

// The infinitive less its last `n` letters.
inline std::string Coupe(std::string_view verbe, std::size_t n) {
  return std::string(SansDerniers(verbe, n));
}

inline void EcritFins(Conjugaison& c, const Six& fins) {
  for (std::size_t k = 0; k < fins.size(); ++k) c.Terminaisons[k + 1] = fins[k];
}

inline void EcritImperatif(Conjugaison& c, const Trois& fins) {
  for (std::size_t k = 0; k < fins.size(); ++k) c.Terminaisons[k + 1] = fins[k];
}

// Appends the reflexive pronoun of the imperative to slots 1..3 of a pronominal verb.
inline void SuffixesPronominaux(Conjugaison& c) {
  if (!c.Pronominal()) return;
  for (std::size_t k = 0; k < kSuffixesImperatif.size(); ++k) {
    c.Terminaisons[k + 1] += kSuffixesImperatif[k];
  }
}

inline const Rangee* RangeeDuTemps(const TableFins& table, int indice) {
  switch (indice) {
    case 0:
      return &table.present;
    case 1:
      return &table.imparfait;
    case 2:
      return &table.passeSimple;
    case 3:
      return &table.futur;
    case 10:
      return &table.conditionnel;
    case 13:
      return &table.subjonctif;
    case 14:
      return &table.subjonctifImparfait;
    default:
      return nullptr;
  }
}

// Fills the slots of the chosen tense: a simple tense from `table`, a compound
// tense with its auxiliary's forms, either imperative with the three endings
// (plus "-toi", "-nous", "-vous" for a pronominal verb) and the auxiliary's
// imperative in slots 4..6. With no flag set the slots stay as they are.
inline void RemplitTemps(Conjugaison& c, const TableFins& table) {
  if (c.Temps(8) || c.Temps(9)) {
    EcritImperatif(c, table.imperatif);
    SuffixesPronominaux(c);
    c.TempsCompose(8);
    return;
  }
  for (int indice = 0; indice < kNombreTemps; ++indice) {
    if (!c.Temps(indice)) continue;
    const int auxiliaire = kTemps[static_cast<std::size_t>(indice)].numeroAuxiliaire;
    if (auxiliaire != 0) {
      c.TempsCompose(auxiliaire);
    } else if (const Rangee* rangee = RangeeDuTemps(table, indice)) {
      if (rangee->ensemble != 0) {
        c.TerminaisonsCommunes(rangee->ensemble);
      } else {
        EcritFins(c, rangee->fins);
      }
    }
    return;
  }
}

inline bool UnDesTemps(const Conjugaison& c, std::initializer_list<int> indices) {
  return std::any_of(indices.begin(), indices.end(), [&c](int i) { return c.Temps(i); });
}

// Reshaping of the six slots.
inline void PrefixeChaque(Conjugaison& c, std::string_view debut) {
  for (std::size_t k = 1; k <= 6; ++k) c.Terminaisons[k].insert(0, debut);
}

// Replaces the first `n` characters (not bytes) of each slot by `debut`.
inline void RemplaceDebut(Conjugaison& c, std::size_t n, std::string_view debut) {
  for (std::size_t k = 1; k <= 6; ++k) {
    c.Terminaisons[k] = std::string(debut).append(SansPremiers(c.Terminaisons[k], n));
  }
}

inline void RetireDebut(Conjugaison& c, std::size_t n) { RemplaceDebut(c, n, {}); }

// Drops the reflexive pronoun ("s'" or "se ") from the stem and the participle.
inline void RetirePronom(Conjugaison& c) {
  const std::size_t n = c.VerbeCourant.size() - PartieVerbe(c.VerbeCourant).size();
  if (n == 0) return;
  c.Radical = std::string(SansPremiers(c.Radical, n));
  c.Participe = std::string(SansPremiers(c.Participe, n));
}

// The output step of a model that takes pronominal verbs.
inline void Sortie(Conjugaison& c) {
  if (c.Pronominal()) {
    c.FormesPronominales();
  } else {
    c.SortieFormes();
  }
}

}  // namespace tempora::modeles

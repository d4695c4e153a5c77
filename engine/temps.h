// The seventeen tenses: their order, names, moods and auxiliary tense numbers.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tempora {

inline constexpr int kNombreTemps = 17;

enum class Mode { Indicatif, Imperatif, Conditionnel, Subjonctif };

struct DescriptionTemps {
  Mode mode;
  std::string_view nom;     // short name, also the menu caption
  int numeroAuxiliaire;     // NumeroTemps handed to TempsCompose; 0 for a simple tense
  int casUsuel;             // CasMiseEnPage of an ordinary verb
};

inline constexpr std::array<DescriptionTemps, kNombreTemps> kTemps = {{
    {Mode::Indicatif, "Présent", 0, 6},
    {Mode::Indicatif, "Imparfait", 0, 6},
    {Mode::Indicatif, "Passé simple", 0, 6},
    {Mode::Indicatif, "Futur simple", 0, 6},
    {Mode::Indicatif, "Passé composé", 1, 2},
    {Mode::Indicatif, "Plus-que-parfait", 2, 2},
    {Mode::Indicatif, "Passé antérieur", 3, 2},
    {Mode::Indicatif, "Futur antérieur", 4, 2},
    {Mode::Imperatif, "Présent", 0, 5},
    {Mode::Imperatif, "Passé", 8, 1},
    {Mode::Conditionnel, "Présent", 0, 6},
    {Mode::Conditionnel, "Passé 1ère forme", 5, 2},
    {Mode::Conditionnel, "Passé 2ème forme", 6, 2},
    {Mode::Subjonctif, "Présent", 0, 3},
    {Mode::Subjonctif, "Imparfait", 0, 3},
    {Mode::Subjonctif, "Passé", 7, 4},
    {Mode::Subjonctif, "Plus-que-parfait", 6, 4},
}};

// Mood phrase appended to the short name, with its leading blank.
constexpr std::string_view PhraseMode(Mode mode) {
  switch (mode) {
    case Mode::Indicatif: return " de l'indicatif";
    case Mode::Imperatif: return " de l'impératif";
    case Mode::Conditionnel: return " du conditionnel";
    case Mode::Subjonctif: return " du subjonctif";
  }
  return {};
}

// Mood heading of the tense panel ("INDICATIF" ...).
constexpr std::string_view TitreMode(Mode mode) {
  switch (mode) {
    case Mode::Indicatif: return "INDICATIF";
    case Mode::Imperatif: return "IMPERATIF";
    case Mode::Conditionnel: return "CONDITIONNEL";
    case Mode::Subjonctif: return "SUBJONCTIF";
  }
  return {};
}

// First tense index of each mood, in mood order (0, 8, 10, 13).
inline constexpr std::array<int, 4> kPremierTempsDuMode = {0, 8, 10, 13};

// REQUIRES: 0 <= indice < kNombreTemps.
inline std::string TitreDuTemps(int indice) {
  const DescriptionTemps& temps = kTemps[static_cast<std::size_t>(indice)];
  return std::string(temps.nom).append(PhraseMode(temps.mode));
}

}  // namespace tempora

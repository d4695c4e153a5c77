// The seventeen tenses as a type, and the one table that says what each is.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tempora {

inline constexpr int kNombreTemps = 17;

// In the order of the tense panel and of the tense numbers of tempora-conjugue.
enum class Temps : std::uint8_t {
  PresentIndicatif,
  ImparfaitIndicatif,
  PasseSimple,
  FuturSimple,
  PasseCompose,
  PlusQueParfait,
  PasseAnterieur,
  FuturAnterieur,
  PresentImperatif,
  PasseImperatif,
  PresentConditionnel,
  PasseConditionnel1,
  PasseConditionnel2,
  PresentSubjonctif,
  ImparfaitSubjonctif,
  PasseSubjonctif,
  PlusQueParfaitSubjonctif,
};

enum class Mode : std::uint8_t { Indicatif, Imperatif, Conditionnel, Subjonctif };

// How the six persons of a tense stand on a page.
enum class CasMiseEnPage : std::uint8_t {
  Inexistant,         // "cette forme n'existe pas"
  ImperatifPasse,     // three rows: auxiliary and participle
  Compose,            // pronoun, auxiliary, participle
  Subjonctif,         // que, pronoun, form
  SubjonctifCompose,  // que, pronoun, auxiliary, participle
  Imperatif,          // three rows: the form alone
  Simple,             // pronoun, form
};

struct DescriptionTemps {
  Temps temps;
  Mode mode;
  bool compose;
  std::string_view nom;  // short name, also the menu caption
  int numeroAuxiliaire;  // auxiliary tense (1..8) that serves it; 0 for a simple tense
  CasMiseEnPage cas;     // layout of an ordinary verb
};

inline constexpr std::array<DescriptionTemps, kNombreTemps> kTemps = {{
    {Temps::PresentIndicatif, Mode::Indicatif, false, "Présent", 0, CasMiseEnPage::Simple},
    {Temps::ImparfaitIndicatif, Mode::Indicatif, false, "Imparfait", 0, CasMiseEnPage::Simple},
    {Temps::PasseSimple, Mode::Indicatif, false, "Passé simple", 0, CasMiseEnPage::Simple},
    {Temps::FuturSimple, Mode::Indicatif, false, "Futur simple", 0, CasMiseEnPage::Simple},
    {Temps::PasseCompose, Mode::Indicatif, true, "Passé composé", 1, CasMiseEnPage::Compose},
    {Temps::PlusQueParfait, Mode::Indicatif, true, "Plus-que-parfait", 2, CasMiseEnPage::Compose},
    {Temps::PasseAnterieur, Mode::Indicatif, true, "Passé antérieur", 3, CasMiseEnPage::Compose},
    {Temps::FuturAnterieur, Mode::Indicatif, true, "Futur antérieur", 4, CasMiseEnPage::Compose},
    {Temps::PresentImperatif, Mode::Imperatif, false, "Présent", 0, CasMiseEnPage::Imperatif},
    {Temps::PasseImperatif, Mode::Imperatif, true, "Passé", 8, CasMiseEnPage::ImperatifPasse},
    {Temps::PresentConditionnel, Mode::Conditionnel, false, "Présent", 0, CasMiseEnPage::Simple},
    {Temps::PasseConditionnel1, Mode::Conditionnel, true, "Passé 1ère forme", 5,
     CasMiseEnPage::Compose},
    {Temps::PasseConditionnel2, Mode::Conditionnel, true, "Passé 2ème forme", 6,
     CasMiseEnPage::Compose},
    {Temps::PresentSubjonctif, Mode::Subjonctif, false, "Présent", 0, CasMiseEnPage::Subjonctif},
    {Temps::ImparfaitSubjonctif, Mode::Subjonctif, false, "Imparfait", 0,
     CasMiseEnPage::Subjonctif},
    {Temps::PasseSubjonctif, Mode::Subjonctif, true, "Passé", 7, CasMiseEnPage::SubjonctifCompose},
    {Temps::PlusQueParfaitSubjonctif, Mode::Subjonctif, true, "Plus-que-parfait", 6,
     CasMiseEnPage::SubjonctifCompose},
}};

// Tense numbers (0..16) are the order above: the panel, the menus and the
// command line speak them; everything else speaks Temps.
constexpr int Indice(Temps temps) { return static_cast<int>(temps); }
// REQUIRES: 0 <= indice < kNombreTemps.
constexpr Temps TempsDIndice(int indice) { return static_cast<Temps>(indice); }
constexpr const DescriptionTemps& Description(Temps temps) {
  return kTemps[static_cast<std::size_t>(temps)];
}
static_assert([] {
  for (int i = 0; i < kNombreTemps; ++i) {
    if (Indice(kTemps[static_cast<std::size_t>(i)].temps) != i) return false;
  }
  return true;
}());

// A set of tenses: the tenses a verb lacks, the tense chosen for an exercise.
class EnsembleTemps {
 public:
  constexpr EnsembleTemps() = default;
  constexpr EnsembleTemps(std::initializer_list<Temps> temps) {
    for (Temps t : temps) Ajoute(t);
  }
  static constexpr EnsembleTemps Tous() {
    EnsembleTemps tous;
    tous.m_bits = (std::uint32_t{1} << kNombreTemps) - 1;
    return tous;
  }

  constexpr void Ajoute(Temps temps) { m_bits |= Bit(temps); }
  constexpr void Retire(Temps temps) { m_bits &= ~Bit(temps); }
  constexpr void Vide() { m_bits = 0; }
  constexpr bool Contient(Temps temps) const { return (m_bits & Bit(temps)) != 0; }
  constexpr bool Rencontre(EnsembleTemps autre) const { return (m_bits & autre.m_bits) != 0; }
  constexpr bool EstVide() const { return m_bits == 0; }
  constexpr int Nombre() const { return std::popcount(m_bits); }
  // Every tense but these.
  constexpr EnsembleTemps Complement() const {
    EnsembleTemps complement;
    complement.m_bits = Tous().m_bits & ~m_bits;
    return complement;
  }
  // The first tense of the set in the order of Temps.
  constexpr std::optional<Temps> Premier() const {
    if (m_bits == 0) return std::nullopt;
    return static_cast<Temps>(std::countr_zero(m_bits));
  }
  constexpr bool operator==(const EnsembleTemps&) const = default;

 private:
  static constexpr std::uint32_t Bit(Temps temps) {
    return std::uint32_t{1} << static_cast<unsigned>(temps);
  }
  std::uint32_t m_bits = 0;
};

// Mood phrase appended to the short name, with its leading blank.
constexpr std::string_view PhraseMode(Mode mode) {
  switch (mode) {
    case Mode::Indicatif:
      return " de l'indicatif";
    case Mode::Imperatif:
      return " de l'impératif";
    case Mode::Conditionnel:
      return " du conditionnel";
    case Mode::Subjonctif:
      return " du subjonctif";
  }
  return {};
}

// Mood heading of the tense panel ("INDICATIF" ...).
constexpr std::string_view TitreMode(Mode mode) {
  switch (mode) {
    case Mode::Indicatif:
      return "INDICATIF";
    case Mode::Imperatif:
      return "IMPERATIF";
    case Mode::Conditionnel:
      return "CONDITIONNEL";
    case Mode::Subjonctif:
      return "SUBJONCTIF";
  }
  return {};
}

// First tense index of each mood, in mood order (0, 8, 10, 13).
inline constexpr std::array<int, 4> kPremierTempsDuMode = {0, 8, 10, 13};

// "Passé composé de l'indicatif".
inline std::string TitreDuTemps(Temps temps) {
  const DescriptionTemps& description = Description(temps);
  return std::string(description.nom).append(PhraseMode(description.mode));
}
// REQUIRES: 0 <= indice < kNombreTemps.
inline std::string TitreDuTemps(int indice) { return TitreDuTemps(TempsDIndice(indice)); }

}  // namespace tempora

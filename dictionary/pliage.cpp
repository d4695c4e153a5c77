// Lower case and accent folding over the few letters French writes.
#include "pliage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tempora {
namespace {

struct Lettre {
  char32_t point;
  std::string_view minuscule;  // as UTF-8
  std::string_view pliee;      // without its accent
};

// One row per letter, capitals and small letters; both map to the same pair.
// clang-format off
constexpr std::array<Lettre, 38> kLettres = {{
    {U'à', "à", "a"}, {U'À', "à", "a"}, {U'â', "â", "a"}, {U'Â', "â", "a"},
    {U'ä', "ä", "a"}, {U'Ä', "ä", "a"},
    {U'ç', "ç", "c"}, {U'Ç', "ç", "c"},
    {U'é', "é", "e"}, {U'É', "é", "e"}, {U'è', "è", "e"}, {U'È', "è", "e"},
    {U'ê', "ê", "e"}, {U'Ê', "ê", "e"}, {U'ë', "ë", "e"}, {U'Ë', "ë", "e"},
    {U'î', "î", "i"}, {U'Î', "î", "i"}, {U'ï', "ï", "i"}, {U'Ï', "ï", "i"},
    {U'ô', "ô", "o"}, {U'Ô', "ô", "o"}, {U'ö', "ö", "o"}, {U'Ö', "ö", "o"},
    {U'ù', "ù", "u"}, {U'Ù', "ù", "u"}, {U'û', "û", "u"}, {U'Û', "û", "u"},
    {U'ü', "ü", "u"}, {U'Ü', "ü", "u"},
    {U'ÿ', "ÿ", "y"}, {U'Ÿ', "ÿ", "y"},
    {U'œ', "œ", "oe"}, {U'Œ', "œ", "oe"}, {U'æ', "æ", "ae"}, {U'Æ', "æ", "ae"},
    {U'’', "'", "'"}, {U'ʼ', "'", "'"},
}};
// clang-format on

// The letters between U+00C0 and U+00FF, where most of them are, by their code point.
constexpr std::array<const Lettre*, 0x40> kLatin1 = [] {
  std::array<const Lettre*, 0x40> table{};
  for (const Lettre& l : kLettres) {
    if (l.point >= 0xC0 && l.point <= 0xFF) table[l.point - 0xC0] = &l;
  }
  return table;
}();

// The code point starting at `i` and its length in bytes; valid UTF-8 assumed.
char32_t Decode(std::string_view texte, std::size_t i, std::size_t& longueur) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[i + k]); };
  const unsigned char premier = octet(0);
  if (premier < 0x80) {
    longueur = 1;
    return premier;
  }
  if (premier < 0xE0) {
    longueur = 2;
    return static_cast<char32_t>(((premier & 0x1Fu) << 6) | (octet(1) & 0x3Fu));
  }
  if (premier < 0xF0) {
    longueur = 3;
    return static_cast<char32_t>(((premier & 0x0Fu) << 12) | ((octet(1) & 0x3Fu) << 6) |
                                 (octet(2) & 0x3Fu));
  }
  longueur = 4;
  return static_cast<char32_t>(((premier & 0x07u) << 18) | ((octet(1) & 0x3Fu) << 12) |
                               ((octet(2) & 0x3Fu) << 6) | (octet(3) & 0x3Fu));
}

// Appends `texte` transformed to `resultat`.
void Transforme(std::string_view texte, bool plier, std::string& resultat) {
  const std::size_t debut = resultat.size();
  // Nothing grows when lowered or folded ("œ" and "oe" are two bytes each): the text's own
  // size is room enough.
  resultat.resize(debut + texte.size());
  char* const origine = resultat.data() + debut;
  char* sortie = origine;
  bool blancEnAttente = false;
  for (std::size_t i = 0; i < texte.size();) {
    const char c = texte[i];
    if (c != ' ' && c != '\t' && static_cast<unsigned char>(c) < 0x80) {
      if (blancEnAttente) *sortie++ = ' ';
      blancEnAttente = false;
      *sortie++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      ++i;
      continue;
    }
    std::size_t longueur = 1;
    const char32_t point = Decode(texte, i, longueur);
    const std::string_view brut = texte.substr(i, longueur);
    i += longueur;
    if (point == U' ' || point == U'\t' || point == U'\u00A0') {
      blancEnAttente = sortie != origine;
      continue;
    }
    if (blancEnAttente) *sortie++ = ' ';
    blancEnAttente = false;
    const Lettre* lettre = nullptr;
    if (point >= 0xC0 && point <= 0xFF) {
      lettre = kLatin1[point - 0xC0];
    } else {
      const auto trouvee = std::find_if(kLettres.begin(), kLettres.end(),
                                        [point](const Lettre& l) { return l.point == point; });
      if (trouvee != kLettres.end()) lettre = &*trouvee;
    }
    const std::string_view ecrit =
        lettre == nullptr ? brut : (plier ? lettre->pliee : lettre->minuscule);
    sortie = std::copy(ecrit.begin(), ecrit.end(), sortie);
  }
  resultat.resize(static_cast<std::size_t>(sortie - resultat.data()));
}

}  // namespace

std::string Normalise(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size());
  Transforme(texte, false, resultat);
  return resultat;
}

std::string Plie(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size());
  Transforme(texte, true, resultat);
  return resultat;
}

void AjoutePlie(std::string_view texte, std::string& resultat) {
  Transforme(texte, true, resultat);
}

}  // namespace tempora

// UTF-8 counting and cutting by characters.
#include "texte.h"

#include <cstdint>
#include <cstring>

namespace tempora {

namespace {

constexpr bool EstSuite(unsigned char octet) { return (octet & 0xC0) == 0x80; }

// Bytes of `mot` that continue a character (10xxxxxx): bit 7 set, bit 6 clear; the flags, one
// per byte, are summed into the top byte by the multiplication.
std::size_t Suites(std::uint64_t mot) {
  const std::uint64_t drapeaux = (mot & ~(mot << 1) & 0x8080808080808080) >> 7;
  return static_cast<std::size_t>((drapeaux * 0x0101010101010101) >> 56);
}

// Byte offset of the character number `n` (or the text's size when past the end).
std::size_t Decalage(std::string_view texte, std::size_t n) {
  std::size_t i = 0;
  while (i < texte.size() && n > 0) {
    ++i;
    while (i < texte.size() && EstSuite(static_cast<unsigned char>(texte[i]))) ++i;
    --n;
  }
  return i;
}

// Byte offset where the last `n` characters begin (0 when the text is shorter).
// Walked from the end: the models cut a few letters off every verb.
std::size_t DecalageDepuisLaFin(std::string_view texte, std::size_t n) {
  std::size_t i = texte.size();
  for (; n > 0 && i > 0; --n) {
    --i;
    while (i > 0 && EstSuite(static_cast<unsigned char>(texte[i]))) --i;
  }
  return n > 0 ? 0 : i;
}

}  // namespace

std::size_t NombreCaracteres(std::string_view texte) {
  const std::size_t taille = texte.size();
  std::size_t suites = 0;
  std::size_t i = 0;
  for (; i + 8 <= taille; i += 8) {
    std::uint64_t mot;
    std::memcpy(&mot, texte.data() + i, 8);
    suites += Suites(mot);
  }
  for (; i < taille; ++i) suites += EstSuite(static_cast<unsigned char>(texte[i]));
  return taille - suites;
}

std::string_view Premiers(std::string_view texte, std::size_t n) {
  return texte.substr(0, Decalage(texte, n));
}

std::string_view SansPremiers(std::string_view texte, std::size_t n) {
  return texte.substr(Decalage(texte, n));
}

std::string_view Derniers(std::string_view texte, std::size_t n) {
  return texte.substr(DecalageDepuisLaFin(texte, n));
}

std::string_view SansDerniers(std::string_view texte, std::size_t n) {
  return texte.substr(0, DecalageDepuisLaFin(texte, n));
}

std::string_view CaractereA(std::string_view texte, std::size_t index) {
  return Premiers(SansPremiers(texte, index), 1);
}

bool EstUtf8Valide(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size()) {
    const auto c = static_cast<unsigned char>(texte[i]);
    std::size_t longueur = 0;
    char32_t point = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      longueur = 2;
      point = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      longueur = 3;
      point = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      longueur = 4;
      point = c & 0x07;
    } else {
      return false;
    }
    if (i + longueur > texte.size()) return false;
    for (std::size_t k = 1; k < longueur; ++k) {
      const auto suite = static_cast<unsigned char>(texte[i + k]);
      if (!EstSuite(suite)) return false;
      point = (point << 6) | (suite & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kMinimum[longueur] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += longueur;
  }
  return true;
}

}  // namespace tempora

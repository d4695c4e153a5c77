// Short copies and comparisons as two overlapping words: a few instructions where memcpy or
// memcmp would be a call.
#pragma once

#include <cstddef>
#include <cstring>
#include <utility>

namespace tempora {

// Sixteen bytes as one word, for the copies of 16 to 32 bytes and the tests of their bytes.
using Mot16 = unsigned __int128;

// Copies `n` bytes, sizeof(Mot) <= n <= 2 * sizeof(Mot), reading both words before writing
// either, so `vers` and `depuis` may overlap. Returns the two words read, for callers that
// test the bytes they copied.
template <typename Mot>
std::pair<Mot, Mot> CopieParMots(char* vers, const char* depuis, std::size_t n) {
  Mot debut;
  Mot fin;
  std::memcpy(&debut, depuis, sizeof(Mot));
  std::memcpy(&fin, depuis + n - sizeof(Mot), sizeof(Mot));
  std::memcpy(vers, &debut, sizeof(Mot));
  std::memcpy(vers + n - sizeof(Mot), &fin, sizeof(Mot));
  return {debut, fin};
}

// True when the `n` bytes at `a` and at `b` are the same, sizeof(Mot) <= n <= 2 * sizeof(Mot).
template <typename Mot>
bool MemesMots(const char* a, const char* b, std::size_t n) {
  Mot debutA;
  Mot finA;
  Mot debutB;
  Mot finB;
  std::memcpy(&debutA, a, sizeof(Mot));
  std::memcpy(&finA, a + n - sizeof(Mot), sizeof(Mot));
  std::memcpy(&debutB, b, sizeof(Mot));
  std::memcpy(&finB, b + n - sizeof(Mot), sizeof(Mot));
  return ((debutA ^ debutB) | (finA ^ finB)) == 0;
}

}  // namespace tempora

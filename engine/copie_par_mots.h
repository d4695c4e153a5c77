// Short copies as two overlapping words: a few instructions where memcpy would be a call.
#pragma once

#include <cstddef>
#include <cstring>
#include <utility>

namespace tempora {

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

}  // namespace tempora

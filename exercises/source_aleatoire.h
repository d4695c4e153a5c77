// The random numbers of the exercises: one small source, seeded from the clock in
// the program and with a fixed seed in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace tempora {

class SourceAleatoire {
 public:
  // Without a seed the source follows the clock; with one it repeats the same
  // numbers at every run and Amorce() leaves it alone.
  explicit SourceAleatoire(std::optional<std::uint64_t> graine = std::nullopt);

  // Seeds the source again from the clock (nothing when the seed is fixed).
  // Two calls in the same clock tick still give different sequences.
  void Amorce();

  // A number r uniform in [0, 1).
  double Tirage();

  // Int(r x n): one of 0 to n - 1. REQUIRES: n > 0.
  int Entier(int n);

 private:
  bool m_fixe;
  std::uint64_t m_compteur = 0;
  std::mt19937_64 m_generateur;
};

}  // namespace tempora

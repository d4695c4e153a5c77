// Random numbers for the exercises.
#include "source_aleatoire.h"

#include <chrono>

namespace tempora {
namespace {

std::uint64_t GraineHorloge(std::uint64_t compteur) {
  const auto maintenant = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(maintenant) ^ (compteur * 0x9E3779B97F4A7C15ULL);
}

}  // namespace

SourceAleatoire::SourceAleatoire(std::optional<std::uint64_t> graine)
    : m_fixe(graine.has_value()), m_generateur(graine.value_or(GraineHorloge(0))) {}

void SourceAleatoire::Amorce() {
  if (m_fixe) return;
  m_generateur.seed(GraineHorloge(++m_compteur));
}

double SourceAleatoire::Tirage() {
  // 53 random bits give every double of [0, 1) a fair chance and never 1.
  return static_cast<double>(m_generateur() >> 11) * 0x1.0p-53;
}

int SourceAleatoire::Entier(int n) {
  const int i = static_cast<int>(Tirage() * n);
  return i < n ? i : n - 1;
}

}  // namespace tempora

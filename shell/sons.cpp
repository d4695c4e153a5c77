// Event sounds (playback arrives with the sound player; until then nothing is heard).
#include "sons.h"

#include "reglages.h"

namespace tempora {

namespace {
constexpr std::array<const char16_t*, kNombreSlots> kEvenements = {
    u"Affichage \"Livre ouvert\"...", u"Affichage \"Options Sons\"...",
    u"Affichage \"Liste des verbes\"...", u"Affichage \"A propos\"...",
    u"Nouvel exercice...", u"Changement de temps...",
    u"Message d'erreur...", u"Réponse juste...",
    u"Réponse fausse...", u"Nouveau verbe..."};
}  // namespace

QString NomEvenement(SlotSon slot) {
  const int i = static_cast<int>(slot) - 1;
  if (i < 0 || i >= kNombreSlots) return {};
  return QString::fromUtf16(kEvenements[static_cast<std::size_t>(i)]);
}

void JoueSon(SlotSon slot, ModeSon mode) {
  (void)slot;
  (void)mode;
}

void JoueSonDemarrage() {}

}  // namespace tempora

// Agreement of the past participle.
#include "accord.h"

#include <algorithm>
#include <array>

namespace tempora {
namespace {

struct AccordIrregulier {
  std::string_view participe;
  std::string_view feminin;  // the feminine plural adds s
  std::string_view pluriel;  // masculine
};

// The circumflex of dû, mû, crû only tells the masculine singular apart; absous and dissous
// make their feminine on the old participle in -t.
constexpr std::array<AccordIrregulier, 7> kAccordsIrreguliers = {{
    {"dû", "due", "dus"},
    {"redû", "redue", "redus"},
    {"mû", "mue", "mus"},
    {"crû", "crue", "crus"},
    {"recrû", "recrue", "recrus"},
    {"absous", "absoute", "absous"},
    {"dissous", "dissoute", "dissous"},
}};

// The bytes the participles and plurals above end with: a participle ending otherwise, as
// nearly all do, is not searched for (the passive asks at every row).
constexpr std::array<bool, 256> kDerniersOctets = [] {
  std::array<bool, 256> derniers{};
  for (const AccordIrregulier& a : kAccordsIrreguliers) {
    derniers[static_cast<unsigned char>(a.participe.back())] = true;
    derniers[static_cast<unsigned char>(a.pluriel.back())] = true;
  }
  return derniers;
}();

// Found by the participle or by its masculine plural, which a form may already hold.
const AccordIrregulier* Irregulier(std::string_view participe) {
  if (participe.empty() || !kDerniersOctets[static_cast<unsigned char>(participe.back())]) {
    return nullptr;
  }
  const auto it = std::find_if(
      kAccordsIrreguliers.begin(), kAccordsIrreguliers.end(),
      [participe](const AccordIrregulier& a) {
        return a.participe == participe || a.pluriel == participe;
      });
  return it == kAccordsIrreguliers.end() ? nullptr : &*it;
}

}  // namespace

void AjouteParticipeAccorde(Morceau& texte, std::string_view participe, bool feminin,
                            bool pluriel) {
  if (const AccordIrregulier* irregulier = Irregulier(participe)) {
    if (feminin) {
      texte.append(irregulier->feminin);
      if (pluriel) texte.push_back('s');
    } else {
      texte.append(pluriel ? irregulier->pluriel : irregulier->participe);
    }
    return;
  }
  texte.append(participe);
  if (feminin) texte.push_back('e');
  if (pluriel && (feminin || !(participe.ends_with('s') || participe.ends_with('x')))) {
    texte.push_back('s');
  }
}

std::string_view PlurielIrregulier(std::string_view participe) {
  const AccordIrregulier* irregulier = Irregulier(participe);
  return irregulier != nullptr && irregulier->participe == participe &&
                 irregulier->pluriel != participe
             ? irregulier->pluriel
             : std::string_view();
}

}  // namespace tempora

// The elision letters of "je" and the one list of verbs beginning with an h aspiré.
#include "elision.h"

#include <algorithm>
#include <array>

#include "texte.h"

namespace tempora {
namespace {

// "ô" is there for ôter (j'ôte). "ê" stays out: être's forms open with a
// consonant (je suis, je serai), and its one vowel tense is handled apart.
constexpr std::array<std::string_view, 9> kLettresElidantes = {"h", "a", "e", "é", "i",
                                                               "o", "ô", "u", "y"};

// The verbs of the dictionary whose h is aspiré. Every other verb in h keeps
// the elision: j'habite, j'hésite, j'honore, j'héberge, j'humilie, j'hameçonne.
constexpr std::array<std::string_view, 53> kVerbesHAspire = {
    "habler",   "hacher",     "hachurer",    "haïr",       "haler",    "hâler",        "haleter",
    "hancher",  "handicaper", "hannetonner", "hanter",     "happer",   "haranguer",    "harasser",
    "harceler", "harder",     "harnacher",   "harpailler", "harper",   "harponner",    "hasarder",
    "hâter",    "haubaner",   "hausser",     "haver",      "havir",    "héler",        "hennir",
    "hercher",  "hérisser",   "hérissonner", "herser",     "heurter",  "hiérarchiser", "hisser",
    "hocher",   "hongrer",    "hongroyer",   "honnir",     "hoqueter", "houblonner",   "houer",
    "houpper",  "hourder",    "hourdir",     "houspiller", "housser",  "houssiner",    "hucher",
    "huer",     "hululer",    "humer",       "hurler",
};

constexpr bool CommencentTousParH() {
  return std::all_of(kVerbesHAspire.begin(), kVerbesHAspire.end(),
                     [](std::string_view verbe) { return CommencePar(verbe, "h"); });
}
static_assert(CommencentTousParH(), "only verbs in h can begin with an h aspiré");

}  // namespace

bool EstLettreElidante(std::string_view lettre) {
  return std::find(kLettresElidantes.begin(), kLettresElidantes.end(), lettre) !=
         kLettresElidantes.end();
}

bool CommenceParHAspire(std::string_view verbe) {
  const std::string_view partie = PartieVerbe(verbe);
  if (!CommencePar(partie, "h")) return false;  // as every verb of the list (checked above)
  return std::find(kVerbesHAspire.begin(), kVerbesHAspire.end(), partie) != kVerbesHAspire.end();
}

}  // namespace tempora

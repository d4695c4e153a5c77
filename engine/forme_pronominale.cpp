// The pronominal form of a plain verb: its own model's values, turned pronominal afterwards
// (reflexive pronoun and its elision, être, agreement, "lave-toi").
#include "forme_pronominale.h"

#include <algorithm>
#include <array>

#include "accord.h"
#include "elision.h"
#include "etat_conjugaison.h"
#include "selection.h"
#include "texte.h"

namespace tempora {
namespace {

constexpr std::array<std::string_view, 7> kReflechis = {"", "me", "te", "se", "nous", "vous", "se"};
constexpr std::array<std::string_view, 7> kReflechisElides = {"",     "m'",   "t'", "s'",
                                                              "nous", "vous", "s'"};
constexpr std::array<std::string_view, 6> kSuffixesImperatif = {"",      "-toi",  "",
                                                                "-nous", "-vous", ""};
// With en ("s'en aller"), the reflexive always elides before it.
constexpr std::array<std::string_view, 7> kReflechisEn = {"",        "m'en",    "t'en", "s'en",
                                                          "nous en", "vous en", "s'en"};
constexpr std::array<std::string_view, 6> kSuffixesImperatifEn = {"",         "-t'en",    "",
                                                                  "-nous-en", "-vous-en", ""};

// Verbs whose pronominal form has an indirect object (ils se sont plu, ils se
// sont succédé): their participle never agrees. nuire and luire as the engine
// already has them for its own pronominal entries.
constexpr std::array<std::string_view, 9> kFinsSansAccord = {
    "plaire", "rire", "nuire", "luire", "suffire", "succéder", "ressembler", "parler", "mentir",
};

bool ParticipeAccorde(std::string_view verbe, std::string_view participe) {
  if (FinitPar(participe, "s")) return false;
  return std::none_of(kFinsSansAccord.begin(), kFinsSansAccord.end(),
                      [verbe](std::string_view fin) { return FinitPar(verbe, fin); });
}

// Whether the reflexive pronoun elides in front of `mot` (je m'amuse, il s'est,
// but je me hâte).
bool EliseDevant(std::string_view mot, bool hAspire) {
  const std::string_view lettre = CaractereA(mot, 0);
  if (lettre == "h") return !hAspire;
  return EstLettreElidante(lettre) || lettre == "ê" || lettre == "è" || lettre == "î";
}

}  // namespace

bool PeutEtrePronominal(std::string_view verbe) {
  if (verbe.empty() || EstPronominal(verbe) || verbe == "être" || verbe == "avoir") return false;
  switch (ModeleDuVerbe(verbe)) {
    case Modele::Note:
    case Modele::Aucun:
    case Modele::Pleuvoir:
      return false;
    default:
      return true;
  }
}

std::string FormePronominale(std::string_view verbe) {
  const std::string_view lettre = CaractereA(verbe, 0);
  const bool elidee = lettre == "h" ? !CommenceParHAspire(verbe)
                                    : EstLettreElidante(lettre) || lettre == "ê" || lettre == "î";
  return std::string(elidee ? "s'" : "se ").append(verbe);
}

bool EtatConjugaison::FormePronominaleDerivee() const {
  return !FormePronominaleDe.empty() && EstPronominal(VerbeCourant) &&
         PartieVerbe(VerbeCourant) == FormePronominaleDe;
}

ResultatModele EtatConjugaison::ConjugueFormePronominale() {
  std::string pronominal = std::move(VerbeCourant);
  const bool en = SansEn(FormePronominaleDe) != FormePronominaleDe;
  VerbeCourant.assign(SansEn(FormePronominaleDe));
  const ResultatModele resultat = ConjugueVerbe();
  const std::string simple = std::move(VerbeCourant);
  VerbeCourant = std::move(pronominal);
  if (resultat != ResultatModele::Conjugue) return resultat;

  AuxiliaireDuVerbe = Auxiliaire::Etre;
  const DescriptionTemps& description = Description(Valeur.temps);
  if (!Valeur.existe || Valeur.temps == tempora::Temps::PasseImperatif) {
    EcritTemps(CasMiseEnPage::Inexistant);
    return resultat;
  }
  Valeur.pronominal = true;
  // "nous en" is wider than the reflexive's column: the rows are written as sentences.
  if (en) Valeur.disposition = DispositionRangs::Phrase;
  if (Valeur.temps == tempora::Temps::PresentImperatif) {
    for (int rang = 1; rang <= 6; ++rang) {
      const auto i = static_cast<std::size_t>(rang - 1);
      if (Valeur.presente[i]) {
        Valeur.formes[i].verbe.append(en ? kSuffixesImperatifEn[i] : kSuffixesImperatif[i]);
      }
    }
    return resultat;
  }

  const bool hAspire = CommenceParHAspire(simple);
  const bool accorde = ParticipeAccorde(simple, Participe);
  if (description.compose) TempsCompose(description.numeroAuxiliaire);
  for (int rang = 1; rang <= 6; ++rang) {
    const auto i = static_cast<std::size_t>(rang - 1);
    if (!Valeur.presente[i]) continue;
    Forme& forme = Valeur.formes[i];
    if (forme.pronom == "j'") forme.pronom = "je";
    if (description.compose) {
      forme.auxiliaire = Terminaisons[i + 1];
      forme.accord = rang >= 4 && accorde ? "s" : "";
      if (!forme.accord.empty()) {
        if (const std::string_view pluriel = PlurielIrregulier(forme.participe); !pluriel.empty()) {
          forme.participe.assign(pluriel);
          forme.accord = {};
        }
      }
    }
    const std::string_view suite = description.compose ? forme.auxiliaire : forme.verbe;
    forme.reflechi = en                          ? kReflechisEn[i + 1]
                     : EliseDevant(suite, hAspire) ? kReflechisElides[i + 1]
                                                   : kReflechis[i + 1];
  }
  return resultat;
}

}  // namespace tempora

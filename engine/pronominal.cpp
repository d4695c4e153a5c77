// The forms of pronominal verbs: reflexive pronoun, its elision, agreement, reciprocal verbs.
#include <string>
#include <string_view>

#include "etat_conjugaison.h"

namespace tempora {
namespace {

// Reciprocal verbs have no singular: s'entraider, s'entr'aimer, s'entre-déchirer.
// s'entremettre (to intervene) and s'entretailler (of a horse's legs) only look
// like ones: je m'entremets, il s'entretaille.
bool EstReciproque(std::string_view verbe) {
  return Premiers(verbe, 6) == "s'entr" && verbe != "s'entremettre" && verbe != "s'entretailler";
}

}  // namespace

void EtatConjugaison::FormesPronominales() {
  RemetPronoms();
  const std::string_view v = VerbeCourant;
  const bool reciproque = EstReciproque(v);
  const bool ensuivre = v == "s'ensuivre";
  const bool elidee = CommencePar(v, "s'");
  const std::string_view accord = (v == "se complaire" || FinitPar(Participe, "s") ||
                                   FinitPar(v, "nuire") || FinitPar(v, "luire"))
                                      ? ""
                                      : "s";
  const auto reflechi = [this](int k) -> std::string_view& {
    return PronomsReflechis[static_cast<std::size_t>(k)];
  };
  const auto slot = [this](int k) -> const Morceau& {
    return Terminaisons[static_cast<std::size_t>(k)];
  };
  const auto elideSingulier = [&] {
    if (reciproque || !elidee) return;
    reflechi(1) = "m'";
    reflechi(2) = "t'";
    reflechi(3) = "s'";
  };
  const auto que = [](int k) -> std::string_view { return k == 3 || k == 6 ? "qu'" : "que"; };
  const auto commence = [&](std::uint8_t rangs) {
    NouvelleValeur(rangs);
    Valeur.pronominal = true;
    Valeur.reciproque = reciproque;
  };

  // Rows 1 to 6 from `forme(k, f)`: no singular for a reciprocal verb, only
  // the third person singular for s'ensuivre. `avantSixieme` runs just before
  // row 6 (where reflexive 6 may elide).
  const auto sixRangs = [&](auto forme, auto avantSixieme) {
    if (ensuivre) {
      commence(3);
      forme(3, Rang(3));
      return;
    }
    commence(6);
    for (int k = reciproque ? 4 : 1; k <= 5; ++k) forme(k, Rang(k));
    avantSixieme();
    forme(6, Rang(6));
  };
  const auto rien = [] {};

  if (Choisi(Temps::PasseAnterieur) || Choisi(Temps::FuturAnterieur) ||
      Choisi(Temps::PasseConditionnel1) || Choisi(Temps::PasseConditionnel2) ||
      Choisi(Temps::PasseCompose) || Choisi(Temps::PlusQueParfait)) {
    // Groups A and B: the compound indicative and conditional tenses. Only
    // the auxiliaries of group B (suis, es, est; étais ...) open with a vowel.
    const bool groupeB = !(Choisi(Temps::PasseAnterieur) || Choisi(Temps::FuturAnterieur) ||
                           Choisi(Temps::PasseConditionnel1) || Choisi(Temps::PasseConditionnel2));
    if (groupeB && !reciproque) {
      reflechi(1) = Choisi(Temps::PasseCompose) ? "me" : "m'";
      reflechi(2) = "t'";
      reflechi(3) = "s'";
    }
    sixRangs(
        [&](int k, Forme& f) {
          f.pronom = Pronoms[static_cast<std::size_t>(k)];
          f.reflechi = reflechi(k);
          f.auxiliaire = slot(k);
          f.participe = Participe;
          if (k >= 4) f.accord = accord;
        },
        [&] {
          if (groupeB) reflechi(6) = Choisi(Temps::PasseCompose) ? "se" : "s'";
        });
    return;
  }

  if (Choisi(Temps::PresentImperatif)) {
    // Group C: the imperative present, on rows 2, 4 and 5.
    if (ensuivre) return EcritTemps(CasMiseEnPage::Inexistant);
    commence(5);
    if (!reciproque) Rang(2).verbe.assign(Radical).append(slot(1));
    Rang(4).verbe.assign(Radical).append(slot(2));
    Rang(5).verbe.assign(Radical).append(slot(3));
    return;
  }

  if (Choisi(Temps::PasseImperatif)) return EcritTemps(CasMiseEnPage::Inexistant);  // group D

  if (Choisi(Temps::PresentSubjonctif) || Choisi(Temps::ImparfaitSubjonctif)) {
    // Group E: the simple subjunctive.
    elideSingulier();
    sixRangs(
        [&](int k, Forme& f) {
          f.que = que(k);
          f.pronom = Pronoms[static_cast<std::size_t>(k)];
          f.reflechi = reflechi(k);
          f.verbe.assign(Radical).append(slot(k));
        },
        [&] { reflechi(6) = elidee ? "s'" : "se"; });
    return;
  }

  if (Choisi(Temps::PasseSubjonctif) || Choisi(Temps::PlusQueParfaitSubjonctif)) {
    // Group F: the compound subjunctive; être begins with a consonant here.
    sixRangs(
        [&](int k, Forme& f) {
          f.que = que(k);
          f.pronom = Pronoms[static_cast<std::size_t>(k)];
          f.reflechi = reflechi(k);
          f.auxiliaire = slot(k);
          f.participe = Participe;
          if (k >= 4) f.accord = accord;
        },
        rien);
    return;
  }

  // Group G: the simple tenses of the indicative and the conditional.
  elideSingulier();
  sixRangs(
      [&](int k, Forme& f) {
        f.pronom = Pronoms[static_cast<std::size_t>(k)];
        f.reflechi = reflechi(k);
        f.verbe.assign(Radical).append(slot(k));
      },
      [&] {
        if (elidee) reflechi(6) = "s'";
      });
}

}  // namespace tempora

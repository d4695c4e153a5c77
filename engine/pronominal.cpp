// The lines of pronominal verbs: reflexive pronoun, its elision, agreement, reciprocal verbs.
#include <string>
#include <string_view>

#include "conjugaison.h"
#include "ecriture.h"

namespace tempora {
namespace {

// Reciprocal verbs have no singular: s'entraider, s'entr'aimer, s'entre-déchirer.
// s'entremettre (to intervene) and s'entretailler (of a horse's legs) only look
// like ones: je m'entremets, il s'entretaille.
bool EstReciproque(std::string_view verbe) {
  return Premiers(verbe, 6) == "s'entr" && verbe != "s'entremettre" && verbe != "s'entretailler";
}

constexpr std::string_view kBarre = "/";

}  // namespace

void Conjugaison::FormesPronominales() {
  const std::string_view v = VerbeCourant;
  const bool reciproque = EstReciproque(v);
  const bool ensuivre = v == "s'ensuivre";
  const bool elidee = CommencePar(v, "s'");
  const std::string_view accord = (v == "se complaire" || FinitPar(Participe, "s") ||
                                   FinitPar(v, "nuire") || FinitPar(v, "luire"))
                                      ? ""
                                      : "s";
  const ColonnesPage& col = Col();
  Ecriture e(Cible(), VersImprimante);
  const auto pronom = [this](int k) -> const std::string& {
    return Pronoms[static_cast<std::size_t>(k)];
  };
  const auto reflechi = [this](int k) -> std::string& {
    return PronomsReflechis[static_cast<std::size_t>(k)];
  };
  const auto slot = [this](int k) -> const std::string& {
    return Terminaisons[static_cast<std::size_t>(k)];
  };
  const auto elideSingulier = [&] {
    if (reciproque || !elidee) return;
    reflechi(1) = "m'";
    reflechi(2) = "t'";
    reflechi(3) = "s'";
  };

  // Writes rows 1 to 6 with `ligne(k)`, the singular as "/" lines for a
  // reciprocal verb and only the third person singular for s'ensuivre.
  // `avantSixieme` runs just before row 6 (where reflexive 6 may elide).
  const auto ecritSixRangs = [&](auto ligne, auto avantSixieme) {
    if (ensuivre) {
      e.Vide();
      e.Vide();
      ligne(3);
      e.Fin();
      return;
    }
    for (int k = 1; k <= 3; ++k) {
      if (reciproque) {
        e.Tab(col.TabVerbePron).Texte(kBarre);
      } else {
        ligne(k);
      }
      e.Fin();
    }
    ligne(4);
    e.Fin();
    ligne(5);
    e.Fin();
    avantSixieme();
    ligne(6);
    e.FinDerniere();
  };
  const auto rien = [] {};

  if (Temps(6) || Temps(7) || Temps(11) || Temps(12) || Temps(4) || Temps(5)) {
    // Groups A and B: the compound indicative and conditional tenses. Only
    // the auxiliaries of group B (suis, es, est; étais ...) open with a vowel.
    const bool groupeB = !(Temps(6) || Temps(7) || Temps(11) || Temps(12));
    if (groupeB && !reciproque) {
      reflechi(1) = Temps(4) ? "me" : "m'";
      reflechi(2) = "t'";
      reflechi(3) = "s'";
    }
    ecritSixRangs(
        [&](int k) {
          e.Texte(pronom(k)).Tab(col.TabVerbe).Texte(reflechi(k)).Tab(col.TabVerbePron);
          e.Texte(slot(k)).Tab(col.TabParticipePron).Texte(Participe);
          if (k >= 4) e.Texte(accord);
        },
        [&] {
          if (groupeB) reflechi(6) = Temps(4) ? "se" : "s'";
        });
    return;
  }

  if (Temps(8)) {
    // Group C: the imperative present.
    if (ensuivre) return EcritTemps(kCasInexistant);
    e.Vide();
    e.Tab(col.TabVerbePron);
    if (reciproque) {
      e.Texte(kBarre);
    } else {
      e.Texte(Radical).Texte(slot(1));
    }
    e.Fin();
    e.Vide();
    e.Tab(col.TabVerbePron).Texte(Radical).Texte(slot(2));
    e.Fin();
    e.Tab(col.TabVerbePron).Texte(Radical).Texte(slot(3));
    e.Fin();
    return;
  }

  if (Temps(9)) return EcritTemps(kCasInexistant);  // group D

  const auto que = [](int k) { return k == 3 || k == 6 ? "qu'" : "que"; };

  if (Temps(13) || Temps(14)) {
    // Group E: the simple subjunctive.
    elideSingulier();
    ecritSixRangs(
        [&](int k) {
          e.Texte(que(k)).Tab(col.TabPronomSubj).Texte(pronom(k)).Tab(col.TabVerbeSubj);
          e.Texte(reflechi(k)).Tab(col.TabVerbeSubjPron).Texte(Radical).Texte(slot(k));
        },
        [&] { reflechi(6) = elidee ? "s'" : "se"; });
    return;
  }

  if (Temps(15) || Temps(16)) {
    // Group F: the compound subjunctive; être begins with a consonant here.
    ecritSixRangs(
        [&](int k) {
          e.Texte(que(k)).Tab(col.TabPronomSubj).Texte(pronom(k)).Tab(col.TabVerbeSubj);
          e.Texte(reflechi(k)).Tab(col.TabVerbeSubjPron).Texte(slot(k));
          e.Tab(col.TabParticipeSubjPron).Texte(Participe);
          if (k >= 4) e.Texte(accord);
        },
        rien);
    return;
  }

  // Group G: the simple tenses of the indicative and the conditional.
  elideSingulier();
  ecritSixRangs(
      [&](int k) {
        e.Texte(pronom(k)).Tab(col.TabVerbe).Texte(reflechi(k)).Tab(col.TabVerbePron);
        e.Texte(Radical).Texte(slot(k));
      },
      [&] {
        if (elidee) reflechi(6) = "s'";
      });
}

}  // namespace tempora

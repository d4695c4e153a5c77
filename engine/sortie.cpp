// Choosing the layout case of a tense and writing its six persons on the page surface.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "conjugaison.h"
#include "ecriture.h"
#include "elision.h"

namespace tempora {
namespace {

// Sets of tense indices as bits.
using Masque = std::uint32_t;
constexpr Masque Ensemble(std::initializer_list<int> indices) {
  Masque masque = 0;
  for (int i : indices) masque |= Masque{1} << i;
  return masque;
}
constexpr Masque kTousLesTemps = (Masque{1} << kNombreTemps) - 1;
constexpr Masque Sauf(std::initializer_list<int> indices) {
  return kTousLesTemps & ~Ensemble(indices);
}

// Verbs used only in some tenses: the tenses where a form does not exist.
struct FormeAbsente {
  std::string_view verbe;
  bool parLaFin;  // compare the verb's last letters rather than the whole infinitive
  Masque temps;
};
constexpr std::array<FormeAbsente, 12> kFormesAbsentes = {{
    {"renaître", false, Ensemble({4, 5, 6, 7, 11, 12, 15, 16, 9})},
    {"stupéfaire", false, Ensemble({0, 1, 2, 3, 8, 9, 10, 13, 14})},
    {"dépourvoir", false, Ensemble({0, 1, 3, 8, 9, 10, 13, 14})},
    {"bruire", false, Sauf({0, 1, 13})},
    {"choir", false, Ensemble({1, 13})},
    {"échoir", false, Ensemble({1})},
    {"choir", true, Ensemble({8, 9})},
    {"foutre", true, Ensemble({2})},
    {"faillir", false, Ensemble({0, 1, 8, 13, 14})},
    {"seoir", false, Sauf({0, 1, 3, 10, 13})},
    {"messeoir", false, Sauf({0, 1, 3, 10, 13})},
    {"douer", false, Ensemble({0, 1, 2, 3, 8, 10, 13, 14})},
}};

// Verbs written in the third persons only.
constexpr std::array<std::string_view, 5> kVerbesTroisiemePersonne = {"advenir", "éclore", "échoir",
                                                                      "saillir", "falloir"};
// Verbs without any imperative (their "pleuvoir" family included).
constexpr std::array<std::string_view, 5> kSansImperatif = {"pouvoir", "advenir", "éclore",
                                                            "saillir", "falloir"};

template <std::size_t N>
bool EstDans(const std::array<std::string_view, N>& liste, std::string_view verbe) {
  for (std::string_view element : liste) {
    if (element == verbe) return true;
  }
  return false;
}

bool TroisiemePersonne(std::string_view verbe) {
  return EstDans(kVerbesTroisiemePersonne, verbe) || FinitPar(verbe, "pleuvoir");
}

// A verb in "clore" but "enclore": single-line imperative, no plural present.
bool VerbeClore(std::string_view verbe) { return FinitPar(verbe, "clore") && verbe != "enclore"; }

// The six rows of a tense, `ligne(k)` writing row k. A pair of rows that the
// verb lacks (persons 1-2 or 4-5) shows as two empty lines. `apresTroisieme()`
// runs after row 3 and ends the tense there when it answers false.
template <typename Ligne, typename Suite>
void SixRangs(Ecriture& e, bool sansSingulier, bool sansPluriel, bool sansSixieme, Ligne ligne,
              Suite apresTroisieme) {
  const auto paire = [&](int k, bool absente) {
    if (absente) {
      e.Vide();
      e.Vide();
      return;
    }
    ligne(k);
    e.Fin();
    ligne(k + 1);
    e.Fin();
  };
  paire(1, sansSingulier);
  ligne(3);
  e.Fin();
  if (!apresTroisieme()) return;
  paire(4, sansPluriel);
  if (sansSixieme) return;
  ligne(6);
  e.FinDerniere();
}

constexpr std::string_view kFormeInexistante = "cette forme n'existe pas";
constexpr std::string_view kPlusEmployee = "ou n'est plus employée !";
constexpr std::string_view kRetraitPlusEmployee = "     ";  // screen: five blanks in front
constexpr int kColonnePlusEmployeeImprimante = 6;

}  // namespace

bool Conjugaison::ElideJe() const {
  return EstLettreElidante(PremiereLettre) && !CommenceParHAspire(VerbeCourant);
}

void Conjugaison::SortieFormes() {
  const std::string_view v = VerbeCourant;
  Masque choisis = 0;
  for (int i = 0; i < kNombreTemps; ++i) {
    if (Temps(i)) choisis |= Masque{1} << i;
  }
  const auto dans = [choisis](Masque temps) { return (choisis & temps) != 0; };

  for (const FormeAbsente& absente : kFormesAbsentes) {
    const bool verbe = absente.parLaFin ? FinitPar(v, absente.verbe) : v == absente.verbe;
    if (verbe && dans(absente.temps)) return EcritTemps(kCasInexistant);
  }
  if (dans(Ensemble({4, 5, 6, 7, 11, 12}))) {
    return EcritTemps(v == "paître" ? kCasInexistant : kCasCompose);
  }
  if ((v == "dissoudre" || v == "absoudre" ||
       (FinitPar(v, "aire") && !FinitPar(v, "faire") && !FinitPar(v, "plaire") &&
        !FinitPar(v, "taire"))) &&
      dans(Ensemble({2, 14}))) {
    return EcritTemps(kCasInexistant);
  }
  if (Temps(8)) {
    if (EstDans(kSansImperatif, v) || FinitPar(v, "pleuvoir")) return EcritTemps(kCasInexistant);
    if (VerbeClore(v)) {
      // The clore verbs keep only "clos": one line, and nothing to ask in an exercise.
      if (ModeExercice) return;
      Ecriture ecriture(Cible(), VersImprimante);
      ecriture.Vide();
      ecriture.Tab(Col().TabVerbe).Texte(Radical).Texte("os").FinDerniere();
      return;
    }
    return EcritTemps(kCasImperatif);
  }
  if (Temps(9)) {
    const bool sansImperatif =
        EstDans(kSansImperatif, v) || FinitPar(v, "pleuvoir") || v == "paître" || v == "repaître";
    return EcritTemps(sansImperatif ? kCasInexistant : kCasImperatifPasse);
  }
  if (dans(Ensemble({13, 14}))) {
    return EcritTemps(v == "paître" && Temps(14) ? kCasInexistant : kCasSubjonctif);
  }
  if (dans(Ensemble({15, 16}))) {
    return EcritTemps(v == "paître" ? kCasInexistant : kCasSubjonctifCompose);
  }
  EcritTemps(v == "paître" && Temps(2) ? kCasInexistant : kCasSimple);
}

void Conjugaison::EcritTemps(int cas) {
  if (ModeExercice) {
    EcritReponses(cas);
    return;
  }
  const std::string_view v = VerbeCourant;
  const ColonnesPage& col = Col();
  Ecriture e(Cible(), VersImprimante);
  const auto pronom = [this](int k) -> const std::string& {
    return Pronoms[static_cast<std::size_t>(k)];
  };
  const auto slot = [this](int k) -> const std::string& {
    return Terminaisons[static_cast<std::size_t>(k)];
  };
  const bool troisieme = TroisiemePersonne(v);
  const bool sansSixieme = v == "falloir";

  switch (cas) {
    case kCasSimple: {
      const bool sansPremieres =
          troisieme || v == "seoir" || v == "messeoir" || (v == "bruire" && (Temps(0) || Temps(1)));
      const bool sansPluriel =
          sansPremieres || (v == "choir" && Temps(0)) || (VerbeClore(v) && Temps(0));
      const auto ligne = [&](int k) {
        if (k == 1) {
          if (v == "être" && Temps(1)) {
            Pronoms[1] = "j'";
          } else if (!ElideJe() || (v == "aller" && Temps(0))) {
            Pronoms[1] = "je";
          } else {
            Pronoms[1] = "j'";
          }
        }
        e.Texte(k == 3 ? "il" : pronom(k)).Tab(col.TabVerbe).Texte(Radical).Texte(slot(k));
      };
      SixRangs(e, sansPremieres, sansPluriel, sansSixieme, ligne, [&] { return v != "frire"; });
      return;
    }

    case kCasCompose:
    case kCasSubjonctifCompose: {
      const bool subjonctif = cas == kCasSubjonctifCompose;
      const auto ligne = [&](int k) {
        if (k == 1) {
          const bool je = AuxiliaireEtre() && (subjonctif || Temps(4) || Temps(6) || Temps(7) ||
                                               Temps(11) || Temps(12));
          Pronoms[1] = je ? "je" : "j'";
        }
        if (subjonctif) {
          e.Texte(k == 3 || k == 6 ? "qu'" : "que").Tab(col.TabPronomSubj).Texte(pronom(k));
          e.Tab(col.TabVerbeSubj).Texte(slot(k)).Tab(col.TabParticipeSubj).Texte(Participe);
        } else {
          e.Texte(pronom(k)).Tab(col.TabVerbe).Texte(slot(k));
          e.Tab(col.TabParticipe).Texte(Participe);
        }
      };
      // The plural rows agree with être.
      const auto accord = [&] {
        if (AuxiliaireEtre() && !FinitPar(Participe, "s")) Participe += "s";
        return true;
      };
      SixRangs(e, troisieme, troisieme, sansSixieme, ligne, accord);
      return;
    }

    case kCasSubjonctif: {
      const bool sansPersonnes =
          troisieme || v == "seoir" || v == "messeoir" || (v == "bruire" && Temps(13));
      const auto ligne = [&](int k) {
        if (k == 1) Pronoms[1] = ElideJe() ? "j'" : "je";
        e.Texte(k == 3 || k == 6 ? "qu'" : "que").Tab(col.TabPronomSubj).Texte(pronom(k));
        e.Tab(col.TabVerbeSubj).Texte(Radical).Texte(slot(k));
      };
      SixRangs(e, sansPersonnes, sansPersonnes, sansSixieme, ligne, [] { return true; });
      return;
    }

    case kCasImperatif: {
      e.Vide();
      e.Tab(col.TabVerbe).Texte(Radical).Texte(slot(1));
      e.Fin();
      if (v == "frire") return;
      e.Vide();
      e.Tab(col.TabVerbe).Texte(Radical).Texte(slot(2));
      e.Fin();
      e.Tab(col.TabVerbe).Texte(Radical).Texte(slot(3));
      e.Fin();
      return;
    }

    case kCasImperatifPasse: {
      // The plural "s" is written, not stored. A participle that already ends
      // in "s" takes no second one.
      const std::string_view pluriel = AuxiliaireEtre() && !FinitPar(Participe, "s") ? "s" : "";
      e.Vide();
      e.Tab(col.TabVerbe).Texte(slot(4)).Tab(col.TabParticipe).Texte(Participe);
      e.Fin();
      e.Vide();
      e.Tab(col.TabVerbe).Texte(slot(5)).Tab(col.TabParticipe).Texte(Participe).Texte(pluriel);
      e.Fin();
      e.Tab(col.TabVerbe).Texte(slot(6)).Tab(col.TabParticipe).Texte(Participe).Texte(pluriel);
      e.FinDerniere();
      return;
    }

    case kCasInexistant: {
      e.Vide();
      e.Texte(kFormeInexistante);
      e.Fin();
      e.Vide();
      if (e.Imprimante()) {
        e.Tab(kColonnePlusEmployeeImprimante).Texte(kPlusEmployee);
        e.Fin();
      } else {
        e.Vide();
        e.Texte(kRetraitPlusEmployee).Texte(kPlusEmployee);
        e.Fin();
      }
      return;
    }

    default:
      return;
  }
}

}  // namespace tempora

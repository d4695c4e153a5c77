// Choosing the layout case of a tense and building its six persons as a value.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "elision.h"
#include "etat_conjugaison.h"

namespace tempora {
namespace {

// Builds the rows of Valeur, one per person, from a verb whose stem, endings and participle are
// already set. TrouveFaits reads the verb's spelling into a set of facts: missing tenses, missing
// persons, elision. SortieFormes checks the chosen tenses against those facts and picks a layout
// case, then EcritTemps joins Radical, Terminaisons, Pronoms and Participe into rows. Valeur is
// reused from one result to the next, so NouvelleValeur has to run before a row is written.
constexpr EnsembleTemps Ensemble(std::initializer_list<Temps> temps) {
  return EnsembleTemps(temps);
}
// Takes the tenses that do exist and gives the rest: the bruire entry names three, so its set
// holds all the others.
constexpr EnsembleTemps Sauf(std::initializer_list<Temps> temps) {
  return EnsembleTemps(temps).Complement();
}

// Verbs used only in some tenses: the tenses where a form does not exist.
struct FormeAbsente {
  std::string_view verbe;
  bool parLaFin;  // compare the verb's last letters rather than the whole infinitive
  EnsembleTemps temps;
};
// Entries add up, as TrouveFaits goes through the whole table: échoir matches its own entry and
// the "choir" ending, so it loses the imparfait and both imperatives. seoir is matched whole,
// since asseoir ends in the same letters and must keep its forms.
constexpr std::array<FormeAbsente, 14> kFormesAbsentes = {{
    {"renaître", false,
     Ensemble({Temps::PasseCompose, Temps::PlusQueParfait, Temps::PasseAnterieur,
               Temps::FuturAnterieur, Temps::PasseConditionnel1, Temps::PasseConditionnel2,
               Temps::PasseSubjonctif, Temps::PlusQueParfaitSubjonctif, Temps::PasseImperatif})},
    {"stupéfaire", false,
     Ensemble({Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::PasseSimple,
               Temps::FuturSimple, Temps::PresentImperatif, Temps::PasseImperatif,
               Temps::PresentConditionnel, Temps::PresentSubjonctif, Temps::ImparfaitSubjonctif})},
    {"dépourvoir", false,
     Ensemble({Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::FuturSimple,
               Temps::PresentImperatif, Temps::PasseImperatif, Temps::PresentConditionnel,
               Temps::PresentSubjonctif, Temps::ImparfaitSubjonctif})},
    {"bruire", false,
     Sauf({Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::PresentSubjonctif})},
    {"choir", false, Ensemble({Temps::ImparfaitIndicatif, Temps::PresentSubjonctif})},
    {"échoir", false, Ensemble({Temps::ImparfaitIndicatif})},
    {"choir", true, Ensemble({Temps::PresentImperatif, Temps::PasseImperatif})},
    {"foutre", true, Ensemble({Temps::PasseSimple})},
    {"faillir", false,
     Ensemble({Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::PresentImperatif,
               Temps::PresentSubjonctif, Temps::ImparfaitSubjonctif})},
    {"seoir", false,
     Sauf({Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::FuturSimple,
           Temps::PresentConditionnel, Temps::PresentSubjonctif})},
    {"messeoir", false,
     Sauf({Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::FuturSimple,
           Temps::PresentConditionnel, Temps::PresentSubjonctif})},
    {"douer", false,
     Ensemble({Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::PasseSimple,
               Temps::FuturSimple, Temps::PresentImperatif, Temps::PresentConditionnel,
               Temps::PresentSubjonctif, Temps::ImparfaitSubjonctif})},
    {"paître", false,
     Ensemble({Temps::PasseSimple, Temps::PasseCompose, Temps::PlusQueParfait,
               Temps::PasseAnterieur, Temps::FuturAnterieur, Temps::PasseImperatif,
               Temps::PasseConditionnel1, Temps::PasseConditionnel2, Temps::ImparfaitSubjonctif,
               Temps::PasseSubjonctif, Temps::PlusQueParfaitSubjonctif})},
    {"repaître", false, Ensemble({Temps::PasseImperatif})},
}};

// Verbs written in the third persons only.
constexpr std::array<std::string_view, 5> kVerbesTroisiemePersonne = {"advenir", "éclore", "échoir",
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

// No imperative at all: pouvoir and the verbs written in the third persons only.
bool SansImperatif(std::string_view verbe) { return verbe == "pouvoir" || TroisiemePersonne(verbe); }

// A verb in "clore" but "enclore": single-line imperative, no plural present.
bool VerbeClore(std::string_view verbe) { return FinitPar(verbe, "clore") && verbe != "enclore"; }

constexpr std::string_view kQue = "que";
constexpr std::string_view kQuElide = "qu'";
constexpr std::string_view kPluriel = "s";
// The first person's pronoun as a piece, copied like the others'.
const Morceau kJe("je");
// Both are named objects because EcritTemps holds the chosen one by reference while it fills the
// rows.
const Morceau kJElide("j'");

}  // namespace

// Resets the flags but not the texts in Valeur.formes, so a row whose presente flag is false may
// still hold the words of an earlier result. A reader has to test presente first.
void EtatConjugaison::NouvelleValeur(std::uint8_t rangs) {
  Valeur.temps = TempsDIndice(IndiceTemps);
  Valeur.existe = true;
  Valeur.pronominal = false;
  Valeur.reciproque = false;
  Valeur.troisiemesPersonnesSeules = false;
  Valeur.rangs = rangs;
  Valeur.presente.fill(false);
  Valeur.disposition = DispositionRangs::Colonnes;
  Valeur.absence.clear();
}

// Persons count from 1 and the array from 0: Rang(2) opens formes[1]. Emptying each piece lets the
// imperatives set only the ones they need, with nothing left from an earlier result.
Forme& EtatConjugaison::Rang(int rang) {
  const auto i = static_cast<std::size_t>(rang - 1);
  Valeur.presente[i] = true;
  Forme& forme = Valeur.formes[i];
  forme.que = {};
  forme.pronom.clear();
  forme.reflechi.clear();
  forme.auxiliaire.clear();
  forme.verbe.clear();
  forme.participe.clear();
  forme.accord = {};
  return forme;
}

bool EtatConjugaison::ElideJe() const {
  return EstLettreElidante(PremiereLettre) && !CommenceParHAspire(VerbeCourant);
}

// The rules for missing tenses all add to one set, so a verb caught by several of them loses the
// tenses of each.
void EtatConjugaison::TrouveFaits() {
  const std::string_view v = VerbeCourant;
  FaitsSortie faits;
  for (const FormeAbsente& absente : kFormesAbsentes) {
    if (absente.parLaFin ? FinitPar(v, absente.verbe) : v == absente.verbe) {
      for (int t = 0; t < kNombreTemps; ++t) {
        if (absente.temps.Contient(TempsDIndice(t))) faits.absents.Ajoute(TempsDIndice(t));
      }
    }
  }
  // Verbs in -aire such as traire lack these two tenses, but faire, plaire, taire and their
  // compounds have them. stupéfaire ends in "faire", so this rule passes it by and its gaps come
  // from kFormesAbsentes.
  if (v == "dissoudre" || v == "absoudre" ||
      (FinitPar(v, "aire") && !FinitPar(v, "faire") && !FinitPar(v, "plaire") &&
       !FinitPar(v, "taire"))) {
    faits.absents.Ajoute(Temps::PasseSimple);
    faits.absents.Ajoute(Temps::ImparfaitSubjonctif);
  }
  if (SansImperatif(v)) {
    faits.absents.Ajoute(Temps::PresentImperatif);
    faits.absents.Ajoute(Temps::PasseImperatif);
  }
  faits.troisiemesPersonnes = TroisiemePersonne(v);
  // falloir loses row 6 here and rows 1, 2, 4 and 5 as a third-person verb, which leaves row 3
  // alone (il faut).
  faits.sansSixieme = v == "falloir";
  faits.seoir = v == "seoir" || v == "messeoir";
  faits.clore = VerbeClore(v);
  faits.bruire = v == "bruire";
  faits.choir = v == "choir";
  faits.frire = v == "frire";
  faits.etre = v == "être";
  faits.aller = v == "aller";
  faits.elideJe = EstLettreElidante(Premiers(v, 1)) && !CommenceParHAspire(v);
  m_faits = faits;
  m_generationFaits = m_generationVerbe;
}

void EtatConjugaison::SortieFormes() {
  const FaitsSortie& faits = Faits();
  // Has to come before the clore case below: éclore is a clore verb too, but its imperatives are
  // absent, so it stops here and gets no imperative row.
  if (TempsChoisi.Rencontre(faits.absents)) return EcritTemps(CasMiseEnPage::Inexistant);
  const std::optional<Temps> temps = TempsChoisi.Premier();
  const CasMiseEnPage cas = temps ? Description(*temps).cas : CasMiseEnPage::Simple;
  if (cas == CasMiseEnPage::Imperatif && faits.clore) {
    // The clore verbs keep only "clos", on the row of the 2nd singular.
    NouvelleValeur(2);
    Rang(2).verbe.assign(Radical).append("os");
    return;
  }
  EcritTemps(cas);
}

void EtatConjugaison::EcritTemps(CasMiseEnPage cas) {
  if (cas == CasMiseEnPage::Inexistant) {
    // Also written for a derived pronominal form, whose own text has no facts.
    NouvelleValeur(0);
    Valeur.existe = false;
    return;
  }
  const FaitsSortie& faits = Faits();
  const bool troisieme = faits.troisiemesPersonnes;
  const auto que = [](int k) { return k == 3 || k == 6 ? kQuElide : kQue; };
  // Only row 1 depends on elision; the other rows read Pronoms at the person's own number.
  const auto pronom = [this](int k, const Morceau& je) -> const Morceau& {
    return k == 1 ? je : Pronoms[static_cast<std::size_t>(k)];
  };
  // Every piece of row k is written, the empty ones too, so the row is not emptied first:
  // [que] pronoun, stem and ending.
  const auto formeSimple = [this](Forme& f, int k, std::string_view que, const Morceau& pronom) {
    f.que = que;
    f.pronom = pronom;
    f.reflechi.clear();
    f.auxiliaire.clear();
    f.verbe.assign(Radical).append(Terminaisons[static_cast<std::size_t>(k)]);
    f.participe.clear();
    f.accord = {};
  };
  // [que] pronoun, auxiliary, participle and its agreement.
  const auto formeComposee = [this](Forme& f, int k, std::string_view que, const Morceau& pronom,
                                    std::string_view accord) {
    f.que = que;
    f.pronom = pronom;
    f.reflechi.clear();
    // In a compound tense the slots hold the auxiliary's forms instead of endings, so they stand
    // as whole words without Radical.
    f.auxiliaire = Terminaisons[static_cast<std::size_t>(k)];
    f.verbe.clear();
    f.participe = Participe;
    f.accord = accord;
  };
  // Rows 1..`rangs` from `forme(k, f)`, which writes every piece of the row; a pair of rows
  // the verb lacks (persons 1-2 or 4-5) stays empty.
  const auto sixRangs = [&](bool sansSingulier, bool sansPluriel, std::uint8_t rangs, auto forme) {
    NouvelleValeur(rangs);
    const auto absent = [&](int k) {
      return (k <= 2 && sansSingulier) || ((k == 4 || k == 5) && sansPluriel);
    };
    // Only the presence flags are set here; the texts keep whatever they held before and do not
    // belong to this result.
    if (RangsSeuls) [[unlikely]] {
      for (int k = 1; k <= rangs; ++k) Valeur.presente[static_cast<std::size_t>(k - 1)] = !absent(k);
      return;
    }
    for (int k = 1; k <= rangs; ++k) {
      if (absent(k)) continue;
      const auto i = static_cast<std::size_t>(k - 1);
      Valeur.presente[i] = true;
      forme(k, Valeur.formes[i]);
    }
  };
  const std::uint8_t rangs = faits.sansSixieme ? 5 : 6;

  switch (cas) {
    case CasMiseEnPage::Simple: {
      const bool present = Choisi(Temps::PresentIndicatif);
      const bool sansPremieres = troisieme || faits.seoir ||
                                 (faits.bruire && (present || Choisi(Temps::ImparfaitIndicatif)));
      // choir and the clore verbs keep je and tu in the present and lose only nous and vous, so
      // rows 1, 2, 3 and 6 remain.
      const bool sansPluriel = sansPremieres || ((faits.choir || faits.clore) && present);
      // The form decides here, not the infinitive: être gives j'étais but je suis, je fus and je
      // serai, and aller gives j'allais and j'irai but je vais. For être this needs elideJe to be
      // false, since a true one would elide every simple tense.
      const bool elide = (faits.etre && Choisi(Temps::ImparfaitIndicatif)) ||
                         (faits.elideJe && !(faits.aller && present));
      const Morceau& je = elide ? kJElide : kJe;
      sixRangs(sansPremieres, sansPluriel, faits.frire ? 3 : rangs, [&](int k, Forme& f) {
        formeSimple(f, k, {}, pronom(k, je));
      });
      return;
    }

    case CasMiseEnPage::Compose:
    case CasMiseEnPage::SubjonctifCompose: {
      const bool subjonctif = cas == CasMiseEnPage::SubjonctifCompose;
      // True when je stays whole, which depends on the auxiliary's first letter. With être it does
      // in je suis, je fus, je serai, je serais and je sois, but the plus-que-parfait has j'étais.
      // With avoir it elides throughout: j'ai, j'avais, j'aurai.
      const bool je = AuxiliaireEtre() &&
                      (subjonctif || Choisi(Temps::PasseCompose) || Choisi(Temps::PasseAnterieur) ||
                       Choisi(Temps::FuturAnterieur) || Choisi(Temps::PasseConditionnel1) ||
                       Choisi(Temps::PasseConditionnel2));
      // The plural rows agree with être.
      const std::string_view accord =
          AuxiliaireEtre() && !FinitPar(Participe, "s") ? kPluriel : std::string_view();
      sixRangs(troisieme, troisieme, rangs, [&](int k, Forme& f) {
        formeComposee(f, k, subjonctif ? que(k) : std::string_view(), pronom(k, je ? kJe : kJElide),
                      k >= 4 ? accord : std::string_view());
      });
      return;
    }

    case CasMiseEnPage::Subjonctif: {
      const bool sansPersonnes =
          troisieme || faits.seoir || (faits.bruire && Choisi(Temps::PresentSubjonctif));
      // aller needs no exception as in the simple case: que j'aille and que j'allasse both elide.
      const Morceau& je = faits.elideJe ? kJElide : kJe;
      sixRangs(sansPersonnes, sansPersonnes, rangs, [&](int k, Forme& f) {
        formeSimple(f, k, que(k), pronom(k, je));
      });
      return;
    }

    case CasMiseEnPage::Imperatif: {
      // Rows 2, 4 and 5: the 2nd singular, 1st and 2nd plural.
      NouvelleValeur(faits.frire ? 2 : 5);
      // The three imperative endings fill slots 1 to 3, so slot and row numbers differ: slot 2
      // (such as "ons") goes to row 4 and slot 3 ("ez") to row 5.
      Rang(2).verbe.assign(Radical).append(Terminaisons[1]);
      if (faits.frire) return;
      Rang(4).verbe.assign(Radical).append(Terminaisons[2]);
      Rang(5).verbe.assign(Radical).append(Terminaisons[3]);
      return;
    }

    case CasMiseEnPage::ImperatifPasse: {
      // A participle that already ends in "s" takes no second one.
      const std::string_view pluriel =
          AuxiliaireEtre() && !FinitPar(Participe, "s") ? kPluriel : std::string_view();
      NouvelleValeur(5);
      // Slots 1 to 3 carry the present imperative's endings and the auxiliary's imperative follows
      // in slots 4 to 6, so row 2 reads slot 4, row 4 slot 5 and row 5 slot 6.
      for (const auto& [rang, slot] : {std::pair{2, 4}, std::pair{4, 5}, std::pair{5, 6}}) {
        Forme& f = Rang(rang);
        f.auxiliaire = Terminaisons[static_cast<std::size_t>(slot)];
        f.participe = Participe;
        if (rang > 2) f.accord = pluriel;
      }
      return;
    }

    case CasMiseEnPage::Inexistant:
      return;
  }
}

}  // namespace tempora

// The second group (finir, haïr) and the remaining verbs: fuir, faire, plaire, taire, traire,
// boire, croire, clore, conclure, maudire, bruire, braire.
#include <utility>

#include "etat_conjugaison.h"
#include "tables_modeles.h"

namespace tempora {
namespace {

using namespace modeles;

// The finir scheme that every sub-family starts from.
constexpr TableFins kFinir = {
    .present = Fins("is", "is", "it", "issons", "issez", "issent"),
    .imparfait = Fins("issais", "issais", "issait", "issions", "issiez", "issaient"),
    .passeSimple = Commune(2),
    .futur = Commune(7),
    .conditionnel = Commune(8),
    .subjonctifPresent = Fins("isse", "isses", "isse", "issions", "issiez", "issent"),
    .subjonctifImparfait = Fins("isse", "isses", "ît", "issions", "issiez", "issent"),
    .imperatif = {"is", "issons", "issez"},
};

// Rows of the sub-families, in the order they are tried.
constexpr Rangee kPresentFaire = Fins("ais", "ais", "ait", "aisons", "aites", "ont");
// The row is written for plaire behind the stem "pl": "plais", "plaît", "plaisons". For clore
// ModeleFinir swaps the first two letters for "o", so "aisons" becomes "osons" behind "cl". Both
// uses rely on the endings starting with "ai" or "aî".
constexpr Rangee kPresentPlaire =
    Fins("ais", "ais", "aît", "aisons", "aisez", "aisent");  // and clore
// The same as the plaire row but for slot 3, as "il tait" has no circumflex.
constexpr Rangee kPresentTaire = Fins("ais", "ais", "ait", "aisons", "aisez", "aisent");
// The stem is "ha". The singular stays without diaeresis (je hais) and the plural carries it in
// the ending (nous haïssons), so this row needs no later patch.
constexpr Rangee kPresentHair = Fins("is", "is", "it", "ïssons", "ïssez", "ïssent");
// Goes behind stems that end in the vowel: "fu" gives "fuis, fuyons, fuient", "cro" gives "crois,
// croyons, croient".
constexpr Rangee kPresentY = Fins("is", "is", "it", "yons", "yez", "ient");  // fuir, croire, -aire

// faire, plaire and taire get this row too, and ModeleFinir then strips its leading "y".
constexpr Rangee kImparfaitY = Fins("yais", "yais", "yait", "yions", "yiez", "yaient");

constexpr Trois kImperatifFaire = {"ais", "aisons", "aites"};
constexpr Trois kImperatifPlaire = {"ais", "aisons", "aisez"};  // and taire
// Whole endings behind the stem "encl": "enclos", "enclosons", "enclosez".
constexpr Trois kImperatifEnclore = {"os", "osons", "osez"};
constexpr Trois kImperatifHair = {"is", "ïssons", "ïssez"};
constexpr Trois kImperatifY = {"is", "yons", "yez"};

// The "y" stands in nous and vous alone: "fuie" but "fuyions".
constexpr Rangee kSubjonctifY = Fins("ie", "ies", "ie", "yions", "yiez", "ient");
constexpr Rangee kSubjonctifFaire = Fins("asse", "asses", "asse", "assions", "assiez", "assent");
constexpr Rangee kSubjonctifPlaire = Fins("aise", "aises", "aise", "aisions", "aisiez", "aisent");

// Reshaped rows.
constexpr Six kImparfaitEclore = {"osais", "osais", "osait", "osions", "osiez", "osaient"};
// The vowel after "b" changes between persons (bois, buvons, boivent), so it sits in the endings
// and the stem must be cut down to "b" before this row is used.
constexpr Six kPresentBoire = {"ois", "ois", "oit", "uvons", "uvez", "oivent"};
constexpr Trois kImperatifBoire = {"ois", "uvons", "uvez"};
constexpr Six kSubjonctifBoire = {"oive", "oives", "oive", "uvions", "uviez", "oivent"};

// The tenses that braire has, each with its singular and plural form.
struct FormesBraire {
  // The key the loop in ModeleFinir compares with the chosen tense.
  Temps temps;
  std::string_view singulier;
  std::string_view pluriel;
};
// These are whole words, not endings, and are written straight into the forms without a stem.
constexpr FormesBraire kBraire[] = {
    {Temps::PresentIndicatif, "brait", "braient"},
    {Temps::FuturSimple, "braira", "brairont"},
    {Temps::PresentConditionnel, "brairait", "brairaient"},
};

}  // namespace

// Picks the auxiliary, stem and participle, builds a table by overwriting rows of the finir
// scheme, and lets RemplitTemps fill the ending slots. The blocks after that patch the slots, so
// they must follow RemplitTemps and come before Sortie. A new sub-family usually needs matching
// changes in the stem, the table and the patches.
void EtatConjugaison::ModeleFinir() {
  const std::string_view v = VerbeCourant;
  const std::string_view partie = PartieVerbe(v);
  // The flags are suffix tests, so compounds such as refaire or déplaire follow their base verb.
  // They overlap: faire, plaire and taire also set familleY through "aire", and boire also sets
  // oire. The narrower flag therefore has to be tested first in the chains below.
  const bool faire = FinitPar(v, "faire");
  const bool plaire = FinitPar(v, "plaire");
  const bool taire = FinitPar(v, "taire");
  const bool clore = FinitPar(v, "clore");
  const bool clure = FinitPar(v, "clure");
  const bool hair = FinitPar(v, "haïr");
  const bool boire = FinitPar(v, "boire");
  const bool oire = FinitPar(v, "oire");
  // s'amuïr keeps its diaeresis wherever haïr takes one, and in the singular too
  // (je m'amuïs, amuï).
  const bool amuir = v == "s'amuïr";
  const bool familleY = FinitParUnDe(v, {"fuir", "croire", "aire"});

  // haïr and s'amuïr end in "ïr", which the "ir" test does not match, so they are named apart. The
  // -re verbs leave Groupe as it was.
  if ((FinitPar(v, "ir") && !FinitPar(v, "fuir")) || hair || amuir) Groupe = 2;

  if (v == "braire") {
    // Shown in the header: braire is conjugated with avoir.
    AuxiliaireDuVerbe = Auxiliaire::Avoir;
    // At most one row matches the chosen tense. After writing it the method returns, bypassing the
    // tables and Sortie.
    for (const FormesBraire& formes : kBraire) {
      if (!Choisi(formes.temps)) continue;
      NouvelleValeur();
      Valeur.troisiemesPersonnesSeules = true;
      // The number serves both as the slot to write and as the index of its pronoun: 3 is the
      // singular and 6 the plural.
      for (const auto& [personne, texte] :
           {std::pair{3, formes.singulier}, std::pair{6, formes.pluriel}}) {
        Forme& f = Rang(personne);
        f.pronom = Pronoms[static_cast<std::size_t>(personne)];
        f.verbe = texte;
      }
      return;
    }
    // Reached when the chosen tense has no row in kBraire.
    EcritTemps(CasMiseEnPage::Inexistant);
    return;
  }

  AuxiliaireDuVerbe = (v == "éclore" || v == "stupéfaire" || Pronominal()) ? Auxiliaire::Etre : Auxiliaire::Avoir;

  // Must precede the "aire" test below, which would match these three as well and cut one letter
  // too few: plaire needs "pl", whereas traire needs "tra".
  if (faire || plaire || taire) {
    Radical = Coupe(v, 4);
  } else if (FinitParUnDe(v, {"aire", "oire", "clore"}) || v == "maudire" || v == "bruire") {
    Radical = Coupe(v, 3);
  } else {
    Radical = Coupe(v, 2);
  }

  // The order of this chain matters. plaire and taire end in "aire" but make "plu" and "tu", so
  // they are caught before the branch that adds "t". Likewise clore and inclure (clos, inclus)
  // come before the general -clure case, where cutting two letters already gives the participle:
  // "conclu".
  if (hair || amuir) {
    Participe = Coupe(v, 2) + "ï";
  } else if (faire) {
    Participe = Coupe(v, 2) + "t";
  } else if (oire || plaire || taire) {
    Participe = Coupe(v, 4) + "u";
  } else if (clore || v == "inclure" || v == "reclure" || v == "occlure") {
    // occlure belongs with inclure: occlus, like inclus.
    Participe = Coupe(v, 2) + "s";
  } else if (clure) {
    Participe = Coupe(v, 2);
  } else if (FinitPar(v, "aire") || v == "maudire") {
    // traire gives "trait" and maudire "maudit".
    Participe = Coupe(v, 2) + "t";
  } else if (v != "bruire") {
    Participe = Coupe(v, 2) + "i";
  }

  // The stem was cut to "pl" or "t", which suits endings that begin with "ai". The futur and
  // conditionnel rows have no "a", so it is put back here: "pla", "ta".
  if ((plaire || taire) && UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel}))
    Radical += "a";
  // The passé simple brings its own vowel, so croire goes from "cro" to "cr".
  if (oire && UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif}))
    Radical = Coupe(v, 4);
  // Shortens "bo" to "b" for the four tenses whose endings are rewritten at the end of the method.
  if (boire && UnDesTemps(*this, {Temps::PresentImperatif, Temps::PresentIndicatif,
                                  Temps::ImparfaitIndicatif, Temps::PresentSubjonctif}))
    Radical = Coupe(v, 4);
  RetirePronom(*this);
  // Copied once RetirePronom has run, so the header shows the participle as that step leaves it.
  ParticipeEntete = Participe;

  // The stems cut below come from the verb part, the reflexive pronoun being gone.
  if (v == "fleurir" && Choisi(Temps::ImparfaitIndicatif)) Radical = "flor";
  // The "u" comes from the ending here, so conclure goes from "conclu" to "concl". The cut is made
  // on partie because RetirePronom has already run and will not clean this new stem.
  if (clure && UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif}))
    Radical = Coupe(partie, 3);

  // A copy, so overwriting rows for one verb leaves kFinir intact for the next.
  TableFins table = kFinir;
  if (faire) {
    table.present = kPresentFaire;
  } else if (plaire || clore) {
    // boire and s'amuïr match no branch of this chain. They keep the finir row, which is replaced
    // or patched further down.
    table.present = kPresentPlaire;
  } else if (taire) {
    table.present = kPresentTaire;
  } else if (clure) {
    table.present = kPresentS;
  } else if (hair) {
    table.present = kPresentHair;
  } else if (familleY) {
    table.present = kPresentY;
  }
  if (familleY) table.imparfait = kImparfaitY;
  // Verbs with a passé simple in -us. clore is included, but its block below declares that tense
  // missing.
  if (plaire || clore || taire || oire || clure) table.passeSimple = Commune(3);
  if (faire) {
    table.imperatif = kImperatifFaire;
  } else if (plaire || taire) {
    table.imperatif = kImperatifPlaire;
  } else if (clure && Choisi(Temps::PresentImperatif)) {
    table.imperatif = kImperatifS;
  } else if (v == "enclore") {
    table.imperatif = kImperatifEnclore;
  } else if (hair) {
    table.imperatif = kImperatifHair;
  } else if (familleY) {
    table.imperatif = kImperatifY;
  }
  // The three exclusions are needed because faire, plaire and taire belong to familleY as well and
  // have rows of their own.
  if (familleY && !faire && !plaire && !taire) {
    table.subjonctifPresent = kSubjonctifY;
  } else if (faire) {
    table.subjonctifPresent = kSubjonctifFaire;
  } else if (plaire || clore || taire) {
    table.subjonctifPresent = kSubjonctifPlaire;
  }
  if (plaire || clore || taire || oire || clure) table.subjonctifImparfait = Commune(5);
  // From here on the endings are in the slots; changing table has no further effect.
  RemplitTemps(*this, table);

  // Turns the "y" row into the -ais- stem: "f" becomes "fais" and "yions" becomes "ions", giving
  // "faisions". Both halves are needed together.
  if ((faire || plaire || taire) && Choisi(Temps::ImparfaitIndicatif)) {
    Radical += "ais";
    RetireDebut(*this, 1);
  }

  if (clore) {
    // Only enclore and éclore have an imparfait among the -clore verbs. The missing tenses return
    // at once, so that Sortie does not print the slots already filled.
    if (Choisi(Temps::ImparfaitIndicatif) && v != "enclore" && v != "éclore") {
      EcritTemps(CasMiseEnPage::Inexistant);
      return;
    }
    if (UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif})) {
      EcritTemps(CasMiseEnPage::Inexistant);
      return;
    }
    if (Choisi(Temps::ImparfaitIndicatif)) {
      // Replaces the finir endings outright: "écl" and "osais" give "éclosais".
      EcritFins(*this, kImparfaitEclore);
    } else if (UnDesTemps(*this, {Temps::PresentIndicatif, Temps::PresentSubjonctif})) {
      // "aisent" becomes "osent", so clore gives "closent". Slot 3 turns from "aît" into "ot",
      // which suits "il enclot"; clore itself needs the circumflex of "il clôt", set on the next
      // line.
      RemplaceDebut(*this, 2, "o");
      if (v == "clore" && Choisi(Temps::PresentIndicatif)) Terminaisons[3] = "ôt";
    } else if (UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel})) {
      RemplaceDebut(*this, 1, "o");
    }
  }

  // Trims the finir endings to plain ones behind "conclu": "issais" less three letters is "ais"
  // (concluais), "issions" is "ions".
  if (clure) {
    if (UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PresentSubjonctif}))
      RetireDebut(*this, 3);
    if (UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel})) RetireDebut(*this, 1);
  }

  // The present and the imperative are left out because kPresentHair and kImperatifHair already
  // carry the diaeresis where it belongs. "issais" becomes "ïssais".
  if (hair && UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PasseSimple, Temps::FuturSimple,
                                 Temps::PresentConditionnel, Temps::PresentSubjonctif,
                                 Temps::ImparfaitSubjonctif})) {
    // Assumes that each ending starts with a vowel to be replaced; an ending without it would lose
    // a letter.
    RemplaceDebut(*this, 1, "ï");
  } else if (amuir && UnDesTemps(*this, {Temps::PresentIndicatif, Temps::ImparfaitIndicatif,
                                         Temps::PasseSimple, Temps::FuturSimple,
                                         Temps::PresentImperatif, Temps::PresentConditionnel,
                                         Temps::PresentSubjonctif, Temps::ImparfaitSubjonctif})) {
    RemplaceDebut(*this, 1, "ï");
  } else if (faire && UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel})) {
    RemplaceDebut(*this, 1, "e");
  }

  if (boire) {
    if (Choisi(Temps::ImparfaitIndicatif)) {
      // "issais" less three letters plus "uv" gives "uvais", hence "buvais" behind the stem "b".
      RemplaceDebut(*this, 3, "uv");
    } else if (Choisi(Temps::PresentIndicatif)) {
      EcritFins(*this, kPresentBoire);
    } else if (Choisi(Temps::PresentImperatif)) {
      EcritImperatif(*this, kImperatifBoire);
      // kImperatifBoire holds bare endings, so the reflexive suffix has to be added after they are
      // written.
      SuffixesPronominaux(*this);  // s'emboire: embois-toi
    } else if (Choisi(Temps::PresentSubjonctif)) {
      EcritFins(*this, kSubjonctifBoire);
    }
  }

  // Reached by all paths except braire and the missing tenses of the -clore verbs.
  Sortie(*this);
}

}  // namespace tempora

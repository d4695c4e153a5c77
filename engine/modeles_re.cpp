// The irregular -re models: vivre and écrire, conduire, peindre, résoudre, prendre, naître, mettre.
#include "etat_conjugaison.h"
#include "tables_modeles.h"

namespace tempora {
namespace {

using namespace modeles;

// ---- vivre, suivre, écrire ------------------------------------------------
constexpr TableFins kVivre = {
    .present = Fins("s", "s", "t", "vons", "vez", "vent"),
    .imparfait = Commune(6),
    .passeSimple = Commune(2),
    .futur = kFuturR,
    .conditionnel = kConditionnelR,
    .subjonctifPresent = kSubjonctifE,
    .subjonctifImparfait = Commune(4),
    .imperatif = {"s", "vons", "vez"},
};

// ---- conduire, lire, dire, rire ... ---------------------------------------
constexpr TableFins kConduire = {
    .present = Fins("s", "s", "t", "sons", "sez", "sent"),
    .imparfait = Fins("sais", "sais", "sait", "sions", "siez", "saient"),
    .passeSimple = Commune(2),
    .futur = kFuturR,
    .conditionnel = kConditionnelR,
    .subjonctifPresent = Fins("se", "ses", "se", "sions", "siez", "sent"),
    .subjonctifImparfait = Commune(4),
    .imperatif = {"s", "sons", "sez"},
};
// Only the vous form leaves the conduire row: di + tes gives dites. Other verbs of the family,
// such as contredire, keep "sez", so this row is swapped in per verb and not written into
// kConduire.
constexpr Rangee kPresentDire = Fins("s", "s", "t", "sons", "tes", "sent");
constexpr Trois kImperatifDire = {"s", "sons", "tes"};

// ---- peindre, joindre, craindre, vaincre ----------------------------------
constexpr TableFins kPeindre = {
    .present = Fins("ns", "ns", "nt", "gnons", "gnez", "gnent"),
    .imparfait = Fins("gnais", "gnais", "gnait", "gnions", "gniez", "gnaient"),
    .passeSimple = Commune(2),
    .futur = Fins("drai", "dras", "dra", "drons", "drez", "dront"),
    .conditionnel = Fins("drais", "drais", "drait", "drions", "driez", "draient"),
    .subjonctifPresent = Fins("gne", "gnes", "gne", "gnions", "gniez", "gnent"),
    .subjonctifImparfait = Commune(4),
    .imperatif = {"ns", "gnons", "gnez"},
};
// These endings follow "vain", the verb less its last three letters: vain + cs, vain + c, vain +
// quons. The c turns to qu before a vowel to keep its hard sound.
constexpr Rangee kPresentVaincre = Fins("cs", "cs", "c", "quons", "quez", "quent");
constexpr Trois kImperatifVaincre = {"cs", "quons", "quez"};

// ---- résoudre, coudre, moudre ---------------------------------------------
constexpr TableFins kResoudre = {
    .present = Fins("us", "us", "ut", "lvons", "lvez", "lvent"),
    .imparfait = Fins("lvais", "lvais", "lvait", "lvions", "lviez", "lvaient"),
    .passeSimple = Commune(3),
    .futur = Fins("udrai", "udras", "udra", "udrons", "udrez", "udront"),
    .conditionnel = Fins("udrais", "udrais", "udrait", "udrions", "udriez", "udraient"),
    .subjonctifPresent = Fins("lve", "lves", "lve", "lvions", "lviez", "lvent"),
    .subjonctifImparfait = Commune(5),
    .imperatif = {"us", "lvons", "lvez"},
};

// coudre and moudre rewrite the résoudre endings around one consonant of their own.
struct FamilleOudre {
  std::string_view consonne;  // "s" for coudre, "l" for moudre
  // A full row, because the singular endings (ds, ds, d) can't be had from those of résoudre by
  // changing a consonant. It goes behind the verb less three letters: cou + ds, cou + sons.
  Six present;
  // In the order tu, nous, vous, like the other Trois rows.
  Trois imperatif;
};
constexpr FamilleOudre kCoudre = {
    "s", {"ds", "ds", "d", "sons", "sez", "sent"}, {"ds", "sons", "sez"}};
constexpr FamilleOudre kMoudre = {
    "l", {"ds", "ds", "d", "lons", "lez", "lent"}, {"ds", "lons", "lez"}};

// ---- rendre, prendre, rompre, foutre ... ----------------------------------
constexpr TableFins kPrendre = {
    .present = Fins("s", "s", "", "ons", "ez", "ent"),
    .imparfait = Commune(6),
    .passeSimple = Commune(2),
    .futur = kFuturR,
    .conditionnel = kConditionnelR,
    .subjonctifPresent = kSubjonctifE,
    .subjonctifImparfait = Commune(4),
    .imperatif = kImperatifS,
};
// The stem is "pren", so the ils form brings its own second n: pren + nent gives prennent, while
// pren + ons stays single.
constexpr Rangee kPresentPrendre = Fins("ds", "ds", "d", "ons", "ez", "nent");
constexpr Rangee kPresentFoutre = Fins("s", "s", "t", "tons", "tez", "tent");
constexpr Trois kImperatifFoutre = {"s", "tons", "tez"};
// The n doubles before a mute e (pren + ne, pren + nent) and stays single in prenions and preniez.
constexpr Rangee kSubjonctifPrendre = Fins("ne", "nes", "ne", "ions", "iez", "nent");

// ---- naître, connaître, croître ... ---------------------------------------
constexpr TableFins kNaitre = {
    .present = Fins("ais", "ais", "aît", "aissons", "aissez", "aissent"),
    .imparfait = Fins("aissais", "aissais", "aissait", "aissions", "aissiez", "aissaient"),
    .passeSimple = Commune(3),
    .futur = Fins("aîtrai", "aîtras", "aîtra", "aîtrons", "aîtrez", "aîtront"),
    .conditionnel = Fins("aîtrais", "aîtrais", "aîtrait", "aîtrions", "aîtriez", "aîtraient"),
    .subjonctifPresent = Fins("aisse", "aisses", "aisse", "aissions", "aissiez", "aissent"),
    .subjonctifImparfait = Commune(5),
    .imperatif = {"ais", "aissons", "aissez"},
};
// These endings carry the whole change of root, so naître keeps its stem "n" in every tense: n +
// aquis gives naquis, ren + aquis gives renaquis.
constexpr Rangee kPasseSimpleNaquit =
    Fins("aquis", "aquis", "aquit", "aquîmes", "aquîtes", "aquirent");
constexpr Rangee kSubjonctifImparfaitNaquit =
    Fins("aquisse", "aquisses", "aquît", "aquissions", "aquissiez", "aquissent");

// ---- mettre, battre -------------------------------------------------------
constexpr TableFins kMettre = {
    .present = Fins("s", "s", "", "tons", "tez", "tent"),
    .imparfait = Fins("tais", "tais", "tait", "tions", "tiez", "taient"),
    .passeSimple = Commune(2),
    .futur = Fins("trai", "tras", "tra", "trons", "trez", "tront"),
    .conditionnel = Fins("trais", "trais", "trait", "trions", "triez", "traient"),
    .subjonctifPresent = Fins("te", "tes", "te", "tions", "tiez", "tent"),
    .subjonctifImparfait = Commune(4),
    .imperatif = {"s", "tons", "tez"},
};

}  // namespace

// Picks the stem by tense, then the participle, then fills the endings from kVivre; a verb that is
// neither in -vivre nor in -crire takes the suivre path. The cuts and the table must agree: the
// present endings already hold the v of "vons", so the stem there must stop before it (vi + vons),
// while the imperfect needs it in the stem (viv + ais).
void EtatConjugaison::ModeleVivre() {
  const std::string_view v = VerbeCourant;
  const bool vivre = FinitPar(v, "vivre");
  const bool crire = FinitPar(v, "crire");

  // A "se " verb is handled like an "s'" verb: none stands in the verb list,
  // and keeping "se " in the stem would print it inside every form.
  AuxiliaireDuVerbe = Pronominal() ? Auxiliaire::Etre : Auxiliaire::Avoir;
  if (vivre && UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif})) {
    // The root changes here: vivre less four letters is "v", giving véc, and survivre gives
    // survéc. It relies on the -us endings chosen further down: véc + us.
    Radical = Coupe(v, 4) + "éc";
  } else if (!crire && UnDesTemps(*this, {Temps::PresentIndicatif, Temps::PresentImperatif})) {
    Radical = Coupe(v, 3);
  } else {
    // Suits two cases: vivre and suivre outside the present (viv + rai, suiv + is), and écrire in
    // every tense, whose "écri" has no v to drop before "vons".
    Radical = Coupe(v, 2);
  }
  // The endings of these tenses begin with a vowel and hold no v, so the stem must supply it:
  // écriv + ais. The future does without (écri + rai), and the present plural finds it in the
  // table.
  if (crire && UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PasseSimple,
                                  Temps::PresentSubjonctif, Temps::ImparfaitSubjonctif}))
    Radical += "v";
  if (vivre) {
    Participe = Coupe(v, 4) + "écu";
  } else if (crire) {
    Participe = Coupe(v, 2) + "t";
  } else {
    Participe = Coupe(v, 2) + "i";
  }
  // Must come after both the stem and the participle are built from the full verb, and before the
  // participle is copied for the heading, so that the copy has no pronoun either.
  RetirePronom(*this);
  ParticipeEntete = Participe;

  // kVivre holds the -is past of suivre and écrire; the -vivre verbs need the -us one to go with
  // their "véc" stem.
  RemplitTemps(*this, vivre ? AvecPasseEnU(kVivre) : kVivre);
  Sortie(*this);
}

// Same course as ModeleVivre, with two additions: frire leaves early in the tenses it lacks, and a
// few verbs are corrected after the table is filled, while stem and endings are still separate.
void EtatConjugaison::ModeleConduire() {
  const std::string_view v = VerbeCourant;
  const bool rire = FinitPar(v, "rire");
  const bool lire = FinitPar(v, "lire");

  AuxiliaireDuVerbe = Pronominal() ? Auxiliaire::Etre : Auxiliaire::Avoir;
  if (UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif})) {
    // Every verb in -uire keeps "uis" (conduisis, traduisis, détruisis), not
    // only conduire, construire, cuire, nuire and luire.
    Radical = FinitPar(v, "uire") ? Coupe(v, 2) + "s" : Coupe(v, 3);
  } else {
    // The s heard in conduisons comes from the table, so the stem stays "condui" for the present,
    // the imperfect and the future alike.
    Radical = Coupe(v, 2);
  }
  if (lire) {
    Participe = Coupe(v, 3) + "u";
  } else if ((rire && !FinitPar(v, "frire")) || FinitParUnDe(v, {"luire", "nuire"})) {
    Participe = Coupe(v, 2);
  } else if (v == "suffire") {
    Participe = "suffi";
  } else if (v == "circoncire") {
    Participe = "circoncis";
  } else {
    Participe = Coupe(v, 2) + "t";
  }
  RetirePronom(*this);
  ParticipeEntete = Participe;

  // Leaves before any endings are filled, and writes the tense as nonexistent in place of the
  // usual output. The participle and its heading copy are already set by then.
  if (v == "frire" && UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PasseSimple,
                                         Temps::PresentSubjonctif, Temps::ImparfaitSubjonctif})) {
    EcritTemps(CasMiseEnPage::Inexistant);
    return;
  }

  // A copy, so the changes below for one verb don't touch the shared constant.
  TableFins table = kConduire;
  if (rire) {
    table.present = kPresentS;
    table.imperatif = kImperatifS;
  } else if (v == "dire" || v == "redire") {
    table.present = kPresentDire;
    table.imperatif = kImperatifDire;
  }
  // Lire goes with the -us past: the stem cut to "l" gives l + us, lus, where the table as it
  // stands would give "lis".
  if (lire) table = AvecPasseEnU(table);
  RemplitTemps(*this, table);
  // Replaces the "luis" stem set above, so the past reads lu + is, luis, and not luisis. The
  // imperfect subjunctive keeps the longer stem: luis + isse.
  if (v == "luire" && Choisi(Temps::PasseSimple)) Radical = "lu";
  // Drops the s that the conduire endings start with: "sais" becomes "ais" for riais, and "sions"
  // becomes "ions" for riions, with both i's kept.
  if (rire && UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PresentSubjonctif}))
    RetireDebut(*this, 1);
  Sortie(*this);
}

// Fills the peindre endings for both families, then edits them in place for vaincre and its
// compounds. The stem cut depends on where the n stands: the future has it in the stem (pein +
// drai), the other tenses in the ending (pei + ns, pei + gnons).
void EtatConjugaison::ModelePeindre() {
  const std::string_view v = VerbeCourant;
  const bool vaincre = FinitPar(v, "aincre");

  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  Radical = (vaincre || UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel}))
                ? Coupe(v, 3)
                : Coupe(v, 4);
  // For the vaincre verbs the stem is "vain" in every tense, so it can serve the participle:
  // vaincu. For the others the stem varies with the tense, so the participle is cut afresh from
  // the verb: pein + t.
  Participe = vaincre ? Radical + "cu" : Coupe(v, 3) + "t";
  ParticipeEntete = Participe;

  TableFins table = kPeindre;
  if (vaincre) {
    table.present = kPresentVaincre;
    table.imperatif = kImperatifVaincre;
  }
  // The past endings come from the common rows, without a consonant, so "gn" is put in front of
  // each: pei + gn + is gives peignis.
  RemplitTemps(*this, table);
  if (UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif}))
    PrefixeChaque(*this, "gn");
  // Must follow the "gn" prefix: the first two letters are replaced whatever they are, so "gnis"
  // has to exist before it can become "quis" for vainquis. In the future a single letter changes,
  // "drai" to "crai".
  if (vaincre) {
    if (UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PasseSimple, Temps::PresentSubjonctif,
                           Temps::ImparfaitSubjonctif}))
      RemplaceDebut(*this, 2, "qu");
    if (UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel}))
      RemplaceDebut(*this, 1, "c");
  }
  SortieFormes();
}

// Fills the résoudre endings for every verb, then, for coudre and moudre, replaces or rewrites
// them tense by tense. The stem lengths chosen at the start only make sense together with those
// later rewrites.
void EtatConjugaison::ModeleResoudre() {
  const std::string_view v = VerbeCourant;
  const bool coudre = FinitPar(v, "coudre");
  // Null for the -soudre verbs, which take the table as it is; the rewriting at the end depends on
  // this test.
  const FamilleOudre* famille = coudre ? &kCoudre : FinitPar(v, "moudre") ? &kMoudre : nullptr;

  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  if (FinitPar(v, "soudre")) {
    Radical = Coupe(v, 4);
    // Résoudre gives résolu, while the others give forms in -ous, such as absous.
    Participe = Radical + (v == "résoudre" ? "lu" : "us");
    if (v == "résoudre" && UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif}))
      Radical += "l";
  } else {
    // The future keeps the d in the stem (coud), to match the endings once their "ud" is removed;
    // the other tenses use "cou".
    Radical = Coupe(v, UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel}) ? 2 : 3);
    Participe = Coupe(v, 3) + (coudre ? "su" : "lu");
  }
  ParticipeEntete = Participe;

  TableFins table = kResoudre;
  // Coudre has its past in -is (cousis), whereas moudre keeps the -us rows of the table (moulus).
  if (coudre) {
    table.passeSimple = Commune(2);
    table.subjonctifImparfait = Commune(4);
  }
  RemplitTemps(*this, table);

  if (famille != nullptr) {
    if (Choisi(Temps::PresentIndicatif)) {
      EcritFins(*this, famille->present);
    } else if (UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PresentSubjonctif})) {
      // Swaps the "lv" of the résoudre endings for the verb's consonant: "lvais" becomes "sais"
      // for cousais, and "lve" becomes "le" for moule.
      RemplaceDebut(*this, 2, famille->consonne);
    } else if (UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel})) {
      // The stem already ends in "oud", so "udrai" is cut to "rai": coud + rai.
      RetireDebut(*this, 2);
    } else if (Choisi(Temps::PresentImperatif)) {
      EcritImperatif(*this, famille->imperatif);
    } else {
      // The simple past and the imperfect subjunctive come here: cou + s + is gives cousis. Any
      // tense not named above does too, but the participle was built from the verb itself, so this
      // letter doesn't reach it.
      Radical += famille->consonne;
    }
  }
  SortieFormes();
}

// The regular -dre verbs use kPrendre untouched: rend + s, rend with an empty ending, rend + u.
// Prendre, foutre and rompre each replace only the rows where they differ, and the stem cuts must
// match those rows.
void EtatConjugaison::ModelePrendre() {
  const std::string_view v = VerbeCourant;
  const bool prendre = FinitPar(v, "prendre");
  const bool foutre = FinitPar(v, "foutre");

  // Tested first, so a pronominal verb in -descendre takes être alone and not the double choice.
  if (Pronominal()) {
    AuxiliaireDuVerbe = Auxiliaire::Etre;
  } else if (FinitPar(v, "descendre")) {
    AuxiliaireDuVerbe = Auxiliaire::EtreOuAvoir;
  } else {
    AuxiliaireDuVerbe = Auxiliaire::Avoir;
  }
  if (prendre) {
    Participe = Coupe(v, 5) + "is";
    // Three stems: "pr" for pris, "prend" for prendrai, and "pren" for the rest, where the d of
    // prends comes from the ending.
    Radical = Coupe(v, UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif})   ? 5
                       : UnDesTemps(*this, {Temps::FuturSimple, Temps::PresentConditionnel}) ? 2
                                                                                             : 3);
  } else {
    Radical = Coupe(
        v,
        (foutre && UnDesTemps(*this, {Temps::PresentIndicatif, Temps::PresentImperatif})) ? 3 : 2);
    Participe = Coupe(v, 2) + "u";
  }
  RetirePronom(*this);
  ParticipeEntete = Participe;

  TableFins table = kPrendre;
  if (prendre) {
    table.present = kPresentPrendre;
    // Only the tu form changes (pren + ds); the nous and vous endings of the table already suit
    // "pren".
    table.imperatif[0] = "ds";
    table.subjonctifPresent = kSubjonctifPrendre;
  } else if (foutre) {
    table.present = kPresentFoutre;
    table.imperatif = kImperatifFoutre;
  } else if (FinitPar(v, "rompre")) {
    // The table's third person is empty, which is right for rend but would leave rompre without
    // its t in rompt.
    table.present = kPresentS;
  }
  RemplitTemps(*this, table);

  // Covers two simple tenses and the two compound ones whose auxiliary stands in those same
  // tenses. They are written as nonexistent, in place of the usual output.
  if (foutre && UnDesTemps(*this, {Temps::PasseSimple, Temps::PasseAnterieur,
                                   Temps::ImparfaitSubjonctif, Temps::PlusQueParfaitSubjonctif})) {
    EcritTemps(CasMiseEnPage::Inexistant);
    return;
  }
  Sortie(*this);
}

// The stem is the same in every tense, the verb less five letters (n, conn, cr), so all variation
// lies in the endings. Naître and renaître swap in whole rows; the -croître verbs edit the -aître
// endings after they are filled.
void EtatConjugaison::ModeleNaitre() {
  const std::string_view v = VerbeCourant;
  const bool naquit = v == "naître" || v == "renaître";

  if (v == "naître" || v == "apparaître") {
    AuxiliaireDuVerbe = Auxiliaire::Etre;
  } else if (v == "renaître") {
    AuxiliaireDuVerbe = Auxiliaire::Aucun;
  } else if (v == "paraître") {
    AuxiliaireDuVerbe = Auxiliaire::AvoirOuEtre;
  } else {
    AuxiliaireDuVerbe = Auxiliaire::Avoir;
  }
  Radical = Coupe(v, 5);
  if (v == "naître") {
    Participe = "né";
  } else if (v == "renaître") {
    // Goes with the auxiliary Aucun above: renaître has no participle, so the heading copy is
    // empty too.
    Participe.clear();
  } else if (v == "croître" || v == "recroître") {
    // Both take the circumflex, crû and recrû, while accroître falls to the last branch and gives
    // accru.
    Participe = Coupe(v, 5) + "û";
  } else {
    Participe = Radical + "u";
  }
  ParticipeEntete = Participe;

  TableFins table = kNaitre;
  if (naquit) {
    table.passeSimple = kPasseSimpleNaquit;
    table.subjonctifImparfait = kSubjonctifImparfaitNaquit;
  }
  RemplitTemps(*this, table);

  if (FinitPar(v, "croître")) {
    if (UnDesTemps(*this, {Temps::PresentIndicatif, Temps::ImparfaitIndicatif, Temps::FuturSimple,
                           Temps::PresentImperatif, Temps::PresentSubjonctif,
                           Temps::PresentConditionnel})) {
      // Turns the -aître endings into -oître ones by their first letter: "aissons" becomes
      // "oissons", and "aîtrai" becomes "oîtrai".
      RemplaceDebut(*this, 1, "o");
      // Croître keeps its circumflex where it would otherwise read like croire: je croîs against
      // je crois. Slots 1 and 2 are je and tu; the third person already has its accent from "aît".
      // In the imperative, slot 1 is tu.
      if (v == "croître" && Choisi(Temps::PresentIndicatif))
        Terminaisons[1] = Terminaisons[2] = "oîs";
      if (v == "croître" && Choisi(Temps::PresentImperatif)) Terminaisons[1] = "oîs";
    } else if (v == "croître" &&
               UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif})) {
      // For the same reason the past "us" becomes "ûs": crûs, against the crus of croire.
      // Recroître isn't included and keeps the plain u.
      RemplaceDebut(*this, 1, "û");
    }
  }
  SortieFormes();
}

// Both families share kMettre, whose endings hold the second t, so the stem stops after the first:
// met + s, met + tons, bat + trai.
void EtatConjugaison::ModeleMettre() {
  const std::string_view v = VerbeCourant;
  const bool battre = FinitPar(v, "battre");

  AuxiliaireDuVerbe = Pronominal() ? Auxiliaire::Etre : Auxiliaire::Avoir;
  // The past cut leaves only the opening letters: m + is gives mis. For battre this removes "att"
  // as well, which is put back in front of the endings below: b + att + is gives battis.
  Radical = Coupe(v, UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif}) ? 5 : 3);
  Participe = FinitPar(v, "mettre") ? Coupe(v, 5) + "is" : Coupe(v, 2) + "u";
  RetirePronom(*this);
  ParticipeEntete = Participe;

  RemplitTemps(*this, kMettre);
  if (battre && UnDesTemps(*this, {Temps::PasseSimple, Temps::ImparfaitSubjonctif}))
    PrefixeChaque(*this, "att");
  Sortie(*this);
}

}  // namespace tempora

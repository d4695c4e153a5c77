// The irregular -ir models (tenir, quérir, partir, courir, ouvrir, dormir) and aller.
#include "etat_conjugaison.h"
#include "tables_modeles.h"

namespace tempora {
namespace {

using namespace modeles;

// The compound tenses and the imperative past: their lines show the
// participle, not the stem.
bool TempsAuParticipe(const EtatConjugaison& c) {
  // Used by ModelePartir and ModeleDormir to choose how much of the infinitive to cut.
  return UnDesTemps(
      c, {Temps::PasseCompose, Temps::PlusQueParfait, Temps::PasseAnterieur, Temps::FuturAnterieur,
          Temps::PasseImperatif, Temps::PasseConditionnel1, Temps::PasseConditionnel2,
          Temps::PasseSubjonctif, Temps::PlusQueParfaitSubjonctif});
}

// Rows: présent, imparfait, passé simple, futur, conditionnel, subjonctif
// présent and imparfait, then the three imperative endings.

constexpr TableFins kTenir = {
    Fins("iens", "iens", "ient", "enons", "enez", "iennent"),
    Fins("enais", "enais", "enait", "enions", "eniez", "enaient"),
    Fins("ins", "ins", "int", "înmes", "întes", "inrent"),
    Fins("iendrai", "iendras", "iendra", "iendrons", "iendrez", "iendront"),
    Fins("iendrais", "iendrais", "iendrait", "iendrions", "iendriez", "iendraient"),
    Fins("ienne", "iennes", "ienne", "enions", "eniez", "iennent"),
    Fins("insse", "insses", "înt", "inssions", "inssiez", "inssent"),
    {"iens", "enons", "enez"},
};

// Goes behind the infinitive less "érir", as in "acqu" from acquérir. The stem vowel varies
// (acquiers, acquérons), so it belongs to the endings, as does the double "r" of "acquerrai".
constexpr TableFins kQuerir = {
    Fins("iers", "iers", "iert", "érons", "érez", "ièrent"),
    Fins("érais", "érais", "érait", "érions", "ériez", "éraient"),
    Commune(2),
    Fins("errai", "erras", "erra", "errons", "errez", "erront"),
    Fins("errais", "errais", "errait", "errions", "erriez", "erraient"),
    Fins("ière", "ières", "ière", "érions", "ériez", "ièrent"),
    Commune(4),
    {"iers", "érons", "érez"},
};

// The stem is cut one letter shorter than "part" because the "t" drops in the present singular:
// "par" gives "pars" but "partons". Each ending that needs the "t" therefore brings it along.
constexpr TableFins kPartir = {
    Fins("s", "s", "t", "tons", "tez", "tent"),
    Fins("tais", "tais", "tait", "tions", "tiez", "taient"),
    Fins("tis", "tis", "tit", "tîmes", "tîtes", "tirent"),
    Fins("tirai", "tiras", "tira", "tirons", "tirez", "tiront"),
    Fins("tirais", "tirais", "tirait", "tirions", "tiriez", "tiraient"),
    Fins("te", "tes", "te", "tions", "tiez", "tent"),
    Fins("tisse", "tisses", "tît", "tissions", "tissiez", "tissent"),
    {"s", "tons", "tez"},
};

// Written for two stems. The present, the subjonctif présent and the imperative contain the vowel
// and go behind "m" (meurs, mourons); the other rows go behind "mour". ModeleCourir must choose
// the stem to match, so moving a row from one kind to the other means changing its tense list too.
constexpr TableFins kMourir = {
    Fins("eurs", "eurs", "eurt", "ourons", "ourez", "eurent"),
    Commune(6),
    Commune(3),
    kFuturR,
    kConditionnelR,
    Fins("eure", "eures", "eure", "ourions", "ouriez", "eurent"),
    Commune(5),
    {"eurs", "ourons", "ourez"},
};

// The stem does not change, so the endings are plain. The futur and conditionnel add "r" to a stem
// that already ends in one: "cour" gives "courrai".
constexpr TableFins kCourir = {
    kPresentS,      Commune(6),   Commune(3), kFuturR,
    kConditionnelR, kSubjonctifE, Commune(5), kImperatifS,
};

// vêtir and its compounds: il vêt, with an empty ending.
constexpr TableFins kVetir = {
    Fins("s", "s", "", "ons", "ez", "ent"),
    Commune(6),
    Commune(2),
    Commune(7),
    Commune(8),
    kSubjonctifE,
    Commune(4),
    kImperatifS,
};

// An -ir verb with the present endings of the -er verbs: "ouvre", "ouvres", "ouvre".
constexpr TableFins kOuvrir = {
    kPresentE,  Commune(6),   Commune(2), Commune(7),
    Commune(8), kSubjonctifE, Commune(4), {"e", "ons", "ez"},
};

// cueillir and its compounds: futur in -erai.
constexpr TableFins kCueillir =
    AvecFuturs(kOuvrir, Fins("erai", "eras", "era", "erons", "erez", "eront"),
               Fins("erais", "erais", "erait", "erions", "eriez", "eraient"));

// The present endings "s, s, t" meet a stem shortened by ModeleDormir, not the one held in
// Radical.
constexpr TableFins kDormir = {
    kPresentS,  Commune(6),   Commune(2), Commune(7),
    Commune(8), kSubjonctifE, Commune(4), kImperatifS,
};

// The stem of aller is empty: these are whole forms.
constexpr TableFins kAller = {
    Fins("vais", "vas", "va", "allons", "allez", "vont"),
    Fins("allais", "allais", "allait", "allions", "alliez", "allaient"),
    Fins("allai", "allas", "alla", "allâmes", "allâtes", "allèrent"),
    Commune(7),
    Commune(8),
    Fins("aille", "ailles", "aille", "allions", "alliez", "aillent"),
    Fins("allasse", "allasses", "allât", "allassions", "allassiez", "allassent"),
    {"va", "allons", "allez"},
};

}  // namespace

// The tenir verbs take avoir unless they are pronominal. Of the venir verbs only the four named
// here do, the rest take être. These four are compared as whole words, so a further compound has
// to be listed to get avoir.
void EtatConjugaison::ModeleTenir() {
  const bool avecAvoir = (FinitPar(VerbeCourant, "tenir") && !Pronominal()) ||
                         VerbeCourant == "circonvenir" || VerbeCourant == "convenir" ||
                         VerbeCourant == "prévenir" || VerbeCourant == "subvenir";
  AuxiliaireDuVerbe = avecAvoir ? Auxiliaire::Avoir : Auxiliaire::Etre;
  // Cutting "enir" leaves "v" for venir and "t" for tenir. The pronoun goes first, so s'abstenir
  // gives "abst".
  Radical = Coupe(PartieVerbe(VerbeCourant), 4);
  Participe = Radical + "enu";
  ParticipeEntete = Participe;
  RemplitTemps(*this, kTenir);
  Sortie(*this);
}

// Removing "érir" serves the participle as well as the endings: "acqu" gives "acquis".
void EtatConjugaison::ModeleQuerir() {
  AuxiliaireDuVerbe = Pronominal() ? Auxiliaire::Etre : Auxiliaire::Avoir;
  Radical = Coupe(PartieVerbe(VerbeCourant), 4);
  Participe = Radical + "is";
  ParticipeEntete = Participe;
  RemplitTemps(*this, kQuerir);
  Sortie(*this);
}

// partir, repartir and sortir are compared as whole words; others such as sentir fall through to
// avoir unless pronominal.
void EtatConjugaison::ModelePartir() {
  if (VerbeCourant == "partir" || VerbeCourant == "repartir" || Pronominal()) {
    AuxiliaireDuVerbe = Auxiliaire::Etre;
  } else if (VerbeCourant == "sortir") {
    AuxiliaireDuVerbe = Auxiliaire::EtreOuAvoir;
  } else {
    AuxiliaireDuVerbe = Auxiliaire::Avoir;
  }
  // For partir this is "part" in the participle tenses and "par" in the others, where kPartir
  // supplies the "t".
  Radical = Coupe(PartieVerbe(VerbeCourant), TempsAuParticipe(*this) ? 2 : 3);
  // Cut separately from Radical, whose length depends on the tense: "part" plus "i" gives "parti"
  // in either case.
  Participe = Coupe(PartieVerbe(VerbeCourant), 2) + "i";
  ParticipeEntete = Participe;
  RemplitTemps(*this, kPartir);
  Sortie(*this);
}

// Serves three kinds of verb: mourir itself, the -courir verbs, and those left over, such as
// vêtir, which take kVetir.
void EtatConjugaison::ModeleCourir() {
  const bool mourir = VerbeCourant == "mourir";
  const bool futurRrai = FinitPar(VerbeCourant, "courir") || FinitPar(VerbeCourant, "mourir");
  AuxiliaireDuVerbe = (mourir || VerbeCourant == "accourir") ? Auxiliaire::Etre : Auxiliaire::Avoir;
  // Must list the tenses whose rows in kMourir include the stem vowel. Cutting five letters leaves
  // "m" for "meurs"; elsewhere "mour" remains.
  const bool radicalCourt =
      mourir && UnDesTemps(*this, {Temps::PresentIndicatif, Temps::PresentImperatif,
                                   Temps::PasseImperatif, Temps::PresentSubjonctif});
  Radical = Coupe(VerbeCourant, radicalCourt ? 5 : 2);
  Participe = mourir ? std::string("mort") : Coupe(VerbeCourant, 2) + "u";
  ParticipeEntete = Participe;
  // mourir is tested before futurRrai, which is true for it as well and would give it the rows of
  // courir.
  const TableFins& table = mourir ? kMourir : (futurRrai ? kCourir : kVetir);
  RemplitTemps(*this, table);
  SortieFormes();
}

// The stem is regular (ouvr-, cueill-); what varies is the participle and the futur.
void EtatConjugaison::ModeleOuvrir() {
  const bool cueillir = FinitPar(VerbeCourant, "cueillir");
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  Radical = Coupe(VerbeCourant, 2);
  // Dropping the final "r" gives "cueilli" and "assailli", while ouvrir loses three letters and
  // takes "ert": "ouvert".
  Participe = (cueillir || FinitPar(VerbeCourant, "aillir")) ? Coupe(VerbeCourant, 1)
                                                             : Coupe(VerbeCourant, 3) + "ert";
  ParticipeEntete = Participe;
  // Verbs in -aillir share the participle rule of cueillir but not its futur, so they stay with
  // kOuvrir.
  RemplitTemps(*this, cueillir ? kCueillir : kOuvrir);
  SortieFormes();
}

// The present singular has a shorter stem (je dors, nous dormons) that the
// output steps do not know of, so the simple tenses and the imperative present
// are built here.
void EtatConjugaison::ModeleDormir() {
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  // "dormi" in the participle tenses, "dorm" in the others.
  Radical = Coupe(VerbeCourant, TempsAuParticipe(*this) ? 1 : 2);
  // dormir gives "dor" (je dors). bouillir loses two letters more, as its whole "ill" group drops:
  // "bou", for "je bous".
  const std::string radicalSingulier(
      SansDerniers(VerbeCourant, FinitPar(VerbeCourant, "bouillir") ? 5 : 3));
  Participe = Coupe(VerbeCourant, 1);
  ParticipeEntete = Participe;
  // Has to run before the forms are built, since forme reads the endings from Terminaisons.
  RemplitTemps(*this, kDormir);

  // The participle tenses and both subjonctif tenses do not use the short stem, so they go to the
  // ready layouts and return. What remains below is the simple indicatif tenses, the conditionnel
  // and the imperative present.
  if (UnDesTemps(*this,
                 {Temps::PasseCompose, Temps::PlusQueParfait, Temps::PasseAnterieur,
                  Temps::FuturAnterieur, Temps::PasseConditionnel1, Temps::PasseConditionnel2})) {
    EcritTemps(CasMiseEnPage::Compose);
    return;
  }
  if (Choisi(Temps::PasseImperatif)) {
    EcritTemps(CasMiseEnPage::ImperatifPasse);
    return;
  }
  if (Choisi(Temps::PresentSubjonctif) || Choisi(Temps::ImparfaitSubjonctif)) {
    EcritTemps(CasMiseEnPage::Subjonctif);
    return;
  }
  if (Choisi(Temps::PasseSubjonctif) || Choisi(Temps::PlusQueParfaitSubjonctif)) {
    EcritTemps(CasMiseEnPage::SubjonctifCompose);
    return;
  }

  // Takes the short stem for persons 1 to 3 of the present and the imperative only. Thus person 1
  // of the present is "dors" and person 4 "dormons", while the imparfait keeps "dorm" throughout.
  const auto forme = [&](int personne) {
    const bool singulier =
        personne <= 3 && (Choisi(Temps::PresentIndicatif) || Choisi(Temps::PresentImperatif));
    return std::string(singulier ? std::string_view(radicalSingulier) : std::string_view(Radical))
        .append(Terminaisons[static_cast<std::size_t>(personne)]);
  };
  if (Choisi(Temps::PresentImperatif)) {
    NouvelleValeur(5);
    // The form goes into slot 2, the 2nd person singular, but its ending is the first imperative
    // one, hence the 1.
    Rang(2).verbe = forme(1);
    // The plural slots 2 and 3 of the imperative take the long stem.
    Rang(4).verbe.assign(Radical).append(Terminaisons[2]);
    // Imperative endings sit in slots 1 to 3, so forme(3) would wrongly attach the short stem
    // here; the long stem is joined by hand: "dormez".
    Rang(5).verbe.assign(Radical).append(Terminaisons[3]);
    return;
  }

  NouvelleValeur();
  for (int personne = 1; personne <= 6; ++personne) {
    Forme& f = Rang(personne);
    // Only the 1st person singular can elide its pronoun, as in "j'endors".
    f.pronom = personne == 1 && ElideJe()
                   ? std::string_view("j'")
                   : std::string_view(Pronoms[static_cast<std::size_t>(personne)]);
    f.verbe = forme(personne);
  }
}

// The forms share no common beginning (vais, allons, irai), so Radical is cleared and the endings
// act as whole words. The participle has to be given in full for the same reason.
void EtatConjugaison::ModeleAller() {
  AuxiliaireDuVerbe = Auxiliaire::Etre;
  Radical.clear();
  Participe = "allé";
  ParticipeEntete = Participe;
  RemplitTemps(*this, kAller);
  SortieFormes();
}

}  // namespace tempora

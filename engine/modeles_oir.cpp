// The irregular -oir models: recevoir, voir, asseoir, vouloir, savoir, devoir, pleuvoir,
// pouvoir, mouvoir and seoir.
#include <string_view>

#include "etat_conjugaison.h"
#include "tables_modeles.h"

namespace tempora {
namespace {

using namespace modeles;

// Rows: présent, imparfait, passé simple, futur, conditionnel, subjonctif
// présent and imparfait, then the three imperative endings.

// ils reçoivent (not "reçoient").
constexpr TableFins kRecevoir = {
    Fins("çois", "çois", "çoit", "cevons", "cevez", "çoivent"),
    Fins("cevais", "cevais", "cevait", "cevions", "ceviez", "cevaient"),
    Fins("çus", "çus", "çut", "çûmes", "çûtes", "çurent"),
    Fins("cevrai", "cevras", "cevra", "cevrons", "cevrez", "cevront"),
    Fins("cevrais", "cevrais", "cevrait", "cevrions", "cevriez", "cevraient"),
    Fins("çoive", "çoives", "çoive", "cevions", "ceviez", "çoivent"),
    Fins("çusse", "çusses", "çût", "çussions", "çussiez", "çussent"),
    {"çois", "cevons", "cevez"},
};

// Behind the infinitive less "oir": "v" gives "vois", "voyons", "verrai". The futur row holds the
// double "r", which the variants below replace.
constexpr TableFins kVoir = {
    Fins("ois", "ois", "oit", "oyons", "oyez", "oient"),
    Fins("oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient"),
    Commune(2),
    Fins("errai", "erras", "erra", "errons", "errez", "erront"),
    Fins("errais", "errais", "errait", "errions", "erriez", "erraient"),
    Fins("oie", "oies", "oie", "oyions", "oyiez", "oient"),
    Commune(4),
    {"ois", "oyons", "oyez"},
};

// prévoir and the -eoir verbs keep "oir" in the futur.
constexpr TableFins kPrevoir =
    AvecFuturs(kVoir, Fins("oirai", "oiras", "oira", "oirons", "oirez", "oiront"),
               Fins("oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient"));

// pourvoir and the choir verbs besides: passé simple in -us.
constexpr TableFins kPourvoir = AvecPasseEnU(kPrevoir);

// Goes behind the fixed stem "ass": "assieds", "asseyons", "assiérai".
constexpr TableFins kAsseoir = {
    Fins("ieds", "ieds", "ied", "eyons", "eyez", "eyent"),
    Fins("eyais", "eyais", "eyait", "eyions", "eyiez", "eyaient"),
    Commune(2),
    Fins("iérai", "iéras", "iéra", "iérons", "iérez", "iéront"),
    Fins("iérais", "iérais", "iérait", "iérions", "iériez", "iéraient"),
    Fins("eye", "eyes", "eye", "eyions", "eyiez", "eyent"),
    Commune(4),
    {"ieds", "eyons", "eyez"},
};

// This row and the next start with the "l" because the stem is cut before it: "vou" gives
// "voulais" and "va" gives "valais".
constexpr Rangee kImparfaitL = Fins("lais", "lais", "lait", "lions", "liez", "laient");
constexpr Rangee kPasseLus = Fins("lus", "lus", "lut", "lûmes", "lûtes", "lurent");

// Written for two stems. The imparfait, passé simple, futur and conditionnel go behind "vou"
// (voulais, voudrai); the other rows carry the vowel themselves and go behind "v" (veux, voulons,
// veuille). ModeleVouloir must cut to match.
constexpr TableFins kVouloir = {
    Fins("eux", "eux", "eut", "oulons", "oulez", "eulent"),
    kImparfaitL,
    kPasseLus,
    Fins("drai", "dras", "dra", "drons", "drez", "dront"),
    Fins("drais", "drais", "drait", "drions", "driez", "draient"),
    Fins("euille", "euilles", "euille", "oulions", "ouliez", "euillent"),
    Fins("oulusse", "oulusses", "oulût", "oulussions", "oulussiez", "oulussent"),
    {"euille", "oulons", "euillez"},
};

// Unlike vouloir, one stem serves the whole table: "va" gives "vaux", "valons", "vaudrai" and
// "vaille".
constexpr TableFins kValoir = {
    Fins("ux", "ux", "ut", "lons", "lez", "lent"),
    kImparfaitL,
    kPasseLus,
    Fins("udrai", "udras", "udra", "udrons", "udrez", "udront"),
    Fins("udrais", "udrais", "udrait", "udrions", "udriez", "udraient"),
    Fins("ille", "illes", "ille", "lions", "liez", "illent"),
    Fins("lusse", "lusses", "lût", "lussions", "lussiez", "lussent"),
    {"ux", "lons", "lez"},
};

// The table is taken by value, so kValoir itself stays unchanged. The one difference is the
// subjonctif présent: "prévale", not a form in -aille.
constexpr TableFins AvecSubjonctifPrevaloir(TableFins table) {
  table.subjonctifPresent = Fins("le", "les", "le", "lions", "liez", "lent");
  return table;
}
constexpr TableFins kPrevaloir = AvecSubjonctifPrevaloir(kValoir);

// Behind the stem "s" the forms of avoir give those of savoir (s-avais, s-aurai).
constexpr TableFins kSavoir = {
    Fins("ais", "ais", "ait", "avons", "avez", "avent"),
    Emprunte(2),
    Commune(3),
    Emprunte(4),
    Emprunte(5),
    Fins("ache", "aches", "ache", "achions", "achiez", "achent"),
    Commune(5),
    {"ache", "achons", "achez"},
};

// Behind "d" the endings hold the rest of the word: "dois", "devons", "devrai".
constexpr TableFins kDevoir = {
    Fins("ois", "ois", "oit", "evons", "evez", "oivent"),
    Fins("evais", "evais", "evait", "evions", "eviez", "evaient"),
    Commune(3),
    Fins("evrai", "evras", "evra", "evrons", "evrez", "evront"),
    Fins("evrais", "evrais", "evrait", "evrions", "evriez", "evraient"),
    Fins("oive", "oives", "oive", "evions", "eviez", "oivent"),
    Commune(5),
    {"ois", "evons", "evez"},
};

// pouvoir has no imperative (the model never reads this table's).
constexpr TableFins kPouvoir = {
    Fins("eux", "eux", "eut", "ouvons", "ouvez", "euvent"),
    Fins("vais", "vais", "vait", "vions", "viez", "vaient"),
    Commune(3),
    Fins("rrai", "rras", "rra", "rrons", "rrez", "rront"),
    Fins("rrais", "rrais", "rrait", "rrions", "rriez", "rraient"),
    Fins("uisse", "uisses", "uisse", "uissions", "uissiez", "uissent"),
    Commune(5),
    {},
};

// Two stems as in kPouvoir: "mou" for the imparfait, futur and conditionnel (mouvais, mouvrai),
// "m" for the rest (meus, mouvons).
constexpr TableFins kMouvoir = {
    Fins("eus", "eus", "eut", "ouvons", "ouvez", "euvent"),
    Fins("vais", "vais", "vait", "vions", "viez", "vaient"),
    Commune(3),
    Fins("vrai", "vras", "vra", "vrons", "vrez", "vront"),
    Fins("vrais", "vrais", "vrait", "vrions", "vriez", "vraient"),
    Fins("euve", "euves", "euve", "ouvions", "ouviez", "euvent"),
    Commune(5),
    {"eus", "ouvons", "ouvez"},
};

// The impersonal verbs fill only slots 3 and 6.
struct FormesPleuvoir {
  // Matched against the chosen tense by ModelePleuvoir; the endings beside it are for two
  // different stems.
  Temps temps;
  std::string_view ilFalloir;
  std::string_view ilPleuvoir;
  std::string_view ils;
};

// The falloir column goes behind "fa" and the pleuvoir column behind "pl": the present gives
// "faut" and "pleut", the passé simple "fallut" and "plut". Changing either stem cut in
// ModelePleuvoir means rewriting its column.
constexpr FormesPleuvoir kPleuvoir[] = {
    {Temps::PresentIndicatif, "ut", "eut", "euvent"},
    {Temps::ImparfaitIndicatif, "llait", "euvait", "euvaient"},
    {Temps::PasseSimple, "llut", "ut", "urent"},
    {Temps::FuturSimple, "udra", "euvra", "euvront"},
    {Temps::PresentConditionnel, "udrait", "euvrait", "euvraient"},
    {Temps::PresentSubjonctif, "ille", "euve", "euvent"},
    {Temps::ImparfaitSubjonctif, "llût", "ût", "ussent"},
};

// Endings for the stem left when "eoir" is cut, so seoir gives "s" and then "sied", "siéent".
struct FormesSeoir {
  Temps temps;
  std::string_view il;
  std::string_view ils;
};

// seoir exists in these five tenses only.
constexpr FormesSeoir kSeoir[] = {
    {Temps::PresentIndicatif, "ied", "iéent"},  {Temps::ImparfaitIndicatif, "eyait", "eyaient"},
    {Temps::FuturSimple, "iéra", "iéront"},     {Temps::PresentConditionnel, "iérait", "iéraient"},
    {Temps::PresentSubjonctif, "iée", "iéent"},
};

}  // namespace

// The cut takes "cevoir" whole because the "c" becomes "ç" before "o" and "u"; the endings supply
// either letter. recevoir gives "re", then "reçois" and "recevons".
void EtatConjugaison::ModeleRecevoir() {
  const bool reflechi = CommencePar(VerbeCourant, "s'");
  AuxiliaireDuVerbe = reflechi ? Auxiliaire::Etre : Auxiliaire::Avoir;
  Radical = Coupe(VerbeCourant, 6);
  Participe = Radical + "çu";
  // The cut leaves the elided pronoun at the front: s'apercevoir gives "s'aper" and "s'aperçu".
  // Two characters are dropped from both so that the stem is "aper".
  if (reflechi) {
    Radical = std::string(SansPremiers(Radical, 2));
    Participe = std::string(SansPremiers(Participe, 2));
  }
  // Set after the pronoun has been removed, so the header reads "aperçu".
  ParticipeEntete = Participe;
  RemplitTemps(*this, kRecevoir);
  Sortie(*this);
}

// Handles voir and its compounds, the -choir verbs and the -eoir verbs sent here. Suffix flags
// choose the stem cut, the participle and one of three tables.
void EtatConjugaison::ModeleVoir() {
  const bool eoir = FinitPar(VerbeCourant, "eoir");
  const bool passeEnU = FinitPar(VerbeCourant, "pourvoir") || FinitPar(VerbeCourant, "choir");
  // prévoir is compared as a whole word, so voir and revoir keep the futur in -errai.
  const bool futurEnOir = passeEnU || eoir || VerbeCourant == "prévoir";
  AuxiliaireDuVerbe = (FinitPar(VerbeCourant, "choir") || VerbeCourant == "dépourvoir") ? Auxiliaire::Etre : Auxiliaire::Avoir;
  if (eoir) {
    // For surseoir the stem is "surs" (sursois), but the futur keeps the "e": "surse" gives
    // "surseoirai".
    Radical = Coupe(VerbeCourant,
                    (Choisi(Temps::FuturSimple) || Choisi(Temps::PresentConditionnel)) ? 3 : 4);
    // Cut anew instead of using Radical, which has one letter more in the futur and conditionnel:
    // "sursis".
    Participe = Coupe(VerbeCourant, 4) + "is";
  } else {
    Radical = Coupe(VerbeCourant, 3);
    Participe = Radical + "u";
  }
  ParticipeEntete = Participe;
  // passeEnU also makes futurEnOir true, so it must be tested first or pourvoir would lose its
  // passé simple in -us.
  const TableFins& table = passeEnU ? kPourvoir : (futurEnOir ? kPrevoir : kVoir);
  RemplitTemps(*this, table);
  SortieFormes();
}

// Stem and participle are constants, so nothing is derived from the infinitive and the result is
// that of asseoir whichever verb is current.
void EtatConjugaison::ModeleAsseoir() {
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  Radical = "ass";
  Participe = "assis";
  ParticipeEntete = Participe;
  RemplitTemps(*this, kAsseoir);
  SortieFormes();
}

// Shared by vouloir and the -valoir verbs, which differ in table and stem length.
void EtatConjugaison::ModeleVouloir() {
  const bool valoir = FinitPar(VerbeCourant, "valoir");
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  // Must agree with the rows of kVouloir: the listed tenses need "vou", the others "v". The valoir
  // tables are written for the longer cut in each tense, hence the unconditional case.
  const bool radicalLong =
      valoir || UnDesTemps(*this, {Temps::ImparfaitIndicatif, Temps::PasseSimple,
                                   Temps::FuturSimple, Temps::PresentConditionnel});
  Radical = Coupe(VerbeCourant, radicalLong ? 4 : 6);
  // Independent of the tense, unlike Radical: "vou" gives "voulu" and "va" gives "valu".
  Participe = Coupe(VerbeCourant, 4) + "lu";
  ParticipeEntete = Participe;
  // Only prévaloir itself takes the changed subjonctif; other -valoir verbs use the plain table.
  const TableFins& table =
      !valoir ? kVouloir : (VerbeCourant == "prévaloir" ? kPrevaloir : kValoir);
  RemplitTemps(*this, table);
  SortieFormes();
}

// The short stem "s" is what lets kSavoir borrow the forms of avoir; a longer cut would break
// "savais" and "saurai".
void EtatConjugaison::ModeleSavoir() {
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  Radical = Coupe(VerbeCourant, 5);
  Participe = Radical + "u";
  ParticipeEntete = Participe;
  RemplitTemps(*this, kSavoir);
  SortieFormes();
}

// The stem "d" is also the base of the participle, which takes a circumflex: "dû".
void EtatConjugaison::ModeleDevoir() {
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  Radical = Coupe(VerbeCourant, 5);
  Participe = Radical + "û";
  ParticipeEntete = Participe;
  RemplitTemps(*this, kDevoir);
  SortieFormes();
}

// Fills the two third-person slots by hand, as no full table exists for these verbs. A verb that
// does not end in "pleuvoir" is treated as falloir, with its fixed participle.
void EtatConjugaison::ModelePleuvoir() {
  const bool pleuvoir = FinitPar(VerbeCourant, "pleuvoir");
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  if (pleuvoir) {
    // Six letters go for pleuvoir, leaving "pl", and five for falloir, leaving "fa". The columns
    // of kPleuvoir are written for exactly these stems.
    Radical = Coupe(VerbeCourant, 6);
    Participe = Radical + "u";
  } else {
    Radical = Coupe(VerbeCourant, 5);
    Participe = "fallu";
  }
  ParticipeEntete = Participe;
  // The imperative sets nothing: the output declares it missing.
  if (!RemplitCompose(*this)) {
    // Runs when RemplitCompose reports that the chosen tense is not a compound one. The tenses in
    // the table are distinct, so the first match ends the search.
    for (const FormesPleuvoir& formes : kPleuvoir) {
      if (!Choisi(formes.temps)) continue;
      Terminaisons[3] = std::string(pleuvoir ? formes.ilPleuvoir : formes.ilFalloir);
      Terminaisons[6] = std::string(formes.ils);
      break;
    }
  }
  SortieFormes();
}

// Uses the stem "pou" for pouvais, pourrai and pourrais, and "p" for the other simple tenses.
void EtatConjugaison::ModelePouvoir() {
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  // The passé simple is not listed, in contrast to vouloir: its ending brings the vowel and needs
  // the bare "p", as in "je pus".
  const bool radicalLong = UnDesTemps(
      *this, {Temps::ImparfaitIndicatif, Temps::FuturSimple, Temps::PresentConditionnel});
  Radical = Coupe(VerbeCourant, radicalLong ? 4 : 6);
  Participe = "pu";
  ParticipeEntete = Participe;
  // Leaves before RemplitTemps, since the imperative row of kPouvoir is empty. Auxiliary and
  // participle are already set at this point.
  if (Choisi(Temps::PresentImperatif) || Choisi(Temps::PasseImperatif)) {
    EcritTemps(CasMiseEnPage::Inexistant);
    return;
  }
  RemplitTemps(*this, kPouvoir);
  SortieFormes();
}

// Works like ModelePouvoir with the same two cuts: "mou" for mouvais and mouvrai, "m" for meus and
// mouvons.
void EtatConjugaison::ModeleMouvoir() {
  AuxiliaireDuVerbe = Auxiliaire::Avoir;
  const bool radicalLong = UnDesTemps(
      *this, {Temps::ImparfaitIndicatif, Temps::FuturSimple, Temps::PresentConditionnel});
  Radical = Coupe(VerbeCourant, radicalLong ? 4 : 6);
  // Always the shorter cut, whatever the tense. The circumflex belongs to mouvoir alone: "mû", but
  // "ému" and "promu" for its compounds.
  Participe = Coupe(VerbeCourant, 6) + (VerbeCourant == "mouvoir" ? "û" : "u");
  ParticipeEntete = Participe;
  RemplitTemps(*this, kMouvoir);
  SortieFormes();
}

// Writes only the 3rd persons of the tenses in kSeoir and sets no participle. For any other tense
// the loop finds no row and leaves the slots as they were.
void EtatConjugaison::ModeleSeoir() {
  AuxiliaireDuVerbe = Auxiliaire::Aucun;
  Radical = Coupe(VerbeCourant, 4);
  // The first matching row fills slot 3 with the singular and slot 6 with the plural: "sied" and
  // "siéent" in the present.
  for (const FormesSeoir& formes : kSeoir) {
    if (!Choisi(formes.temps)) continue;
    Terminaisons[3] = std::string(formes.il);
    Terminaisons[6] = std::string(formes.ils);
    break;
  }
  SortieFormes();
}

}  // namespace tempora

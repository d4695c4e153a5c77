// The second-group model and its remaining families: slots, header fields, braire's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banc_conjugaison.h"
#include "conjugaison.h"
#include "surface_page.h"
#include "surface_texte.h"

namespace tempora {
namespace {

// Feeds tables of expected French conjugations to parameterised suites, then checks braire's
// hand-written lines on a text page and on a surface that records each call. Tenses go by index,
// the same one ChoisitTemps takes: 0 is the present, 8 the imperative, 13 and 14 the subjunctives.
// The form tables hold what the model yields for every person, even where the verb lacks it; the
// line tables hold what gets written, with an empty slot between bars for a missing person. So
// clore in tense 0 has closons and closez here, but "je clos|tu clos|il clôt|||ils closent" there.
INSTANTIATE_TEST_SUITE_P(
    Finir, FormesDuModele,
    testing::Values(
        // finir and the second group
        CasFormes{"finir", 0, "finis finis finit finissons finissez finissent"},
        CasFormes{"finir", 1, "finissais finissais finissait finissions finissiez finissaient"},
        CasFormes{"finir", 2, "finis finis finit finîmes finîtes finirent"},
        CasFormes{"finir", 3, "finirai finiras finira finirons finirez finiront"},
        CasFormes{"finir", 8, "finis finissons finissez"},
        CasFormes{"finir", 13, "finisse finisses finisse finissions finissiez finissent"},
        CasFormes{"finir", 14, "finisse finisses finît finissions finissiez finissent"},
        CasFormes{"fleurir", 1,
                  "florissais florissais florissait florissions florissiez florissaient"},
        CasFormes{"saillir", 3, "saillirai sailliras saillera saillirons saillirez sailleront"},
        CasFormes{"se blottir", 8, "blottis-toi blottissons-nous blottissez-vous"},
        // haïr, s'amuïr
        CasFormes{"haïr", 0, "hais hais hait haïssons haïssez haïssent"},
        CasFormes{"haïr", 1, "haïssais haïssais haïssait haïssions haïssiez haïssaient"},
        CasFormes{"haïr", 2, "haïs haïs haït haïmes haïtes haïrent"},
        CasFormes{"haïr", 3, "haïrai haïras haïra haïrons haïrez haïront"},
        CasFormes{"haïr", 8, "hais haïssons haïssez"},
        CasFormes{"haïr", 14, "haïsse haïsses haït haïssions haïssiez haïssent"},
        CasFormes{"s'amuïr", 0, "amuïs amuïs amuït amuïssons amuïssez amuïssent"},
        CasFormes{"s'amuïr", 2, "amuïs amuïs amuït amuïmes amuïtes amuïrent"},
        CasFormes{"s'amuïr", 8, "amuïs-toi amuïssons-nous amuïssez-vous"},
        // fuir, s'enfuir
        CasFormes{"fuir", 0, "fuis fuis fuit fuyons fuyez fuient"},
        CasFormes{"fuir", 1, "fuyais fuyais fuyait fuyions fuyiez fuyaient"},
        CasFormes{"fuir", 13, "fuie fuies fuie fuyions fuyiez fuient"},
        CasFormes{"s'enfuir", 8, "enfuis-toi enfuyons-nous enfuyez-vous"},
        // faire, satisfaire
        CasFormes{"faire", 0, "fais fais fait faisons faites font"},
        CasFormes{"faire", 1, "faisais faisais faisait faisions faisiez faisaient"},
        CasFormes{"faire", 2, "fis fis fit fîmes fîtes firent"},
        CasFormes{"faire", 3, "ferai feras fera ferons ferez feront"},
        CasFormes{"faire", 10, "ferais ferais ferait ferions feriez feraient"},
        CasFormes{"faire", 8, "fais faisons faites"},
        CasFormes{"faire", 13, "fasse fasses fasse fassions fassiez fassent"},
        CasFormes{"faire", 14, "fisse fisses fît fissions fissiez fissent"},
        CasFormes{"satisfaire", 0,
                  "satisfais satisfais satisfait satisfaisons satisfaites satisfont"},
        // plaire, taire
        CasFormes{"plaire", 0, "plais plais plaît plaisons plaisez plaisent"},
        CasFormes{"plaire", 2, "plus plus plut plûmes plûtes plurent"},
        CasFormes{"plaire", 3, "plairai plairas plaira plairons plairez plairont"},
        CasFormes{"déplaire", 13, "déplaise déplaises déplaise déplaisions déplaisiez déplaisent"},
        CasFormes{"se complaire", 8, "complais-toi complaisons-nous complaisez-vous"},
        CasFormes{"taire", 0, "tais tais tait taisons taisez taisent"},
        CasFormes{"taire", 1, "taisais taisais taisait taisions taisiez taisaient"},
        CasFormes{"taire", 10, "tairais tairais tairait tairions tairiez tairaient"},
        CasFormes{"taire", 14, "tusse tusses tût tussions tussiez tussent"},
        // traire and its compounds
        CasFormes{"extraire", 0, "extrais extrais extrait extrayons extrayez extraient"},
        CasFormes{"extraire", 1, "extrayais extrayais extrayait extrayions extrayiez extrayaient"},
        CasFormes{"traire", 13, "traie traies traie trayions trayiez traient"},
        CasFormes{"distraire", 8, "distrais distrayons distrayez"},
        // boire, croire
        CasFormes{"boire", 0, "bois bois boit buvons buvez boivent"},
        CasFormes{"boire", 1, "buvais buvais buvait buvions buviez buvaient"},
        CasFormes{"boire", 2, "bus bus but bûmes bûtes burent"},
        CasFormes{"boire", 3, "boirai boiras boira boirons boirez boiront"},
        CasFormes{"boire", 8, "bois buvons buvez"},
        CasFormes{"boire", 13, "boive boives boive buvions buviez boivent"},
        CasFormes{"s'emboire", 8, "embois-toi embuvons-nous embuvez-vous"},
        CasFormes{"croire", 0, "crois crois croit croyons croyez croient"},
        CasFormes{"croire", 2, "crus crus crut crûmes crûtes crurent"},
        CasFormes{"croire", 3, "croirai croiras croira croirons croirez croiront"},
        CasFormes{"croire", 13, "croie croies croie croyions croyiez croient"},
        CasFormes{"croire", 14, "crusse crusses crût crussions crussiez crussent"},
        // clore, éclore, enclore
        CasFormes{"clore", 0, "clos clos clôt closons closez closent"},
        CasFormes{"clore", 3, "clorai cloras clora clorons clorez cloront"},
        CasFormes{"clore", 13, "close closes close closions closiez closent"},
        CasFormes{"éclore", 0, "éclos éclos éclot éclosons éclosez éclosent"},
        CasFormes{"éclore", 1, "éclosais éclosais éclosait éclosions éclosiez éclosaient"},
        CasFormes{"enclore", 1, "enclosais enclosais enclosait enclosions enclosiez enclosaient"},
        CasFormes{"enclore", 8, "enclos enclosons enclosez"},
        CasFormes{"déclore", 10, "déclorais déclorais déclorait déclorions décloriez décloraient"},
        // conclure, inclure
        CasFormes{"conclure", 0, "conclus conclus conclut concluons concluez concluent"},
        CasFormes{"conclure", 1, "concluais concluais concluait concluions concluiez concluaient"},
        CasFormes{"conclure", 2, "conclus conclus conclut conclûmes conclûtes conclurent"},
        CasFormes{"conclure", 3, "conclurai concluras conclura conclurons conclurez concluront"},
        CasFormes{"conclure", 8, "conclus concluons concluez"},
        CasFormes{"exclure", 13, "exclue exclues exclue excluions excluiez excluent"},
        CasFormes{"inclure", 14, "inclusse inclusses inclût inclussions inclussiez inclussent"},
        // maudire, bruire
        CasFormes{"maudire", 0, "maudis maudis maudit maudissons maudissez maudissent"},
        CasFormes{"maudire", 14, "maudisse maudisses maudît maudissions maudissiez maudissent"},
        CasFormes{"bruire", 0, "bruis bruis bruit bruissons bruissez bruissent"},
        CasFormes{"bruire", 1, "bruissais bruissais bruissait bruissions bruissiez bruissaient"}),
    NomDuCas<CasFormes>);

// Each row gives infinitive, past participle, auxiliary and verb group. The participle is the bare
// masculine singular; agreement shows up in the line table, where enfui becomes "nous nous sommes
// enfuis" while complu stays unchanged. Similar endings don't guarantee similar participles:
// conclure gives conclu, but inclure gives inclus. Nor does the group follow from the forms:
// maudire has maudissons like finir, yet is expected in group 3. An empty participle, as for
// bruire and braire, goes with a compound tense that has no page: both expect kPageInexistante in
// tense 4.
INSTANTIATE_TEST_SUITE_P(
    Finir, EnteteDuModele,
    testing::Values(
        CasEntete{"finir", "fini", "avoir", 2}, CasEntete{"répartir", "réparti", "avoir", 2},
        CasEntete{"impartir", "imparti", "avoir", 2}, CasEntete{"saillir", "sailli", "avoir", 2},
        CasEntete{"haïr", "haï", "avoir", 2}, CasEntete{"s'amuïr", "amuï", "être", 2},
        CasEntete{"se blottir", "blotti", "être", 2}, CasEntete{"fuir", "fui", "avoir", 3},
        CasEntete{"s'enfuir", "enfui", "être", 3}, CasEntete{"faire", "fait", "avoir", 3},
        CasEntete{"satisfaire", "satisfait", "avoir", 3},
        CasEntete{"stupéfaire", "stupéfait", "être", 3}, CasEntete{"plaire", "plu", "avoir", 3},
        CasEntete{"se complaire", "complu", "être", 3}, CasEntete{"taire", "tu", "avoir", 3},
        CasEntete{"extraire", "extrait", "avoir", 3}, CasEntete{"boire", "bu", "avoir", 3},
        CasEntete{"croire", "cru", "avoir", 3}, CasEntete{"clore", "clos", "avoir", 3},
        CasEntete{"éclore", "éclos", "être", 3}, CasEntete{"conclure", "conclu", "avoir", 3},
        CasEntete{"inclure", "inclus", "avoir", 3}, CasEntete{"occlure", "occlus", "avoir", 3},
        CasEntete{"maudire", "maudit", "avoir", 3}, CasEntete{"bruire", "", "avoir", 3},
        CasEntete{"braire", "", "avoir", 3}),
    NomDuCas<CasEntete>);

// The written lines: elision, pronominal output, third-person verbs, the clore
// imperative, agreement, and the tenses a verb lacks.
INSTANTIATE_TEST_SUITE_P(
    Finir, LignesDuModele,
    testing::Values(
        CasLignes{"finir", 0,
                  "je finis|tu finis|il finit|nous finissons|vous finissez|ils finissent"},
        CasLignes{"finir", 14,
                  "que je finisse|que tu finisses|qu' il finît|que nous finissions|"
                  "que vous finissiez|qu' ils finissent"},
        // impartir is second group, not a compound of partir (j'impars).
        CasLignes{"impartir", 0,
                  "j' impartis|tu impartis|il impartit|nous impartissons|vous impartissez|"
                  "ils impartissent"},
        CasLignes{"impartir", 1,
                  "j' impartissais|tu impartissais|il impartissait|nous impartissions|"
                  "vous impartissiez|ils impartissaient"},
        CasLignes{"impartir", 8, "|impartis||impartissons|impartissez"},
        CasLignes{"impartir", 13,
                  "que j' impartisse|que tu impartisses|qu' il impartisse|"
                  "que nous impartissions|que vous impartissiez|qu' ils impartissent"},
        CasLignes{"s'enfuir", 0,
                  "je m' enfuis|tu t' enfuis|il s' enfuit|nous nous enfuyons|vous vous enfuyez|"
                  "ils s' enfuient"},
        CasLignes{"s'enfuir", 4,
                  "je me suis enfui|tu t' es enfui|il s' est enfui|nous nous sommes enfuis|"
                  "vous vous êtes enfuis|ils se sont enfuis"},
        CasLignes{"s'amuïr", 0,
                  "je m' amuïs|tu t' amuïs|il s' amuït|nous nous amuïssons|vous vous amuïssez|"
                  "ils s' amuïssent"},
        CasLignes{
            "fuir", 13,
            "que je fuie|que tu fuies|qu' il fuie|que nous fuyions|que vous fuyiez|qu' ils fuient"},
        CasLignes{"faire", 0, "je fais|tu fais|il fait|nous faisons|vous faites|ils font"},
        CasLignes{"stupéfaire", 0, kPageInexistante},
        CasLignes{"stupéfaire", 8, kPageInexistante},
        CasLignes{"stupéfaire", 4,
                  "je suis stupéfait|tu es stupéfait|il est stupéfait|nous sommes stupéfaits|"
                  "vous êtes stupéfaits|ils sont stupéfaits"},
        CasLignes{"plaire", 0,
                  "je plais|tu plais|il plaît|nous plaisons|vous plaisez|ils plaisent"},
        CasLignes{"se complaire", 4,
                  "je me suis complu|tu t' es complu|il s' est complu|nous nous sommes complu|"
                  "vous vous êtes complu|ils se sont complu"},
        CasLignes{"taire", 2, "je tus|tu tus|il tut|nous tûmes|vous tûtes|ils turent"},
        CasLignes{"traire", 2, kPageInexistante}, CasLignes{"extraire", 14, kPageInexistante},
        CasLignes{"boire", 0, "je bois|tu bois|il boit|nous buvons|vous buvez|ils boivent"},
        CasLignes{"croire", 1,
                  "je croyais|tu croyais|il croyait|nous croyions|vous croyiez|ils croyaient"},
        CasLignes{"clore", 8, "|clos"}, CasLignes{"clore", 1, kPageInexistante},
        CasLignes{"clore", 2, kPageInexistante}, CasLignes{"clore", 14, kPageInexistante},
        CasLignes{"clore", 0, "je clos|tu clos|il clôt|||ils closent"},
        CasLignes{"éclore", 0, "||il éclot|||ils éclosent"},
        CasLignes{"éclore", 4, "||il est éclos|||ils sont éclos"},
        CasLignes{"éclore", 8, kPageInexistante},
        CasLignes{"enclore", 8, "|enclos||enclosons|enclosez"},
        CasLignes{"conclure", 0,
                  "je conclus|tu conclus|il conclut|nous concluons|vous concluez|ils concluent"},
        CasLignes{"inclure", 4,
                  "j' ai inclus|tu as inclus|il a inclus|nous avons inclus|vous avez inclus|"
                  "ils ont inclus"},
        CasLignes{"maudire", 0,
                  "je maudis|tu maudis|il maudit|nous maudissons|vous maudissez|ils maudissent"},
        CasLignes{"bruire", 0, "||il bruit|||ils bruissent"},
        CasLignes{"bruire", 13, "||qu' il bruisse|||qu' ils bruissent"},
        CasLignes{"bruire", 2, kPageInexistante}, CasLignes{"bruire", 4, kPageInexistante},
        CasLignes{"saillir", 3, "||il saillera|||ils sailleront"},
        CasLignes{"braire", 2, kPageInexistante}, CasLignes{"braire", 4, kPageInexistante},
        CasLignes{"braire", 13, kPageInexistante}),
    NomDuCas<CasLignes>);

// braire's lines on the text page, columns included: the pronoun at the verb
// column, the form at the subjunctive verb column, every line ended.
TEST(Braire, SurLaPageTexte) {
  // A real text page is used here rather than the recorder below, so the tabs are checked as the
  // spaces they turn into.
  SurfaceTexte page;
  Conjugaison c;
  c.VerbeCourant = "braire";
  // Tense 0 is the present, the first of the three tenses of braire checked below.
  c.ChoisitTemps(0);
  // Expectations here are non-fatal, so a wrong result still lets the page content and the cursor
  // be compared and reported.
  EXPECT_EQ(c.ConjugueSur(page, Support::Ecran), ResultatConjugaison::Ecrite);
  // Six lines, one per person, with blanks standing for je, tu, nous and vous. Columns count from
  // 1: six spaces put the pronoun at column 7, and the form starts at column 12 in both lines.
  // That is why "il" is followed by three spaces and "ils" by two, since 7 + 2 + 3 and 7 + 3 + 2
  // both make 12.
  EXPECT_EQ(page.Lignes(), (Lignes{"", "", "      il   brait", "", "", "      ils  braient"}));
  // Position 0 shows that the last line was ended too; a missing line end after "braient" would
  // leave the cursor beyond it, which the list of lines alone might not reveal.
  EXPECT_EQ(page.PositionHorizontale(), 0);
}

// Records every call, so that braire's hand-written lines can be checked
// operation by operation.
class SurfaceEnregistree : public SurfacePage {
 public:
  // The guillemets set written text apart from the other operations: a text "Fin" would be logged
  // as «Fin», not as a line end. Each call makes its own entry, so the same words split over two
  // calls would not compare equal. The view is copied into a string because the log outlives the
  // call.
  void Ecrit(std::string_view texte) override { ops.push_back("«" + std::string(texte) + "»"); }
  // Logs the column requested, not the spaces needed to reach it, so the comparison does not
  // depend on where the cursor stood.
  void Tab(int colonne) override { ops.push_back("Tab" + std::to_string(colonne)); }
  void FinLigne() override { ops.push_back("Fin"); }
  void LigneVide() override { ops.push_back("Vide"); }
  // No cursor is kept: callers see the start of a line at all times, even after a tab or a text.
  int PositionHorizontale() const override { return 0; }
  // Far wider than any line of braire, so a caller that compares its text with the width finds
  // plenty of room.
  int LargeurUtile() const override { return 1000; }
  // The log in call order. Nothing clears it, so a surface should serve one conjugation per
  // comparison.
  std::vector<std::string> ops;
};

using Ops = std::vector<std::string>;

// Builds the full log expected for one tense of braire from its two third-person forms. The result
// is fourteen operations, seven for the singular half and seven for the plural.
Ops LignesBraire(const char* singulier, const char* pluriel) {
  // In each half, two empty lines hold the places of the first and second persons, then the third
  // person is written and ended. The explicit std::string is needed because a literal and a const
  // char* cannot be joined with +. With "brait" the sixth entry becomes «brait».
  return {"Vide", "Vide", "Tab7", "«il»",  "Tab12", std::string("«") + singulier + "»", "Fin",
          "Vide", "Vide", "Tab7", "«ils»", "Tab12", std::string("«") + pluriel + "»",   "Fin"};
}

// Runs the same check on the present, the future and the conditional, which differ in the two
// forms but share the layout.
TEST(Braire, EcritSesTroisTempsLigneParLigne) {
  // One tense index with the third-person singular and plural forms expected for it.
  struct Cas {
    int temps;
    const char* singulier;
    const char* pluriel;
  };
  // Each element names its type because a range-for over a braced list needs one common type to
  // deduce. Tenses 2, 4 and 13 are covered by the line table instead, where braire has no page.
  for (const Cas& cas : {Cas{0, "brait", "braient"}, Cas{3, "braira", "brairont"},
                         Cas{10, "brairait", "brairaient"}}) {
    // Adds the tense index to any failure message; without it the three passes would fail at the
    // same place with nothing to tell them apart.
    SCOPED_TRACE(cas.temps);
    // Surface and conjugator are created afresh on each pass, so the log starts empty and no tense
    // inherits operations or state from the one before.
    SurfaceEnregistree page;
    Conjugaison c;
    c.VerbeCourant = "braire";
    c.ChoisitTemps(cas.temps);
    // The result is not examined here; if nothing were written, the empty log would fail the
    // comparison that follows.
    c.ConjugueSur(page, Support::Ecran);
    // Comparing whole vectors checks order and number as well as content, so an extra tab or a
    // missing line end fails even when the words are right.
    EXPECT_EQ(page.ops, LignesBraire(cas.singulier, cas.pluriel));
  }
}

// The printer gets the same operations: braire's columns are those of both supports.
TEST(Braire, MemesLignesSurLImprimante) {
  // The recorder stands in for the printer, so the support passed to ConjugueSur is what differs
  // from the screen case.
  SurfaceEnregistree imprimante;
  Conjugaison c;
  c.VerbeCourant = "braire";
  c.ChoisitTemps(0);
  EXPECT_EQ(c.ConjugueSur(imprimante, Support::Imprimante), ResultatConjugaison::Ecrite);
  // Same expected log as for tense 0 on screen: tabs at 7 and 12, with no operation added or
  // dropped for paper.
  EXPECT_EQ(imprimante.ops, LignesBraire("brait", "braient"));
}

}  // namespace
}  // namespace tempora

// The irregular -re models: what each leaves in the stem, the slots and the header fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banc_conjugaison.h"
#include "conjugaison.h"

namespace tempora {
namespace {

// Tables of irregular -re verbs feed three parameterised suites, and a plain test between them
// reads the slots of a conjugation directly. In the first and last tables a number picks the
// tense, for example 0 present, 2 simple past, 3 future, 8 imperative, 14 imperfect subjunctive.
// The first lists bare forms, six for a tense with persons and three for the imperative. The last
// lists whole lines split by "|", where an empty place is a person without a form, as in "||il s'
// ensuit", and kPageInexistante stands for a tense the verb lacks entirely.
INSTANTIATE_TEST_SUITE_P(
    Re, FormesDuModele,
    testing::Values(
        // vivre, suivre, écrire
        CasFormes{"vivre", 0, "vis vis vit vivons vivez vivent"},
        CasFormes{"vivre", 2, "vécus vécus vécut vécûmes vécûtes vécurent"},
        CasFormes{"survivre", 14,
                  "survécusse survécusses survécût survécussions survécussiez survécussent"},
        CasFormes{"suivre", 2, "suivis suivis suivit suivîmes suivîtes suivirent"},
        CasFormes{"suivre", 8, "suis suivons suivez"},
        CasFormes{"écrire", 0, "écris écris écrit écrivons écrivez écrivent"},
        CasFormes{"écrire", 1, "écrivais écrivais écrivait écrivions écriviez écrivaient"},
        CasFormes{"écrire", 3, "écrirai écriras écrira écrirons écrirez écriront"},
        CasFormes{"décrire", 13, "décrive décrives décrive décrivions décriviez décrivent"},
        CasFormes{"s'ensuivre", 0, "ensuis ensuis ensuit ensuivons ensuivez ensuivent"},
        // conduire, lire, dire, rire, suffire, frire
        CasFormes{"conduire", 2,
                  "conduisis conduisis conduisit conduisîmes conduisîtes conduisirent"},
        CasFormes{"traduire", 14,
                  "traduisisse traduisisses traduisît traduisissions traduisissiez traduisissent"},
        CasFormes{"reluire", 2, "reluisis reluisis reluisit reluisîmes reluisîtes reluisirent"},
        CasFormes{"luire", 2, "luis luis luit luîmes luîtes luirent"},
        CasFormes{"lire", 2, "lus lus lut lûmes lûtes lurent"},
        CasFormes{"élire", 14, "élusse élusses élût élussions élussiez élussent"},
        CasFormes{"dire", 0, "dis dis dit disons dites disent"},
        CasFormes{"redire", 8, "redis redisons redites"},
        CasFormes{"contredire", 0,
                  "contredis contredis contredit contredisons contredisez contredisent"},
        CasFormes{"dire", 2, "dis dis dit dîmes dîtes dirent"},
        CasFormes{"rire", 0, "ris ris rit rions riez rient"},
        CasFormes{"rire", 1, "riais riais riait riions riiez riaient"},
        CasFormes{"sourire", 13, "sourie souries sourie souriions souriiez sourient"},
        CasFormes{"rire", 8, "ris rions riez"},
        CasFormes{"suffire", 2, "suffis suffis suffit suffîmes suffîtes suffirent"},
        CasFormes{"cuire", 10, "cuirais cuirais cuirait cuirions cuiriez cuiraient"},
        CasFormes{"se dédire", 8, "dédis-toi dédisons-nous dédisez-vous"},
        // peindre, joindre, craindre, vaincre
        CasFormes{"peindre", 0, "peins peins peint peignons peignez peignent"},
        CasFormes{"peindre", 2, "peignis peignis peignit peignîmes peignîtes peignirent"},
        CasFormes{"peindre", 3, "peindrai peindras peindra peindrons peindrez peindront"},
        CasFormes{"joindre", 14,
                  "joignisse joignisses joignît joignissions joignissiez joignissent"},
        CasFormes{"craindre", 13, "craigne craignes craigne craignions craigniez craignent"},
        CasFormes{"vaincre", 0, "vaincs vaincs vainc vainquons vainquez vainquent"},
        CasFormes{"vaincre", 1, "vainquais vainquais vainquait vainquions vainquiez vainquaient"},
        CasFormes{"vaincre", 2, "vainquis vainquis vainquit vainquîmes vainquîtes vainquirent"},
        CasFormes{
            "convaincre", 10,
            "convaincrais convaincrais convaincrait convaincrions convaincriez convaincraient"},
        CasFormes{"vaincre", 8, "vaincs vainquons vainquez"},
        CasFormes{"vaincre", 14,
                  "vainquisse vainquisses vainquît vainquissions vainquissiez vainquissent"},
        // résoudre, absoudre, coudre, moudre
        CasFormes{"résoudre", 0, "résous résous résout résolvons résolvez résolvent"},
        CasFormes{"résoudre", 2, "résolus résolus résolut résolûmes résolûtes résolurent"},
        CasFormes{"absoudre", 3, "absoudrai absoudras absoudra absoudrons absoudrez absoudront"},
        CasFormes{"dissoudre", 13, "dissolve dissolves dissolve dissolvions dissolviez dissolvent"},
        CasFormes{"coudre", 0, "couds couds coud cousons cousez cousent"},
        CasFormes{"coudre", 1, "cousais cousais cousait cousions cousiez cousaient"},
        CasFormes{"coudre", 2, "cousis cousis cousit cousîmes cousîtes cousirent"},
        CasFormes{"coudre", 3, "coudrai coudras coudra coudrons coudrez coudront"},
        CasFormes{"découdre", 8, "découds décousons décousez"},
        CasFormes{"moudre", 0, "mouds mouds moud moulons moulez moulent"},
        CasFormes{"moudre", 2, "moulus moulus moulut moulûmes moulûtes moulurent"},
        CasFormes{"émoudre", 13, "émoule émoules émoule émoulions émouliez émoulent"},
        CasFormes{"moudre", 10, "moudrais moudrais moudrait moudrions moudriez moudraient"},
        // prendre, rendre, rompre, foutre
        CasFormes{"prendre", 0, "prends prends prend prenons prenez prennent"},
        CasFormes{"prendre", 2, "pris pris prit prîmes prîtes prirent"},
        CasFormes{"prendre", 3, "prendrai prendras prendra prendrons prendrez prendront"},
        CasFormes{"comprendre", 13,
                  "comprenne comprennes comprenne comprenions compreniez comprennent"},
        CasFormes{"apprendre", 8, "apprends apprenons apprenez"},
        CasFormes{"rendre", 0, "rends rends rend rendons rendez rendent"},
        CasFormes{"répondre", 13, "réponde répondes réponde répondions répondiez répondent"},
        CasFormes{"rompre", 0, "romps romps rompt rompons rompez rompent"},
        CasFormes{"foutre", 0, "fous fous fout foutons foutez foutent"},
        CasFormes{"foutre", 8, "fous foutons foutez"},
        CasFormes{"foutre", 1, "foutais foutais foutait foutions foutiez foutaient"},
        CasFormes{"se déprendre", 8, "déprends-toi déprenons-nous déprenez-vous"},
        // naître, croître and the other -ître verbs
        CasFormes{"naître", 2, "naquis naquis naquit naquîmes naquîtes naquirent"},
        CasFormes{"naître", 14, "naquisse naquisses naquît naquissions naquissiez naquissent"},
        CasFormes{"connaître", 0, "connais connais connaît connaissons connaissez connaissent"},
        CasFormes{"paraître", 2, "parus parus parut parûmes parûtes parurent"},
        CasFormes{"paître", 13, "paisse paisses paisse paissions paissiez paissent"},
        CasFormes{"croître", 0, "croîs croîs croît croissons croissez croissent"},
        CasFormes{"croître", 8, "croîs croissons croissez"},
        CasFormes{"croître", 2, "crûs crûs crût crûmes crûtes crûrent"},
        CasFormes{"croître", 3, "croîtrai croîtras croîtra croîtrons croîtrez croîtront"},
        CasFormes{"accroître", 0, "accrois accrois accroît accroissons accroissez accroissent"},
        CasFormes{"accroître", 2, "accrus accrus accrut accrûmes accrûtes accrurent"},
        CasFormes{"décroître", 1,
                  "décroissais décroissais décroissait décroissions décroissiez décroissaient"},
        // mettre, battre
        CasFormes{"mettre", 0, "mets mets met mettons mettez mettent"},
        CasFormes{"mettre", 2, "mis mis mit mîmes mîtes mirent"},
        CasFormes{"mettre", 3, "mettrai mettras mettra mettrons mettrez mettront"},
        CasFormes{"battre", 2, "battis battis battit battîmes battîtes battirent"},
        CasFormes{"combattre", 14,
                  "combattisse combattisses combattît combattissions combattissiez combattissent"},
        CasFormes{"s'entremettre", 8, "entremets-toi entremettons-nous entremettez-vous"}),
    NomDuCas<CasFormes>);

// Header fields: the participle without its plural "s", the auxiliary as
// written, and the group.
INSTANTIATE_TEST_SUITE_P(
    Re, EnteteDuModele,
    testing::Values(
        CasEntete{"vivre", "vécu", "avoir"}, CasEntete{"suivre", "suivi", "avoir"},
        CasEntete{"écrire", "écrit", "avoir"}, CasEntete{"s'ensuivre", "ensuivi", "être"},
        CasEntete{"lire", "lu", "avoir"}, CasEntete{"rire", "ri", "avoir"},
        CasEntete{"luire", "lui", "avoir"}, CasEntete{"suffire", "suffi", "avoir"},
        CasEntete{"circoncire", "circoncis", "avoir"}, CasEntete{"frire", "frit", "avoir"},
        CasEntete{"dire", "dit", "avoir"}, CasEntete{"s'entre-nuire", "entre-nui", "être"},
        CasEntete{"peindre", "peint", "avoir"}, CasEntete{"vaincre", "vaincu", "avoir"},
        CasEntete{"résoudre", "résolu", "avoir"}, CasEntete{"absoudre", "absous", "avoir"},
        CasEntete{"coudre", "cousu", "avoir"}, CasEntete{"moudre", "moulu", "avoir"},
        CasEntete{"prendre", "pris", "avoir"}, CasEntete{"rompre", "rompu", "avoir"},
        CasEntete{"foutre", "foutu", "avoir"}, CasEntete{"se contrefoutre", "contrefoutu", "être"},
        CasEntete{"descendre", "descendu", "\"être\"(ou \"avoir\")"},
        CasEntete{"redescendre", "redescendu", "\"être\"(ou \"avoir\")"},
        CasEntete{"naître", "né", "être"}, CasEntete{"renaître", "", "Aucun"},
        CasEntete{"paraître", "paru", "\"avoir\" (ou \"être\")"},
        CasEntete{"apparaître", "apparu", "être"}, CasEntete{"croître", "crû", "avoir"},
        CasEntete{"accroître", "accru", "avoir"}, CasEntete{"mettre", "mis", "avoir"},
        CasEntete{"battre", "battu", "avoir"}, CasEntete{"s'ébattre", "ébattu", "être"}),
    NomDuCas<CasEntete>);

// Compound tenses take the auxiliary's forms into the slots; the imperative
// past keeps the three imperative endings in slots 1..3 and puts the
// auxiliary's imperative into slots 4..6.
TEST(TempsComposesRe, PrennentLesFormesDeLAuxiliaire) {
  // One object serves every call below, so each Conjugue must overwrite what the verb before it
  // left. The expectations read only the latest call and have to stay directly under it; moved
  // below the next Conjugue, they would test another verb.
  Conjugaison c;
  // Tense 4 joins the present of the auxiliary to a participle. For prendre that auxiliary is
  // avoir, so slots 1 to 6 should read ai, as, a, avons, avez, ont, with nothing of prendre in
  // them; the participle "pris" is checked by the header cases.
  Conjugue(c, "prendre", 4);
  // Slot 1 is the first person singular, so the persons count from 1 rather than 0. Were the
  // auxiliary written from slot 0 on, "as" would land here instead of "ai".
  EXPECT_EQ(c.Terminaisons[1], "ai");
  // Slot 6 is the third person plural. Together with slot 1 it pins both ends of the run, so a
  // copy that stopped one person early would leave something other than "ont" here.
  EXPECT_EQ(c.Terminaisons[6], "ont");
  // A pronominal verb takes être, so this call must replace the avoir forms the previous one left
  // in the same slots. Tense 5 uses the auxiliary's imperfect: étais, étais, était, étions, étiez,
  // étaient.
  Conjugue(c, "s'éprendre", 5);
  // The slot holds the bare auxiliary: the reflexive pronoun of "je m' étais" belongs to the
  // written line, as the s'ébattre case for this tense shows. Since "étais" serves both the first
  // and second person, this check alone wouldn't notice a shift by one slot.
  EXPECT_EQ(c.Terminaisons[1], "étais");
  // "étaient" belongs to one person only, so this check fixes the position. A run written one slot
  // too low would put it in slot 5, and slot 6 could still hold "ont" from prendre.
  EXPECT_EQ(c.Terminaisons[6], "étaient");
  // Tense 15 is the past subjunctive, built on the present subjunctive of avoir: aie, aies, ait,
  // ayons, ayez, aient. The "que" in front isn't part of the slot; the line cases expect it in the
  // written text, as in "que nous ayons pris".
  Conjugue(c, "mettre", 15);
  // Slot 4 is the first person plural here. The past imperative uses the same word but has it in
  // slot 5, because that tense numbers its persons differently; so this also shows that mettre was
  // given the six-person layout.
  EXPECT_EQ(c.Terminaisons[4], "ayons");
  // Tense 12 takes the imperfect subjunctive of avoir, as the foutre line "j' eusse foutu" shows.
  // Tense 16 takes the same forms with "que" in front, so the slots by themselves can't tell the
  // two tenses apart.
  Conjugue(c, "vivre", 12);
  // Among eusse, eusses, eût, eussions, eussiez and eussent only the third person singular has the
  // circumflex, which makes slot 3 the sharpest place to look. Without the accent, "eut" would be
  // the auxiliary of the past anterior.
  EXPECT_EQ(c.Terminaisons[3], "eût");
  // The past imperative needs two sets of forms at once, its own endings and the auxiliary's. Its
  // persons are tu, nous and vous, and the auxiliary for the person in slot n is in slot n + 3.
  Conjugue(c, "peindre", 9);
  // Stem and ending are joined before the comparison, so the test doesn't fix where the model cuts
  // the word: "pein" with "s" and "pei" with "ns" both pass. What matters is that slot 1 still
  // gives the present imperative "peins" and not a form of avoir.
  EXPECT_EQ(c.Radical + c.Terminaisons[1], "peins");
  // 1 + 3 = 4, so this is the auxiliary for tu. The imperative of avoir is "aie", without the "s"
  // of the subjunctive "aies", and avoir is the auxiliary the header cases expect for peindre.
  EXPECT_EQ(c.Terminaisons[4], "aie");
  // 3 + 3 = 6, the auxiliary for vous. If the six-person subjunctive had been copied instead of
  // the imperative, this slot would hold "aient" and slot 4 "ayons", so the two checks together
  // catch that mix-up.
  EXPECT_EQ(c.Terminaisons[6], "ayez");
}

// The written lines: elision, pronominal output, the auxiliary and agreement of
// the compound tenses, and the tenses a verb lacks.
INSTANTIATE_TEST_SUITE_P(
    Re, LignesDuModele,
    testing::Values(
        CasLignes{"écrire", 0,
                  "j' écris|tu écris|il écrit|nous écrivons|vous écrivez|ils écrivent"},
        CasLignes{"vivre", 4,
                  "j' ai vécu|tu as vécu|il a vécu|nous avons vécu|vous avez vécu|ils ont vécu"},
        CasLignes{"s'ensuivre", 0, "||il s' ensuit"},
        CasLignes{"s'ensuivre", 4, "||il s' est ensuivi"},
        CasLignes{"s'ensuivre", 13, "||qu' il s' ensuive"},
        CasLignes{"s'ensuivre", 8, kPageInexistante},
        CasLignes{"s'ensuivre", 9, kPageInexistante}, CasLignes{"dire", 8, "|dis||disons|dites"},
        CasLignes{"frire", 0, "je fris|tu fris|il frit"}, CasLignes{"frire", 8, "|fris"},
        CasLignes{"frire", 1, kPageInexistante}, CasLignes{"frire", 2, kPageInexistante},
        CasLignes{"frire", 13, kPageInexistante}, CasLignes{"frire", 14, kPageInexistante},
        CasLignes{
            "suffire", 4,
            "j' ai suffi|tu as suffi|il a suffi|nous avons suffi|vous avez suffi|ils ont suffi"},
        CasLignes{"se dédire", 0,
                  "je me dédis|tu te dédis|il se dédit|nous nous dédisons|vous vous dédisez|"
                  "ils se dédisent"},
        CasLignes{"s'entre-nuire", 0,
                  "/|/|/|nous nous entre-nuisons|vous vous entre-nuisez|ils s' entre-nuisent"},
        CasLignes{"joindre", 13,
                  "que je joigne|que tu joignes|qu' il joigne|que nous joignions|que vous joigniez|"
                  "qu' ils joignent"},
        CasLignes{"vaincre", 0,
                  "je vaincs|tu vaincs|il vainc|nous vainquons|vous vainquez|ils vainquent"},
        CasLignes{"absoudre", 2, kPageInexistante}, CasLignes{"dissoudre", 14, kPageInexistante},
        CasLignes{
            "coudre", 4,
            "j' ai cousu|tu as cousu|il a cousu|nous avons cousu|vous avez cousu|ils ont cousu"},
        CasLignes{"prendre", 15,
                  "que j' aie pris|que tu aies pris|qu' il ait pris|que nous ayons pris|"
                  "que vous ayez pris|qu' ils aient pris"},
        CasLignes{"rendre", 0, "je rends|tu rends|il rend|nous rendons|vous rendez|ils rendent"},
        CasLignes{"descendre", 4,
                  "je suis descendu|tu es descendu|il est descendu|nous sommes descendus|"
                  "vous êtes descendus|ils sont descendus"},
        CasLignes{"foutre", 2, kPageInexistante}, CasLignes{"foutre", 6, kPageInexistante},
        CasLignes{"foutre", 14, kPageInexistante}, CasLignes{"foutre", 16, kPageInexistante},
        CasLignes{"foutre", 12,
                  "j' eusse foutu|tu eusses foutu|il eût foutu|nous eussions foutu|"
                  "vous eussiez foutu|ils eussent foutu"},
        CasLignes{"se contrefoutre", 4,
                  "je me suis contrefoutu|tu t' es contrefoutu|il s' est contrefoutu|"
                  "nous nous sommes contrefoutus|vous vous êtes contrefoutus|"
                  "ils se sont contrefoutus"},
        CasLignes{"naître", 4,
                  "je suis né|tu es né|il est né|nous sommes nés|vous êtes nés|ils sont nés"},
        CasLignes{"renaître", 0,
                  "je renais|tu renais|il renaît|nous renaissons|vous renaissez|ils renaissent"},
        CasLignes{"renaître", 4, kPageInexistante}, CasLignes{"renaître", 9, kPageInexistante},
        CasLignes{"paraître", 4,
                  "j' ai paru|tu as paru|il a paru|nous avons paru|vous avez paru|ils ont paru"},
        CasLignes{"paître", 2, kPageInexistante}, CasLignes{"paître", 9, kPageInexistante},
        CasLignes{"paître", 14, kPageInexistante},
        CasLignes{"croître", 0,
                  "je croîs|tu croîs|il croît|nous croissons|vous croissez|ils croissent"},
        CasLignes{"mettre", 0, "je mets|tu mets|il met|nous mettons|vous mettez|ils mettent"},
        CasLignes{"s'ébattre", 5,
                  "je m' étais ébattu|tu t' étais ébattu|il s' était ébattu|"
                  "nous nous étions ébattus|vous vous étiez ébattus|ils s' étaient ébattus"},
        CasLignes{"s'ébattre", 8, "|ébats-toi||ébattons-nous|ébattez-vous"},
        CasLignes{"s'ébattre", 9, kPageInexistante}),
    NomDuCas<CasLignes>);

}  // namespace
}  // namespace tempora

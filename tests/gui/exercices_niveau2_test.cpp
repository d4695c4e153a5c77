// Level 2: the prefilled boxes, moving between them, the tidying of the answers,
// the letter-by-letter correction and the two uses of "Suite...".
#include <QLabel>
#include <QLineEdit>
#include <QAccessible>
#include <QtTest>

#include "boites_outils.h"
#include "bouton_souris.h"
#include "commun.h"
#include "exercices_outils.h"
#include "case_proposition.h"
#include "zone_reponses.h"
#include "feuille_niveau2.h"
#include "zone_ecriture.h"
#include "regles.h"

using namespace tempora;
using namespace tempora::essais;

namespace {

// Drives the level 2 sheet as a pupil would, by key and mouse events, and checks what it shows.
// Most tests build a Classe, choose level, tense and verb through Entre, type with Tape, click the
// sheet's button, then read the corrected letters drawn at each box's position, reduced to a
// string by Couleurs. The last three test functions check the rules for tidying, prefilling and
// comparing without a window. Settings, planned box answers and the box journal outlive a single
// test, so init clears the last two and each Classe turns the sound off again.
const QColor kBleuCorrige(0, 0, 255);
const QColor kRougeCorrige(192, 0, 0);

// Persons run from 1 to 6 here, while the lists of expected texts start at 0, hence the `k - 1` in
// the loops below.
QLineEdit* Case(Classe& classe, int personne) { return classe.ecran->Feuille()->Case(personne); }

// Types `texte` at the end of box `personne`, as a pupil would: a letter
// outside ASCII (é, ’) as the key event of a keyboard that has it.
void Tape(Classe& classe, int personne, const QString& texte) {
  QLineEdit* boite = Case(classe, personne);
  boite->setFocus();
  // Clears any selection and puts the cursor after the prefilled text, so the typing is added to
  // "tu " instead of replacing it or landing inside it.
  boite->end(false);
  for (const QChar c : texte) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(boite, c.toLatin1());
    } else {
      // The line edit inserts the text carried by the event, so the key code can stay unknown.
      QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// One character per letter, in drawing order. A colour that is neither of the two gives '?', so an
// exact comparison fails on it. An empty row gives an empty string, which also contains no 'r': a
// test that looks only for 'r' must check separately that something was drawn.
QString Couleurs(const std::vector<ZoneEcriture::Lettre>& lettres) {
  QString code;
  for (const ZoneEcriture::Lettre& lettre : lettres) {
    code += lettre.couleur == kBleuCorrige ? 'b' : lettre.couleur == kRougeCorrige ? 'r' : '?';
  }
  return code;
}

}  // namespace

class Niveau2Test : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function and before each data row. A planned answer left
  // over would reply to a box of the next test, and an old journal entry would break the checks
  // that no box was opened.
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void auClavierEtAuLecteurDEcran() {
    // Every step of the sheet without the mouse; a screen reader names each box
    // and reads the correction with the pupil's wrong answers.
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("aimer")});
    FeuilleNiveau2* feuille = classe.ecran->Feuille();
    // Asks the accessibility interface, the same source a screen reader uses, rather than the
    // widget's own properties.
    const auto decrit = [](QWidget* w, QAccessible::Text quoi) {
      return QAccessible::queryAccessibleInterface(w)->text(quoi);
    };
    QCOMPARE(decrit(Case(classe, 1), QAccessible::Name),
             QStringLiteral("Première personne du singulier"));
    QCOMPARE(decrit(Case(classe, 6), QAccessible::Name),
             QStringLiteral("Troisième personne du pluriel"));
    Tape(classe, 1, QStringLiteral("aime"));
    // "tu aime" is the wrong answer that the description must quote later; boxes 3 to 6 keep only
    // their prefilled beginning.
    Tape(classe, 2, QStringLiteral("aime"));

    // Keys act only on a control reached by Tab, in the active window.
    classe.fenetre.activateWindow();
    // The window system activates a window asynchronously; keys sent before that would not find
    // the button in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&classe.fenetre));
    BoutonSouris* ok = feuille->BoutonOK();
    ok->setFocus(Qt::TabFocusReason);
    // Shift before the correction is the right button: refused, nothing corrected.
    RepondAuxBoites({Reponse::Oui});
    QTest::keyClick(ok, Qt::Key_Return, Qt::ShiftModifier);
    // The planned "Oui" has been used, so a box really opened. Without this check, an unchanged
    // "OK" could just mean that the key was ignored.
    QCOMPARE(ReponsesEnAttente(), std::size_t{0});
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QTest::keyClick(ok, Qt::Key_Space);
    QCOMPARE(ok->text(), QStringLiteral("Suite..."));
    // Only the start is compared, up to "il aime": what the description says after that, for the
    // rows left untouched, is not tested here.
    const QString corrige = decrit(feuille->Ecriture(), QAccessible::Description);
    QVERIFY2(corrige.startsWith(QStringLiteral("j'aime, tu aimes (ta réponse : tu aime), il aime")),
             qPrintable(corrige));

    // Shift on "Suite...": back to the set-up dialog.
    QTest::keyClick(ok, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(feuille->isHidden());
    QCOMPARE(classe.ecran->Etat().NiveauExercice, 0);
    QVERIFY(classe.ecran->BoutonNouveau()->isEnabled());
  }

  // Gives each of the six rows a different kind of answer, corrects them in one click, then goes
  // on to the next exercise to see that the sheet starts afresh.
  void aimerAuPresentCorrigeLettreParLettre() {
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("aimer")});
    FeuilleNiveau2* feuille = classe.ecran->Feuille();
    QVERIFY(!feuille->isHidden());
    QCOMPARE(feuille->Texte()->text(), QStringLiteral("aimer\nprésent de l'indicatif"));
    QCOMPARE(feuille->Titre()->text(), QStringLiteral("Trouver :\n      au :"));
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("OK"));
    QVERIFY(!classe.ecran->BoutonNouveau()->isEnabled());
    QVERIFY(!classe.ecran->BoutonReponses()->isEnabled());
    // Used twice: for the first exercise, and again after "Suite...", where the boxes must be back
    // to these beginnings with no trace of the answers.
    const QStringList prerempli = {"j'", "tu ", "il ", "nous ", "vous ", "ils "};
    for (int k = 1; k <= 6; ++k) QCOMPARE(Case(classe, k)->text(), prerempli[k - 1]);

    Tape(classe, 1, QStringLiteral("  aime"));   // j' and two blanks: joined
    Tape(classe, 2, QStringLiteral("AIMES  "));  // capitals and an outer blank: ignored
    Tape(classe, 3, QStringLiteral("aime"));
    Tape(classe, 4, QStringLiteral("aim  ons"));  // a blank where none is expected: wrong
    Tape(classe, 5, QStringLiteral("aimes"));     // right beginning, wrong ending
    Tape(classe, 6, QStringLiteral("aiment"));
    Capture(classe.fenetre, QStringLiteral("niveau2-saisie"));

    QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("Suite..."));
    QCOMPARE(feuille->Titre()->text(), QStringLiteral("Corrigé :\n      au :"));
    QVERIFY(classe.fenetre.isEnabled());
    // After the correction a box holds the pupil's answer once tidied, not the expected form: box
    // 4 keeps "nous aim ons", its two blanks reduced to one.
    QCOMPARE(Case(classe, 1)->text(), QStringLiteral("j'aime"));
    QCOMPARE(Case(classe, 2)->text(), QStringLiteral("tu aimes"));
    QCOMPARE(Case(classe, 4)->text(), QStringLiteral("nous aim ons"));
    // The boxes are hidden so that the coloured rows show in their place. They keep their text and
    // position, which the checks below rely on.
    for (int k = 1; k <= 6; ++k) QVERIFY(Case(classe, k)->isHidden());

    ZoneEcriture* ecriture = feuille->Ecriture();
    // Finds a row by the position of its hidden box and asks for it anew at each call, so the same
    // lambda can later show that the row has been wiped.
    const auto lettres = [&](int k) { return ecriture->LettresEn(Case(classe, k)->pos()); };
    QCOMPARE(Couleurs(lettres(1)), QStringLiteral("bbbbbb"));
    QCOMPARE(Couleurs(lettres(2)), QStringLiteral("bbbbbbbb"));
    QCOMPARE(Couleurs(lettres(3)), QStringLiteral("bbbbbbb"));
    // "nous aim ons" against "nous aimons": the extra blank marks the one
    // letter after it; the rest of the row stays right.
    QCOMPARE(Couleurs(lettres(4)), QStringLiteral("bbbbbbbbrbb"));
    // "vous aimes" against "vous aimez": only the last letter is wrong.
    QCOMPARE(Couleurs(lettres(5)), QStringLiteral("bbbbbbbbbr"));
    QCOMPARE(Couleurs(lettres(6)), QStringLiteral("bbbbbbbbbb"));
    QString ecrit;
    for (const auto& lettre : lettres(5)) ecrit += lettre.c;
    QCOMPARE(ecrit, QStringLiteral("vous aimez"));  // the expected form is what is shown
    // Picture 1 is the one at rest; picture 2 appears only while a row's sound plays, as
    // uneImageEtUnSonParPersonne checks.
    QCOMPARE(classe.ecran->ImageGrenouille(), 1);
    QCOMPARE(classe.ecran->ImageEnfants(), 1);
    Capture(classe.fenetre, QStringLiteral("niveau2-corrige"));

    // Left button on "Suite...": the next exercise, same verb and tense.
    QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("OK"));
    QVERIFY(!feuille->isHidden());
    for (int k = 1; k <= 6; ++k) {
      QVERIFY(!Case(classe, k)->isHidden());
      QCOMPARE(Case(classe, k)->text(), prerempli[k - 1]);
    }
    // The drawn rows must go when the boxes come back, or the old correction would still be on the
    // sheet.
    QVERIFY(lettres(1).empty());
    // Still the one dialog opened by Entre: going on with the left button keeps the verb and tense
    // without asking again.
    QCOMPARE(classe.dialoguesOuverts, 1);
  }

  void subjonctifEtDoublesBlancs() {
    Classe classe;
    classe.Entre({2, 13, QStringLiteral("chanter")});
    // The beginning stops before the pronoun, which the pupil has to type, and "que" is followed
    // by two blanks. The tidying must therefore reduce them: "que  " and "je chante" give "que je
    // chante".
    QCOMPARE(Case(classe, 1)->text(), QStringLiteral("que  "));
    QCOMPARE(Case(classe, 3)->text(), QStringLiteral("qu'"));
    QCOMPARE(Case(classe, 6)->text(), QStringLiteral("qu'"));
    Tape(classe, 1, QStringLiteral("je chante"));
    Tape(classe, 2, QStringLiteral("tu chantes"));
    Tape(classe, 3, QStringLiteral("il chante"));
    // With the prefilled "que  " this makes three blanks before "nous" and three after it; each
    // run must shrink to one.
    Tape(classe, 4, QStringLiteral(" nous   chantions"));
    Tape(classe, 5, QStringLiteral("vous chantiez "));
    Tape(classe, 6, QStringLiteral("ils chantent"));
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    QCOMPARE(Case(classe, 1)->text(), QStringLiteral("que je chante"));
    QCOMPARE(Case(classe, 3)->text(), QStringLiteral("qu'il chante"));
    QCOMPARE(Case(classe, 4)->text(), QStringLiteral("que nous chantions"));
    for (int k = 1; k <= 6; ++k) {
      const auto lettres = classe.ecran->Feuille()->Ecriture()->LettresEn(Case(classe, k)->pos());
      // Needed before the next check, since a row that was not drawn has no red letter either.
      QVERIFY(!lettres.empty());
      QVERIFY2(!Couleurs(lettres).contains('r'), qPrintable(QString::number(k)));
    }
  }

  void uneLigneCorrigee_data() {
    // What the pupil types after the prefilled beginning, and how the row is
    // drawn: "b" a blue letter, "r" a dark-red one. Sounds are off (Classe).
    QTest::addColumn<QString>("verbe");
    // Index of the tense in the set-up dialog's list, passed as it is to Entre.
    QTest::addColumn<int>("temps");
    QTest::addColumn<int>("personne");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("ecrit");
    QTest::addColumn<QString>("couleurs");
    QTest::newRow("juste") << "aller" << 4 << 2 << "es allé"
                           << "tu es allé"
                           << "bbbbbbbbbb";
    // The row is the expected form: a letter in excess at the end marks its last letter.
    QTest::newRow("une lettre en trop") << "aller" << 4 << 2 << "es allée"
                                        << "tu es allé"
                                        << "bbbbbbbbbr";
    QTest::newRow("deux lettres en trop") << "aimer" << 0 << 3 << "aimes"
                                          << "il aime"
                                          << "bbbbbbr";
    // The pupil's 16 letters are all right, but the expected form has 17: the missing "s" is drawn
    // and marked red.
    QTest::newRow("une lettre en moins") << "aller" << 4 << 4 << "sommes allé"
                                         << "nous sommes allés"
                                         << "bbbbbbbbbbbbbbbbr";
    QTest::newRow("une lettre fausse") << "aimer" << 0 << 5 << "aimes"
                                       << "vous aimez"
                                       << "bbbbbbbbbr";
    QTest::newRow("qu'il") << "chanter" << 13 << 3 << "il chante"
                           << "qu'il chante"
                           << "bbbbbbbbbbbb";
    // The box already holds "qu'", so the typed blank makes "qu' il chante"; the blank after the
    // apostrophe is dropped and the row counts as right.
    QTest::newRow("qu' il") << "chanter" << 13 << 3 << " il chante"
                            << "qu'il chante"
                            << "bbbbbbbbbbbb";
    // Two rules at once: the curly apostrophe becomes a straight one, then the blank after it is
    // dropped.
    QTest::newRow("apostrophe typographique") << "chanter" << 13 << 6 << "\u2019 ils chantent"
                                              << "qu'ils chantent"
                                              << "bbbbbbbbbbbbbbb";
    // The box holds "que  j' aime": the double blank shrinks to one and the blank after "j'" goes,
    // which leaves the ten letters of "que j'aime".
    QTest::newRow("que j' aime") << "aimer" << 13 << 1 << "j' aime"
                                 << "que j'aime"
                                 << "bbbbbbbbbb";
    QTest::newRow("qu' il ait") << "aimer" << 15 << 3 << "  il  ait aimé"
                                << "qu'il ait aimé"
                                << "bbbbbbbbbbbbbb";
  }
  // Corrects a single row per data line. The other five boxes keep only their beginnings and are
  // not looked at.
  void uneLigneCorrigee() {
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(int, personne);
    QFETCH(QString, saisie);
    QFETCH(QString, ecrit);
    QFETCH(QString, couleurs);
    Classe classe;
    classe.Entre({2, temps, verbe});
    // The prefilled "qu'" already ends with a straight apostrophe. It is cut back to "qu" so that
    // the typed curly one takes its place instead of following it.
    if (saisie.contains(QChar(0x2019))) Case(classe, personne)->setText(QStringLiteral("qu"));
    Tape(classe, personne, saisie);
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    const auto lettres =
        classe.ecran->Feuille()->Ecriture()->LettresEn(Case(classe, personne)->pos());
    QString dessine;
    for (const ZoneEcriture::Lettre& lettre : lettres) dessine += lettre.c;
    QCOMPARE(dessine, ecrit);
    QCOMPARE(Couleurs(lettres), couleurs);
    // With the sound off, the colours alone tell a wrong row from a right one.
    const bool juste = Case(classe, personne)->text() == classe.Forme(personne);
    // Checked both ways: a row without red must equal the engine's form, and a row with red must
    // differ from it. For "tu es allée" the extra letter is not drawn, so the red on the last
    // letter is the only sign of the mistake.
    QCOMPARE(!couleurs.contains('r'), juste);
  }

  void imperatifTroisCases_data() {
    QTest::addColumn<int>("temps");
    QTest::addColumn<QStringList>("saisies");  // rows 2, 4 and 5
    QTest::newRow("impératif présent") << 8 << QStringList{"chante", "chantons", "chantez"};
    QTest::newRow("impératif passé")
        << 9 << QStringList{"aie chanté", "ayons chanté", "ayez chanté"};
  }
  void imperatifTroisCases() {
    // The imperative of a chosen verb: three boxes, with no pronoun to prefill,
    // Enter going from one to the next, three rows judged.
    QFETCH(int, temps);
    QFETCH(QStringList, saisies);
    Classe classe;
    classe.Entre({2, temps, QStringLiteral("chanter")});
    // A box opened during the set-up fails the test and its text is shown. The message may be
    // evaluated even when the check passes, hence the guard before `back()`, which must not be
    // called on an empty journal.
    QVERIFY2(JournalBoites().empty(),
             qPrintable(JournalBoites().empty() ? QString() : JournalBoites().back().texte));
    FeuilleNiveau2* feuille = classe.ecran->Feuille();
    QVERIFY(!feuille->isHidden());
    const QList<int> demandees = {2, 4, 5};
    for (int k = 1; k <= 6; ++k) {
      // Boxes 1, 3 and 6 must be hidden, and all six empty, the hidden ones included.
      QCOMPARE(Case(classe, k)->isHidden(), !demandees.contains(k));
      QCOMPARE(Case(classe, k)->text(), QString());
    }
    // A widget reports focus only in the active window. The test sets no focus itself: the sheet
    // has to put it in box 2, the first one asked for.
    QApplication::setActiveWindow(&classe.fenetre);
    QTRY_VERIFY(Case(classe, 2)->hasFocus());
    // Enter must jump over the hidden box 3 to reach box 4, and Up must jump over it again on the
    // way back.
    QTest::keyClick(Case(classe, 2), Qt::Key_Return);
    QTRY_VERIFY(Case(classe, 4)->hasFocus());
    QTest::keyClick(Case(classe, 4), Qt::Key_Up);
    QTRY_VERIFY(Case(classe, 2)->hasFocus());

    for (int i = 0; i < 3; ++i) Tape(classe, demandees[i], saisies[i]);
    QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("Suite..."));
    for (int k = 1; k <= 6; ++k) {
      const auto lettres = feuille->Ecriture()->LettresEn(Case(classe, k)->pos());
      // A person not asked for has nothing drawn at its place, neither a blue row nor a red one.
      if (!demandees.contains(k)) {
        QVERIFY(lettres.empty());
        continue;
      }
      QString dessine;
      for (const ZoneEcriture::Lettre& lettre : lettres) dessine += lettre.c;
      // Turns the person back into its rank in the typed answers: person 4 is at index 1, so
      // "chantons" in the present.
      QCOMPARE(dessine, saisies[demandees.indexOf(k)]);
      QVERIFY(!Couleurs(lettres).contains('r'));
    }
    // "Suite...": the next exercise, the same three boxes.
    QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("OK"));
    for (int k = 1; k <= 6; ++k) QCOMPARE(Case(classe, k)->isHidden(), !demandees.contains(k));
    QVERIFY(JournalBoites().empty());
  }

  // Follows the right button through both states of the sheet: refused before the correction, it
  // ends the exercise after it. Leaving the screen is tried with the sheet up and again once it is
  // closed.
  void boutonDroit() {
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("finir")});
    FeuilleNiveau2* feuille = classe.ecran->Feuille();

    // Before the correction: only the message.
    RepondAuxBoites({Reponse::Oui});
    QTest::mouseClick(feuille->BoutonOK(), Qt::RightButton);
    QCOMPARE(ReponsesEnAttente(), std::size_t{0});
    // The click must open this very message; the two checks after it show that the sheet has not
    // moved.
    QCOMPARE(JournalBoites().back().texte,
             QStringLiteral("Finir d'abord l'exercice en appuyant sur <OK> avec le bouton gauche "
                            "de la souris !"));
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("OK"));
    QVERIFY(!Case(classe, 1)->isHidden());

    // While the sheet is up, leaving does nothing.
    classe.ecran->QuitteExercices();
    QVERIFY(classe.ecran->EstOuvert());
    // The host has not been asked to show the book again, so the refusal came before any part of
    // the leaving was done.
    QCOMPARE(classe.hote.livreMontre, 0);

    // Right button on "Suite...": the sheet closes and "Nouveau" opens the set-up.
    QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("Suite..."));
    QTest::mouseClick(feuille->BoutonOK(), Qt::RightButton);
    QVERIFY(feuille->isHidden());
    QCOMPARE(classe.ecran->Etat().NiveauExercice, 0);
    QCOMPARE(classe.ecran->TempsExercice()->text(), QString());
    QCOMPARE(classe.ecran->VerbeExercice()->text(), QString());
    QVERIFY(classe.ecran->BoutonNouveau()->isEnabled());

    // Planned before the click, because "Nouveau" opens the dialog and the set-up is taken from
    // this list while it is open. With an empty list the dialog would be confirmed at level 1
    // without this verb.
    classe.reglages.push_back({1, 0, QStringLiteral("finir")});
    QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::LeftButton);
    QCOMPARE(classe.dialoguesOuverts, 2);
    QCOMPARE(classe.ecran->Etat().NiveauExercice, 1);
    // Level 1 shows the beginning of the form in its label, which proves that the new exercise has
    // really started on "finir".
    QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), QStringLiteral("je fi"));

    // Without the sheet, leaving works.
    QTest::mouseClick(classe.ecran->BoutonRetour(), Qt::LeftButton);
    QVERIFY(!classe.ecran->EstOuvert());
    QCOMPARE(classe.hote.livreMontre, 1);
  }

  void uneImageEtUnSonParPersonne() {
    // While each row's sound plays: the children for a right row, the frog for a
    // wrong one, and the row already written in its colours.
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("aimer")});
    Tape(classe, 1, QStringLiteral("aime"));
    Tape(classe, 2, QStringLiteral("aime"));
    Tape(classe, 3, QStringLiteral("aime"));
    QString vus;
    // The sound is turned on only now, after the set-up and the typing, so that the spy sees
    // little else than the correction.
    ReglagesCourants().SonActive = 1;
    ReglagesCourants().Wav(SlotSon::ReponseJuste) = QStringLiteral("juste.wav");
    ReglagesCourants().Wav(SlotSon::ReponseFausse) = QStringLiteral("fausse.wav");
    // Counts the judging sounds and serves as the person's number: it holds as long as each row
    // plays exactly one of the two, in order from 1 to 6.
    int rangee = 0;
    InstalleLecteurSon(std::make_unique<LecteurEspion>([&](const QString& son, ModeSon mode) {
      // Other sounds are let through without being counted; otherwise the spy would look at the
      // wrong row.
      if (son != QLatin1String("juste.wav") && son != QLatin1String("fausse.wav")) return;
      ++rangee;
      const bool ecrite =
          !classe.ecran->Feuille()->Ecriture()->LettresEn(Case(classe, rangee)->pos()).empty();
      const bool juste = son == QLatin1String("juste.wav");
      // Both pictures are checked: the one that matches the answer must be at 2 while the other
      // stays at rest, at 1.
      const bool image =
          juste ? classe.ecran->ImageEnfants() == 2 && classe.ecran->ImageGrenouille() == 1
                : classe.ecran->ImageGrenouille() == 2 && classe.ecran->ImageEnfants() == 1;
      // Any failed condition gives '?', including a sound that is not synchronous; otherwise 'j'
      // for a right row and 'f' for a wrong one. One string thus tells which row went wrong.
      vus += !ecrite || !image || mode != ModeSon::Synchrone ? '?' : juste ? 'j' : 'f';
    }));
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    // The spy refers to local variables of this test, so it must be removed before they disappear.
    // This comes before the comparisons because a failed QCOMPARE returns at once and would skip
    // it.
    InstalleLecteurSon(nullptr);
    ReglagesCourants().SonActive = 0;
    // Rows 1 and 3 are right, row 2 reads "tu aime", and rows 4 to 6 hold only their pronouns, so
    // they are wrong.
    QCOMPARE(vus, QStringLiteral("jfjfff"));
    QCOMPARE(classe.ecran->ImageEnfants(), 1);
    QCOMPARE(classe.ecran->ImageGrenouille(), 1);
  }

  void doubleClicSurOK() {
    // A pupil who double-clicks "OK" gets the correction and keeps it on the
    // sheet: the second click of a double click is not a second press.
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("aimer")});
    FeuilleNiveau2* feuille = classe.ecran->Feuille();
    Tape(classe, 1, QStringLiteral("aime"));
    QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);
    // Taken as a second press, this would start the next exercise: the button would read "OK"
    // again and the boxes would come back.
    QTest::mouseDClick(feuille->BoutonOK(), Qt::LeftButton);
    QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("Suite..."));
    QVERIFY(Case(classe, 1)->isHidden());
    // The six letters of "j'aime" are still drawn, so the correction has not been wiped.
    QCOMPARE(feuille->Ecriture()->LettresEn(Case(classe, 1)->pos()).size(), std::size_t{6});
  }

  // Enter and Down go forward, Up goes back. At either end the focus stays where it is instead of
  // going round to the other end.
  void toucheEntreeEtFleches() {
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("aimer")});
    QApplication::setActiveWindow(&classe.fenetre);
    Case(classe, 1)->setFocus();
    QTest::keyClick(Case(classe, 1), Qt::Key_Return);
    QTRY_VERIFY(Case(classe, 2)->hasFocus());
    QTest::keyClick(Case(classe, 2), Qt::Key_Down);
    QTRY_VERIFY(Case(classe, 3)->hasFocus());
    QTest::keyClick(Case(classe, 3), Qt::Key_Up);
    QTRY_VERIFY(Case(classe, 2)->hasFocus());
    Case(classe, 6)->setFocus();
    QTest::keyClick(Case(classe, 6), Qt::Key_Return);
    // Box 6 is the last: Enter neither returns to box 1 nor sets off the correction by moving on
    // to the button.
    QVERIFY(Case(classe, 6)->hasFocus());
    Case(classe, 1)->setFocus();
    QTest::keyClick(Case(classe, 1), Qt::Key_Up);
    QVERIFY(Case(classe, 1)->hasFocus());
    QCOMPARE(Case(classe, 1)->text(), QStringLiteral("j'"));  // the keys typed nothing
  }

  // Each line isolates one rule of the tidying, applied to the whole content of a box, prefilled
  // beginning included.
  void reglesDeRangement_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("rangee");
    QTest::newRow("majuscules") << "Tu AIMES"
                                << "tu aimes";
    QTest::newRow("blancs aux bouts") << "  nous aimons   "
                                      << "nous aimons";
    QTest::newRow("double blanc") << "que  je chante"
                                  << "que je chante";
    // What a pupil gets by typing a blank after the prefilled "que  ".
    QTest::newRow("triple blanc") << "que   je chante"
                                  << "que je chante";
    // The tidying must not repair this one: a blank inside a word is a mistake, left for the
    // correction to mark.
    QTest::newRow("blanc dans la forme") << "nous aim ons"
                                         << "nous aim ons";
    QTest::newRow("qu' il") << "qu' il chante"
                            << "qu'il chante";
    QTest::newRow("qu'  ils") << "qu'  ils chantent"
                              << "qu'ils chantent";
    QTest::newRow("j' aime") << "que j' aime"
                             << "que j'aime";
    // The capital and the curly apostrophe are both replaced, so the result can be compared letter
    // by letter with the expected form.
    QTest::newRow("apostrophe typographique") << "Qu\u2019il chante"
                                              << "qu'il chante";
  }
  void reglesDeRangement() {
    QFETCH(QString, saisie);
    QFETCH(QString, rangee);
    QCOMPARE(RangeReponse(saisie), rangee);
  }

  // The beginning is drawn from the expected form itself, which is why "je " and "j'" differ for
  // the same person.
  void preremplissage_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<int>("personne");
    QTest::addColumn<bool>("imperatif");
    QTest::addColumn<QString>("debut");
    QTest::newRow("je") << "je chante" << 1 << false << "je ";
    QTest::newRow("j'") << "j'aime" << 1 << false << "j'";
    QTest::newRow("nous") << "nous aimons" << 4 << false << "nous ";
    QTest::newRow("ils") << "ils aiment" << 6 << false << "ils ";
    QTest::newRow("que") << "que nous chantions" << 4 << false << "que  ";
    QTest::newRow("qu'il") << "qu'il chante" << 3 << false << "qu'";
    QTest::newRow("qu'ils") << "qu'ils chantent" << 6 << false << "qu'";
    // "que" decides before the elision: the pupil has to find "j'" alone, so the box does not
    // begin with "que j'".
    QTest::newRow("que j'") << "que j'aime" << 1 << false << "que  ";
    QTest::newRow("impératif") << "chante" << 2 << true << "";
    // "ayons" is followed by a blank just as "nous" is, yet nothing is prefilled, since it is part
    // of the answer.
    QTest::newRow("impératif passé") << "ayons chanté" << 4 << true << "";
  }
  void preremplissage() {
    QFETCH(QString, forme);
    QFETCH(int, personne);
    QFETCH(bool, imperatif);
    QFETCH(QString, debut);
    QCOMPARE(Preremplissage(forme, personne, imperatif), debut);
  }

  // Checks the comparison by itself, before the sheet draws it. Each result pairs a letter to
  // write with whether the pupil had it right.
  void lettresCorrigees_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("justes");  // "b" right, "r" wrong
    QTest::newRow("juste") << "tu es allé"
                           << "tu es allé"
                           << "tu es allé"
                           << "bbbbbbbbbb";
    // Here the extra letter is kept as an eleventh, wrong one. The sheet, which shows only the
    // expected form, marks its last letter instead, as the "une lettre en trop" row above expects.
    QTest::newRow("en trop") << "tu es allée"
                             << "tu es allé"
                             << "tu es allée"
                             << "bbbbbbbbbbr";
    // The eight letters typed are right; the two missing ones are added from the expected form and
    // marked wrong.
    QTest::newRow("en moins") << "tu es al"
                              << "tu es allé"
                              << "tu es allé"
                              << "bbbbbbbbrr";
    // For a wrong letter it is the expected "é" that is written, not the "à" that was typed.
    QTest::newRow("fausse") << "tu es allà"
                            << "tu es allé"
                            << "tu es allé"
                            << "bbbbbbbbbr";
    // An empty answer still gives the whole expected form, each letter wrong, so a blank row is
    // corrected like any other.
    QTest::newRow("vide") << ""
                          << "il a"
                          << "il a"
                          << "rrrr";
  }
  void lettresCorrigees() {
    QFETCH(QString, saisie);
    QFETCH(QString, attendu);
    QFETCH(QString, lettres);
    QFETCH(QString, justes);
    QString ecrites, code;
    for (const LettreCorrigee& lettre : LettresCorrigees(saisie, attendu)) {
      ecrites += lettre.lettre;
      code += lettre.juste ? 'b' : 'r';
    }
    QCOMPARE(ecrites, lettres);
    QCOMPARE(code, justes);
    // Red must appear exactly when the two texts differ; a difference without any red letter would
    // pass for a right answer.
    QCOMPARE(!code.contains('r'), saisie == attendu);
  }
};

// Creates the QApplication that the widgets need and runs the test slots. The class is declared in
// a .cpp file, so the meta-object code for its Q_OBJECT has to be included after it.
QTEST_MAIN(Niveau2Test)
#include "exercices_niveau2_test.moc"

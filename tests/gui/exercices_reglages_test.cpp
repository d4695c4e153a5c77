// The set-up dialog: options inert before a level, the level resetting the tense
// and verb choices, Enter, the tense flags on OK, and the imperatives kept for a
// verb of the pupil's.
#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QtTest>

#include "boites_outils.h"
#include "bouton.h"
#include "commun.h"
#include "conjugaison.h"
#include "dialogue_reglages.h"
#include "exercices_outils.h"
#include "message.h"
#include "serie.h"

using namespace tempora;

namespace {

// Drives the set-up dialog with simulated clicks and keys, then reads where each choice lands: the
// exercise state, the tense flags of the conjugation engine, and a label. Banc holds those three
// together with the dialog that writes to them, and a callback plays the part of the verb list.
// Each test builds its own Banc, so no choice passes from one test to the next. The usual path is
// a level first, then tense or verb options, then OK or Enter, because the other options and both
// keys have no effect until a level is set.
class Banc {
 public:
  Banc()
      : dialogue(
            etat, moteur, &tempsExercice,
            [this](QWidget*) {
              // Runs when the dialog asks for a verb. The name is read through the captured this
              // at that moment, so a test can change verbeDeLaListe between two clicks, and the
              // counter shows whether the list was really asked for again.
              ++listesOuvertes;
              return verbeDeLaListe;
            },
            QPixmap()) {
    // A marker text: finding it unchanged later proves that OK left the label alone.
    tempsExercice.setText(QStringLiteral("avant"));
    // The dialog has to be shown, since several tests take isVisible() turning false as the sign
    // that it closed.
    dialogue.show();
  }

  // The click goes to the dialog itself at the centre of the option, so an inert option gets the
  // same event as a live one and the dialog has to sort them out.
  void Clique(int option) {
    QTest::mouseClick(&dialogue, Qt::LeftButton, {}, dialogue.CentreOption(option));
  }

  // Compares the whole set, not just the options named: {1, 4, 7} fails if 7 is unmarked and also
  // if 5 is marked. An empty list means that none of the seven is marked.
  bool Marquees(std::initializer_list<int> options) const {
    for (int i = 1; i <= 7; ++i) {
      const bool attendue = std::find(options.begin(), options.end(), i) != options.end();
      if (dialogue.PuceMarquee(i) != attendue) return false;
    }
    return true;
  }

  // The index is the position in the tense box, counted from 0. An item taken away stays in the
  // list and is only disabled, so the positions of the others never shift. The cast holds as long
  // as the box keeps the standard item model that QComboBox creates by default.
  bool ImperatifOffert(int indice) {
    auto* modele = qobject_cast<QStandardItemModel*>(dialogue.Temps()->model());
    return modele->item(indice)->isEnabled();
  }

  int DrapeauxLeves() const {
    return moteur.TempsChoisi.Nombre();
  }

  EtatExercices etat;
  Conjugaison moteur;
  QLabel tempsExercice;
  QString verbeDeLaListe = QStringLiteral("Aucun");
  int listesOuvertes = 0;
  // Must stay the last member: members are built in the order of declaration and destroyed in
  // reverse, so the state, the engine, the label and the callback's data exist before the dialog
  // and outlive it.
  DialogueExercice dialogue;
};

}  // namespace

class ReglagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Queued answers and the box journal are shared by all tests of the program; without this, a
  // leftover answer or entry would distort the next test's counts.
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void ouverture() {
    Banc banc;
    QCOMPARE(banc.dialogue.windowTitle(), QStringLiteral("Conjuguer quel verbe à quel temps ?"));
    QCOMPARE(banc.etat.NiveauExercice, 0);
    QVERIFY(banc.Marquees({}));
    QVERIFY(!banc.dialogue.BoutonOK()->isEnabled());
    QVERIFY(!banc.dialogue.Temps()->isEnabled());
    QCOMPARE(banc.dialogue.Temps()->count(), 17);
    QCOMPARE(banc.dialogue.Temps()->itemText(0), QStringLiteral("Présent de l'indicatif"));
    QCOMPARE(banc.dialogue.Temps()->itemText(12),
             QStringLiteral("Passé 2ème forme du conditionnel"));
    // Positions 8 and 9 are the imperatives that imperatifsPourUnVerbeChoisiSeulement relies on,
    // so a reordered list shows up here first.
    QCOMPARE(banc.dialogue.Temps()->itemText(9), QStringLiteral("Passé de l'impératif"));
    QCOMPARE(banc.dialogue.VerbeAffiche()->text(), QStringLiteral("Aucun"));
    // The options stand one under another, left at 400 twips.
    for (int i = 2; i <= 7; ++i) {
      QCOMPARE(banc.dialogue.ZoneOption(i).Gauche, 400);
      // Strictly greater: two zones that merely touch would fail, so no point can belong to two
      // options.
      QVERIFY(banc.dialogue.ZoneOption(i).Haut > banc.dialogue.ZoneOption(i - 1).Bas);
    }
    QCOMPARE(banc.dialogue.ZoneOption(1).Haut, 1000);
  }

  void optionsInertesAvantUnNiveau() {
    Banc banc;
    for (int option : {4, 5, 6, 7}) banc.Clique(option);
    QVERIFY(banc.Marquees({}));
    QCOMPARE(banc.etat.TempsAleatoire, 0);
    QCOMPARE(banc.listesOuvertes, 0);
    // A point 10 twips inside option 5 still gives 0, the answer for "no option here": an inert
    // option is ignored by the hit test as well as by the click.
    QCOMPARE(banc.dialogue.OptionEn(banc.dialogue.ZoneOption(5).Gauche + 10,
                                    banc.dialogue.ZoneOption(5).Haut + 10),
             0);

    // Neither Enter nor Escape closes the dialog.
    QTest::keyClick(&banc.dialogue, Qt::Key_Return);
    QTest::keyClick(&banc.dialogue, Qt::Key_Escape);
    QVERIFY(banc.dialogue.isVisible());
    // 0 is also the value of a dialog that was never closed, so the visibility check above is the
    // one that proves the keys were ignored.
    QCOMPARE(banc.dialogue.result(), 0);
    QCOMPARE(banc.DrapeauxLeves(), 0);
  }

  void leNiveauRemetLesChoixAZero() {
    Banc banc;
    banc.Clique(DialogueExercice::kNiveau1);
    // One click on a level marks one option in each group: 1 for the level, 4 for the tense, 7 for
    // the verb.
    QVERIFY(banc.Marquees({1, 4, 7}));
    QVERIFY(banc.dialogue.BoutonOK()->isEnabled());
    QVERIFY(banc.dialogue.Temps()->isEnabled());

    banc.Clique(DialogueExercice::kTempsOrdinateur);
    QCOMPARE(banc.etat.TempsAleatoire, 1);
    // With the tense left to the program the box has nothing to choose, so it is disabled until
    // option 4 is back.
    QVERIFY(!banc.dialogue.Temps()->isEnabled());
    // Set before the click, because the callback reads it while the click is being handled.
    banc.verbeDeLaListe = QStringLiteral("aimer");
    banc.Clique(DialogueExercice::kVerbeChoisi);
    QCOMPARE(banc.listesOuvertes, 1);
    QCOMPARE(banc.etat.VerbeChoisi, std::string("aimer"));
    QCOMPARE(banc.dialogue.VerbeAffiche()->text(), QStringLiteral("aimer"));
    QVERIFY(banc.Marquees({1, 5, 6}));
    essais::Capture(banc.dialogue, QStringLiteral("reglages"));

    // The same level again keeps the choices.
    banc.Clique(DialogueExercice::kNiveau1);
    QVERIFY(banc.Marquees({1, 5, 6}));
    QCOMPARE(banc.etat.TempsAleatoire, 1);

    // Another level starts the tense and verb groups again.
    banc.Clique(DialogueExercice::kNiveau2);
    QVERIFY(banc.Marquees({2, 4, 7}));
    QCOMPARE(banc.etat.NiveauExercice, 2);
    QCOMPARE(banc.etat.TempsAleatoire, 0);
    QCOMPARE(banc.etat.VerbeChoisi, std::string("Aucun"));
    QCOMPARE(banc.dialogue.VerbeAffiche()->text(), QStringLiteral("Aucun"));
    QVERIFY(banc.dialogue.Temps()->isEnabled());
  }

  void listeFermeeSansVerbe() {
    Banc banc;
    banc.Clique(DialogueExercice::kOption3);
    banc.Clique(DialogueExercice::kVerbeChoisi);
    QCOMPARE(banc.listesOuvertes, 1);
    // Closing the list without a verb still leaves option 6 marked; only the verb shown stays at
    // "Aucun".
    QVERIFY(banc.Marquees({3, 4, 6}));
    QCOMPARE(banc.dialogue.VerbeAffiche()->text(), QStringLiteral("Aucun"));
    // Option 6 again opens the list again.
    banc.verbeDeLaListe = QStringLiteral("finir");
    banc.Clique(DialogueExercice::kVerbeChoisi);
    QCOMPARE(banc.listesOuvertes, 2);
    QCOMPARE(banc.dialogue.VerbeAffiche()->text(), QStringLiteral("finir"));
  }

  void okLeveLeDrapeauDuTemps() {
    Banc banc;
    banc.moteur.TempsChoisi.Ajoute(Temps::FuturSimple);  // left by the book
    banc.Clique(DialogueExercice::kNiveau1);
    // Position 11 of the box must end up as the flag PasseConditionnel1, which checks the mapping
    // from position to tense.
    banc.dialogue.Temps()->setCurrentIndex(11);
    QTest::keyClick(&banc.dialogue, Qt::Key_Return);
    QVERIFY(!banc.dialogue.isVisible());
    QCOMPARE(banc.dialogue.result(), int(QDialog::Accepted));
    // One flag, not two: OK clears FuturSimple before it raises the chosen tense.
    QCOMPARE(banc.DrapeauxLeves(), 1);
    QVERIFY(banc.moteur.Choisi(Temps::PasseConditionnel1));
    QCOMPARE(banc.tempsExercice.text(), QStringLiteral("Passé 1ère forme du conditionnel"));
    QCOMPARE(banc.etat.NiveauExercice, 1);
  }

  void okAvecLeTempsDeLOrdinateur() {
    Banc banc;
    banc.moteur.TempsChoisi.Ajoute(Temps::FuturSimple);
    banc.Clique(DialogueExercice::kNiveau2);
    banc.Clique(DialogueExercice::kTempsOrdinateur);
    QTest::mouseClick(banc.dialogue.BoutonOK(), Qt::LeftButton);
    QCOMPARE(banc.dialogue.result(), int(QDialog::Accepted));
    // The old flag is cleared here too, but none is raised, as the tense is drawn later; the label
    // keeps its marker for the same reason.
    QCOMPARE(banc.DrapeauxLeves(), 0);
    QCOMPARE(banc.tempsExercice.text(), QStringLiteral("avant"));
    QCOMPARE(banc.etat.TempsAleatoire, 1);
  }

  void imperatifsPourUnVerbeChoisiSeulement() {
    Banc banc;
    banc.Clique(DialogueExercice::kNiveau1);
    QVERIFY(!banc.ImperatifOffert(8));
    QVERIFY(!banc.ImperatifOffert(9));
    // The neighbouring tense is the control: only 8 and 9 are withheld, not the end of the list.
    QVERIFY(banc.ImperatifOffert(10));

    banc.verbeDeLaListe = QStringLiteral("aimer");
    banc.Clique(DialogueExercice::kVerbeChoisi);
    QVERIFY(banc.ImperatifOffert(8));
    QVERIFY(banc.ImperatifOffert(9));
    banc.dialogue.Temps()->setCurrentIndex(8);

    // Back to a drawn verb: the imperative is taken away, and so is its choice.
    banc.Clique(DialogueExercice::kVerbeOrdinateur);
    QVERIFY(!banc.ImperatifOffert(8));
    // Going back to position 0 keeps the box from holding a disabled tense that OK would then hand
    // to the engine.
    QCOMPARE(banc.dialogue.Temps()->currentIndex(), 0);
  }

  void aide() {
    Banc banc;
    RepondAuxBoites({Reponse::Oui});
    QTest::keyClick(&banc.dialogue, Qt::Key_F1);
    // An empty queue proves that F1 really opened a box and that it used up the answer.
    QCOMPARE(ReponsesEnAttente(), std::size_t{0});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("A quel temps conjuguer les verbes ?"));
    QVERIFY(JournalBoites().back().texte.startsWith(QStringLiteral("1. CHOIX DU NIVEAU \n\n")));
    QVERIFY(JournalBoites().back().texte.endsWith(
        QStringLiteral("appuyer sur \"Nouveau\" avec le bouton droit de la souris.")));
    QVERIFY(banc.dialogue.isVisible());

    RepondAuxBoites({Reponse::Oui});
    QTest::mouseClick(banc.dialogue.BoutonAide(), Qt::LeftButton);
    // Two entries after two requests: the key and the button each open exactly one box.
    QCOMPARE(JournalBoites().size(), std::size_t{2});
  }
};

QTEST_MAIN(ReglagesTest)
#include "exercices_reglages_test.moc"

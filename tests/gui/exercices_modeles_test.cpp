// The two levels without a window: which persons are asked and in what order,
// how a choice or a sheet is judged, which try is kept, and what "OK" leads to.
#include <QtTest>

#include "modele_niveau1.h"
#include "modele_niveau2.h"
#include "serie.h"

namespace tempora {
namespace {

// An exercise from its six forms (empty for a person the tense lacks); the
// ending to find is the last three letters, as the engine cuts them.
QuestionExercice Question(int indiceTemps, const QStringList& formes) {
  // Slots 1 to 6 hold the persons and slot 0 stays empty, while the list counts from 0. "j'aime"
  // becomes "j'a" and "ime". The max matters for a form under three letters: left() with a
  // negative length returns the whole string, so "va" would be stored as both beginning and
  // ending.
  QuestionExercice question;
  question.indiceTemps = indiceTemps;
  for (int k = 1; k <= 6; ++k) {
    const QString forme = formes.value(k - 1);
    question.debuts[static_cast<std::size_t>(k)] = forme.left(std::max(0, int(forme.size()) - 3));
    question.terminaisons[static_cast<std::size_t>(k)] = forme.right(3);
  }
  return question;
}

const QStringList kAimer = {QStringLiteral("j'aime"),      QStringLiteral("tu aimes"),
                            QStringLiteral("il aime"),     QStringLiteral("nous aimons"),
                            QStringLiteral("vous aimez"),  QStringLiteral("ils aiment")};

// Searches by property instead of fixing an index, and gives the first imperative tense, or -1 if
// there is none. A caller has to rule out -1 before using it as a tense.
int IndiceImperatif() {
  for (int i = 0; i < kNombreTemps; ++i) {
    if (TempsImperatif(i)) return i;
  }
  return -1;
}

// The blanks at persons 1, 3 and 6 are what leaves 2, 4 and 5 to be asked.
const QStringList kAimerImperatif = {QString(), QStringLiteral("aime"), QString(),
                                     QStringLiteral("aimons"), QStringLiteral("aimez"), QString()};

// The box of `modele` offering the right ending, and one offering a wrong one.
std::pair<int, int> JusteEtFausse(const ModeleNiveau1& modele) {
  // Boxes count from 1, so 0 means that no such box was found. The last match wins: with "is",
  // "ime", "ime" and the ending "ime", the result is {3, 1}. When the three boxes are all right,
  // the second number stays 0.
  int juste = 0;
  int fausse = 0;
  const QString terminaison = modele.Question().Terminaison(modele.Personne());
  for (int i = 1; i <= 3; ++i) {
    if (modele.Proposition(i) == terminaison) {
      juste = i;
    } else {
      fausse = i;
    }
  }
  return {juste, fausse};
}

}  // namespace

// The models are driven by direct calls, with the draws passed in as functions, so results do not
// hang on chance or on a window. Each slot builds its own model and shares nothing with the
// others.
class ModelesTest : public QObject {
  Q_OBJECT

 private slots:
  void niveau1FirstTryCountsAndTheRestIsNotFound() {
    ModeleNiveau1 modele;
    modele.Commence(Question(0, kAimer));
    // Starting an exercise asks nobody yet: the person stays 0 until the first PersonneSuivante.
    QCOMPARE(modele.Personne(), 0);
    QCOMPARE(modele.Choisit(1), ModeleNiveau1::Verdict::Ignore);  // nothing asked yet

    int tirages = 0;
    // Stands in for the random draw with 0, 1, 2, 0 and so on, which keeps the arrangements
    // repeatable.
    const auto arrangement = [&tirages] { return tirages++ % 3; };
    QVERIFY(modele.PersonneSuivante(arrangement));
    QCOMPARE(modele.Personne(), 1);
    const auto [juste, fausse] = JusteEtFausse(modele);
    // The steps below need both kinds of box, so the test stops here if the first arrangement
    // offers no wrong ending.
    QVERIFY(juste != 0 && fausse != 0);
    QCOMPARE(modele.Essai(juste), QStringLiteral("j'aime"));

    // A wrong choice, then the right one: the wrong one is what the series keeps.
    const QString essaiFaux = modele.Essai(fausse);
    QCOMPARE(modele.Choisit(fausse), ModeleNiveau1::Verdict::Fausse);
    QCOMPARE(modele.Choisit(juste), ModeleNiveau1::Verdict::Juste);
    QVERIFY(modele.PersonneSuivante(arrangement));
    QCOMPARE(modele.Personne(), 2);
    QCOMPARE(modele.Choisit(JusteEtFausse(modele).first), ModeleNiveau1::Verdict::Juste);

    // "Les réponses" at person 3: no choice counts any more.
    QVERIFY(modele.PersonneSuivante(arrangement));
    modele.Abandonne();
    QCOMPARE(modele.Choisit(JusteEtFausse(modele).first), ModeleNiveau1::Verdict::Ignore);

    const std::vector<ReponseDonnee> reponses = modele.Reponses();
    // Six answers come back although two persons were answered; index k holds person k + 1.
    QCOMPARE(reponses.size(), std::size_t{6});
    QCOMPARE(reponses[0].personne, 1);
    QCOMPARE(reponses[0].donnee, essaiFaux);
    QVERIFY(!reponses[0].Juste());
    QCOMPARE(reponses[0].attendue, QStringLiteral("j'aime"));
    QVERIFY(reponses[1].Juste());
    // Persons 3 to 6 have an empty answer, which counts as wrong: person 3 was given up and the
    // others were never reached.
    for (std::size_t k = 2; k < 6; ++k) {
      QCOMPARE(reponses[k].personne, int(k) + 1);
      QVERIFY(reponses[k].donnee.isEmpty());
      QVERIFY(!reponses[k].Juste());
    }
  }

  void niveau1LastPersonEndsWithoutDrawing() {
    ModeleNiveau1 modele;
    modele.Commence(Question(0, kAimer));
    int tirages = 0;
    const auto arrangement = [&tirages] {
      ++tirages;
      return 2;
    };
    for (int personne = 1; personne <= 6; ++personne) {
      QVERIFY(modele.PersonneSuivante(arrangement));
      QCOMPARE(modele.Choisit(JusteEtFausse(modele).first), ModeleNiveau1::Verdict::Juste);
    }
    // The draws of the series go on from where the sixth person left them.
    QVERIFY(!modele.PersonneSuivante(arrangement));
    // One draw per person; a draw made by the seventh call would give 7 here.
    QCOMPARE(tirages, 6);
    QVERIFY(modele.Repondu());
    QCOMPARE(modele.Choisit(1), ModeleNiveau1::Verdict::Ignore);
    for (const ReponseDonnee& reponse : modele.Reponses()) QVERIFY(reponse.Juste());
    modele.Termine();
    // Person 0 again, the same state as after Commence.
    QCOMPARE(modele.Personne(), 0);
  }

  void niveau1ImperativeAsksThreePersons() {
    const int imperatif = IndiceImperatif();
    QVERIFY(imperatif >= 0);
    ModeleNiveau1 modele;
    modele.Commence(Question(imperatif, kAimerImperatif));
    QList<int> demandees;
    while (modele.PersonneSuivante([] { return 0; })) demandees << modele.Personne();
    // The loop moves on without choosing anything, so an unanswered person does not hold back the
    // next one.
    QCOMPARE(demandees, (QList<int>{2, 4, 5}));

    QList<int> lignes;
    // Row 0 is both the start and the end mark: 0 leads to 2, then 4, then 5, then back to 0. The
    // row comes from the argument, so the walk works even though the asking is over.
    for (int ligne = modele.LigneApres(0); ligne != 0; ligne = modele.LigneApres(ligne)) {
      lignes << ligne;
    }
    QCOMPARE(lignes, (QList<int>{2, 4, 5}));
    // Persons the tense lacks get no entry, not even an empty one.
    QCOMPARE(modele.Reponses().size(), std::size_t{3});
  }

  void niveau2Prefill() {
    ModeleNiveau2 modele;
    modele.Commence(Question(0, kAimer));
    QCOMPARE(modele.PremiereCase(), 1);
    // No blank follows the apostrophe, whereas "tu " and "nous " end with one, so the pupil can
    // type the verb straight away.
    QCOMPARE(modele.Preremplissage(1), QStringLiteral("j'"));
    QCOMPARE(modele.Preremplissage(2), QStringLiteral("tu "));
    QCOMPARE(modele.Preremplissage(4), QStringLiteral("nous "));

    // The same model is started again on purpose: nothing of the first sheet's pronouns may
    // remain.
    modele.Commence(Question(IndiceImperatif(), kAimerImperatif));
    QCOMPARE(modele.PremiereCase(), 2);
    for (int k = 1; k <= 6; ++k) {
      QCOMPARE(modele.Demandee(k), k == 2 || k == 4 || k == 5);
      QVERIFY(modele.Preremplissage(k).isEmpty());
    }
  }

  void niveau2OK_data() {
    QTest::addColumn<bool>("corrigee");
    QTest::addColumn<bool>("droit");
    QTest::addColumn<int>("suite");
    using S = ModeleNiveau2::SuiteOK;
    // The four rows cross both flags completely, so a change to one case cannot go unnoticed.
    QTest::newRow("à corriger, gauche") << false << false << int(S::Corrige);
    QTest::newRow("à corriger, droit") << false << true << int(S::Refuse);
    QTest::newRow("corrigée, gauche") << true << false << int(S::Suivant);
    QTest::newRow("corrigée, droit") << true << true << int(S::QuitteNiveau);
  }
  void niveau2OK() {
    QFETCH(bool, corrigee);
    QFETCH(bool, droit);
    QFETCH(int, suite);
    ModeleNiveau2 modele;
    modele.Commence(Question(0, kAimer));
    // The boxes are left empty because the test needs a corrected sheet, whatever its answers are.
    if (corrigee) modele.Corrige(ModeleNiveau2::Range({}));
    QCOMPARE(int(modele.OK(droit)), suite);
  }

  void niveau2CorrectsTheTidiedBoxes() {
    ModeleNiveau2 modele;
    modele.Commence(Question(0, kAimer));
    // Seven entries for six persons: index 0 is unused, so cases[k] belongs to person k.
    std::array<QString, 7> cases = {QString(),
                                    QStringLiteral("j'  aime"),
                                    QStringLiteral("  TU   aime"),
                                    QStringLiteral("il aime"),
                                    QStringLiteral("nous aimons"),
                                    QString(),
                                    QStringLiteral("ils aiment")};
    cases = ModeleNiveau2::Range(cases);
    // Tidying removes the blanks after the apostrophe; in the next box it trims the ends, reduces
    // inner runs to one blank and lowers the capitals. It leaves the spelling alone, so "tu aime"
    // still lacks its "s".
    QCOMPARE(cases[1], QStringLiteral("j'aime"));
    QCOMPARE(cases[2], QStringLiteral("tu aime"));

    const auto lignes = modele.Corrige(cases);
    QVERIFY(modele.Corrigee());
    QCOMPARE(lignes.size(), std::size_t{6});
    QList<int> fausses;
    for (const auto& ligne : lignes) {
      if (!ligne.reponse.Juste()) fausses << ligne.personne;
      // The row drawn is always the expected form.
      QString dessinee;
      for (const LettreCorrigee& lettre : ligne.lettres) dessinee += lettre.lettre;
      // Joined together, the letters of a row must spell the expected form even where the pupil's
      // answer was wrong or empty.
      QCOMPARE(dessinee, ligne.reponse.attendue);
    }
    // Person 2 lacks the final "s" and person 5 left the box empty. Person 1 is right because the
    // blanks were tidied before correcting.
    QCOMPARE(fausses, (QList<int>{2, 5}));
    QCOMPARE(lignes[1].reponse.donnee, QStringLiteral("tu aime"));
    QVERIFY(lignes[1].reponse.erreur.has_value());
    QCOMPARE(modele.Reponses().size(), std::size_t{6});

    // A new sheet is to be answered again.
    modele.Commence(Question(IndiceImperatif(), kAimerImperatif));
    QVERIFY(!modele.Corrigee());
    // The six old answers are corrected against the imperative, and the rows follow the persons
    // asked, not the boxes filled.
    QCOMPARE(modele.Corrige(cases).size(), std::size_t{3});
  }
};

}  // namespace tempora

// Each test file has its own main and so builds into its own program; the models run without a
// graphical application.
QTEST_GUILESS_MAIN(tempora::ModelesTest)
#include "exercices_modeles_test.moc"

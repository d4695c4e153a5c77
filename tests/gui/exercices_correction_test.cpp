// Judging answers without a window: the alignment colours of level 2, the kinds
// of mistakes, the level-1 proposals, a series' score, and the series settings
// with the verbs they draw from.
#include <QTemporaryDir>
#include <QtTest>

#include "alignement.h"
#include "code_maitre.h"
#include "bilan_serie.h"
#include "reglages_serie.h"
#include "regles.h"

namespace tempora {
namespace {

// Checks the rules that judge a pupil's answers and the settings of a series, by calling them
// directly and comparing plain values. Table slots feed rows of given and expected forms to the
// alignment, the mistake classifier and the proposals; the other slots build their own data
// inline. No state passes from one test to the next: those that need files work in a temporary
// folder of their own. Expected colours are written as a string, b for a right letter and r for a
// wrong one, so that a failed comparison shows the whole row at once.
QString Couleurs(const std::vector<LettreCorrigee>& lettres) {
  QString couleurs;
  for (const LettreCorrigee& lettre : lettres) couleurs += lettre.juste ? 'b' : 'r';
  return couleurs;
}

// Replaces the whole content of the file, but creates no folder, so the parent must exist already.
// The file is flushed and closed when fichier goes out of scope, which lets the caller read it
// back at once. A failed QVERIFY leaves only this helper, not the test that called it.
void Ecrit(const QString& chemin, const QByteArray& contenu) {
  QFile fichier(chemin);
  QVERIFY(fichier.open(QIODevice::WriteOnly));
  fichier.write(contenu);
}

}  // namespace

// QtTest runs the private slots as tests; a slot whose name ends in _data is run first to supply
// the rows of its namesake. The column names there must match the QFETCH variables exactly, types
// included.
class CorrectionTest : public QObject {
  Q_OBJECT

 private slots:
  void alignement_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("couleurs");
    QTest::newRow("juste") << "vous faites" << "vous faites" << "bbbbbbbbbbb";
    // By position, everything after the gap would be red.
    QTest::newRow("une lettre en moins au milieu") << "nous mangons" << "nous mangeons"
                                                   << "bbbbbbbbbrbbb";
    QTest::newRow("une lettre en moins au début") << "ous aimez" << "vous aimez" << "rbbbbbbbbb";
    // Only one p was typed: it is matched with the first p of the expected form, and the second,
    // at index 5, is the red one.
    QTest::newRow("une lettre doublée en moins") << "il apelle" << "il appelle" << "bbbbbrbbbb";
    // An extra letter has no place of its own in the expected row, so the letter after it carries
    // the mark: the second n of finnissent reddens the i at index 7, and the rest is right again.
    QTest::newRow("une lettre en trop au milieu") << "ils finnissent" << "ils finissent"
                                                  << "bbbbbbbrbbbbb";
    // The beginning the pupil has stays right, whatever letters come later.
    QTest::newRow("le pronom seul") << "je" << "je mange" << "bbrrrrrr";
    // Here no expected letter follows the extra s, so the mark falls back on the last one, the e.
    QTest::newRow("une lettre en trop à la fin") << "il aimes" << "il aime" << "bbbbbbr";
    // Against faites, faisez has s for t and z for s; the e between them is still matched, hence
    // r, b, r at the end.
    QTest::newRow("deux lettres changées") << "vous faisez" << "vous faites" << "bbbbbbbbrbr";
    QTest::newRow("accent") << "j'etais" << "j'étais" << "bbrbbbb";
    QTest::newRow("rien") << "" << "il a" << "rrrr";
    // Nothing in common still gives one mark for each expected letter, four here, not three as
    // typed.
    QTest::newRow("tout autre") << "xyz" << "il a" << "rrrr";
  }
  void alignement() {
    QFETCH(QString, saisie);
    QFETCH(QString, attendu);
    QFETCH(QString, couleurs);
    const auto lettres = LettresAlignees(saisie, attendu);
    QString ecrit;
    for (const LettreCorrigee& lettre : lettres) ecrit += lettre.lettre;
    QCOMPARE(ecrit, attendu);  // the row is always the expected form
    QCOMPARE(Couleurs(lettres), couleurs);
  }

  void genres_data() {
    QTest::addColumn<QString>("donnee");
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<bool>("compose");
    QTest::addColumn<int>("genre");  // -1: no mistake
    QTest::newRow("juste") << "vous faites" << "vous faites" << false << -1;
    QTest::newRow("terminaison") << "vous faisez" << "vous faites" << false
                                 << int(GenreErreur::Terminaison);
    QTest::newRow("terminaison ajoutée") << "il manges" << "il mange" << false
                                         << int(GenreErreur::Terminaison);
    QTest::newRow("accent") << "j'etais" << "j'étais" << false << int(GenreErreur::Accent);
    QTest::newRow("accent composé") << "j'ai ete" << "j'ai été" << true << int(GenreErreur::Accent);
    QTest::newRow("auxiliaire") << "je suis mangé" << "j'ai mangé" << true
                                << int(GenreErreur::Auxiliaire);
    // Both the auxiliary and the agreement are wrong; a single kind is reported, and the auxiliary
    // comes before the agreement.
    QTest::newRow("auxiliaire et accord") << "nous avons allé" << "nous sommes allés" << true
                                          << int(GenreErreur::Auxiliaire);
    QTest::newRow("accord pluriel") << "nous sommes allé" << "nous sommes allés" << true
                                    << int(GenreErreur::Accord);
    // Agreement counts in both directions: an s too many is the same kind of mistake as one
    // missing.
    QTest::newRow("accord en trop") << "il est allés" << "il est allé" << true
                                    << int(GenreErreur::Accord);
    QTest::newRow("radical") << "nous prendons" << "nous prenons" << false
                             << int(GenreErreur::Radical);
    QTest::newRow("participe faux") << "j'ai prendu" << "j'ai pris" << true
                                    << int(GenreErreur::Radical);
    QTest::newRow("participe mal terminé") << "j'ai finit" << "j'ai fini" << true
                                           << int(GenreErreur::Terminaison);
    // Stem and ending both differ from font, and the stem is the kind that is kept.
    QTest::newRow("radical et terminaison") << "ils faisent" << "ils font" << false
                                            << int(GenreErreur::Radical);
    // The same extra s as in a wrong agreement, but compose is false: a simple tense has no
    // participle to agree, so it counts as an ending.
    QTest::newRow("simple, pas d'accord") << "il aimes" << "il aime" << false
                                          << int(GenreErreur::Terminaison);
  }
  void genres() {
    QFETCH(QString, donnee);
    QFETCH(QString, attendue);
    QFETCH(bool, compose);
    QFETCH(int, genre);
    const auto erreur = ClasseErreur(donnee, attendue, compose);
    // The optional is flattened to an int so that one column can hold both cases; -1 stands for an
    // empty result.
    QCOMPARE(erreur.has_value() ? int(*erreur) : -1, genre);
  }

  void propositionsSansDoublon_data() {
    QTest::addColumn<QString>("terminaison");
    QTest::newRow("ime") << "ime";
    QTest::newRow("ent") << "ent";  // "en" + "t" is the right ending itself
    QTest::newRow("ons") << "ons";
    QTest::newRow("ez") << "ez";
    QTest::newRow("l a") << "l a";
    QTest::newRow("ées") << "ées";
  }
  // Every arrangement shows three different proposals, the right one once and
  // where Propositions puts it.
  void propositionsSansDoublon() {
    QFETCH(QString, terminaison);
    for (int b = 0; b < 3; ++b) {
      const auto tableau = Propositions(terminaison, b);
      const auto propositions = PropositionsDistinctes(terminaison, b);
      const QStringList liste(propositions.begin(), propositions.end());
      // Checked before the position below: indexOf gives the first match only, which settles the
      // place only if the ending occurs once.
      QCOMPARE(liste.count(terminaison), 1);
      QCOMPARE(QSet<QString>(liste.begin(), liste.end()).size(), 3);
      // The right ending stands on box 3, 1 or 2 by the arrangement, as in the table.
      constexpr std::array<int, 3> kPlace = {2, 0, 1};
      QCOMPARE(liste.indexOf(terminaison), kPlace[std::size_t(b)]);
      QCOMPARE(tableau[std::size_t(kPlace[std::size_t(b)])], terminaison);
    }
    // Where the table has no duplicate, nothing changes.
    QCOMPARE(PropositionsDistinctes(QStringLiteral("ons"), 1), Propositions(QStringLiteral("ons"), 1));
  }

  void bilan() {
    BilanSerie serie(2);
    QVERIFY(!serie.Finie());
    ExerciceJoue juste{QStringLiteral("aimer"), Temps::PresentIndicatif, 2, {}};
    juste.reponses.push_back({1, "j'aime", "j'aime", std::nullopt});
    ExerciceJoue faux{QStringLiteral("faire"), Temps::PresentIndicatif, 2, {}};
    faux.reponses.push_back({5, "vous faisez", "vous faites", GenreErreur::Terminaison});
    faux.reponses.push_back({6, "ils faisent", "ils font", GenreErreur::Radical});
    // Persons are added in the order 5, 6, 4, so the totals must not depend on sorted answers.
    faux.reponses.push_back({4, "nous fesons", "nous faisons", GenreErreur::Radical});
    serie.Ajoute(juste);
    QVERIFY(!serie.Finie());
    serie.Ajoute(faux);
    QVERIFY(serie.Finie());
    // The score counts exercises, not answers: the second one has three mistakes and simply earns
    // nothing, while the counts by kind below take each answer separately, 1 ending and 2 stems.
    QCOMPARE(serie.Score(), 1);
    const auto parGenre = serie.ErreursParGenre();
    QCOMPARE(parGenre[std::size_t(GenreErreur::Terminaison)], 1);
    QCOMPARE(parGenre[std::size_t(GenreErreur::Radical)], 2);
    QCOMPARE(parGenre[std::size_t(GenreErreur::Accent)], 0);
    // A series of length 0 is not finished from the start, although it has as many exercises as it
    // asks for.
    QVERIFY(!BilanSerie(0).Finie());
    // An exercise with no answer at all is not a right one.
    QVERIFY(!ExerciceJoue{}.Juste());
  }

  void reglagesSerie() {
    QTemporaryDir dossier;
    // The folder sous does not exist yet: reading must cope with that, and the write further down
    // has to create it.
    const QString chemin = dossier.filePath(QStringLiteral("sous/exercices.ini"));
    QCOMPARE(LitReglagesSerie(chemin), ReglagesSerie{});  // no file: defaults
    QCOMPARE(ReglagesSerie{}.liste, ListeTirage::Courants);
    ReglagesSerie choisis;
    choisis.liste = ListeTirage::Personnelle;
    // The space and the accent check that the path survives being written to the file and read
    // back.
    choisis.fichierListe = QStringLiteral("/tmp/cm1 é.txt");
    choisis.longueur = 10;
    choisis.hoteServeur = QStringLiteral("ecole.example");
    choisis.portServeur = 5433;
    choisis.baseServeur = QStringLiteral("tempora");
    choisis.utilisateurServeur = QStringLiteral("classe");
    choisis.fichierMotDePasse = QStringLiteral("/home/maitre/.tempora-pg");
    // Ten rounds keep this quick; only the text has to come back unchanged, dollar signs included.
    choisis.empreinteCodeMaitre = EmpreinteCodeMaitre(QStringLiteral("craie"), "sel", 10);
    QVERIFY(EcritReglagesSerie(chemin, choisis));
    QCOMPARE(LitReglagesSerie(chemin), choisis);

    // Neither 42 as a list nor 7 as a length is kept: both fall back to their defaults. The
    // earlier settings are gone too, since the file is rewritten whole.
    Ecrit(chemin, "[series]\nliste=42\nlongueur=7\n");
    QCOMPARE(LitReglagesSerie(chemin), ReglagesSerie{});
  }

  // A folder that cannot be made (a file stands in its place): told, with the path.
  void reglagesSerieNonEcrits() {
    QTemporaryDir dossier;
    const QString bouchon = dossier.filePath(QStringLiteral("config"));
    Ecrit(bouchon, "pas un dossier");
    QString erreur;
    const QString chemin = bouchon + QStringLiteral("/exercices.ini");
    QVERIFY(!EcritReglagesSerie(chemin, ReglagesSerie{}, &erreur));
    QVERIFY(erreur.contains(QDir::toNativeSeparators(chemin)));
  }

  void codeDuMaitre() {
    const QString empreinte = EmpreinteCodeMaitre(QStringLiteral("tableau-noir"));
    // The check receives only the code and the stored text, so the text itself has to carry the
    // salt and the number of rounds.
    QVERIFY(CodeMaitreJuste(QStringLiteral("tableau-noir"), empreinte));
    QVERIFY(!CodeMaitreJuste(QStringLiteral("tableau-noi"), empreinte));
    QVERIFY(!CodeMaitreJuste(QString(), empreinte));
    QVERIFY(!empreinte.contains(QStringLiteral("tableau")));
    const QStringList parties = empreinte.split('$');
    QCOMPARE(parties.size(), 4);
    QCOMPARE(parties[0], QStringLiteral("pbkdf2-sha256"));
    QVERIFY(parties[1].toInt() >= 100000);
    // A salt of its own each time: the same code never gives the same text.
    QVERIFY(EmpreinteCodeMaitre(QStringLiteral("tableau-noir")) != empreinte);
    // Known salt and count: a fixed result, and a digest with fewer rounds is another one.
    const QByteArray sel("0123456789abcdef");
    QCOMPARE(EmpreinteCodeMaitre("craie", sel, 1000), EmpreinteCodeMaitre("craie", sel, 1000));
    // The rounds must be read from the text: with any other count, such as the default of at least
    // 100000, the digest would differ and the right code would be refused.
    QVERIFY(CodeMaitreJuste("craie", EmpreinteCodeMaitre("craie", sel, 1000)));
    QVERIFY(EmpreinteCodeMaitre("craie", sel, 1000) != EmpreinteCodeMaitre("craie", sel, 1001));
    // Damaged texts must be refused, not accepted or crashed on: empty, without separators,
    // another method, a count that is no number, a count of 0, and a last part replaced. The two
    // with a bad count keep the genuine remaining parts, so the count alone is at fault.
    for (const QString& abime :
         {QString(), QStringLiteral("craie"), QStringLiteral("md5$1$AAAA$AAAA"),
          QStringLiteral("pbkdf2-sha256$x$") + parties[2] + '$' + parties[3],
          QStringLiteral("pbkdf2-sha256$0$") + parties[2] + '$' + parties[3],
          parties[0] + '$' + parties[1] + '$' + parties[2] + QStringLiteral("$QUJD")}) {
      // The text is printed on failure, as the loop would not otherwise tell which one was
      // accepted.
      QVERIFY2(!CodeMaitreJuste(QStringLiteral("tableau-noir"), abime), qPrintable(abime));
    }
  }

  void verbesATirer() {
    QTemporaryDir dossier;
    ReglagesSerie reglages;
    QCOMPARE(VerbesATirer(reglages).verbes.size(), VerbesCourants().size());
    // For the dictionary the verb list comes back empty on purpose; this is not the case that
    // falls back to the common verbs.
    reglages.liste = ListeTirage::Dictionnaire;
    QVERIFY(VerbesATirer(reglages).verbes.empty());

    reglages.liste = ListeTirage::Personnelle;
    reglages.fichierListe = dossier.filePath(QStringLiteral("cm1.txt"));
    // The second line is no known verb: it is left out and reported with its line number, while
    // the other two stay in file order. A partly usable list is not replaced, so a message can be
    // present with listeRemplacee false.
    Ecrit(reglages.fichierListe, "aimer\nchantr\nfinir\n");
    VerbesDeSerie tirage = VerbesATirer(reglages);
    QCOMPARE(tirage.verbes, (std::vector<std::string>{"aimer", "finir"}));
    QVERIFY(!tirage.listeRemplacee);
    QVERIFY(tirage.message.contains(QStringLiteral("ligne 2 « chantr »")));

    // Nothing usable, or no file: the common verbs, and the teacher is told.
    Ecrit(reglages.fichierListe, "chantr\n");
    tirage = VerbesATirer(reglages);
    QVERIFY(tirage.listeRemplacee);
    QCOMPARE(tirage.verbes.size(), VerbesCourants().size());
    QVERIFY(tirage.message.contains(QStringLiteral("aucun verbe utilisable")));
    // A missing file ends in the same replacement as a useless one, but with its own message,
    // which names the file.
    QFile::remove(reglages.fichierListe);
    tirage = VerbesATirer(reglages);
    QVERIFY(tirage.listeRemplacee);
    QVERIFY(tirage.message.contains(QStringLiteral("ne peut être lue")));
    QVERIFY(tirage.message.contains(QStringLiteral("cm1.txt")));
  }
};

}  // namespace tempora

// Starts a QCoreApplication, so the tests need no display; a test that creates a widget cannot be
// added here. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(tempora::CorrectionTest)
#include "exercices_correction_test.moc"

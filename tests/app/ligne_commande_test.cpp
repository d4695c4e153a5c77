// tempora's command line: how it is read, --help and --version answered without any display, and
// a verb given on it shown after the usual opening (or refused with the usual message).
#include "ligne_commande.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "boites_outils.h"
#include "champ_verbe.h"
#include "f_conjug.h"
#include "message.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "programme.h"
#include "reglages.h"
#include "sons.h"
#include "verbe_demarrage.h"

using namespace tempora;
using namespace tempora::affichage;
using tempora::app::Demande;

// Lets a Demande travel in the QVariant cells of a test table, as addColumn and QFETCH in
// `lecture` need. It must stand outside any namespace.
Q_DECLARE_METATYPE(tempora::app::Demande)

namespace {

// Accepts every sound and plays none, so the tests need no audio output. It never reports a sound
// in progress and never emits Termine.
class Muet : public LecteurSon {
 public:
  bool Joue(const QString&, ModeSon) override { return true; }
  bool EnCours() const override { return false; }
};

// What a finished process left behind. The status stays -1 for a process that did not start, timed
// out or crashed, a value that no row of the tables expects.
struct Resultat {
  int statut = -1;
  QString sortie;
  QString erreurs;
};

// Runs `programme` with no display of any kind in its environment: a window it tried to open
// would end it with an error.
Resultat Lance(const QString& programme, const QStringList& arguments) {
  QProcess processus;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Only the child's copy of the environment loses these variables; the test process keeps its own
  // display settings.
  for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    env.remove(QString::fromLatin1(nom));
  }
  processus.setProcessEnvironment(env);
  processus.start(programme, arguments);
  // Also false when the program could not be started. A process still running is killed and waited
  // for, so that the QProcess is not destroyed with a live child.
  if (!processus.waitForFinished(20000)) {
    processus.kill();
    processus.waitForFinished();
    return {};
  }
  // An exit code means something only after a normal exit, so a crash is turned into -1.
  return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
          QString::fromUtf8(processus.readAllStandardOutput()),
          QString::fromUtf8(processus.readAllStandardError())};
}

}  // namespace

// Checks the command line at three levels: the parser called directly, the real executables run as
// child processes, and a Programme built inside the test with its opening played in real time.
// Answers to message boxes and the box journal are shared by the whole process, so they are
// cleared around each test.
class LigneCommandeTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;
  // Null except between a call to Demarre and the cleanup that follows the test.
  std::unique_ptr<Programme> m_programme;

  // Dereferences the program and its window without a check: call it only once Demarre has built
  // them.
  F_CONJUG& F() { return *m_programme->Fenetre(); }

  // Starts the program as main() does with `arguments`, the colour question answered Oui and
  // `autres` answers queued for the boxes that follow; the opening runs on its real timers.
  void Demarre(const QStringList& arguments, std::initializer_list<Reponse> autres = {}) {
    std::vector<std::string> liste;
    for (const QString& a : arguments) liste.push_back(a.toStdString());
    const app::LigneCommande ligne = app::LitLigneCommande(liste);
    QCOMPARE(ligne.demande, Demande::Demarre);
    // Settings are global, so they return to their defaults before the program is built; otherwise
    // one test's choices would reach the next.
    ReglagesCourants() = ReglagesParDefaut();
    // Answers are queued before the program exists, in the order its boxes will ask for them: the
    // colour question comes first.
    RepondAuxBoites({Reponse::Oui});
    for (Reponse r : autres) RepondAuxBoites({r});
    m_programme = std::make_unique<Programme>();
    m_programme->Demarre();
    QVERIFY(m_programme->Fenetre() != nullptr);
    if (!ligne.verbe.empty()) {
      // Created only when a verb was given, and after the program has started, because it takes
      // the window.
      new app::VerbeAuDemarrage(F(), QString::fromStdString(ligne.verbe));
    }
  }

  // The conjugation lines as the window holds them, with a tab between pronoun and verb form.
  QStringList Lignes() {
    QStringList lignes;
    for (std::size_t i = 0; i < F().I_CONJUG->Lignes().size(); ++i) {
      lignes << F().I_CONJUG->TexteLigne(i);
    }
    return lignes;
  }

 private slots:
  void initTestCase() {
    // Test mode redirects Qt's standard paths away from the user's own files, and the program
    // folder becomes an empty temporary one. Both are set before any Programme is built.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dossier.isValid());
    DefinitDossierExecutable(m_dossier.path());
    InstalleLecteurSon(std::make_unique<Muet>());
  }

  // Starts with no queued answer and an empty journal, so that the box counts checked below
  // concern the current test alone.
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  // Runs after a failed test too: the window is destroyed, and answers it left unused cannot serve
  // the boxes of the next test.
  void cleanup() {
    m_programme.reset();
    OublieReponses();
  }

  // Puts the Qt player back, which releases the silent one while the application object still
  // exists.
  void cleanupTestCase() { InstalleLecteurSon(nullptr); }

  void lecture_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Demande>("demande");
    QTest::addColumn<QString>("verbe");
    QTest::newRow("rien") << QStringList() << Demande::Demarre << QString();
    QTest::newRow("un verbe") << QStringList{"aimer"} << Demande::Demarre << "aimer";
    // Separate words are joined with one space, so a pronominal verb needs no quotes.
    QTest::newRow("verbe en deux mots")
        << QStringList{"se", "laver"} << Demande::Demarre << "se laver";
    QTest::newRow("verbe entre guillemets")
        << QStringList{"s'en aller"} << Demande::Demarre << "s'en aller";
    QTest::newRow("--help") << QStringList{"--help"} << Demande::Aide << QString();
    QTest::newRow("-h") << QStringList{"-h"} << Demande::Aide << QString();
    QTest::newRow("--aide") << QStringList{"--aide"} << Demande::Aide << QString();
    QTest::newRow("--version") << QStringList{"--version"} << Demande::Version << QString();
    QTest::newRow("-v après un verbe")
        << QStringList{"aimer", "-v"} << Demande::Version << QString();
    QTest::newRow("option inconnue")
        << QStringList{"--plein-ecran", "aimer"} << Demande::Erreur << QString();
    QTest::newRow("l'aide passe avant l'erreur")
        << QStringList{"--plein-ecran", "--help"} << Demande::Aide << QString();
    // This option takes a value, so "wayland" must be skipped with it and not become part of the
    // verb.
    QTest::newRow("option de Qt et sa valeur")
        << QStringList{"-platform", "wayland", "aimer"} << Demande::Demarre << "aimer";
    // Here neither option uses up the next argument: one carries its value after the equals sign,
    // the other has none.
    QTest::newRow("option de Qt à deux tirets")
        << QStringList{"--style=fusion", "-reverse", "finir"} << Demande::Demarre << "finir";
    // After a bare "--" everything belongs to the verb, even text that looks like an option.
    QTest::newRow("après --") << QStringList{"--", "--help"} << Demande::Demarre << "--help";
  }
  void lecture() {
    QFETCH(QStringList, arguments);
    QFETCH(Demande, demande);
    QFETCH(QString, verbe);
    std::vector<std::string> liste;
    for (const QString& a : arguments) liste.push_back(a.toStdString());
    const app::LigneCommande ligne = app::LitLigneCommande(liste);
    QCOMPARE(ligne.demande, demande);
    QCOMPARE(QString::fromStdString(ligne.verbe), verbe);
    // An error text must be present for Demande::Erreur and absent in every other case.
    QCOMPARE(ligne.erreur.empty(), demande != Demande::Erreur);
  }

  // The real programs, with no display at all: they answer on the terminal and end.
  void sansAffichage_data() {
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("debutSortie");
    QTest::addColumn<QString>("debutErreurs");
    const QString tempora = QStringLiteral(TEMPORA_PROGRAMME);
    const QString conjugue = QStringLiteral(TEMPORA_CONJUGUE);
    QTest::newRow("tempora --help") << tempora << QStringList{"--help"} << 0
                                    << "Utilisation : tempora [OPTION]... [VERBE]" << QString();
    // The newline closes the expected prefix: without it, a longer version number beginning with
    // the same digits would also pass.
    QTest::newRow("tempora --version")
        << tempora << QStringList{"--version"} << 0 << "Tempora " TEMPORA_VERSION "\n"
        << QString();
    QTest::newRow("tempora option inconnue")
        << tempora << QStringList{"--plein-ecran"} << 2 << QString()
        << "tempora : option inconnue : --plein-ecran";
    QTest::newRow("tempora-conjugue --version")
        << conjugue << QStringList{"--version"} << 0
        << "tempora-conjugue (Tempora) " TEMPORA_VERSION "\n"
        << QString();
  }
  void sansAffichage() {
    QFETCH(QString, programme);
    QFETCH(QStringList, arguments);
    QFETCH(int, statut);
    QFETCH(QString, debutSortie);
    QFETCH(QString, debutErreurs);
    const Resultat r = Lance(programme, arguments);
    QCOMPARE(r.statut, statut);
    QVERIFY2(r.sortie.startsWith(debutSortie), qPrintable(r.sortie));
    QVERIFY2(r.erreurs.startsWith(debutErreurs), qPrintable(r.erreurs));
    // An empty prefix matches any text, so a row that expects no error needs this separate check
    // that nothing was written there.
    if (debutErreurs.isEmpty()) QCOMPARE(r.erreurs, QString());
  }

  // "tempora aimer": the cover, the title page, the open book, then aimer at the présent.
  void verbeApresOuverture_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("aimer") << QStringList{"aimer"};
    // The blanks and the capital must be gone by the time the verb is shown: the same caption is
    // expected for both rows.
    QTest::newRow("majuscule et blancs") << QStringList{" Aimer "};
  }
  void verbeApresOuverture() {
    QFETCH(QStringList, arguments);
    Demarre(arguments);
    // Checked straight after the start, before the waits below let the opening's timers run on.
    QCOMPARE(F().Livre(), EtatLivre::Couverture);
    QVERIFY(F().Et_Verbe->text().isEmpty());
    // The wait handles events until the state is reached, or fails after 3 s. The caption must
    // still be empty at that point: the verb may not appear before the book is open.
    QTRY_COMPARE_WITH_TIMEOUT(F().Livre(), EtatLivre::PageTitre, 3000);
    QVERIFY(F().Et_Verbe->text().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(F().Et_Verbe->text(), QStringLiteral("Verbe \"aimer\""), 8000);
    QCOMPARE(F().Livre(), EtatLivre::LivreOuvert);
    QVERIFY(F().VerbeAffiche());
    QCOMPARE(F().I_Options->TempsMarque(), 0);
    QVERIFY(F().I_Options->isVisible());
    QCOMPARE(Lignes(), QStringList({"j'\taime", "tu\taimes", "il\taime", "nous\taimons",
                                    "vous\taimez", "ils\taiment"}));
    QVERIFY(JournalBoites().size() == 1);  // the colour question only
  }

  // An unknown verb: the program starts as usual and says "VERBE INCONNU !", then waits on the
  // idle page.
  void verbeInconnu() {
    // The extra Oui answers the error message, the second box after the colour question.
    Demarre({QStringLiteral("zqxwvk")}, {Reponse::Oui});
    QTRY_COMPARE_WITH_TIMEOUT(JournalBoites().size(), std::size_t{2}, 8000);
    QVERIFY(JournalBoites().back().texte.startsWith(QStringLiteral("VERBE INCONNU !")));
    // The message is logged before the window has settled, so the idle page needs a wait of its
    // own.
    QTRY_VERIFY_WITH_TIMEOUT(!F().EnVol() && F().Texte1->isVisible(), 5000);
    QCOMPARE(F().Texte1->text(), QString());
    QVERIFY(!F().VerbeAffiche());
    // Both queued answers were used, so each expected box really opened.
    QCOMPARE(ReponsesEnAttente(), 0u);
  }
};

// Supplies main() and the application object that the tests building a window need.
QTEST_MAIN(LigneCommandeTest)
#include "ligne_commande_test.moc"

// The shared server's settings screen: the connection test against a missing
// server and against the one scripts/serveur_pg.sh starts, incomplete fields,
// and a save that is whole, keeps no password, and fails without changing anything.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "reglages_serveur.h"

namespace tempora {

// Fills in the server settings screen and checks what a connection test or a save does to three
// things: the status text, the settings object given to the screen, and the settings file. A
// connection test may change only the status text. A save either updates both the object and the
// file and closes the screen with Accepted, or leaves the object as it was and explains why. The
// tests share one temporary folder, deleted with the test object, so each one that saves uses its
// own file name.
class ServeurTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;

  static void Remplit(ReglagesServeur& ecran, const QString& hote, int port, const QString& base,
                      const QString& utilisateur) {
    ecran.Hote()->setText(hote);
    ecran.Port()->setValue(port);
    ecran.Base()->setText(base);
    ecran.Utilisateur()->setText(utilisateur);
  }

 private slots:
  void serveurAbsent() {
    ReglagesSerie reglages;
    ReglagesServeur ecran(reglages, QString());
    // A path inside the fresh temporary folder that nothing creates. PostgreSQL clients take an
    // absolute path as a socket folder, so the failure does not depend on the network or on a name
    // lookup.
    const QString absent = m_dossier.filePath(QStringLiteral("aucun-serveur"));
    Remplit(ecran, absent, 5433, QStringLiteral("classe"), QStringLiteral("maitre"));
    QTest::mouseClick(ecran.BoutonTest(), Qt::LeftButton);
    // The message must repeat the host and port typed in, which shows that the test used the
    // fields and not the stored settings.
    QVERIFY2(ecran.Etat()->text().startsWith(
                 QStringLiteral("Le serveur « %1 » (port 5433) ne répond pas").arg(absent)),
             qPrintable(ecran.Etat()->text()));
    QCOMPARE(reglages, ReglagesSerie());  // a test changes no setting
  }

  void serveurDesTests() {
    // Without the variables set by the script the test is skipped, not failed, so the suite still
    // runs on a machine that has no server.
    if (qEnvironmentVariableIsEmpty("TEMPORA_PG_HOTE")) {
      QSKIP("no PostgreSQL server: run under scripts/serveur_pg.sh");
    }
    ReglagesSerie reglages;
    ReglagesServeur ecran(reglages, QString());
    Remplit(ecran, qEnvironmentVariable("TEMPORA_PG_HOTE"),
            qEnvironmentVariableIntValue("TEMPORA_PG_PORT"),
            qEnvironmentVariable("TEMPORA_PG_BASE"),
            qEnvironmentVariable("TEMPORA_PG_UTILISATEUR"));
    QVERIFY(ecran.TesteConnexion());
    QVERIFY2(ecran.Etat()->text().startsWith(QStringLiteral("Connexion réussie")),
             qPrintable(ecran.Etat()->text()));
  }

  void champsManquants_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("utilisateur");
    QTest::addColumn<QString>("message");
    QTest::newRow("base") << ""
                          << "maitre"
                          << "Indiquez la base de données du serveur.";
    // The user is a single space: a field holding only blanks counts as missing.
    QTest::newRow("utilisateur") << "classe"
                                 << " "
                                 << "Indiquez l'utilisateur du serveur.";
  }
  void champsManquants() {
    QFETCH(QString, base);
    QFETCH(QString, utilisateur);
    QFETCH(QString, message);
    ReglagesSerie reglages;
    ReglagesServeur ecran(reglages, m_dossier.filePath(QStringLiteral("manque.ini")));
    Remplit(ecran, QStringLiteral("ecole"), 5432, base, utilisateur);
    ecran.Enregistre();
    // Rejected is also the result of a dialog that never closed, so the message, the unchanged
    // settings and the absent file below carry the real proof.
    QCOMPARE(ecran.result(), int(QDialog::Rejected));
    QCOMPARE(ecran.Etat()->text(), message);
    QCOMPARE(reglages, ReglagesSerie());
    QVERIFY(!QFile::exists(m_dossier.filePath(QStringLiteral("manque.ini"))));
  }

  void enregistre() {
    // Puts a recognisable password where the program could pick it up, so that the search through
    // the saved file at the end means something.
    qputenv("TEMPORA_PG_MOT_DE_PASSE", "secret-du-maitre");
    const QString chemin = m_dossier.filePath(QStringLiteral("exercices.ini"));
    ReglagesSerie reglages;
    reglages.longueur = 10;  // what the screen does not show stays
    ReglagesServeur ecran(reglages, chemin);
    // The blanks around the host are deliberate: the saved value is expected without them.
    Remplit(ecran, QStringLiteral(" serveur.ecole.fr "), 6543, QStringLiteral("classe"),
            QStringLiteral("maitre"));
    // Only the path of the password file is a setting; the password itself is not.
    ecran.FichierMotDePasse()->setText(QStringLiteral("/home/maitre/.tempora-pg"));
    QTest::mouseClick(ecran.BoutonEnregistre(), Qt::LeftButton);
    // Removed before the first check, since a failing QCOMPARE leaves the function at once and the
    // variable would then stay set for the tests that follow.
    qunsetenv("TEMPORA_PG_MOT_DE_PASSE");
    QCOMPARE(ecran.result(), int(QDialog::Accepted));
    QCOMPARE(reglages.hoteServeur, QStringLiteral("serveur.ecole.fr"));
    QCOMPARE(reglages.portServeur, 6543);
    QCOMPARE(reglages.longueur, 10);
    // Reads the file back and compares every setting, including the length of 10 that the screen
    // does not show.
    QCOMPARE(LitReglagesSerie(chemin), reglages);
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so the password would be found under any key.
    QVERIFY(!fichier.readAll().contains("secret-du-maitre"));
  }

  // A folder where the settings file should be: the screen stays open, says
  // so, and the settings in use are those of before.
  void enregistrementImpossible() {
    const QString chemin = m_dossier.filePath(QStringLiteral("occupe.ini"));
    // Creates a folder under the very name of the settings file, which makes opening it for
    // writing fail even for a user with full rights.
    QVERIFY(QDir().mkpath(chemin));
    ReglagesSerie reglages;
    ReglagesServeur ecran(reglages, chemin);
    Remplit(ecran, QStringLiteral("ecole"), 5432, QStringLiteral("classe"),
            QStringLiteral("maitre"));
    ecran.Enregistre();
    QCOMPARE(ecran.result(), int(QDialog::Rejected));
    QVERIFY2(ecran.Etat()->text().contains(QStringLiteral("n'ont pu être enregistrés")),
             qPrintable(ecran.Etat()->text()));
    // The object may change only once the file is written; otherwise the program would run with
    // settings that are lost at the next start.
    QCOMPARE(reglages, ReglagesSerie());
  }
};

}  // namespace tempora

// The class lives in the namespace while main() is generated outside it, hence the qualified name.
QTEST_MAIN(tempora::ServeurTest)
#include "exercices_serveur_test.moc"

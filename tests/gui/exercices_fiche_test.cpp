// Printed worksheets: the masking rule, the sheet read back from a PDF with
// pdftotext, "Non" printing nothing, a file that cannot be written, and the
// set-up dialog coming back each time.
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "boites_outils.h"
#include "disque_plein.h"
#include "exercices_outils.h"
#include "impression_verbe.h"
#include "regles.h"

using namespace tempora;
using namespace tempora::essais;

namespace {

QString TexteDuPdf(const QString& chemin) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString SansBlancs(QString texte) {
  texte.remove(QRegularExpression(QStringLiteral("\\s")));
  return texte;
}

}  // namespace

class FicheTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void masque_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("masquee");
    QTest::newRow("j'aime") << "j'aime"
                            << "j ' a i  _e ";
    QTest::newRow("tu aimes") << "tu aimes"
                              << "t u    a  _m  _ _";
    QTest::newRow("nous aimons") << "nous aimons"
                                 << "n o u s    a  _ _o  _ _";
    QTest::newRow("qu'ils") << "qu'ils chantent"
                            << "q u ' i  _s     _h  _ _t  _ _t ";
    QTest::newRow("lettres accentuées") << "j'étais"
                                        << "j ' é t  _i  _";
  }
  void masque() {
    QFETCH(QString, forme);
    QFETCH(QString, masquee);
    QCOMPARE(MasqueForme(forme), masquee);
  }

  void ficheEnPdf() {
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 0, QStringLiteral("aimer")});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Verbe AIMER"));
    QCOMPARE(JournalBoites().back().texte, QStringLiteral("Impression de l'exercice ?"));
    QVERIFY(JournalBoites().back().deuxBoutons);
    QVERIFY(QFile::exists(chemin));

    // Then "Nouveau" with the right button: the set-up dialog again.
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
    QCOMPARE(classe.ecran->Etat().NiveauExercice, 1);

    if (const QString captures = qEnvironmentVariable("TEMPORA_CAPTURES"); !captures.isEmpty()) {
      QDir().mkpath(captures);
      QFile::remove(QDir(captures).filePath(QStringLiteral("fiche.pdf")));
      QFile::copy(chemin, QDir(captures).filePath(QStringLiteral("fiche.pdf")));
    }
    const QString texte = TexteDuPdf(chemin);
    QVERIFY2(!texte.isEmpty(), "pdftotext read nothing");
    QVERIFY(texte.contains(QStringLiteral("Retrouver la conjugaison du verbe AIMER")));
    QVERIFY(texte.contains(QStringLiteral("au Présent de l'indicatif")));
    const QStringList formes = {"j'aime",      "tu aimes",   "il aime",
                                "nous aimons", "vous aimez", "ils aiment"};
    QStringList lignes;
    for (const QString& ligne : texte.split('\n')) {
      if (ligne.contains('_')) lignes << SansBlancs(ligne);
    }
    QCOMPARE(lignes.size(), 6);
    for (int k = 0; k < 6; ++k) {
      QCOMPARE(lignes[k], SansBlancs(MasqueForme(formes[k])));
    }
    QCOMPARE(lignes[0], QStringLiteral("j'ai_e"));  // position 5 hidden, 6 shown
    QCOMPARE(lignes[1], QStringLiteral("tua_m__"));
    // No whole form is given away.
    for (const QString& forme : formes) QVERIFY(!SansBlancs(texte).contains(SansBlancs(forme)));
  }

  void lignesDeLaFiche_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("temps");
    QTest::addColumn<QStringList>("formes");  // the rows the sheet prints, in order
    QTest::newRow("subjonctif: qu'il")
        << "chanter" << 13
        << QStringList{"que je chante",      "que tu chantes",    "qu'il chante",
                       "que nous chantions", "que vous chantiez", "qu'ils chantent"};
    QTest::newRow("impératif: trois lignes")
        << "chanter" << 8 << QStringList{"chante", "chantons", "chantez"};
    QTest::newRow("impératif passé: trois lignes")
        << "chanter" << 9 << QStringList{"aie chanté", "ayons chanté", "ayez chanté"};
  }
  void lignesDeLaFiche() {
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(QStringList, formes);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, temps, verbe});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Verbe ") + verbe.toUpper());
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
    QStringList lignes;
    for (const QString& ligne : TexteDuPdf(chemin).split('\n')) {
      if (ligne.contains('_')) lignes << SansBlancs(ligne);
    }
    QStringList attendues;
    for (const QString& forme : formes) attendues << SansBlancs(MasqueForme(forme));
    QCOMPARE(lignes, attendues);
  }

  void formesLonguesEntieres() {
    // At 20 points a long compound subjunctive runs off the page: the row must
    // still be printed whole, smaller.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("longue.pdf"));
    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 16, QStringLiteral("institutionnaliser")});
    QStringList attendues;
    for (int k = 1; k <= 6; ++k) attendues << SansBlancs(MasqueForme(classe.Forme(k)));
    QTRY_COMPARE(classe.dialoguesOuverts, 2);

    QStringList lignes;
    for (const QString& ligne : TexteDuPdf(chemin).split('\n')) {
      if (ligne.contains('_')) lignes << SansBlancs(ligne);
    }
    QCOMPARE(lignes, attendues);
  }

  void nonNImprimeRien() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Non});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 13, QStringLiteral("chanter")});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Verbe CHANTER"));
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
    QVERIFY(!QFile::exists(chemin));
  }

  void sansImprimanteUnFichierPdf() {
    if (!NomImprimanteParDefaut().isEmpty())
      QSKIP("a printer is installed: the sheet would go to it");
    QTemporaryDir dossier;
    const QString sansSuffixe = dossier.filePath(QStringLiteral("exercice"));
    Classe classe;
    // The file dialog comes after the question: watch for it.
    bool dialogue = false;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
      auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (choix == nullptr) return;
      guetteur.stop();
      dialogue = true;
      choix->selectFile(sansSuffixe);
      QMetaObject::invokeMethod(choix, "accept");
    });
    guetteur.start(20);
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 0, QStringLiteral("aimer")});
    QVERIFY(dialogue);
    QVERIFY(QFile::exists(sansSuffixe + QStringLiteral(".pdf")));
    QVERIFY(TexteDuPdf(sansSuffixe + QStringLiteral(".pdf"))
                .contains(QStringLiteral("Retrouver la conjugaison du verbe AIMER")));
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
  }

  // A PDF that cannot be written: the file message says what failed and where.
  void fichierImpossible() {
    Classe classe;
    const QString chemin = QStringLiteral("/dossier/qui/n/existe/pas/fiche.pdf");
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui, Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 0, QStringLiteral("finir")});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Problème de fichier !"));
    QCOMPARE(JournalBoites().back().texte,
             QStringLiteral("Le fichier PDF n'a pas pu être enregistré :\n") + chemin +
                 QStringLiteral("\n(création d'un fichier temporaire dans le dossier : ") +
                 qt_error_string(ENOENT) + QStringLiteral(")."));
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
  }

  // A full disk: the worksheet of that name made before stays whole, and the
  // user is told.
  void disquePlein() {
    essais::DisquePlein disque;
    if (!disque.Monte()) QSKIP(qPrintable(disque.Raison()));
    const QString chemin = disque.Chemin(QStringLiteral("fiche.pdf"));
    QFile ancienne(chemin);
    QVERIFY(ancienne.open(QIODevice::WriteOnly));
    ancienne.write("ancienne fiche");
    ancienne.close();
    QVERIFY(disque.Remplit());

    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui, Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 0, QStringLiteral("finir")});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Problème de fichier !"));
    QVERIFY(JournalBoites().back().texte.startsWith(
        QStringLiteral("Le fichier PDF n'a pas pu être enregistré :\n") + chemin));
    QVERIFY(JournalBoites().back().texte.endsWith(
        QStringLiteral("Le fichier qui portait déjà ce nom n'a pas été modifié.")));
    QVERIFY(ancienne.open(QIODevice::ReadOnly));
    QCOMPARE(ancienne.readAll(), QByteArray("ancienne fiche"));
    QCOMPARE(QDir(disque.Dossier()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"fiche.pdf", "remplissage"}));
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
  }
};

QTEST_MAIN(FicheTest)
#include "exercices_fiche_test.moc"

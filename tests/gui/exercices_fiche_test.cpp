// Printed worksheets: the masking rule, the sheet read back from a PDF with
// pdftotext (subjects in full, the name line, several exercises on a page, the
// answer key on a page of its own), "Non" printing nothing, a file that cannot
// be written, and the set-up dialog coming back each time.
#include <QFile>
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

// The rows to complete of a page, without blanks.
QStringList LignesMasquees(const QString& page) {
  QStringList lignes;
  for (const QString& ligne : page.split('\n')) {
    if (ligne.contains('_')) lignes << SansBlancs(ligne);
  }
  return lignes;
}

// Whether `forme` fills the masked row: as long, the same wherever a letter is shown,
// and something hidden.
bool Remplit(const QString& masquee, const QString& forme) {
  const QString pleine = SansBlancs(forme);
  if (masquee.size() != pleine.size() || !masquee.contains('_')) return false;
  for (qsizetype c = 0; c < masquee.size(); ++c) {
    if (masquee[c] != '_' && masquee[c] != pleine[c]) return false;
  }
  return true;
}

// The pages of a PDF's text.
QStringList Pages(const QString& texte) {
  QStringList pages = texte.split('\f');
  while (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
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
    const QStringList pages = Pages(TexteDuPdf(chemin));
    QVERIFY2(!pages.isEmpty(), "pdftotext read nothing");
    // A verb and a tense the pupil chose make one exercise: the sheet, then the key.
    QCOMPARE(pages.size(), 2);
    const QString& fiche = pages[0];
    QVERIFY(fiche.contains(QStringLiteral("Nom :")));
    QVERIFY(fiche.contains(QStringLiteral("Date :")));
    QVERIFY(fiche.contains(QStringLiteral("Retrouver la conjugaison du verbe AIMER")));
    QVERIFY(fiche.contains(QStringLiteral("au Présent de l'indicatif")));
    // The subjects in full, the verbs masked as the rule masks them within the whole form.
    QCOMPARE(LignesMasquees(fiche),
             (QStringList{"j'ai_e", "tua_m__", "ila_m_", "nousa__o__", "vousa__e_", "ils_i__n_"}));
    const QStringList formes = {"j'aime",      "tu aimes",   "il aime",
                                "nous aimons", "vous aimez", "ils aiment"};
    // No whole form is given away on the sheet; the key gives them all, in order.
    for (const QString& forme : formes) QVERIFY(!SansBlancs(fiche).contains(SansBlancs(forme)));
    const QString& corrige = pages[1];
    QVERIFY(corrige.contains(QStringLiteral("Corrigé")));
    QVERIFY(corrige.contains(QStringLiteral("AIMER au Présent de l'indicatif")));
    QVERIFY2(SansBlancs(corrige).contains(SansBlancs(formes.join(QString()))), qPrintable(corrige));
  }

  // Verbs drawn by the computer: as many exercises as the page holds, each a
  // different verb, and a key whose forms fill the sheet's rows letter for letter.
  void plusieursVerbesEtCorrige() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 3, QString()});
    QTRY_COMPARE(classe.dialoguesOuverts, 2);

    const QStringList pages = Pages(TexteDuPdf(chemin));
    QCOMPARE(pages.size(), 2);
    static const QRegularExpression kTitre(
        QStringLiteral("Retrouver la conjugaison du verbe (\\S+)"));
    QStringList verbes;
    for (auto it = kTitre.globalMatch(pages[0]); it.hasNext();) verbes << it.next().captured(1);
    QVERIFY2(verbes.size() >= 3, qPrintable(pages[0]));
    QCOMPARE(QSet<QString>(verbes.begin(), verbes.end()).size(), verbes.size());
    QCOMPARE(pages[0].count(QStringLiteral("au Futur simple")), verbes.size());
    QCOMPARE(pages[0].count(QStringLiteral("Nom :")), 1);

    const QStringList masquees = LignesMasquees(pages[0]);
    QCOMPARE(masquees.size(), 6 * verbes.size());
    QStringList corrigees;
    int verbe = -1;
    for (const QString& ligne : pages[1].split('\n')) {
      const QString propre = ligne.trimmed();
      if (propre.isEmpty() || propre == QStringLiteral("Corrigé")) continue;
      if (propre.contains(QStringLiteral(" au Futur simple"))) {
        ++verbe;
        QVERIFY(verbe < verbes.size());
        QVERIFY(propre.startsWith(verbes[verbe] + QStringLiteral(" au Futur simple")));
        continue;
      }
      corrigees << SansBlancs(propre);
    }
    QVERIFY2(corrigees.size() == masquees.size(), qPrintable(pages[1]));
    for (int i = 0; i < masquees.size(); ++i) {
      QVERIFY2(Remplit(masquees[i], corrigees[i]), qPrintable(masquees[i] + " / " + corrigees[i]));
    }
  }

  void lignesDeLaFiche_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("temps");
    QTest::addColumn<QStringList>("lignes");  // the rows the sheet prints, without blanks
    QTest::newRow("subjonctif: que et qu' écrits")
        << "chanter" << 13 << QStringList{"queje_h__t_",      "quetu_h__t__",    "qu'il__a__e",
                                          "quenous__a__i__s", "quevous__a__i__", "qu'ils_h__t__t"};
    QTest::newRow("impératif: trois lignes")
        << "chanter" << 8 << QStringList{"chan_e", "chan_o__", "chan_e_"};
    QTest::newRow("impératif passé: trois lignes")
        << "chanter" << 9 << QStringList{"aie_h__t_", "ayon___a__é", "ayezc__n__"};
  }
  void lignesDeLaFiche() {
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(QStringList, lignes);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, temps, verbe});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Verbe ") + verbe.toUpper());
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
    QCOMPARE(LignesMasquees(Pages(TexteDuPdf(chemin)).value(0)), lignes);
  }

  void formesLonguesEntieres() {
    // At the rows' size a long compound subjunctive runs off the page: the row must
    // still be printed whole, smaller.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("longue.pdf"));
    Classe classe;
    classe.ecran->SetFichierFiches(chemin);
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 16, QStringLiteral("institutionnaliser")});
    QStringList formes;
    for (int k = 1; k <= 6; ++k) formes << classe.Forme(k);
    QTRY_COMPARE(classe.dialoguesOuverts, 2);

    const QStringList lignes = LignesMasquees(Pages(TexteDuPdf(chemin)).value(0));
    QCOMPARE(lignes.size(), 6);
    QCOMPARE(lignes[0], QStringLiteral("quej'__s____s__t__i__n__i__"));
    for (int k = 0; k < 6; ++k) QVERIFY2(Remplit(lignes[k], formes[k]), qPrintable(lignes[k]));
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
    // The file dialog comes after the question.
    classe.repondeur.fichier = sansSuffixe;
    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 0, QStringLiteral("aimer")});
    classe.Entre({3, 0, QStringLiteral("aimer")});
    QCOMPARE(classe.repondeur.fichiersDemandes, 1);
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

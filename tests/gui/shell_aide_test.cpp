// The help index, the hardware note and the start-up window's drawing.
#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "aide.h"
#include "boites_outils.h"
#include "commun.h"
#include "conjugaison.h"
#include "message.h"
#include "propos.h"
#include "analyse.h"
#include "recherche.h"

using namespace tempora;

class AideTest : public QObject {
  Q_OBJECT

 private slots:
  void indexOuvertUneSeuleFois() {
    FenetreAide* fenetre = OuvreAide();
    QVERIFY(fenetre->isVisible());
    QCOMPARE(fenetre->Navigateur()->documentTitle(), QStringLiteral("Index de l'aide"));
    QVERIFY(fenetre->Navigateur()->toPlainText().contains(QStringLiteral("Conjuguer un verbe")));
    QCOMPARE(OuvreAide(), fenetre);
    fenetre->close();
  }

  // Every page loads, has a title, and each of its links leads to a page that exists.
  void liensDesPages() {
    FenetreAide fenetre;
    QStringList pages;
    for (QDirIterator it(QStringLiteral(":/aide"), {QStringLiteral("*.html")}); it.hasNext();)
      pages << QFileInfo(it.next()).fileName();
    QVERIFY(pages.size() >= 5);
    static const QRegularExpression lien(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& page : pages) {
      QFile source(QStringLiteral(":/aide/") + page);
      QVERIFY(source.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(source.readAll());
      for (auto m = lien.globalMatch(html); m.hasNext();) {
        const QString cible = m.next().captured(1);
        QVERIFY2(QFile::exists(QStringLiteral(":/aide/") + cible),
                 qPrintable(page + QStringLiteral(" -> ") + cible));
      }
      fenetre.AffichePage(page);
      QVERIFY2(!fenetre.Navigateur()->documentTitle().isEmpty(), qPrintable(page));
      QVERIFY2(fenetre.Navigateur()->toPlainText().size() > 200, qPrintable(page));
    }
  }

  // The help window opens in the middle of the screen and all on it: here a 1024 by 768 screen
  // (this test's screen), where it opened at the left edge with its bottom off the screen.
  void fenetreCentreeSurLEcran() {
    QWidget principale;
    principale.resize(794, 580);
    principale.move(115, 94);
    principale.show();
    FermeAide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FenetreAide* fenetre = OuvreAide(&principale);
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const QRect ecran = fenetre->screen()->availableGeometry();
    QCOMPARE(ecran.size(), QSize(1024, 768));
    const QRect cadre = fenetre->frameGeometry();
    QVERIFY2(ecran.contains(cadre), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(cadre.x())
                                                   .arg(cadre.y())
                                                   .arg(cadre.width())
                                                   .arg(cadre.height())));
    QVERIFY(std::abs(cadre.center().x() - ecran.center().x()) <= 1);
    QVERIFY(std::abs(cadre.center().y() - ecran.center().y()) <= 1);
    QCOMPARE(fenetre->size(), QSize(640, 560));
    fenetre->close();
  }

  // The examples of "Conjuguer un verbe" are verbs the program conjugates today.
  void exemplesConjugables_data() {
    QTest::addColumn<QString>("verbe");
    QFile page(QStringLiteral(":/aide/conjuguer.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    static const QRegularExpression exemple(
        QStringLiteral("<span class=\"exemple\">([^<]+)</span>"));
    int lignes = 0;
    for (auto m = exemple.globalMatch(QString::fromUtf8(page.readAll())); m.hasNext(); ++lignes) {
      const QString verbe = m.next().captured(1);
      QTest::newRow(qPrintable(verbe)) << verbe;
    }
    QVERIFY(lignes >= 5);
  }
  void exemplesConjugables() {
    QFETCH(QString, verbe);
    const std::string texte = verbe.toStdString();
    // An entry, or the pronominal form of one ("se laver").
    const std::optional<VerbeConnu> connu = VerbeOuFormePronominale(texte);
    QVERIFY(connu.has_value());
    Conjugaison conj;
    conj.VerbeCourant = connu->verbe;
    conj.FormePronominaleDe = connu->pronominalDe;
    conj.ChoisitTemps(0);
    QCOMPARE(conj.ConjugueVerbe(), ResultatModele::Conjugue);
  }

  // The words the help says a pupil may type for a verb ("etre", "sommes") are found.
  void saisiesReconnues() {
    QFile page(QStringLiteral(":/aide/conjuguer.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    static const QRegularExpression saisie(
        QStringLiteral("<span class=\"saisie\">([^<]+)</span>"));
    int mots = 0;
    for (auto m = saisie.globalMatch(QString::fromUtf8(page.readAll())); m.hasNext(); ++mots) {
      const QString mot = m.next().captured(1);
      QVERIFY2(!Analyseur::Commun().Propose(mot.toStdString()).empty(), qPrintable(mot));
    }
    QVERIFY(mots >= 3);
  }

  // The help's French: none of the faults it once had, and the program's own names.
  void francaisDeLAide_data() {
    QTest::addColumn<QString>("faute");
    for (const char* faute : {"grâce au 3", "éventuellemnt", "\"Suivant\"", "<b>Suivant</b>",
                              "définis pas", "apparait"})
      QTest::newRow(faute) << QString::fromUtf8(faute);
  }
  void francaisDeLAide() {
    QFETCH(QString, faute);
    for (QDirIterator it(QStringLiteral(":/aide"), {QStringLiteral("*.html")}); it.hasNext();) {
      QFile page(it.next());
      QVERIFY(page.open(QIODevice::ReadOnly));
      QVERIFY2(!QString::fromUtf8(page.readAll()).contains(faute), qPrintable(page.fileName()));
    }
  }

  void configurationMaterielle() {
    const QStringList lignes = TexteConfigurationMaterielle().split(QLatin1Char('\n'));
    QCOMPARE(lignes.size(), 13);
    for (int i = 1; i < 13; i += 2) QCOMPARE(lignes[i], QString());
    QCOMPARE(lignes[0],
             QStringLiteral(
                 "Vous trouverez ci-dessous la configuration matérielle requise pour utiliser au "
                 "mieux ce logiciel :"));
    // The note speaks of the Linux program, not of the old platform.
    QVERIFY(lignes[6].startsWith(QStringLiteral("- Linux avec un bureau X11 ou Wayland")));
    for (const QString& ligne : lignes) {
      QVERIFY2(!ligne.contains(QStringLiteral("Windows")) && !ligne.contains(QStringLiteral("486")),
               qPrintable(ligne));
    }
    EffaceJournalBoites();
    RepondAuxBoites({Reponse::Oui});
    AfficheConfigurationMaterielle();
    QCOMPARE(JournalBoites().size(), 1u);
    QCOMPARE(JournalBoites()[0].titre, QStringLiteral("Configuration matérielle"));
    QVERIFY(!JournalBoites()[0].deuxBoutons);
  }

  void fenetrePropos() {
    Propos propos;
    QCOMPARE(propos.size(), QSize(Px(6615), Px(4395)));
    const QImage image = propos.grab().toImage();
    QCOMPARE(QColor(image.pixel(0, 100)), QColor(kBlanc));  // raised border
    QCOMPARE(QColor(image.pixel(image.width() - 1, 100)), QColor(kGris));
    // The book's green frame and its grey shadow.
    QCOMPARE(QColor(image.pixel(Px(855), Px(2200))), QColor(kVertClair));
    QCOMPARE(QColor(image.pixel(Px(2700), Px(2200))), QColor(kGris));
    // The name in dark red, somewhere in the band of its line.
    bool rouge = false;
    for (int y = Px(700); y < Px(1400) && !rouge; ++y)
      for (int x = 0; x < image.width() && !rouge; ++x)
        rouge = QColor(image.pixel(x, y)) == QColor(kRougeFonce);
    QVERIFY(rouge);
  }
};

int main(int argc, char** argv) {
  // The screen of the issue, 1024 by 768, for the offscreen platform that the tests run on.
  QTemporaryDir dossier;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && dossier.isValid()) {
    QFile ecran(dossier.filePath(QStringLiteral("ecran.json")));
    if (ecran.open(QIODevice::WriteOnly)) {
      ecran.write(R"({"screens": [{"name": "Ecran", "x": 0, "y": 0, "width": 1024,
                   "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      ecran.close();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ecran.fileName().toLocal8Bit());
    }
  }
  QApplication application(argc, argv);
  AideTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "shell_aide_test.moc"

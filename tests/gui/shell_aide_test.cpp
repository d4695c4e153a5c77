// The help index, the hardware note and the start-up window's drawing.
#include <QDirIterator>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include "aide.h"
#include "commun.h"
#include "message.h"
#include "propos.h"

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

QTEST_MAIN(AideTest)
#include "shell_aide_test.moc"

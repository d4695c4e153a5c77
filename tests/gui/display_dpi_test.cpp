// The screen page on a screen of 120 dots per inch without Qt's scaling (a desktop that sets its
// font DPI and keeps one device pixel per pixel): the book keeps its pixels, and so does its text.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "boites_outils.h"
#include "conjugaison.h"
#include "f_conjug.h"
#include "message.h"
#include "page_ecran.h"

using namespace tempora;
using namespace tempora::affichage;

class DpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 120.0);
    // Here a font in points is a third larger than on the book's reference screen.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"), 13)).pixelSize(), 22);
  }

  void taillesEnPixels_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8") << 8 << 11;
    QTest::newRow("10") << 10 << 13;
    QTest::newRow("13") << 13 << 17;
  }
  void taillesEnPixels() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    PageEcran page;
    page.FixePolice(QFont(QStringLiteral("Arial"), points));
    QCOMPARE(QFontInfo(page.PoliceDessinee()).pixelSize(), pixels);
  }

  // "se lamenter" at the passé composé fits the page, in the font's own width.
  void seLamenterTient() {
    F_CONJUG fenetre;
    fenetre.Etat().VerbeCourant = "se lamenter";
    fenetre.Etat().ChoisitTemps(4);
    EffaceJournalBoites();
    QCOMPARE(fenetre.ConjugueSurLaPage(), ResultatConjugaison::Ecrite);
    QVERIFY(JournalBoites().empty());
    QCOMPARE(fenetre.I_CONJUG->TexteLigne(5), QStringLiteral("ils\tse\tsont\tlamentés"));
    QCOMPARE(fenetre.I_CONJUG->Echelle(), 1.0);
  }
};

int main(int argc, char** argv) {
  qputenv("QT_FONT_DPI", "120");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication application(argc, argv);
  DpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "display_dpi_test.moc"

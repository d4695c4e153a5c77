// At a scale of 2 the SVG pictures are rendered at twice the pixels, not scaled up, and the main
// window and its book double on the screen.
#include <QtTest>

#include "acces_fenetre.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "image_svg.h"
#include "livre.h"
#include "reglages.h"
#include "sons.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

class Muet : public LecteurSon {
 public:
  bool Joue(const QString&, ModeSon) override { return true; }
  bool EnCours() const override { return false; }
};

// Share of the 2-by-2 blocks of device pixels whose four pixels are not all the same. A picture
// scaled up from half its pixels by pixel doubling has none; one rendered at full resolution has
// them along every edge of its drawing.
double BlocsDetailles(const QImage& image) {
  int detailles = 0, total = 0;
  for (int y = 0; y + 1 < image.height(); y += 2) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb p = image.pixel(x, y);
      ++total;
      if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
          image.pixel(x + 1, y + 1) != p) {
        ++detailles;
      }
    }
  }
  return total == 0 ? 0.0 : static_cast<double>(detailles) / total;
}

}  // namespace

class HauteDensiteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    InstalleLecteurSon(std::make_unique<Muet>());
  }
  void cleanupTestCase() { InstalleLecteurSon(nullptr); }

  void imagesDuLivre_data() {
    QTest::addColumn<int>("image");
    QTest::addColumn<long>("couleurs");
    QTest::newRow("couverture") << static_cast<int>(ImageLivre::Couverture) << 65000L;
    QTest::newRow("page de titre") << static_cast<int>(ImageLivre::PageTitre) << 65000L;
    QTest::newRow("livre ouvert") << static_cast<int>(ImageLivre::LivreOuvert) << 65000L;
    QTest::newRow("livre ouvert, 16 couleurs") << static_cast<int>(ImageLivre::LivreOuvert) << 100L;
  }
  void imagesDuLivre() {
    QFETCH(int, image);
    QFETCH(long, couleurs);
    const QPixmap& livre = ImageDuLivre(static_cast<ImageLivre>(image), couleurs);
    QCOMPARE(livre.devicePixelRatio(), 2.0);
    QCOMPARE(livre.size(), QSize(2 * kLargeurLivre, 2 * kHauteurLivre));
    QCOMPARE(livre.deviceIndependentSize(), QSizeF(kLargeurLivre, kHauteurLivre));
    QVERIFY2(BlocsDetailles(livre.toImage()) > 0.02, "picture scaled up from half its pixels");
  }

  void fondEtImagesDesExercices_data() {
    QTest::addColumn<QString>("chemin");
    QTest::newRow("fond 1") << ":/livre/fond1.svg";
    QTest::newRow("classe") << ":/exercices/classe.svg";
    QTest::newRow("grenouille") << ":/exercices/grenouille1.svg";
  }
  void fondEtImagesDesExercices() {
    QFETCH(QString, chemin);
    const QPixmap image = RendSvg(chemin);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), (image.deviceIndependentSize() * 2).toSize());
    QVERIFY2(BlocsDetailles(image.toImage()) > 0.02, "picture scaled up from half its pixels");
  }

  // A part of a picture named in logical pixels is that part, at the picture's ratio.
  void copieZone() {
    const QPixmap& livre = ImageDuLivre(ImageLivre::LivreOuvert, 65000);
    const QRect zone(300, 200, 100, 33);
    const QPixmap partie = CopieZone(livre, zone);
    QCOMPARE(partie.devicePixelRatio(), 2.0);
    QCOMPARE(partie.deviceIndependentSize(), QSizeF(zone.size()));
    const QImage source = livre.toImage();
    const QImage copie = partie.toImage();
    for (const QPoint& p : {QPoint(0, 0), QPoint(199, 65), QPoint(57, 31)}) {
      QCOMPARE(copie.pixel(p), source.pixel(2 * zone.topLeft() + p));
    }
  }

  // The window keeps its layout in logical pixels and doubles on the screen, the book drawn at
  // full resolution.
  void fenetre() {
    ReglagesCourants() = ReglagesParDefaut();
    FenetrePrincipale fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.DessineLivre(EtatLivre::LivreOuvert);
    QCOMPARE(LeLivre(fenetre)->size(), QSize(kLargeurLivre, kHauteurLivre));
    QCOMPARE(fenetre.windowHandle()->devicePixelRatio(), 2.0);
    const QPixmap vue = LeLivre(fenetre)->grab();
    QCOMPARE(vue.size(), QSize(2 * kLargeurLivre, 2 * kHauteurLivre));
    QVERIFY2(BlocsDetailles(vue.toImage()) > 0.02, "book drawn from a pixmap scaled up");
  }
};

int main(int argc, char* argv[]) {
  Q_INIT_RESOURCE(exercices);
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  HauteDensiteTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "haute_densite_test.moc"

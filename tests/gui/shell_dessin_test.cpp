// The drawing helpers, window centring, the wait strip, the tooltip strip and the hourglass.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include "attente.h"
#include "commun.h"
#include "dessin.h"
#include "infobulle.h"

using namespace tempora;

namespace {

constexpr QRgb kFond = qRgb(200, 180, 40);

QImage Surface(int l, int h) {
  QImage image(l, h, QImage::Format_RGB32);
  image.fill(kFond);
  return image;
}

QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y); }

// Leftmost and rightmost columns holding a pixel other than the background.
std::pair<int, int> ColonnesEncrees(const QImage& image) {
  int gauche = image.width(), droite = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kFond) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  return {gauche, droite};
}

}  // namespace

class DessinTest : public QObject {
  Q_OBJECT

 private slots:
  // Rings from the edge inwards: width 2 gives two rings, or the outline and one ring.
  void relief_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("contour");
    QTest::addColumn<QRgb>("bord");  // pixel (0,0) and the bottom-right corner
    QTest::addColumn<QRgb>("coinBas");
    QTest::addColumn<QRgb>("anneau");  // pixel (1,1) and its bottom-right mirror
    QTest::addColumn<QRgb>("anneauBas");
    QTest::newRow("soulevé") << int(kSouleve) << false << kBlanc << kGris << kBlanc << kGris;
    QTest::newRow("enfoncé") << int(kEnfonce) << false << kGris << kBlanc << kGris << kBlanc;
    QTest::newRow("soulevé avec contour")
        << int(kSouleve) << true << kNoir << kNoir << kBlanc << kGris;
    QTest::newRow("enfoncé avec contour")
        << int(kEnfonce) << true << kNoir << kNoir << kGris << kBlanc;
  }
  void relief() {
    QFETCH(int, style);
    QFETCH(bool, contour);
    QFETCH(QRgb, bord);
    QFETCH(QRgb, coinBas);
    QFETCH(QRgb, anneau);
    QFETCH(QRgb, anneauBas);
    QImage image = Surface(40, 20);
    {
      QPainter p(&image);
      DessineRelief(p, image.rect(), 2, style, contour);
    }
    QCOMPARE(Px(image, 0, 10), bord);  // left edge
    QCOMPARE(Px(image, 20, 0), bord);  // top edge
    QCOMPARE(Px(image, 39, 19), coinBas);
    QCOMPARE(Px(image, 1, 10), anneau);
    QCOMPARE(Px(image, 38, 10), anneauBas);
    QCOMPARE(Px(image, 20, 18), anneauBas);
    QCOMPARE(Px(image, 2, 10), kFond);  // nothing beyond the second ring
    QCOMPARE(Px(image, 20, 2), kFond);
  }

  void bordureEtCadre() {
    QImage image = Surface(60, 40);
    {
      QPainter p(&image);
      DessineBordure(p, image.rect(), 3);
      DessineCadre(p, 10, 10, 30, 20);
    }
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(Px(image, k, 20), kBlanc);
      QCOMPARE(Px(image, 59 - k, 20), kGris);
    }
    QCOMPARE(Px(image, 3, 20), kFond);
    // Engraved line: grey one pixel above-left of the white top and left edges.
    QCOMPARE(Px(image, 20, 9), kGris);
    QCOMPARE(Px(image, 20, 10), kBlanc);
    QCOMPARE(Px(image, 9, 20), kGris);
    QCOMPARE(Px(image, 10, 20), kBlanc);
    // Grey inside the right and bottom edges, white just outside them.
    QCOMPARE(Px(image, 39, 20), kGris);
    QCOMPARE(Px(image, 40, 20), kBlanc);
    QCOMPARE(Px(image, 20, 29), kGris);
    QCOMPARE(Px(image, 20, 30), kBlanc);
    QCOMPARE(Px(image, 20, 20), kFond);
  }

  void cadreControleEnfonce() {
    QImage image = Surface(60, 40);
    const QRect controle(10, 10, 30, 15);
    {
      QPainter p(&image);
      CadreControle(p, controle, 1, kEnfonce);
    }
    QCOMPARE(Px(image, 20, 9), kGris);    // above
    QCOMPARE(Px(image, 9, 15), kGris);    // left
    QCOMPARE(Px(image, 20, 25), kBlanc);  // below
    QCOMPARE(Px(image, 40, 15), kBlanc);  // right
    QCOMPARE(Px(image, 20, 15), kFond);   // the control itself is left alone
  }

  void ecritTexte_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("d");
    QTest::newRow("centré") << int(kCentre) << 0;
    QTest::newRow("centré et décalé") << int(kCentre) << 25;
    QTest::newRow("à 300") << 300 << 0;
    QTest::newRow("à 300 décalé de 10") << 300 << 10;
  }
  void ecritTexte() {
    QFETCH(int, x);
    QFETCH(int, d);
    QImage image = Surface(600, 60);
    QRect place;
    {
      QPainter p(&image);
      p.setFont(PoliceInterface(8));
      place = EcritTexte(p, QStringLiteral("Tempora"), x, 10, d, 24, QColor(kRougeFonce));
    }
    const auto [gauche, droite] = ColonnesEncrees(image);
    QVERIFY(droite > gauche);
    if (x == kCentre) {
      QCOMPARE(place.left(), (600 - place.width()) / 2 - d);
      QVERIFY(std::abs((gauche + droite) / 2 - (300 - d)) <= 4);
    } else {
      QCOMPARE(place.left(), x - d);
      QVERIFY(gauche >= x - d && gauche <= x - d + 4);
    }
    QCOMPARE(place.top(), 10);
    // The top of the text is y, not its baseline.
    for (int ligne = 0; ligne < 10; ++ligne)
      for (int c = 0; c < 600; ++c) QCOMPARE(image.pixel(c, ligne), kFond);
  }

  void centreFenetre_data() {
    QTest::addColumn<QSize>("taille");
    QTest::newRow("petite") << QSize(300, 200);
    QTest::newRow("plus grande que l'écran") << QSize(5000, 4000);
  }
  void centreFenetre() {
    QFETCH(QSize, taille);
    QWidget fenetre(nullptr, Qt::FramelessWindowHint);
    fenetre.setFixedSize(taille);
    CentreFenetre(fenetre);
    const QRect ecran = fenetre.screen()->geometry();
    QCOMPARE(fenetre.x(), ecran.left() + (ecran.width() - taille.width()) / 2);
    QCOMPARE(fenetre.y(), ecran.top() + (ecran.height() - taille.height()) / 2);
    if (taille.width() > ecran.width()) QVERIFY(fenetre.x() < ecran.left());
  }

  void patienter() {
    QWidget fenetre;
    fenetre.resize(802, 601);
    fenetre.show();
    BandeAttente bande(&fenetre);
    bande.Patienter(false, QStringLiteral("aimer"));
    QVERIFY(bande.isVisible());
    QCOMPARE(bande.geometry(), QRect((802 - 281) / 2, (601 - 65) / 2, 281, 65));
    QCOMPARE(bande.Lignes(), QStringList{QStringLiteral("Veuillez patienter, SVP...")});
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    bande.Patienter(true, QStringLiteral("s'asseoir"));
    bande.EcritLigne(QStringLiteral("(sur imprimante PDF)"), 500);
    QCOMPARE(bande.Lignes(), (QStringList{QStringLiteral("Impression du verbe S'ASSEOIR"),
                                          QStringLiteral("(sur imprimante PDF)")}));
    const QImage rendu = bande.grab().toImage();
    QCOMPARE(rendu.pixel(0, 0), kNoir);  // outlined relief
    // Shown twice, hidden once: the hourglass goes with the strip.
    bande.hide();
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // Guards nest, a released one is not released again, and a waiting box gets the normal pointer
  // only inside a busy stretch.
  void curseurOccupe() {
    {
      CurseurOccupe dehors;
      {
        const CurseurOccupe dedans;
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
      }
      QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
      {
        const CurseurNormal boite;
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
      }
      QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
      dehors.Relache();
      QVERIFY(!QGuiApplication::overrideCursor());
      // Another guard's pointer is not taken by the released one's end.
      const CurseurOccupe autre;
      dehors.Relache();
      QVERIFY(QGuiApplication::overrideCursor());
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    {
      const CurseurNormal boite;
      QVERIFY(!QGuiApplication::overrideCursor());
    }
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // The strip shows the toolTip() of the control under the mouse, beside that control, and
  // stands in for Qt's own tooltip. With tooltips on it stays until the surface is reached and is
  // never replaced; with tooltips off, the parked strip blocks every tooltip.
  void infoBulle() {
    QWidget livre;
    livre.resize(802, 601);
    QWidget bouton(&livre);
    bouton.setGeometry(100, 490, 60, 40);
    bouton.setToolTip(QStringLiteral(" Ferme le programme  "));
    QWidget autre(&livre);
    autre.setGeometry(300, 490, 60, 40);
    autre.setToolTip(QStringLiteral(" Imprime le verbe affiché  "));
    BandeInfo bande(&livre);
    bande.Suit(&bouton, QPoint(-10, 40));
    bande.Suit(&autre, QPoint(-20, 40));
    livre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&livre));

    bouton.hide();
    QMouseEvent survol(QEvent::MouseMove, QPointF(5, 5), QPointF(105, 495), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bouton, &survol);
    QVERIFY(bande.isHidden());
    bouton.show();
    QTest::mouseMove(&bouton, QPoint(5, 5));
    QTRY_VERIFY(bande.isVisible());
    QCOMPARE(bande.Texte(), QStringLiteral(" Ferme le programme  "));
    QCOMPARE(bande.pos(), QPoint(90, 530));
    QCOMPARE(bande.height(), 17);
    QVERIFY(bande.width() >= bande.fontMetrics().horizontalAdvance(bande.Texte()));
    const QImage rendu = bande.grab().toImage();
    QCOMPARE(rendu.pixel(0, 0), kNoir);        // single-line border
    QCOMPARE(rendu.pixel(2, 2), kJauneClair);  // over the leading blank
    QHelpEvent aide(QEvent::ToolTip, QPoint(5, 5), bouton.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&bouton, &aide);
    QVERIFY(!QToolTip::isVisible());
    QTest::mouseMove(&autre, QPoint(5, 5));
    QCOMPARE(bande.Texte(), QStringLiteral(" Ferme le programme  "));

    bande.Masque(true);
    QVERIFY(bande.isHidden());
    QCOMPARE(bande.Texte(), QString());
    autre.setToolTip(QStringLiteral(" Ouvre l'Index de l'aide  "));
    QTest::mouseMove(&autre, QPoint(6, 6));
    QTRY_VERIFY(bande.isVisible());
    QCOMPARE(bande.Texte(), QStringLiteral(" Ouvre l'Index de l'aide  "));
    QCOMPARE(bande.pos(), QPoint(280, 530));

    bande.Masque(true);
    bande.Masque(false);
    QVERIFY(!QRect(QPoint(0, 0), livre.size()).intersects(bande.geometry()));
    QTest::mouseMove(&bouton, QPoint(7, 7));
    QTest::qWait(20);
    QVERIFY(!QRect(QPoint(0, 0), livre.size()).intersects(bande.geometry()));
    QCOMPARE(bande.Texte(), QString());
  }
};

QTEST_MAIN(DessinTest)
#include "shell_dessin_test.moc"

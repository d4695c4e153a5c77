// The main window's parts on their own: the verb field's typing rule, the screen page's columns, the tense panel's layout.
#include <QtTest>

#include "champ_verbe.h"
#include "page_ecran.h"
#include "panneau_temps.h"

using namespace tempora;
using namespace tempora::affichage;

namespace {

// Types `texte` character by character, accented letters included.
void Tape(QWidget* cible, const QString& texte) {
  for (const QChar c : texte) {
    const QChar majuscule = c.toUpper();
    const int touche = majuscule.unicode() < 128 ? majuscule.unicode() : int(Qt::Key_unknown);
    QTest::sendKeyEvent(QTest::Click, cible, static_cast<Qt::Key>(touche), QString(c), Qt::NoModifier);
  }
}
}  // namespace

class ElementsTest : public QObject {
  Q_OBJECT

 private slots:
  void regleDeFrappe_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("minuscule/champ vide") << int('a') << 0 << true;
    QTest::newRow("z/champ vide") << int('z') << 0 << true;
    QTest::newRow("majuscule/champ vide") << int('A') << 0 << false;
    QTest::newRow("majuscule/après du texte") << int('M') << 3 << false;
    QTest::newRow("à premier") << 224 << 0 << true;
    QTest::newRow("ï premier") << 239 << 0 << true;
    QTest::newRow("ð refusé") << 240 << 2 << false;
    QTest::newRow("ô premier") << 244 << 0 << true;
    QTest::newRow("û premier") << 251 << 0 << true;
    QTest::newRow("ù refusé") << 249 << 2 << false;
    QTest::newRow("ü refusé") << 252 << 2 << false;
    QTest::newRow("trait d'union premier") << int('-') << 0 << true;
    QTest::newRow("apostrophe/champ vide") << int('\'') << 0 << false;
    QTest::newRow("apostrophe/après s") << int('\'') << 1 << true;
    QTest::newRow("blanc/champ vide") << int(' ') << 0 << false;
    QTest::newRow("blanc/après se") << int(' ') << 2 << true;
    QTest::newRow("retour arrière/champ vide") << 8 << 0 << false;
    QTest::newRow("retour arrière/après du texte") << 8 << 1 << true;
    QTest::newRow("entrée/champ vide") << 13 << 0 << false;
    QTest::newRow("entrée/après du texte") << 13 << 2 << true;
    QTest::newRow("chiffre") << int('1') << 2 << false;
    QTest::newRow("caractère de contrôle (Ctrl+V)") << 22 << 2 << false;
    QTest::newRow("hors Latin-1 (œ)") << 256 << 2 << false;
  }
  void regleDeFrappe() {
    QFETCH(int, code);
    QFETCH(int, longueur);
    QFETCH(bool, accepte);
    QCOMPARE(CaractereAccepte(code, longueur), accepte);
  }

  // Typing into the real field: refused keys are dropped and reported, the rest edit the text.
  void champFiltreLesTouches() {
    ChampVerbe champ;
    QSignalSpy refus(&champ, &ChampVerbe::CaractereRefuse);
    QSignalSpy entree(&champ, &ChampVerbe::EntreeFrappee);
    QTest::keyClick(&champ, Qt::Key_Backspace);
    QCOMPARE(refus.count(), 1);
    Tape(&champ, QStringLiteral("Aim"));
    QCOMPARE(champ.text(), QStringLiteral("im"));
    QCOMPARE(refus.count(), 2);
    Tape(&champ, QStringLiteral("é9r"));
    QCOMPARE(champ.text(), QStringLiteral("imér"));
    QCOMPARE(refus.count(), 3);
    QTest::keyClick(&champ, Qt::Key_Backspace);
    QCOMPARE(champ.text(), QStringLiteral("imé"));
    // Arrows type nothing: they are not judged.
    QTest::keyClick(&champ, Qt::Key_Left);
    QCOMPARE(refus.count(), 3);
    QTest::keyClick(&champ, Qt::Key_Return);
    QCOMPARE(entree.count(), 1);
    QCOMPARE(champ.text(), QStringLiteral("imé"));
  }

  // A Tab column is the average character width; a Tab behind the position goes to the next line.
  void pageColonnesEtLignes() {
    PageEcran page;
    page.resize(300, 137);
    page.FixePolice(QFont(QStringLiteral("Arial"), 13));
    const int colonne = page.LargeurColonne();
    QCOMPARE(colonne, LargeurMoyenneCaractere(page.Police()));
    QVERIFY(colonne > 0);

    page.Ecrit("j'");
    page.Tab(7);
    QCOMPARE(page.PositionHorizontale(), 6 * colonne);
    page.Ecrit("aim");
    page.Ecrit("e");  // right behind: the same piece
    const QFontMetrics mesure(page.Police());
    const int fin = 6 * colonne + mesure.horizontalAdvance(QStringLiteral("aim")) +
                    mesure.horizontalAdvance(QStringLiteral("e"));
    QCOMPARE(page.PositionHorizontale(), fin);
    page.Tab(3);  // behind the position: column 3 of the next line
    QCOMPARE(page.PositionHorizontale(), 2 * colonne);
    page.Ecrit("x");
    page.FinLigne();
    page.LigneVide();
    page.Ecrit("fin");
    QCOMPARE(page.PositionHorizontale(),
             QFontMetrics(page.Police()).horizontalAdvance(QStringLiteral("fin")));

    QCOMPARE(page.Lignes().size(), std::size_t{4});
    QCOMPARE(page.TexteLigne(0), QStringLiteral("j'\taime"));
    QCOMPARE(page.Lignes()[0][1].x, 6 * colonne);
    QCOMPARE(page.TexteLigne(1), QStringLiteral("x"));
    QCOMPARE(page.Lignes()[1][0].x, 2 * colonne);
    QVERIFY(page.Lignes()[2].empty());
    QCOMPARE(page.TexteLigne(3), QStringLiteral("fin"));
    QCOMPARE(page.LargeurUtile(), 300);

    page.Efface();
    QVERIFY(page.Lignes().empty());
    QCOMPARE(page.PositionHorizontale(), 0);
  }

  // In a fixed-width font the average character is any character.
  void largeurMoyenneFixe() {
    const QFont police(QStringLiteral("Courier New"), 13);
    QVERIFY(QFontInfo(police).fixedPitch());
    QCOMPARE(LargeurMoyenneCaractere(police),
             qRound(QFontMetricsF(police).horizontalAdvance(QLatin1Char('m'))));
  }

  // The panel's areas follow the twips layout: two columns, moods 500 twips apart, tenses 150.
  void panneauZones() {
    PanneauTemps panneau;
    const auto& zones = panneau.ZonesTemps();
    const QFontMetricsF mesure(panneau.PolicePanneau());
    const int hauteur = qRound(mesure.height() * 15);
    for (int i = 0; i < kNombreTemps; ++i) {
      const ZoneTemps& zone = zones[static_cast<std::size_t>(i)];
      QCOMPARE(zone.Gauche, i <= 9 ? 150 : 2200);
      QCOMPARE(zone.Bas - zone.Haut, hauteur);
      const QString nom = panneau.NomsTemps()[static_cast<std::size_t>(i)];
      QCOMPARE(zone.Droite, zone.Gauche + 200 + qRound(mesure.horizontalAdvance(nom) * 15));
    }
    QCOMPARE(zones[0].Haut, 700);
    QCOMPARE(zones[10].Haut, 700);
    QCOMPARE(zones[1].Haut, zones[0].Bas + 150);
    QCOMPARE(zones[8].Haut, zones[7].Bas + 500);
    QCOMPARE(zones[13].Haut, zones[12].Bas + 500);
    QCOMPARE(panneau.NomsTemps()[11], QStringLiteral("Passé 1ère forme"));
  }

  void panneauTouche() {
    PanneauTemps panneau;
    const auto& zones = panneau.ZonesTemps();
    const ZoneTemps& cinq = zones[5];
    QCOMPARE(panneau.TempsEn((cinq.Gauche + cinq.Droite) / 2, (cinq.Haut + cinq.Bas) / 2), 5);
    // Bounds are strict.
    QCOMPARE(panneau.TempsEn(cinq.Gauche, (cinq.Haut + cinq.Bas) / 2), -1);
    QCOMPARE(panneau.TempsEn(cinq.Gauche + 1, cinq.Bas), -1);
    // Between two names, and right of a name.
    QCOMPARE(panneau.TempsEn(cinq.Gauche + 50, (cinq.Bas + zones[6].Haut) / 2), -1);
    QCOMPARE(panneau.TempsEn(cinq.Droite + 5, (cinq.Haut + cinq.Bas) / 2), -1);
    const ZoneTemps& seize = zones[16];
    QCOMPARE(panneau.TempsEn(seize.Gauche + 10, seize.Haut + 10), 16);

    // A press anywhere on the name, with any button, chooses the tense.
    panneau.resize(410, 410);
    QSignalSpy clics(&panneau, &PanneauTemps::TempsClique);
    const QPoint centre(qRound((seize.Gauche + seize.Droite) / 30.0),
                        qRound((seize.Haut + seize.Bas) / 30.0));
    QTest::mousePress(&panneau, Qt::RightButton, {}, centre);
    QTest::mouseRelease(&panneau, Qt::RightButton, {}, centre);
    QCOMPARE(clics.count(), 1);
    QCOMPARE(clics.at(0).at(0).toInt(), 16);
    QTest::mouseClick(&panneau, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clics.count(), 1);
  }

  void panneauMarque() {
    PanneauTemps panneau;
    QCOMPARE(panneau.TempsMarque(), -1);
    panneau.MarquePuce(3, true);
    QCOMPARE(panneau.TempsMarque(), 3);
    panneau.MarquePuce(4, false);
    QCOMPARE(panneau.TempsMarque(), 3);
    panneau.MarquePuce(3, false);
    QCOMPARE(panneau.TempsMarque(), -1);
    panneau.MarquePuce(9, true);
    panneau.DessinePanneauTemps();  // the redrawn panel has every bullet empty
    QCOMPARE(panneau.TempsMarque(), -1);
  }
};

QTEST_MAIN(ElementsTest)
#include "display_elements_test.moc"

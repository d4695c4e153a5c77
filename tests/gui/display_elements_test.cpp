// The main window's parts on their own: the verb field's typing rule, the screen page's columns,
// the tense panel's layout.
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include "acces_fenetre.h"
#include "champ_verbe.h"
#include "page_ecran.h"
#include "panneau_temps.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

// The ways text other than a typed key enters the verb field.
enum class Voie { CtrlV, MajInser, Depot, MethodeDeSaisie, ClicDuMilieu };

// Puts `texte` into `champ` the way `voie` does it on a desktop.
void Entre(ChampVerbe& champ, Voie voie, const QString& texte) {
  switch (voie) {
    case Voie::CtrlV:
      QGuiApplication::clipboard()->setText(texte);
      QTest::keyClick(&champ, Qt::Key_V, Qt::ControlModifier);
      break;
    case Voie::MajInser:
      QGuiApplication::clipboard()->setText(texte);
      QTest::keyClick(&champ, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Voie::Depot: {
      // As the window system delivers a drop: only to a field that accepts drops, and only after
      // it has accepted the drag's entry.
      if (!champ.acceptDrops()) return;
      QMimeData donnees;
      donnees.setText(texte);
      const QPoint point = champ.rect().center();
      QDragEnterEvent entree(point, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, {});
      QApplication::sendEvent(&champ, &entree);
      if (!entree.isAccepted()) return;
      QDropEvent depot(point, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, {});
      QApplication::sendEvent(&champ, &depot);
      break;
    }
    case Voie::MethodeDeSaisie: {
      QInputMethodEvent saisie;
      saisie.setCommitString(texte);
      QApplication::sendEvent(&champ, &saisie);
      break;
    }
    case Voie::ClicDuMilieu:
      QGuiApplication::clipboard()->setText(texte, QClipboard::Selection);
      QTest::mouseClick(&champ, Qt::MiddleButton, {}, champ.rect().center());
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(Voie)

class ElementsTest : public QObject {
  Q_OBJECT

 private slots:
  void regleDeFrappe_data() {
    QTest::addColumn<QChar>("caractere");
    QTest::addColumn<bool>("champVide");
    QTest::addColumn<bool>("admis");
    QTest::newRow("minuscule/champ vide") << QChar(u'a') << true << true;
    QTest::newRow("z/champ vide") << QChar(u'z') << true << true;
    QTest::newRow("majuscule/champ vide") << QChar(u'A') << true << false;
    QTest::newRow("majuscule/après du texte") << QChar(u'M') << false << false;
    QTest::newRow("à premier") << QChar(u'à') << true << true;
    QTest::newRow("ï premier") << QChar(u'ï') << true << true;
    QTest::newRow("ð refusé") << QChar(u'ð') << false << false;
    QTest::newRow("ô premier") << QChar(u'ô') << true << true;
    QTest::newRow("û premier") << QChar(u'û') << true << true;
    QTest::newRow("ù refusé") << QChar(u'ù') << false << false;
    QTest::newRow("ü refusé") << QChar(u'ü') << false << false;
    QTest::newRow("trait d'union premier") << QChar(u'-') << true << true;
    QTest::newRow("apostrophe/champ vide") << QChar(u'\'') << true << false;
    QTest::newRow("apostrophe/après s") << QChar(u'\'') << false << true;
    QTest::newRow("blanc/champ vide") << QChar(u' ') << true << false;
    QTest::newRow("blanc/après se") << QChar(u' ') << false << true;
    QTest::newRow("chiffre") << QChar(u'1') << false << false;
    QTest::newRow("caractère de contrôle") << QChar(u'\x16') << false << false;
    QTest::newRow("hors Latin-1 (œ)") << QChar(u'œ') << false << false;
  }
  void regleDeFrappe() {
    QFETCH(QChar, caractere);
    QFETCH(bool, champVide);
    QFETCH(bool, admis);
    QCOMPARE(CaractereAdmis(caractere, champVide), admis);
  }

  // The validator judges the text a change leaves, from the length the field had before it.
  void validateur_data() {
    QTest::addColumn<int>("longueurAvant");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::newRow("premier caractère") << 0 << "a" << true;
    QTest::newRow("apostrophe en premier") << 0 << "'" << false;
    QTest::newRow("apostrophe devant le texte") << 5 << "'aimer" << true;
    QTest::newRow("effacement jusqu'au blanc") << 3 << " " << true;
    QTest::newRow("majuscule remplaçant la sélection") << 5 << "X" << false;
    QTest::newRow("chiffre au milieu") << 4 << "ai9me" << false;
  }
  void validateur() {
    QFETCH(int, longueurAvant);
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    ValidateurVerbe validateur;
    validateur.FixeLongueurAvant(longueurAvant);
    int position = 0;
    QCOMPARE(validateur.validate(texte, position) == QValidator::Acceptable, valide);
  }

  // Enter and Backspace on an empty field are refused; a verb from the list keeps its letters.
  void champCasParticuliers() {
    ChampVerbe champ;
    QSignalSpy refus(&champ, &ChampVerbe::CaractereRefuse);
    QSignalSpy entree(&champ, &ChampVerbe::EntreeFrappee);
    QTest::keyClick(&champ, Qt::Key_Return);
    QCOMPARE(entree.count(), 1);
    QCOMPARE(refus.count(), 1);
    champ.Pose(QStringLiteral("crapaüter"));
    QCOMPARE(champ.text(), QStringLiteral("crapaüter"));
    QCOMPARE(refus.count(), 1);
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

  // Every way text enters the field goes through the typing rule, as if its characters were
  // typed one by one: the refused ones are dropped and the refusal is reported once.
  void voiesDEntree_data() {
    QTest::addColumn<Voie>("voie");
    QTest::addColumn<QString>("avant");  // the field's text before
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<int>("refus");
    const std::pair<const char*, Voie> voies[] = {
        {"Ctrl+V", Voie::CtrlV},
        {"Maj+Inser", Voie::MajInser},
        {"glisser-déposer", Voie::Depot},
        {"méthode de saisie", Voie::MethodeDeSaisie},
        {"clic du milieu (sélection X11)", Voie::ClicDuMilieu},
    };
    for (const auto& [nom, voie] : voies) {
      QTest::addRow("%s/FINIR 9", nom) << voie << QString() << "FINIR 9" << QString() << 1;
      QTest::addRow("%s/aimer", nom) << voie << QString() << "aimer"
                                     << "aimer" << 0;
      QTest::addRow("%s/Aimer 9", nom) << voie << QString() << "Aimer 9"
                                       << "imer " << 1;
      QTest::addRow("%s/blanc après se", nom) << voie << "se"
                                              << " blottir"
                                              << "se blottir" << 0;
      QTest::addRow("%s/ligne copiée", nom) << voie << QString() << "finir\n"
                                            << "finir" << 1;
      QTest::addRow("%s/œ", nom) << voie << "c"
                                 << "œur"
                                 << "cur" << 1;
    }
  }
  void voiesDEntree() {
    QFETCH(Voie, voie);
    QFETCH(QString, avant);
    QFETCH(QString, texte);
    QFETCH(QString, apres);
    QFETCH(int, refus);
    if (voie == Voie::ClicDuMilieu && !QGuiApplication::clipboard()->supportsSelection())
      QSKIP("no selection clipboard on this platform (the X11 run of this test has one)");
    ChampVerbe champ;
    champ.resize(217, 37);
    champ.setText(avant);
    champ.end(false);
    QSignalSpy refuses(&champ, &ChampVerbe::CaractereRefuse);
    QSignalSpy traitees(&champ, &ChampVerbe::SaisieTraitee);
    Entre(champ, voie, texte);
    QCOMPARE(champ.text(), apres);
    QCOMPARE(refuses.count(), refus);
    QCOMPARE(traitees.count(), refus);
  }

  // Hidden while a verb is shown, the field takes nothing, whatever the way.
  void champCacheFerme() {
    QWidget parent;
    auto* champ = new ChampVerbe(&parent);
    champ->setText(QStringLiteral("aimer"));
    parent.show();
    champ->hide();
    for (Voie voie : {Voie::CtrlV, Voie::MethodeDeSaisie}) Entre(*champ, voie, QStringLiteral("x"));
    champ->InsereFiltre(QStringLiteral("x"));
    QCOMPARE(champ->text(), QStringLiteral("aimer"));
  }

  // A Tab column is the average character width, unrounded; a Tab behind the position goes to
  // the next line.
  void pageColonnesEtLignes() {
    PageEcran page;
    page.resize(300, 137);
    page.FixePolice(QFont(QStringLiteral("Arial"), 13));
    const double colonne = page.LargeurColonne();
    QCOMPARE(colonne, LargeurMoyenneCaractere(page.PoliceDessinee()));
    QVERIFY(colonne > 0);

    page.Ecrit("j'");
    page.Tab(7);
    QCOMPARE(page.PositionHorizontale(), qRound(6 * colonne));
    page.Ecrit("aim");
    page.Ecrit("e");  // right behind: the same piece
    const QFontMetricsF mesure(page.PoliceDessinee());
    const double fin = qRound(6 * colonne) + mesure.horizontalAdvance(QStringLiteral("aime"));
    QCOMPARE(page.PositionHorizontale(), qRound(fin));
    page.Tab(3);  // behind the position: column 3 of the next line
    QCOMPARE(page.PositionHorizontale(), qRound(2 * colonne));
    page.Ecrit("x");
    page.FinLigne();
    page.LigneVide();
    page.Ecrit("fin");
    QCOMPARE(page.PositionHorizontale(), qRound(mesure.horizontalAdvance(QStringLiteral("fin"))));

    QCOMPARE(page.Lignes().size(), std::size_t{4});
    QCOMPARE(page.TexteLigne(0), QStringLiteral("j'\taime"));
    QCOMPARE(page.Lignes()[0][1].x, qRound(6 * colonne));
    QCOMPARE(page.TexteLigne(1), QStringLiteral("x"));
    QCOMPARE(page.Lignes()[1][0].x, qRound(2 * colonne));
    QVERIFY(page.Lignes()[2].empty());
    QCOMPARE(page.TexteLigne(3), QStringLiteral("fin"));
    QCOMPARE(page.LargeurUtile(), 300);

    page.Efface();
    QVERIFY(page.Lignes().empty());
    QCOMPARE(page.PositionHorizontale(), 0);
  }

  // The column of Arial 13 (Liberation Sans) is its average character, 7.5 pixels: rounded to
  // 8, it put "ils se sont lamentés" past the page of "se lamenter".
  void colonneNonArrondie() {
    const QFont police = PolicePage(QFont(QStringLiteral("Arial")), 13);
    QVERIFY(std::abs(LargeurMoyenneCaractere(police) - 7.5) < 0.1);
  }

  // In a fixed-width font the average character is any character.
  void largeurMoyenneFixe() {
    const QFont police(QStringLiteral("Courier New"), 13);
    QVERIFY(QFontInfo(police).fixedPitch());
    QCOMPARE(LargeurMoyenneCaractere(police),
             QFontMetricsF(police).horizontalAdvance(QLatin1Char('m')));
  }

  // Points become pixels as on the book's reference screen (96 dots per inch), whatever the
  // screen's DPI.
  void pointsEnPixels_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8") << 8 << 11;
    QTest::newRow("10") << 10 << 13;
    QTest::newRow("11") << 11 << 15;
    QTest::newRow("13") << 13 << 17;
  }
  void pointsEnPixels() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(PolicePage(QFont(QStringLiteral("Arial")), points).pixelSize(), pixels);
    PageEcran page;
    page.FixePolice(QFont(QStringLiteral("Arial"), points));
    QCOMPARE(page.Police().pointSize(), points);
    QCOMPARE(page.PoliceDessinee().pixelSize(), pixels);
    QCOMPARE(QFontInfo(page.PoliceDessinee()).pixelSize(), pixels);
  }

  // Within its limits the page grows for a long line, first to the right, then to the left;
  // past them it condenses, down to kEchelleMinimale; further, it does not fit.
  void pageDansSesLimites_data() {
    QTest::addColumn<int>("blancs");  // the line: "m" and this many blanks' width, then "m"
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("condense");
    QTest::addColumn<bool>("deborde");
    QTest::newRow("tient") << 10 << QRect(100, 0, 100, 50) << false << false;
    QTest::newRow("plus large, vers la droite") << 25 << QRect(100, 0, 0, 50) << false << false;
    QTest::newRow("plus large, vers la gauche") << 35 << QRect(100, 0, 0, 50) << false << false;
    QTest::newRow("condensée") << 42 << QRect(50, 0, 200, 50) << true << false;
    QTest::newRow("trop large") << 80 << QRect(50, 0, 200, 50) << true << true;
  }
  void pageDansSesLimites() {
    QFETCH(int, blancs);
    QFETCH(QRect, place);
    QFETCH(bool, condense);
    QFETCH(bool, deborde);
    QWidget livre;
    livre.resize(400, 100);
    PageEcran page(&livre);
    page.FixePolice(QFont(QStringLiteral("Arial"), 13));
    page.setGeometry(100, 0, 100, 50);
    page.FixeLimites(50, 200);
    QCOMPARE(page.LargeurUtile(), 200);
    const double blanc = page.LargeurTexte(QStringLiteral(" "));
    page.Ecrit("m");
    const double largeur = page.LargeurTexte(QStringLiteral("m")) * 2 + blancs * blanc;
    page.Tab(1 +
             qRound((largeur - page.LargeurTexte(QStringLiteral("m"))) / page.LargeurColonne()));
    page.Ecrit("m");
    const double fin = page.Lignes()[0][1].x + page.LargeurTexte(QStringLiteral("m"));
    if (place.width() == 0) {
      // As wide as the line, from its place unless that puts the right edge past the limit.
      QCOMPARE(page.width(), static_cast<int>(std::ceil(fin)) + 1);
      QCOMPARE(page.x(), std::min(place.x(), 250 - page.width()));
    } else {
      QCOMPARE(page.geometry(), place);
    }
    QCOMPARE(page.Echelle() < 1, condense);
    QCOMPARE(page.Deborde(), deborde);
    QCOMPARE(page.PositionHorizontale() > page.LargeurUtile() - 1, deborde);
    if (condense && !deborde) QVERIFY(page.Echelle() >= PageEcran::kEchelleMinimale);
    // A page cleared starts again from its own width, uncondensed.
    page.Efface();
    QCOMPARE(page.Echelle(), 1.0);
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
    const std::optional<Temps> aucun;
    QVERIFY(panneau.TempsEn((cinq.Gauche + cinq.Droite) / 2, (cinq.Haut + cinq.Bas) / 2) ==
            Temps::PlusQueParfait);
    // Bounds are strict.
    QVERIFY(panneau.TempsEn(cinq.Gauche, (cinq.Haut + cinq.Bas) / 2) == aucun);
    QVERIFY(panneau.TempsEn(cinq.Gauche + 1, cinq.Bas) == aucun);
    // Between two names, and right of a name.
    QVERIFY(panneau.TempsEn(cinq.Gauche + 50, (cinq.Bas + zones[6].Haut) / 2) == aucun);
    QVERIFY(panneau.TempsEn(cinq.Droite + 5, (cinq.Haut + cinq.Bas) / 2) == aucun);
    const ZoneTemps& seize = zones[16];
    QVERIFY(panneau.TempsEn(seize.Gauche + 10, seize.Haut + 10) == Temps::PlusQueParfaitSubjonctif);

    // A press anywhere on the name, with any button, chooses the tense.
    panneau.resize(410, 410);
    panneau.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panneau));
    QSignalSpy clics(&panneau, &PanneauTemps::TempsClique);
    QSignalSpy menus(&panneau, &PanneauTemps::MenuDemande);
    const QPoint centre(qRound((seize.Gauche + seize.Droite) / 30.0),
                        qRound((seize.Haut + seize.Bas) / 30.0));
    // Where a real mouse lands: on the bullet under the point.
    QWidget* puce = panneau.childAt(centre);
    QVERIFY(puce != nullptr);
    QTest::mousePress(puce, Qt::RightButton, {}, puce->mapFrom(&panneau, centre));
    QTest::mouseRelease(puce, Qt::RightButton, {}, puce->mapFrom(&panneau, centre));
    QCOMPARE(clics.count(), 1);
    QVERIFY(clics.at(0).at(0).value<Temps>() == Temps::PlusQueParfaitSubjonctif);
    QCOMPARE(menus.count(), 1);  // the right button's release still opens the menu
    QTest::mouseClick(&panneau, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clics.count(), 1);
  }

  // Each tense is a control of its own: a screen reader hears its whole name and whether it is
  // the one shown, and the keyboard reaches and presses it.
  void panneauAccessible() {
    PanneauTemps panneau;
    panneau.resize(410, 410);
    panneau.show();
    panneau.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panneau));
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(&panneau);
    QVERIFY(acces != nullptr);
    QHash<QString, QAccessibleInterface*> puces;
    for (int i = 0; i < acces->childCount(); ++i)
      puces.insert(acces->child(i)->text(QAccessible::Name), acces->child(i));
    QCOMPARE(puces.size(), kNombreTemps);  // one per tense, no two alike
    for (const char* nom : {"Présent de l'indicatif", "Présent du subjonctif",
                            "Passé 1ère forme du conditionnel", "Passé de l'impératif"}) {
      QAccessibleInterface* puce = puces.value(QString::fromUtf8(nom));
      QVERIFY2(puce != nullptr, nom);
      QVERIFY(puce->role() == QAccessible::RadioButton || puce->role() == QAccessible::Button);
      QVERIFY(puce->state().focusable);
    }
    panneau.Marque(Temps::PasseCompose);
    QVERIFY(puces.value(QStringLiteral("Passé composé de l'indicatif"))->state().checked);
    QVERIFY(!puces.value(QStringLiteral("Présent de l'indicatif"))->state().checked);

    // The filled bullet is drawn at its place, the others empty.
    const ZoneTemps& compose = panneau.ZonesTemps()[4];
    const ZoneTemps& present = panneau.ZonesTemps()[0];
    const QImage rendu = panneau.grab().toImage();
    QCOMPARE(QColor(rendu.pixel(qRound((compose.Gauche + 100) / 15.0),
                                qRound((compose.Haut + 120) / 15.0))),
             QColor(Qt::black));
    QCOMPARE(QColor(rendu.pixel(qRound((present.Gauche + 100) / 15.0),
                                qRound((present.Haut + 120) / 15.0))),
             QColor(Qt::white));

    auto* futur = qobject_cast<QAbstractButton*>(
        puces.value(QStringLiteral("Futur simple de l'indicatif"))->object());
    QVERIFY(futur != nullptr);
    QSignalSpy clics(&panneau, &PanneauTemps::TempsClique);
    futur->setFocus(Qt::ActiveWindowFocusReason);  // not the pupil's: Enter presses nothing
    QTest::keyClick(futur, Qt::Key_Return);
    QCOMPARE(clics.count(), 0);
    // Tab from the tense above reaches it; Space and Enter press it.
    auto* passeSimple = qobject_cast<QAbstractButton*>(
        puces.value(QStringLiteral("Passé simple de l'indicatif"))->object());
    passeSimple->setFocus(Qt::TabFocusReason);
    QTest::keyClick(passeSimple, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), futur);
    QTest::keyClick(futur, Qt::Key_Space);
    QTest::keyClick(futur, Qt::Key_Enter);
    QCOMPARE(clics.count(), 2);
    QVERIFY(clics.at(1).at(0).value<Temps>() == Temps::FuturSimple);
    // The program marks the tense it shows, not the press.
    QVERIFY(!futur->isChecked());

    // Parked out of sight between verbs, the panel is out of the keyboard's way.
    QWidget livre;
    livre.resize(800, 600);
    panneau.setParent(&livre);
    panneau.move(-500, 30);
    panneau.show();
    livre.show();
    QCOMPARE(futur->focusPolicy(), Qt::NoFocus);
    panneau.move(75, 30);
    QCOMPARE(futur->focusPolicy(), Qt::TabFocus);
    panneau.setParent(nullptr);  // the stack owns it
  }

  void panneauMarque() {
    PanneauTemps panneau;
    QVERIFY(!panneau.TempsMarque());
    panneau.Marque(Temps::FuturSimple);
    QVERIFY(panneau.TempsMarque() == Temps::FuturSimple);
    // One bullet at a time, and the screen reader hears the chosen tense by its whole name.
    panneau.Marque(Temps::PasseCompose);
    QVERIFY(panneau.TempsMarque() == Temps::PasseCompose);
    QCOMPARE(panneau.accessibleDescription(),
             QStringLiteral("Temps choisi : Passé composé de l'indicatif"));
    panneau.DessinePanneauTemps();  // the redrawn panel has every bullet empty
    QVERIFY(!panneau.TempsMarque());
  }
};

QTEST_MAIN(ElementsTest)
#include "display_elements_test.moc"

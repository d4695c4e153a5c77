// The program's picture button: what presses it (mouse, keyboard), how it looks pressed, and what
// a screen reader hears of it.
#include <QAccessible>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include "bouton.h"

using namespace tempora;

namespace {

// A window holding one button that the keyboard may reach; it counts the keys that fall through.
struct Fenetre : QWidget {
  Fenetre() {
    resize(200, 100);
    bouton.setGeometry(20, 20, 100, 33);
    bouton.setFocusPolicy(Qt::TabFocus);
  }
  void keyPressEvent(QKeyEvent* event) override {
    ++touchesRecues;
    event->accept();
  }
  BoutonImage bouton{QStringLiteral("Valider"), this};
  int touchesRecues = 0;
};

}  // namespace

class BoutonTest : public QObject {
  Q_OBJECT

 private slots:
  // Space and Enter press a button that holds a focus the keyboard gave it; a focus the window
  // handed on by itself (a dialog closing) or a click does not let them.
  void clavier_data() {
    QTest::addColumn<QList<int>>("raisons");  // focus-in reasons, in order
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("repetee");
    QTest::addColumn<int>("appuis");
    const int tab = Qt::TabFocusReason, fenetre = Qt::ActiveWindowFocusReason;
    QTest::newRow("Tab, Espace") << QList<int>{tab} << int(Qt::Key_Space) << false << 1;
    QTest::newRow("Tab, Entrée") << QList<int>{tab} << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Tab, Entrée du pavé") << QList<int>{tab} << int(Qt::Key_Enter) << false << 1;
    QTest::newRow("Maj+Tab, Espace")
        << QList<int>{int(Qt::BacktabFocusReason)} << int(Qt::Key_Space) << false << 1;
    QTest::newRow("Tab, fenêtre revenue, Entrée")
        << QList<int>{tab, fenetre} << int(Qt::Key_Return) << false << 1;
    QTest::newRow("rendu par la fenêtre, Entrée")
        << QList<int>{fenetre} << int(Qt::Key_Return) << false << 0;
    QTest::newRow("clic, Espace") << QList<int>{int(Qt::MouseFocusReason)} << int(Qt::Key_Space)
                                  << false << 0;
    QTest::newRow("Tab puis clic, Entrée")
        << QList<int>{tab, int(Qt::MouseFocusReason)} << int(Qt::Key_Return) << false << 0;
    QTest::newRow("Tab, Espace répétée") << QList<int>{tab} << int(Qt::Key_Space) << true << 0;
    QTest::newRow("Tab, autre touche") << QList<int>{tab} << int(Qt::Key_A) << false << 0;
  }
  void clavier() {
    QFETCH(QList<int>, raisons);
    QFETCH(int, touche);
    QFETCH(bool, repetee);
    QFETCH(int, appuis);
    Fenetre fenetre;
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    fenetre.bouton.setFocus(Qt::OtherFocusReason);
    QVERIFY(fenetre.bouton.hasFocus());
    for (const int raison : raisons) {
      QFocusEvent sortie(QEvent::FocusOut, static_cast<Qt::FocusReason>(raison));
      QApplication::sendEvent(&fenetre.bouton, &sortie);
      QFocusEvent entree(QEvent::FocusIn, static_cast<Qt::FocusReason>(raison));
      QApplication::sendEvent(&fenetre.bouton, &entree);
    }
    QSignalSpy presses(&fenetre.bouton, &QAbstractButton::pressed);
    QSignalSpy clics(&fenetre.bouton, &QAbstractButton::clicked);
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(), repetee);
    QApplication::sendEvent(&fenetre.bouton, &appui);
    // The action comes with the key going down, and the button shows it pressed.
    QCOMPARE(presses.count(), appuis);
    QCOMPARE(fenetre.bouton.AspectEnfonce(), appuis == 1);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(), repetee);
    QApplication::sendEvent(&fenetre.bouton, &relache);
    QCOMPARE(presses.count(), appuis);
    QCOMPARE(clics.count(), appuis);
    QVERIFY(!fenetre.bouton.AspectEnfonce());
    // A key the button does not take goes on to the window (a dialog's Enter, Esc, F1).
    QCOMPARE(fenetre.touchesRecues, appuis == 1 || repetee ? 0 : 1);
  }

  // The program acts on the mouse going down; the left button alone presses it.
  void souris() {
    Fenetre fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    BoutonImage& bouton = fenetre.bouton;
    QSignalSpy presses(&bouton, &QAbstractButton::pressed);
    QTest::mousePress(&bouton, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(presses.count(), 1);
    QVERIFY(bouton.AspectEnfonce());
    QTest::mouseRelease(&bouton, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!bouton.AspectEnfonce());
    QTest::mouseClick(&bouton, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(presses.count(), 1);
    bouton.setEnabled(false);
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(presses.count(), 1);
  }

  // An action that opens a box takes the mouse's release with it: the button must not stay
  // drawn pressed once the box is gone.
  void relachementPrisParUneBoite() {
    Fenetre fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    bool ouverte = false;
    connect(&fenetre.bouton, &QAbstractButton::pressed, &fenetre, [&] {
      QDialog boite(&fenetre);
      boite.resize(100, 50);
      QTimer::singleShot(0, &boite, [&] {
        ouverte = boite.isVisible();
        QTest::mouseRelease(&boite, Qt::LeftButton, {}, QPoint(5, 5));
        boite.accept();
      });
      boite.exec();
    });
    QTest::mousePress(&fenetre.bouton, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(ouverte);
    QVERIFY(!fenetre.bouton.AspectEnfonce());
  }

  // Pressed, by Qt or as busy, it is drawn one way; raised another.
  void aspect() {
    BoutonImage bouton(QStringLiteral("OK"));
    bouton.resize(100, 33);
    const QImage souleve = bouton.grab().toImage();
    bouton.setDown(true);
    const QImage enfonce = bouton.grab().toImage();
    QVERIFY(enfonce != souleve);
    bouton.setDown(false);
    bouton.SetOccupe(true);
    QVERIFY(bouton.AspectEnfonce());
    QCOMPARE(bouton.grab().toImage(), enfonce);
    // Disabled while busy (a box closing): still pressed.
    bouton.setEnabled(false);
    QVERIFY(bouton.AspectEnfonce());
    bouton.setEnabled(true);
    bouton.SetOccupe(false);
    QCOMPARE(bouton.grab().toImage(), souleve);
  }

  // A screen reader hears the caption, and the tooltip when no description is set.
  void accessibilite() {
    BoutonImage bouton(QStringLiteral("OK"));
    bouton.setText(QStringLiteral("Oui"));
    bouton.setToolTip(QStringLiteral(" Ferme le programme  "));
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(&bouton);
    QVERIFY(acces != nullptr);
    QCOMPARE(acces->text(QAccessible::Name), QStringLiteral("Oui"));
    QCOMPARE(acces->role(), QAccessible::Button);
    QCOMPARE(acces->text(QAccessible::Description).trimmed(), QStringLiteral("Ferme le programme"));
  }
};

QTEST_MAIN(BoutonTest)
#include "shell_bouton_test.moc"

// The Formes menu driven as a pupil does: the page of the verb on display changes at once, the
// header names the auxiliary in use, the choices go to the settings.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "acces_fenetre.h"
#include "champ_verbe.h"
#include "menu_formes.h"
#include "page_ecran.h"
#include "reglages.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

// In milliseconds. The waits end as soon as their condition holds, so the full time is spent only
// when a test fails.
constexpr int kAttente = 5000;

}  // namespace

// All the test slots share one window and one menu, and Qt Test runs them in declaration order.
// Chosen forms outlive a change of verb or tense, so each test that changes them puts the plain
// forms back before it ends; a new test must do the same, or the next one starts from altered
// pages.
class FormesTest : public QObject {
  Q_OBJECT

 private:
  FenetrePrincipale* m_fenetre = nullptr;
  MenuFormes* m_menu = nullptr;

  FenetrePrincipale& F() { return *m_fenetre; }

  // Reads the page afresh at each call, so a comparison made after a menu action sees the new
  // rows. Tabs separate the columns of a row.
  QStringList Lignes() const {
    QStringList lignes;
    for (std::size_t i = 0; i < Page(*m_fenetre)->Lignes().size(); ++i) {
      lignes << Page(*m_fenetre)->TexteLigne(i);
    }
    return lignes;
  }

  // The verb can be typed only while the field is visible, hence the return to the start page and
  // the wait for its animation to finish. `temps` counts from 0: 4 is the passé composé.
  void Affiche(const QString& verbe, int temps) {
    if (!Champ(F())->isVisible()) {
      F().RetourDepart();
      QTRY_VERIFY_WITH_TIMEOUT(Champ(F())->isVisible() && !F().EnVol(), kAttente);
    }
    Tape(Champ(F()), verbe);
    QTest::keyClick(Champ(F()), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(F().VerbeAffiche(), kAttente);
    F().MontreTemps(TempsDIndice(temps));
  }

 private slots:
  void initTestCase() {
    // Cleared before the window and the menu are built, so that forms left in the settings cannot
    // colour the first page.
    ReglagesCourants().Formes = {};
    m_fenetre = new FenetrePrincipale;
    m_menu = new MenuFormes(F());
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    QTRY_VERIFY_WITH_TIMEOUT(Champ(F())->isVisible() && !F().EnVol(), kAttente);
  }

  void cleanupTestCase() { delete m_fenetre; }

  // The menu stands in the menu bar behind Options, with a letter to reach it from the keyboard.
  void menuAuClavier() {
    const QList<QAction*> barre = F().menuBar()->actions();
    const qsizetype options = barre.indexOf(Menus(F())->MenuOptions()->menuAction());
    QCOMPARE(barre.indexOf(MenuDesFormes(F())->menuAction()), options + 1);
    QVERIFY(MenuDesFormes(F())->title().contains(QLatin1Char('&')));
    for (QAction* action : MenuDesFormes(F())->actions()) {
      // Separators carry no choice, so they are exempt from being checkable.
      if (!action->isSeparator()) QVERIFY2(action->isCheckable(), qPrintable(action->text()));
    }
  }

  void pageChangeAussitot() {
    Affiche(QStringLiteral("aimer"), 4);
    QCOMPARE(Lignes().first(), QStringLiteral("j'\tai\taimé"));
    EntreeFormes(F(), QStringLiteral("Forme négative"))->trigger();
    // Compared without any wait: a page redrawn later, from the event loop, would fail here.
    QCOMPARE(Lignes().first(), QStringLiteral("je\tn'ai pas aimé"));
    QCOMPARE(F().Etat().TitreTemps, std::string("Passé composé de l'indicatif – forme négative"));
    QVERIFY(ReglagesCourants().Formes.phrase == TypePhrase::Negative);
    // The question is added to the negation already chosen instead of replacing it: the two
    // entries stay checked and together give InterroNegative. Row 2 is the third person singular.
    EntreeFormes(F(), QStringLiteral("Forme interrogative"))->trigger();
    QCOMPARE(Lignes()[2], QStringLiteral("n'a-t-il pas aimé ?"));
    QVERIFY(ReglagesCourants().Formes.phrase == TypePhrase::InterroNegative);
    QVERIFY(EntreeFormes(F(), QStringLiteral("Forme négative"))->isChecked() &&
            EntreeFormes(F(), QStringLiteral("Forme interrogative"))->isChecked());
    // Another tense keeps the forms.
    F().MontreTemps(Temps::PresentImperatif);
    // With the interro-negative still on, the imperative page shows a sentence in place of a
    // conjugated row.
    QVERIFY(Page(F())->TexteLigne(1).startsWith(QStringLiteral("L'impératif")));
    m_menu->Choisit({});
    QCOMPARE(F().Etat().TitreTemps, std::string("Présent de l'impératif"));
    QVERIFY(!EntreeFormes(F(), QStringLiteral("Forme négative"))->isChecked());
  }

  void auxiliaireEnUsageDansLEntete() {
    Affiche(QStringLiteral("monter"), 4);
    QCOMPARE(Ligne(F(), "auxiliaire")->text(),
             QStringLiteral("Auxiliaire : \"être\" (ou \"avoir\")"));
    EntreeFormes(F(), QStringLiteral("Auxiliaire avoir"))->trigger();
    QCOMPARE(Lignes().first(), QStringLiteral("j'\tai\tmonté"));
    QCOMPARE(Ligne(F(), "auxiliaire")->text(),
             QStringLiteral("Auxiliaire : \"avoir\" (ou \"être\")"));
    QVERIFY(!EntreeFormes(F(), QStringLiteral("Premier auxiliaire nommé"))->isChecked());
    // Returns to être, and leaves the plain forms for the next test.
    EntreeFormes(F(), QStringLiteral("Premier auxiliaire nommé"))->trigger();
    QCOMPARE(Lignes().first(), QStringLiteral("je\tsuis\tmonté"));
  }

  // The header says which forms the page shows, and writes the participle as they spell it.
  void enteteNommeLesFormes() {
    Affiche(QStringLiteral("mouvoir"), 4);
    QVERIFY(Ligne(F(), "formes")->isHidden());
    QCOMPARE(Ligne(F(), "participe")->text(), QStringLiteral("Participe passé : mû"));

    ChoixFormes formes;
    formes.rectifiee = true;
    // Choisit takes the whole set of forms at once, unlike an entry, which changes one of them.
    m_menu->Choisit(formes);
    QCOMPARE(Ligne(F(), "participe")->text(), QStringLiteral("Participe passé : mu"));
    QCOMPARE(Ligne(F(), "formes")->text(), QStringLiteral("orthographe rectifiée"));
    QVERIFY(Ligne(F(), "formes")->isVisible());

    // Starting again from an empty choice drops the rectified spelling, which is why the
    // participle below regains its accent.
    formes = {};
    formes.phrase = TypePhrase::Negative;
    formes.feminin = true;
    m_menu->Choisit(formes);
    QCOMPARE(Ligne(F(), "formes")->text(), QStringLiteral("forme négative, féminin"));
    QCOMPARE(Ligne(F(), "participe")->text(), QStringLiteral("Participe passé : mû"));

    // Everything at once still fits the page's width.
    formes.phrase = TypePhrase::InterroNegative;
    // The feminine set earlier is still in `formes`, so this gives the longest text, with four
    // parts.
    formes.passif = true;
    formes.rectifiee = true;
    m_menu->Choisit(formes);
    QLabel* ligne = Ligne(F(), "formes");
    QCOMPARE(ligne->text(),
             QStringLiteral("forme interro-négative, féminin, voix passive, orthographe rectifiée"));
    // text() returns the full string even when the label cuts it off on screen, so the width is
    // measured from the font.
    QVERIFY(QFontMetrics(ligne->font()).horizontalAdvance(ligne->text()) <= ligne->width());

    m_menu->Choisit({});
    QVERIFY(Ligne(F(), "formes")->isHidden());
  }
};

QTEST_MAIN(FormesTest)
#include "display_formes_test.moc"

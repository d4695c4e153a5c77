// The verb-list window opened from the main window: menu, Ctrl+L, button, and what follows it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "acces_fenetre.h"
#include "attente.h"
#include "boites_outils.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "listverb.h"
#include "message.h"
#include "panneau_temps.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

constexpr int kAttente = 5000;

void Clique(QListWidget& liste, const QString& texte) {
  QListWidgetItem* element = liste.findItems(texte, Qt::MatchExactly).value(0);
  if (element == nullptr) return;
  liste.scrollToItem(element);
  QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(element).center());
}

}  // namespace

class ListePrincipaleTest : public QObject {
  Q_OBJECT

  FenetrePrincipale* m_fenetre = nullptr;
  FenetrePrincipale& F() { return *m_fenetre; }

  bool Repos() {
    return !F().EnVol() && Champ(F())->isVisible() && Champ(F())->text().isEmpty() &&
           Panneau(F())->isHidden();
  }

  void RetourAuRepos() {
    if (Repos()) return;
    if (BoutonNomme(F(), "boutonEffacer")->isEnabled() && !F().EnVol())
      BoutonNomme(F(), "boutonEffacer")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  // Runs `geste` on the verb-list window once it is up; whether it came, and
  // whether the wait strip was gone by then.
  struct Visite {
    bool fenetre = false;
    bool bandeCachee = false;
  };
  Visite m_visite;
  void QuandLaListeEstOuverte(std::function<void(LISTVERB&)> geste) {
    m_visite = {};
    QTimer::singleShot(0, this, [this, geste] {
      auto* liste = qobject_cast<LISTVERB*>(QApplication::activeModalWidget());
      m_visite.fenetre = liste != nullptr;
      m_visite.bandeCachee = F().Attente()->isHidden();
      if (liste != nullptr)
        geste(*liste);
      else if (QWidget* autre = QApplication::activeModalWidget())
        autre->close();
    });
  }

 private slots:
  void initTestCase() {
    m_fenetre = new FenetrePrincipale;
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  void cleanupTestCase() { delete m_fenetre; }

  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  // Every entry point opens the window; the verb taken there is conjugated
  // at the présent de l'indicatif.
  void verbeChoisi_data() {
    QTest::addColumn<int>("entree");  // 0 menu, 1 Ctrl+L, 2 button, 3 pop-up entry
    QTest::newRow("menu") << 0;
    QTest::newRow("Ctrl+L") << 1;
    QTest::newRow("button Liste") << 2;
    QTest::newRow("pop-up entry") << 3;
  }
  void verbeChoisi() {
    QFETCH(int, entree);
    RetourAuRepos();
    // A shortcut needs the main window active again after the last dialog.
    F().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre));
    QuandLaListeEstOuverte([](LISTVERB& liste) {
      Clique(*liste.Lettre(), QStringLiteral(" f"));
      Clique(*liste.AfficheVerbe(), QStringLiteral("finir"));
      QTest::mousePress(liste.BoutonOK(), Qt::LeftButton);
    });
    switch (entree) {
      case 0:
        Entree(F(), Commande::Liste)->trigger();
        break;
      case 1:
        QTest::keyClick(&F(), Qt::Key_L, Qt::ControlModifier);
        break;
      case 2:
        BoutonNomme(F(), "boutonListe")->click();
        break;
      default:
        EntreeDuLivre(F(), QStringLiteral("Liste des verbes"))->trigger();
        break;
    }
    QVERIFY(m_visite.fenetre);
    QVERIFY(m_visite.bandeCachee);
    QTRY_VERIFY_WITH_TIMEOUT(Champ(F())->isHidden(), kAttente);
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"finir\""));
    QCOMPARE(Ligne(F(), "groupe")->text(), QStringLiteral("2e groupe"));
    QCOMPARE(F().Etat().IndiceTemps, 0);
    QCOMPARE(IndiceMarque(F()), 0);
    QVERIFY(F().Attente()->isHidden());
    QVERIFY(!BoutonNomme(F(), "boutonListe")->AspectEnfonce());
    QVERIFY(JournalBoites().empty());
  }

  // Cancelling checks whatever the verb field already held.
  void annuleApresSaisie() {
    RetourAuRepos();
    Champ(F())->setText(QStringLiteral("aimer"));
    QuandLaListeEstOuverte([](LISTVERB& liste) { liste.Annule(); });
    Entree(F(), Commande::Liste)->trigger();
    QVERIFY(m_visite.fenetre);
    QTRY_VERIFY_WITH_TIMEOUT(Champ(F())->isHidden(), kAttente);
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"aimer\""));
  }

  // Cancelling over an empty field leaves the idle page, with no message.
  void annuleSansSaisie() {
    RetourAuRepos();
    QuandLaListeEstOuverte([](LISTVERB& liste) { liste.Annule(); });
    Entree(F(), Commande::Liste)->trigger();
    QVERIFY(m_visite.fenetre);
    QVERIFY(Repos());
    QVERIFY(F().Attente()->isHidden());
    QVERIFY(JournalBoites().empty());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  // While a verb is shown, the list's verb replaces it; the présent is drawn
  // again even when it was the tense shown.
  void remplaceLeVerbeAffiche() {
    RetourAuRepos();
    Champ(F())->setText(QStringLiteral("aimer"));
    F().VerifieVerbe();
    QVERIFY(Champ(F())->isHidden());
    F().MontreTemps(Temps::FuturSimple);
    QuandLaListeEstOuverte([](LISTVERB& liste) {
      Clique(*liste.Lettre(), QStringLiteral(" a"));
      Clique(*liste.AfficheVerbe(), QStringLiteral("avoir"));
      QTest::keyClick(liste.AfficheVerbe(), Qt::Key_Return);
    });
    Entree(F(), Commande::Liste)->trigger();
    QVERIFY(m_visite.fenetre);
    QTRY_COMPARE_WITH_TIMEOUT(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"avoir\""),
                              kAttente);
    QCOMPARE(F().Etat().IndiceTemps, 0);
    QCOMPARE(Ligne(F(), "groupe")->text(), QStringLiteral("Auxiliaire"));
  }
};

QTEST_MAIN(ListePrincipaleTest)
#include "listeverbes_principale_test.moc"

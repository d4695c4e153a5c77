// A word that is no entry, typed in the main window: the pronominal form of a plain verb, the
// proposals box driven by keyboard and mouse, the form highlighted, "VERBE INCONNU !" when
// nothing is near.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "acces_fenetre.h"
#include "boite_propositions.h"
#include "boites_outils.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "commun.h"
#include "message.h"
#include "page_ecran.h"
#include "panneau_temps.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

constexpr int kAttente = 5000;

// With TEMPORA_CAPTURES=<folder>, each state is saved there as a picture.
void Capture(QWidget& fenetre, const QString& nom) {
  const QByteArray dossier = qgetenv("TEMPORA_CAPTURES");
  if (dossier.isEmpty()) return;
  fenetre.grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + nom +
                      QStringLiteral(".png"));
}

}  // namespace

class PropositionsTest : public QObject {
  Q_OBJECT

 private:
  FenetrePrincipale* m_fenetre = nullptr;
  FenetrePrincipale& F() { return *m_fenetre; }

  bool Repos() {
    return !F().EnVol() && Champ(F())->isVisible() && Champ(F())->text().isEmpty() &&
           Panneau(F())->isHidden();
  }

  void RetourAuRepos() {
    if (Repos()) return;
    if (Champ(F())->isVisible()) Champ(F())->clear();
    if (!Repos() && BoutonNomme(F(), "boutonEffacer")->isEnabled() && !F().EnVol())
      BoutonNomme(F(), "boutonEffacer")->click();
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  // Types `mot`, presses Enter, and hands the proposals box to `agit` once it is
  // shown (what it saw is kept in m_texte and m_legendes). False when no box came.
  bool ValideAvecBoite(const QString& mot, const std::function<void(BoitePropositions&)>& agit) {
    RetourAuRepos();
    Tape(Champ(F()), mot);
    m_texte.clear();
    m_legendes.clear();
    bool vue = false;
    QTimer sonde;
    sonde.setInterval(20);
    connect(&sonde, &QTimer::timeout, this, [&] {
      auto* boite = qobject_cast<BoitePropositions*>(QApplication::activeModalWidget());
      if (boite == nullptr || !boite->isVisible() || vue) return;
      vue = true;
      sonde.stop();
      m_texte = boite->Explication()->text();
      Capture(*boite, QStringLiteral("propositions_") + mot);
      for (QPushButton* bouton : boite->Boutons()) m_legendes << bouton->text();
      agit(*boite);
    });
    sonde.start();
    QTest::keyClick(Champ(F()), Qt::Key_Return);
    sonde.stop();
    return vue;
  }

  QString m_texte;
  QStringList m_legendes;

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

  // The help's examples and the verbs pupils type, as pronominal verbs.
  void formePronominaleDUnVerbeSimple_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("simple");
    QTest::addColumn<QString>("premiereLigne");
    QTest::addColumn<QString>("pronoms");  // how the imparfait's first row begins
    QTest::newRow("se laver") << "se laver"
                              << "laver"
                              << "je\tme\tlave"
                              << "je\tme\t";
    QTest::newRow("s'amuser") << "s'amuser"
                              << "amuser"
                              << "je\tm'\tamuse"
                              << "je\tm'\t";
    QTest::newRow("se promener") << "se promener"
                                 << "promener"
                                 << "je\tme\tpromène"
                                 << "je\tme\t";
    QTest::newRow("s'asseoir") << "s'asseoir"
                               << "asseoir"
                               << "je\tm'\tassieds"
                               << "je\tm'\t";
    QTest::newRow("long") << "se contre-attaquer"
                          << "contre-attaquer"
                          << "je\tme\tcontre-attaque"
                          << "je\tme\t";
    // With en, the rows are sentences behind the subject: "nous en" is wider than a column.
    QTest::newRow("s'en aller") << "s'en aller"
                                << "aller"
                                << "je\tm'en vais"
                                << "je\tm'en ";
  }
  void formePronominaleDUnVerbeSimple() {
    QFETCH(QString, verbe);
    QFETCH(QString, simple);
    QFETCH(QString, premiereLigne);
    QFETCH(QString, pronoms);
    RetourAuRepos();
    Tape(Champ(F()), verbe);
    QTest::keyClick(Champ(F()), Qt::Key_Return);
    QVERIFY(JournalBoites().empty());
    QVERIFY(Panneau(F())->isVisible());
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"%1\"").arg(verbe));
    QVERIFY2(Ligne(F(), "groupe")->text().contains(QStringLiteral("« %1 »").arg(simple)),
             qPrintable(Ligne(F(), "groupe")->text()));
    // The longer group line stays whole on the right-hand page.
    const QRect page(410, 30, 315, 401);
    QVERIFY(page.contains(Ligne(F(), "groupe")->geometry()));
    QVERIFY(Ligne(F(), "groupe")->sizeHint().width() <= Ligne(F(), "groupe")->width());
    QCOMPARE(Ligne(F(), "auxiliaire")->text(), QStringLiteral("Auxiliaire : être"));
    Capture(F(), QStringLiteral("pronominal_") + simple);
    QCOMPARE(Page(F())->TexteLigne(0), premiereLigne);
    // The tense commands keep the pronominal form: "je me", "je m'" again in the imparfait.
    QTest::keyClick(Champ(F()), Qt::Key_Down);
    QCOMPARE(F().Etat().IndiceTemps, 1);
    QVERIFY2(Page(F())->TexteLigne(0).startsWith(pronoms), qPrintable(Page(F())->TexteLigne(0)));
  }

  // "sommes" read as être, chosen with Enter: the present, the nous line highlighted.
  void formeConjugueeChoisieAuClavier() {
    QVERIFY(ValideAvecBoite(QStringLiteral("sommes"), [](BoitePropositions& boite) {
      QTest::keyClick(&boite, Qt::Key_Return);
    }));
    QVERIFY2(m_texte.startsWith(QStringLiteral("« sommes » est le verbe être au présent de "
                                               "l'indicatif, 1re personne du pluriel.\n")),
             qPrintable(m_texte));
    QCOMPARE(m_legendes.first(), QStringLiteral("être (présent de l'indicatif, nous)"));
    // sommer is read from the word ("tu sommes"), and not proposed again as a near spelling.
    QVERIFY2(m_legendes.contains(QStringLiteral("sommer (présent de l'indicatif, tu)")),
             qPrintable(m_legendes.join(QLatin1Char('|'))));
    QVERIFY(!m_legendes.contains(QStringLiteral("sommer")));
    QCOMPARE(Champ(F())->text(), QStringLiteral("être"));
    QCOMPARE(F().Etat().IndiceTemps, 0);
    QVERIFY(Panneau(F())->isVisible());
    // The verb is on display: nothing is left to validate, as after a verb typed whole.
    QVERIFY(!BoutonNomme(F(), "boutonValider")->isEnabled());
    QCOMPARE(Page(F())->LigneSurlignee(), std::optional<std::size_t>(3));
    QCOMPARE(Page(F())->TexteLigne(3), QStringLiteral("nous\tsommes"));
    Capture(F(), QStringLiteral("forme_surlignee"));
    // Another tense takes the highlight away.
    QTest::keyClick(Champ(F()), Qt::Key_Down);
    QCOMPARE(Page(F())->LigneSurlignee(), std::nullopt);
  }

  // A participle ("venu"): the verb where the participle is used, the passé composé,
  // with the header's participle line marked until another tense is shown.
  void participeChoisi() {
    QLabel* participe = Ligne(F(), "participe");
    QVERIFY(ValideAvecBoite(QStringLiteral("venu"), [](BoitePropositions& boite) {
      for (QPushButton* bouton : boite.Boutons()) {
        if (bouton->text() == QStringLiteral("venir (participe passé)")) {
          QTest::mouseClick(bouton, Qt::LeftButton);
          return;
        }
      }
    }));
    QVERIFY2(m_legendes.contains(QStringLiteral("venir (participe passé)")),
             qPrintable(m_legendes.join(QLatin1Char('|'))));
    QCOMPARE(Champ(F())->text(), QStringLiteral("venir"));
    QCOMPARE(F().Etat().IndiceTemps, 4);
    QCOMPARE(Page(F())->TexteLigne(0), QStringLiteral("je\tsuis\tvenu"));
    QVERIFY(participe->isVisible());
    QVERIFY(participe->autoFillBackground());
    QCOMPARE(participe->palette().color(QPalette::Window), QColor(kJauneClair));
    Capture(F(), QStringLiteral("participe_surligne"));
    QTest::keyClick(Champ(F()), Qt::Key_Down);
    QVERIFY(!participe->autoFillBackground());
  }

  // Two letters are enough for a form: "eu" is the participle of avoir.
  void formeDeDeuxLettres() {
    QVERIFY(ValideAvecBoite(QStringLiteral("eu"), [](BoitePropositions& boite) {
      QTest::keyClick(&boite, Qt::Key_Return);
    }));
    QCOMPARE(m_legendes.first(), QStringLiteral("avoir (participe passé)"));
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"avoir\""));
    QCOMPARE(Page(F())->TexteLigne(0), QStringLiteral("j'\tai\teu"));
  }

  // "allions": the second button (aller, subjonctif présent) reached with Tab, pressed with Space.
  void deuxiemeLectureAtteinteParTabulation() {
    QVERIFY(ValideAvecBoite(QStringLiteral("allions"), [](BoitePropositions& boite) {
      QCOMPARE(boite.focusWidget(), boite.Boutons().at(0));
      QTest::keyClick(boite.focusWidget(), Qt::Key_Tab);
      QCOMPARE(boite.focusWidget(), boite.Boutons().at(1));
      QTest::keyClick(boite.focusWidget(), Qt::Key_Space);
    }));
    QCOMPARE(m_legendes.mid(0, 3),
             (QStringList{QStringLiteral("aller (imparfait de l'indicatif, nous)"),
                          QStringLiteral("aller (présent du subjonctif, nous)"),
                          QStringLiteral("allier (présent de l'indicatif, nous)")}));
    QCOMPARE(Champ(F())->text(), QStringLiteral("aller"));
    QCOMPARE(F().Etat().IndiceTemps, 13);
    const std::optional<std::size_t> ligne = Page(F())->LigneSurlignee();
    QVERIFY(ligne.has_value());
    QCOMPARE(Page(F())->TexteLigne(*ligne).remove(QLatin1Char('\t')),
             QStringLiteral("quenousallions"));
  }

  // A plain verb's form typed with its reflexive pronoun leads to the pronominal verb.
  void formeDUnPronominalDerive() {
    QVERIFY(ValideAvecBoite(QStringLiteral("tu te laves"), [](BoitePropositions& boite) {
      QTest::keyClick(&boite, Qt::Key_Return);
    }));
    QCOMPARE(m_legendes.first(), QStringLiteral("se laver (présent de l'indicatif, tu)"));
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"se laver\""));
    QCOMPARE(Page(F())->LigneSurlignee(), std::optional<std::size_t>(1));
    QCOMPARE(Page(F())->TexteLigne(1), QStringLiteral("tu\tte\tlaves"));
  }

  // Without accents, then a misspelling, chosen with the mouse.
  void sansAccentsEtOrthographeALaSouris() {
    QVERIFY(ValideAvecBoite(QStringLiteral("elever"), [](BoitePropositions& boite) {
      QTest::mouseClick(boite.Boutons().at(0), Qt::LeftButton);
    }));
    QVERIFY2(m_texte.startsWith(QStringLiteral("« elever » s'écrit « élever ».")),
             qPrintable(m_texte));
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"élever\""));
    QCOMPARE(Page(F())->LigneSurlignee(), std::nullopt);

    QVERIFY(ValideAvecBoite(QStringLiteral("apeller"), [](BoitePropositions& boite) {
      QTest::mouseClick(boite.Boutons().at(0), Qt::LeftButton);
    }));
    QVERIFY2(m_texte.startsWith(QStringLiteral("« apeller » n'est pas dans la liste des verbes.")),
             qPrintable(m_texte));
    QCOMPARE(m_legendes.first(), QStringLiteral("appeler"));
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"appeler\""));

    QVERIFY(ValideAvecBoite(QStringLiteral("se promenner"), [](BoitePropositions& boite) {
      QTest::mouseClick(boite.Boutons().at(0), Qt::LeftButton);
    }));
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"se promener\""));
    QCOMPARE(Page(F())->TexteLigne(0), QStringLiteral("je\tme\tpromène"));
  }

  // Closing the box loses nothing: the word stays in the field, ready to be put right.
  void annulerGardeLeMot() {
    QVERIFY(ValideAvecBoite(QStringLiteral("apeller"), [](BoitePropositions& boite) {
      QTest::keyClick(&boite, Qt::Key_Escape);
    }));
    QCOMPARE(Champ(F())->text(), QStringLiteral("apeller"));
    QVERIFY(Champ(F())->isVisible());
    QVERIFY(BoutonNomme(F(), "boutonValider")->isEnabled());
    QVERIFY(Panneau(F())->isHidden());
    Champ(F())->clear();
  }

  void rienDeProcheResteInconnu() {
    RetourAuRepos();
    RepondAuxBoites({Reponse::Oui});
    Tape(Champ(F()), QStringLiteral("zqxwvk"));
    QTest::keyClick(Champ(F()), Qt::Key_Return);
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Impossible de conjuguer"));
    QVERIFY(JournalBoites().back().texte.startsWith(QStringLiteral("VERBE INCONNU !")));
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }
};

QTEST_MAIN(PropositionsTest)
#include "display_propositions_test.moc"

// A word that is no entry, typed in the main window: the pronominal form of a plain verb, the
// proposals box driven by keyboard and mouse, the form highlighted, "VERBE INCONNU !" when
// nothing is near.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "boite_propositions.h"
#include "boites_outils.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "f_conjug.h"
#include "message.h"
#include "page_ecran.h"
#include "panneau_temps.h"

using namespace tempora;
using namespace tempora::affichage;

namespace {

constexpr int kAttente = 5000;

void Tape(QWidget* cible, const QString& texte) {
  for (const QChar c : texte) {
    const QChar majuscule = c.toUpper();
    const int touche = majuscule.unicode() < 128 ? majuscule.unicode() : int(Qt::Key_unknown);
    QTest::sendKeyEvent(QTest::Click, cible, static_cast<Qt::Key>(touche), QString(c),
                        Qt::NoModifier);
  }
}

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
  F_CONJUG* m_fenetre = nullptr;
  F_CONJUG& F() { return *m_fenetre; }

  bool Repos() {
    return !F().EnVol() && F().Texte1->isVisible() && F().Texte1->text().isEmpty() &&
           F().I_Options->isHidden();
  }

  void RetourAuRepos() {
    if (Repos()) return;
    if (F().Texte1->isVisible()) F().Texte1->clear();
    if (!Repos() && F().Bt_Efface->isEnabled() && !F().EnVol()) F().Bt_Efface->Appuie();
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  // Types `mot`, presses Enter, and hands the proposals box to `agit` once it is
  // shown (what it saw is kept in m_texte and m_legendes). False when no box came.
  bool ValideAvecBoite(const QString& mot, const std::function<void(BoitePropositions&)>& agit) {
    RetourAuRepos();
    Tape(F().Texte1, mot);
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
    QTest::keyClick(F().Texte1, Qt::Key_Return);
    sonde.stop();
    return vue;
  }

  QString m_texte;
  QStringList m_legendes;

 private slots:
  void initTestCase() {
    m_fenetre = new F_CONJUG;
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
    QTest::newRow("se laver") << "se laver"
                              << "laver"
                              << "je\tme\tlave";
    QTest::newRow("s'amuser") << "s'amuser"
                              << "amuser"
                              << "je\tm'\tamuse";
    QTest::newRow("se promener") << "se promener"
                                 << "promener"
                                 << "je\tme\tpromène";
    QTest::newRow("s'asseoir") << "s'asseoir"
                               << "asseoir"
                               << "je\tm'\tassieds";
    QTest::newRow("long") << "se contre-attaquer"
                          << "contre-attaquer"
                          << "je\tme\tcontre-attaque";
  }
  void formePronominaleDUnVerbeSimple() {
    QFETCH(QString, verbe);
    QFETCH(QString, simple);
    QFETCH(QString, premiereLigne);
    RetourAuRepos();
    Tape(F().Texte1, verbe);
    QTest::keyClick(F().Texte1, Qt::Key_Return);
    QVERIFY(JournalBoites().empty());
    QVERIFY(F().I_Options->isVisible());
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"%1\"").arg(verbe));
    QVERIFY2(F().Et_Groupe->text().contains(QStringLiteral("« %1 »").arg(simple)),
             qPrintable(F().Et_Groupe->text()));
    // The longer group line stays whole on the right-hand page.
    const QRect page(410, 30, 315, 401);
    QVERIFY(page.contains(F().Et_Groupe->geometry()));
    QVERIFY(F().Et_Groupe->sizeHint().width() <= F().Et_Groupe->width());
    QCOMPARE(F().Et_Auxiliaire->text(), QStringLiteral("Auxiliaire : être"));
    Capture(F(), QStringLiteral("pronominal_") + simple);
    QCOMPARE(F().I_CONJUG->TexteLigne(0), premiereLigne);
    // The tense commands keep the pronominal form: "je me", "je m'" again in the imparfait.
    QTest::keyClick(F().Texte1, Qt::Key_Down);
    QCOMPARE(F().Etat().IndiceTemps, 1);
    const QString pronoms = premiereLigne.section(QLatin1Char('\t'), 0, 1) + QLatin1Char('\t');
    QVERIFY2(F().I_CONJUG->TexteLigne(0).startsWith(pronoms),
             qPrintable(F().I_CONJUG->TexteLigne(0)));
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
    QCOMPARE(F().Texte1->text(), QStringLiteral("être"));
    QCOMPARE(F().Etat().IndiceTemps, 0);
    QVERIFY(F().I_Options->isVisible());
    QCOMPARE(F().I_CONJUG->LigneSurlignee(), std::optional<std::size_t>(3));
    QCOMPARE(F().I_CONJUG->TexteLigne(3), QStringLiteral("nous\tsommes"));
    Capture(F(), QStringLiteral("forme_surlignee"));
    // Another tense takes the highlight away.
    QTest::keyClick(F().Texte1, Qt::Key_Down);
    QCOMPARE(F().I_CONJUG->LigneSurlignee(), std::nullopt);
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
    QCOMPARE(F().Texte1->text(), QStringLiteral("aller"));
    QCOMPARE(F().Etat().IndiceTemps, 13);
    const std::optional<std::size_t> ligne = F().I_CONJUG->LigneSurlignee();
    QVERIFY(ligne.has_value());
    QCOMPARE(F().I_CONJUG->TexteLigne(*ligne).remove(QLatin1Char('\t')),
             QStringLiteral("quenousallions"));
  }

  // A plain verb's form typed with its reflexive pronoun leads to the pronominal verb.
  void formeDUnPronominalDerive() {
    QVERIFY(ValideAvecBoite(QStringLiteral("tu te laves"), [](BoitePropositions& boite) {
      QTest::keyClick(&boite, Qt::Key_Return);
    }));
    QCOMPARE(m_legendes.first(), QStringLiteral("se laver (présent de l'indicatif, tu)"));
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"se laver\""));
    QCOMPARE(F().I_CONJUG->LigneSurlignee(), std::optional<std::size_t>(1));
    QCOMPARE(F().I_CONJUG->TexteLigne(1), QStringLiteral("tu\tte\tlaves"));
  }

  // Without accents, then a misspelling, chosen with the mouse.
  void sansAccentsEtOrthographeALaSouris() {
    QVERIFY(ValideAvecBoite(QStringLiteral("elever"), [](BoitePropositions& boite) {
      QTest::mouseClick(boite.Boutons().at(0), Qt::LeftButton);
    }));
    QVERIFY2(m_texte.startsWith(QStringLiteral("« elever » s'écrit « élever ».")),
             qPrintable(m_texte));
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"élever\""));
    QCOMPARE(F().I_CONJUG->LigneSurlignee(), std::nullopt);

    QVERIFY(ValideAvecBoite(QStringLiteral("apeller"), [](BoitePropositions& boite) {
      QTest::mouseClick(boite.Boutons().at(0), Qt::LeftButton);
    }));
    QVERIFY2(m_texte.startsWith(QStringLiteral("« apeller » n'est pas dans la liste des verbes.")),
             qPrintable(m_texte));
    QCOMPARE(m_legendes.first(), QStringLiteral("appeler"));
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"appeler\""));

    QVERIFY(ValideAvecBoite(QStringLiteral("se promenner"), [](BoitePropositions& boite) {
      QTest::mouseClick(boite.Boutons().at(0), Qt::LeftButton);
    }));
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"se promener\""));
    QCOMPARE(F().I_CONJUG->TexteLigne(0), QStringLiteral("je\tme\tpromène"));
  }

  // Closing the box loses nothing: the word stays in the field, ready to be put right.
  void annulerGardeLeMot() {
    QVERIFY(ValideAvecBoite(QStringLiteral("apeller"), [](BoitePropositions& boite) {
      QTest::keyClick(&boite, Qt::Key_Escape);
    }));
    QCOMPARE(F().Texte1->text(), QStringLiteral("apeller"));
    QVERIFY(F().Texte1->isVisible());
    QVERIFY(F().Bt_OK->isEnabled());
    QVERIFY(F().I_Options->isHidden());
    F().Texte1->clear();
  }

  void rienDeProcheResteInconnu() {
    RetourAuRepos();
    RepondAuxBoites({Reponse::Oui});
    Tape(F().Texte1, QStringLiteral("zqxwvk"));
    QTest::keyClick(F().Texte1, Qt::Key_Return);
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Impossible de conjuguer"));
    QVERIFY(JournalBoites().back().texte.startsWith(QStringLiteral("VERBE INCONNU !")));
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }
};

QTEST_MAIN(PropositionsTest)
#include "display_propositions_test.moc"

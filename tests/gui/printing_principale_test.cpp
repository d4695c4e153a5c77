// Printing and the PDF export from the main window: entry points, question, clean-up on screen.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "acces_fenetre.h"
#include "attente.h"
#include "boites_outils.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "message.h"
#include "panneau_temps.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

// Upper limit in milliseconds for the polling waits. They return as soon as their condition holds,
// so only a failing run spends all of it.
constexpr int kAttente = 5000;

// Runs pdftotext and returns what it prints: the last argument "-" sends the text to standard
// output, and -layout keeps the page's columns side by side. If the tool can't start, the result
// is an empty string, so a check that a text is absent proves something only after a check that
// another is present.
QString TexteDuPdf(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  pdftotext.waitForFinished(30000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

// All tests share one main window, so the verb, the tense and the chosen forms carry over from one
// test to the next. Each test therefore sets its own starting tense through AimerAu.
class ImpressionPrincipaleTest : public QObject {
  Q_OBJECT

  FenetrePrincipale* m_fenetre = nullptr;
  QTemporaryDir m_dossier;

  FenetrePrincipale& F() { return *m_fenetre; }

  QAction* ExportePdf() { return F().findChild<QAction*>(QStringLiteral("M_ExportePdf")); }

  // "aimer" on screen at tense `temps`.
  void AimerAu(int temps) {
    // When the field is already hidden, the verb from an earlier test is still shown and only the
    // tense changes.
    if (Champ(F())->isVisible() && !F().EnVol()) {
      Champ(F())->setText(QStringLiteral("aimer"));
      F().VerifieVerbe();
    }
    // A failed check here leaves this helper only; the calling test goes on, already marked as
    // failed.
    QTRY_VERIFY_WITH_TIMEOUT(Champ(F())->isHidden(), kAttente);
    F().MontreTemps(TempsDIndice(temps));
    QCOMPARE(F().Etat().IndiceTemps, temps);
  }

  // Back on screen after a job: the présent de l'indicatif, strip gone.
  void PresentALEcran() {
    QCOMPARE(F().Etat().IndiceTemps, 0);
    QCOMPARE(IndiceMarque(F()), 0);
    QVERIFY(F().Attente()->isHidden());
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"aimer\""));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

 private slots:
  void initTestCase() {
    m_fenetre = new FenetrePrincipale;
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    // AimerAu types the verb only under this same condition, so the first test must not start
    // before it holds.
    QTRY_VERIFY_WITH_TIMEOUT(Champ(F())->isVisible() && !F().EnVol(), kAttente);
  }

  void cleanupTestCase() { delete m_fenetre; }

  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  // The export entry sits in the Fichier menu and is usable with printing only.
  void entreeDuMenu() {
    QAction* exporte = ExportePdf();
    QVERIFY(exporte != nullptr);
    QCOMPARE(exporte->text(), QStringLiteral("Exporter en PDF…"));
    QVERIFY(Menus(F())->MenuFichier()->actions().contains(exporte));
    // Holds only while no verb has been shown, so this test must stay the first one declared: Qt
    // Test runs the slots in order.
    QVERIFY(!exporte->isEnabled());
    AimerAu(0);
    QVERIFY(exporte->isEnabled());
  }

  void exportPdf() {
    // Starts away from tense 0, so that PresentALEcran sees a real return to it.
    AimerAu(2);
    const QString pdf = m_dossier.filePath(QStringLiteral("aimer.pdf"));
    bool dialogue = false;
    // trigger() blocks while the file dialog is open, so the dialog is driven from a timer queued
    // beforehand, which fires in the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
      auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      dialogue = choix != nullptr;
      if (choix == nullptr) return;
      choix->selectFile(pdf);
      // accept() is protected in QFileDialog, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(choix, "accept");
    });
    ExportePdf()->trigger();
    QVERIFY(dialogue);
    const QString texte = TexteDuPdf(pdf);
    QVERIFY(texte.contains(QStringLiteral("Verbe AIMER (1er groupe)")));
    for (int indice = 0; indice < kNombreTemps; ++indice) {
      QVERIFY2(texte.contains(QString::fromStdString(TitreDuTemps(indice))),
               TitreDuTemps(indice).c_str());
    }
    // The column layout may put several blanks between pronoun and verb, hence \s+.
    QVERIFY(texte.contains(QRegularExpression(QStringLiteral(R"(nous\s+aimerions)"))));
    PresentALEcran();
    QVERIFY(JournalBoites().empty());
  }

  // The sheet follows the chosen forms: it names them, every tense shows them.
  void exportPdfFormes() {
    ChoixFormes formes;
    formes.phrase = TypePhrase::Negative;
    formes.feminin = true;
    F().Etat().Formes = formes;
    AimerAu(4);
    const QString pdf = m_dossier.filePath(QStringLiteral("aimer_negatif.pdf"));
    QTimer::singleShot(0, this, [&] {
      if (auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        choix->selectFile(pdf);
        QMetaObject::invokeMethod(choix, "accept");
      }
    });
    ExportePdf()->trigger();
    // Reset before the checks, because a failing one returns at once and would leave the negative
    // feminine forms in the shared window.
    F().Etat().Formes = {};
    const QString texte = TexteDuPdf(pdf);
    // The tense titles stay whole in their columns; the forms are named once.
    for (int indice = 0; indice < kNombreTemps; ++indice) {
      QVERIFY2(texte.contains(QString::fromStdString(TitreDuTemps(indice))),
               TitreDuTemps(indice).c_str());
    }
    QVERIFY(!texte.contains(QStringLiteral("– forme")));
    // [^\n]* skips whatever other columns print on the same line; the two forms must follow on the
    // next two lines.
    QVERIFY(texte.contains(QRegularExpression(
        QStringLiteral(R"(Formes[^\n]*\n\s*forme négative[^\n]*\n\s*féminin)"))));
    QVERIFY(texte.contains(QRegularExpression(QStringLiteral(R"(elle\s+n'aimera pas)"))));
    QVERIFY(texte.contains(QRegularExpression(QStringLiteral(R"(elles\s+n'ont pas aimé)"))));
    QVERIFY(texte.contains(QRegularExpression(QStringLiteral(R"(n'ayons\s+pas\s+aimé)"))));
    QVERIFY(JournalBoites().empty());
  }

  // "Imprimer le verbe" asks first; "Non" leaves the screen as it was.
  void impressionRefusee() {
    AimerAu(2);
    RepondAuxBoites({Reponse::Non});
    BoutonNomme(F(), "boutonImprimer")->click();
    // A single box means that the refusal stopped the job before any printer message.
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(JournalBoites().front().titre, QStringLiteral("Impression du verbe AIMER ?"));
    QCOMPARE(F().Etat().IndiceTemps, 2);
    QVERIFY(!BoutonNomme(F(), "boutonImprimer")->AspectEnfonce());
  }

  // Without a printer, every entry point ends on the printer message and the
  // présent de l'indicatif.
  void sansImprimante_data() {
    QTest::addColumn<int>("entree");  // 0 menu, 1 Ctrl+I, 2 button, 3 pop-up entry
    QTest::newRow("menu") << 0;
    QTest::newRow("Ctrl+I") << 1;
    QTest::newRow("button") << 2;
    QTest::newRow("pop-up entry") << 3;
  }
  void sansImprimante() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("this machine has a printer");
    QFETCH(int, entree);
    AimerAu(5);
    F().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre));
    // One answer for the question, then one for the printer message; both are queued first because
    // the entry points return only after the boxes close.
    RepondAuxBoites({Reponse::Oui, Reponse::Oui});
    switch (entree) {
      case 0:
        Entree(F(), Commande::Imprimer)->trigger();
        break;
      case 1:
        QTest::keyClick(&F(), Qt::Key_I, Qt::ControlModifier);
        break;
      case 2:
        BoutonNomme(F(), "boutonImprimer")->click();
        break;
      default:
        EntreeDuLivre(F(), QStringLiteral("Imprimer"))->trigger();
        break;
    }
    QCOMPARE(JournalBoites().size(), std::size_t{2});
    QCOMPARE(JournalBoites().front().titre, QStringLiteral("Impression du verbe AIMER ?"));
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Problème d'imprimante !"));
    PresentALEcran();
  }
};

QTEST_MAIN(ImpressionPrincipaleTest)
#include "printing_principale_test.moc"

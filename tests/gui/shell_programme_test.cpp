// The program's life around the main window: start-up with the colour question and the settings
// file, the Options menu, the sound entries, the help entries and the quit sequence on each of its
// paths.
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "acces_fenetre.h"
#include "aide.h"
#include "boites_outils.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "choix_sons.h"
#include "dialogue_reglages.h"
#include "ecran_exercices.h"
#include "exercices_outils.h"
#include "message.h"
#include "options.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "programme.h"
#include "reglages.h"
#include "synthese.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

// Milliseconds, as an upper limit only: the QTRY macros poll and go on as soon as their condition
// holds.
constexpr int kAttente = 5000;

// One request to the sound player. The order of the entries is the order of the calls, which the
// tests compare.
struct Appel {
  QString chemin;
  ModeSon mode;
};

// Takes the place of the real player: it plays nothing, notes each request and reports success.
class Enregistreur : public LecteurSon {
 public:
  explicit Enregistreur(std::vector<Appel>& appels) : m_appels(appels) {}
  bool Joue(const QString& chemin, ModeSon mode) override {
    m_appels.push_back({chemin, mode});
    return true;
  }
  // Idle even just after Joue, so no request ever meets a sound that is still playing.
  bool EnCours() const override { return false; }

 private:
  // A reference to the log owned by the test object, which must therefore outlive the player.
  std::vector<Appel>& m_appels;
};

// A file that cannot be opened gives an empty array, the same as an empty file, so absence has to
// be tested with QFile::exists. Without the Text flag the "\r\n" endings arrive unchanged.
QByteArray Lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The folder, the sound log and the recording player serve all the tests, while each test builds
// its own Programme through Demarre. A test that needs a settings file calls EcritFichier before
// Demarre, since the file is read at start-up.
class ProgrammeTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;
  std::vector<Appel> m_appels;
  // Null between tests: F() and the helpers built on it may be used only after Demarre. Declared
  // after the log and the folder, so it is destroyed before them.
  std::unique_ptr<Programme> m_programme;

  FenetrePrincipale& F() { return *m_programme->Fenetre(); }
  // The program finds this file because initTestCase declares the same folder to be the one of the
  // executable.
  QString Fichier() const { return m_dossier.filePath(QStringLiteral("Conjugue.ini")); }

  // The resting state of the open book: no animation, an empty verb field on show and no tense
  // panel. Most paths reach it after a flight, so it is normally polled and not checked once.
  bool Repos() {
    return !F().EnVol() && Champ(F())->isVisible() && Champ(F())->text().isEmpty() &&
           Panneau(F())->isHidden();
  }

  // Starts the program as main() does, answering the colour question, then opens the book at once.
  void Demarre(Reponse couleurs) {
    // The settings are global and keep the changes of the preceding test, so they are reset before
    // the program is built.
    ReglagesCourants() = ReglagesParDefaut();
    m_appels.clear();
    // Queued before the start, because the colour question is a modal box that would otherwise
    // wait for a user.
    RepondAuxBoites({couleurs});
    m_programme = std::make_unique<Programme>();
    m_programme->Demarre();
    // Nothing left in the queue means that the question was asked and took the answer.
    QCOMPARE(ReponsesEnAttente(), 0u);
    F().OuvreLivre();
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    // The book opens without a flight: the window's activation (and its sound) is still to come.
    QVERIFY(QTest::qWaitForWindowActive(&F()));
  }

  // For known verbs only: the verb must be on display as soon as VerifieVerbe returns, with no
  // waiting. An unknown verb opens a dialog instead, as sablierEquilibre shows.
  void Valide(const QString& verbe) {
    Champ(F())->setText(verbe);
    F().VerifieVerbe();
    QVERIFY(F().VerbeAffiche());
  }

  // Sends the signal of an opening menu without showing one, which is enough to refresh the check
  // marks and the enabled states.
  void OuvreOptions() { emit Menus(F())->MenuOptions()->aboutToShow(); }

  // Drops the modes, so that a sequence of sounds can be compared as a plain list of paths.
  std::vector<QString> Joues() const {
    std::vector<QString> chemins;
    for (const Appel& a : m_appels) chemins.push_back(a.chemin);
    return chemins;
  }

  void EcritFichier(const QMap<int, QByteArray>& lignes) {
    QStringList defaut = LignesReglages(ReglagesParDefaut());
    QFile f(Fichier());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int n = 1; n <= 21; ++n) f.write(lignes.value(n, defaut[n - 1].toUtf8()) + "\r\n");
  }

 private slots:
  void initTestCase() {
    // Sends QStandardPaths to its test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dossier.isValid());
    // The settings file and demarre.wav are both looked up in this folder, which disappears with
    // the test object.
    DefinitDossierExecutable(m_dossier.path());
    const auto demarre = SyntheseWav("demarre.wav");
    QFile f(m_dossier.filePath(QStringLiteral("demarre.wav")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(demarre.data()), static_cast<qint64>(demarre.size()));
    // Ownership of the player passes to the program; the test keeps only the log that it fills.
    InstalleLecteurSon(std::make_unique<Enregistreur>(m_appels));
  }

  void init() {
    // The folder is shared, so a file saved by one test would be read by the next. Without it a
    // test begins as a first start.
    QFile::remove(Fichier());
    OublieReponses();
    EffaceJournalBoites();
  }

  void cleanup() {
    // Destroys the program and its window after each test, even a failed one, before the next
    // Demarre builds another. Answers left on purpose, as at the end of quitterOui, are dropped
    // next.
    m_programme.reset();
    OublieReponses();
  }

  // The player refers to m_appels, a member of this object, so it is removed while the log still
  // exists.
  void cleanupTestCase() { InstalleLecteurSon(nullptr); }

  // First start without a settings file: the defaults, the start sound, the menus of the settings.
  void premierDemarrage_data() {
    QTest::addColumn<bool>("plusDe256");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
  }
  void premierDemarrage() {
    QFETCH(bool, plusDe256);
    Demarre(plusDe256 ? Reponse::Oui : Reponse::Non);
    const Reglages& r = ReglagesCourants();
    QCOMPARE(JournalBoites().front().titre,
             QStringLiteral("Votre écran affiche plus de 256 couleurs ?"));
    QCOMPARE(
        JournalBoites().front().texte,
        QStringLiteral(
            "Vous pouvez appuyer sur la touche <ENTREE> pour Oui ou la touche <ECHAP> pour Non."));
    QVERIFY(JournalBoites().front().deuxBoutons);
    // The answer alone decides: Oui gives 65000 colours and theme 1, Non gives 100 and theme 0,
    // with both colour entries greyed out.
    QCOMPARE(r.NombreCouleurs, plusDe256 ? 65000 : 100);
    QCOMPARE(r.CouleurChoisie, plusDe256 ? 1 : 0);
    QCOMPARE(r.TailleBase, 10);
    QCOMPARE(EntreeOptions(F(), QStringLiteral("Couleur 1"))->isEnabled(), plusDe256);
    QCOMPARE(EntreeOptions(F(), QStringLiteral("Couleur 2"))->isEnabled(), plusDe256);
    // front() on an empty vector is undefined, so the log is checked first.
    QVERIFY(!Joues().empty());
    QCOMPARE(Joues().front(), m_dossier.filePath(QStringLiteral("demarre.wav")));
    QVERIFY(EntreeOptions(F(), QStringLiteral("Son activé"))->isChecked());
    QVERIFY(EntreeOptions(F(), QStringLiteral("Info-bulle visible"))->isChecked());
    QVERIFY(EntreeOptions(F(), QStringLiteral("Sons par défaut"))->isChecked());
    QVERIFY(!EntreeOptions(F(), QStringLiteral("Sons définis pas l'utilisateur"))->isChecked());
    QVERIFY(!Polices(F()).empty() && Polices(F()).size() <= 25);
    QStringList tailles;
    for (QAction* a : Tailles(F())) tailles << a->text();
    QCOMPARE(tailles, (QStringList{"8", "9", "10", "11", "12", "13"}));
    // QFont::family() returns the name that was asked for, so this holds even where Arial is not
    // installed and another font is drawn.
    QCOMPARE(Page(F())->Police().family(), QStringLiteral("Arial"));
    QCOMPARE(Page(F())->Police().pointSize(), 13);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("Propos")) QVERIFY(!w->isVisible());
  }

  // The odd lines of a settings file, as the start-up reads them.
  void demarrageAvecFichier() {
    EcritFichier({{2, " 0 "}, {6, " 20 "}, {8, "0"}, {10, " 2 "}, {20, "/ailleurs/coa.wav"}});
    Demarre(Reponse::Oui);
    const Reglages& r = ReglagesCourants();
    QCOMPARE(r.SonActive, 0);
    QVERIFY(m_appels.empty());  // not even demarre.wav
    // Size 20 is not among the 8 to 13 of the menu, and the setting ends at 13.
    QCOMPARE(r.TaillePolice, 13);
    QCOMPARE(r.CouleurChoisie, 2);
    QVERIFY(!EntreeOptions(F(), QStringLiteral("Son activé"))->isChecked());
    QVERIFY(!EntreeOptions(F(), QStringLiteral("Info-bulle visible"))->isChecked());
    QVERIFY(!EntreeOptions(F(), QStringLiteral("Sons par défaut"))->isChecked());
    // One path that differs from the defaults is enough to move the mark to the user's sounds.
    QVERIFY(EntreeOptions(F(), QStringLiteral("Sons définis pas l'utilisateur"))->isChecked());
  }

  void moinsDe256CouleursForceLeTheme0() {
    EcritFichier({{10, " 2 "}});
    Demarre(Reponse::Non);
    QCOMPARE(ReglagesCourants().CouleurChoisie, 0);
    RepondAuxBoites({Reponse::Oui});
    m_programme->Quitte();
    QCOMPARE(Lit(Fichier()).split('\n').value(9), QByteArray(" 0 \r"));
  }

  // Quit answered Oui: slot 4, the start sound, the question, then the 21 lines and the end.
  void quitterOui() {
    Demarre(Reponse::Oui);
    EntreeOptions(F(), QStringLiteral("Info-bulle visible"))
        ->trigger();  // tooltips off, so that line 8 shows the change
    m_appels.clear();
    EffaceJournalBoites();
    // The end of the program is announced by a signal, so the test can count it and carry on with
    // the window.
    QSignalSpy fin(m_programme.get(), &Programme::Termine);
    RepondAuxBoites({Reponse::Oui});
    // trigger() returns only when the whole quit sequence is over, so what follows is checked
    // without waiting.
    Entree(F(), Commande::Quitter)->trigger();
    QCOMPARE(fin.count(), 1);
    QCOMPARE(JournalBoites().size(), 1u);
    QCOMPARE(JournalBoites()[0].texte, QStringLiteral("Voulez-vous quitter le programme ?"));
    QCOMPARE(JournalBoites()[0].titre, QStringLiteral("Tempora (Version 2.1)"));
    QVERIFY(JournalBoites()[0].systeme && JournalBoites()[0].deuxBoutons);
    // The exact list, order included: the slot sound comes first, then the start sound, and
    // nothing else.
    QCOMPARE(Joues(), (std::vector<QString>{CheminParDefaut(SlotSon::AffichageAPropos),
                                            m_dossier.filePath(QStringLiteral("demarre.wav"))}));
    QCOMPARE(F().EtatDuLivre(), EtatLivre::Couverture);
    QVERIFY(!BoutonNomme(F(), "boutonQuitter")->isVisible());
    const QByteArray octets = Lit(Fichier());
    QCOMPARE(octets.count("\r\n"), 23);
    // The text ends with a line break, so the split yields a 24th, empty piece, which mid() leaves
    // out. The 23 others must match the current settings line by line.
    QCOMPARE(QString::fromUtf8(octets).split(QStringLiteral("\r\n")).mid(0, 23),
             LignesReglages(ReglagesCourants()));
    QCOMPARE(octets.split('\n').value(7), QByteArray("0\r"));
    // Ending the application closes every window first: the main window must let it, without a
    // second question (answered Non here, should it come).
    RepondAuxBoites({Reponse::Non});
    QVERIFY(F().close());
    QCOMPARE(JournalBoites().size(), 1u);
    // The prepared Non is still there, so closing the window asked nothing.
    QCOMPARE(ReponsesEnAttente(), 1u);
  }

  // Quit answered Non: nothing written, the book reopens on an empty verb field.
  void quitterNon() {
    Demarre(Reponse::Oui);
    // A verb is on display when the quit begins, so the return to an empty field is a real change.
    Valide(QStringLiteral("aimer"));
    QSignalSpy fin(m_programme.get(), &Programme::Termine);
    RepondAuxBoites({Reponse::Non});
    BoutonNomme(F(), "boutonQuitter")->click();
    QCOMPARE(fin.count(), 0);
    // init() removed any earlier file, so one found here could come only from this refused quit.
    QVERIFY(!QFile::exists(Fichier()));
    // The book counts as open as soon as the click returns, while the empty field is back only
    // after the wait below.
    QCOMPARE(F().EtatDuLivre(), EtatLivre::LivreOuvert);
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QVERIFY(BoutonNomme(F(), "boutonQuitter")->isVisible());
    QVERIFY(!BoutonNomme(F(), "boutonQuitter")->AspectEnfonce());
  }

  void caseDeFermeture() {
    Demarre(Reponse::Oui);
    EffaceJournalBoites();
    // On the exercise screen the close box does nothing.
    essais::Repondeur repondeur;  // level 1 in the set-up dialog
    Entree(F(), Commande::Exercice)->trigger();
    QVERIFY(F().ExerciceOuvert());
    F().close();
    // No answer is queued for this part: the empty journal shows that the close box did not even
    // ask.
    QVERIFY(JournalBoites().empty());
    QVERIFY(F().isVisible());
    QVERIFY(F().ExerciceOuvert());
    Entree(F(), Commande::RetourExercice)->trigger();
    QVERIFY(!F().ExerciceOuvert());
    // Leaving the exercise screen plays out over time, so the second attempt waits until the book
    // is at rest, where the close box does ask.
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    RepondAuxBoites({Reponse::Non});
    F().close();
    QCOMPARE(JournalBoites().size(), 1u);
    QVERIFY(F().isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  // After each path that shows the hourglass, none is left over; a box or dialog met on the way
  // waits under the normal pointer.
  void sablierEquilibre_data() {
    QTest::addColumn<int>("chemin");
    QTest::newRow("verbe affiché") << 0;
    QTest::newRow("verbe inconnu") << 1;
    QTest::newRow("liste des verbes") << 2;
    QTest::newRow("écran d'exercices") << 3;
  }
  void sablierEquilibre() {
    QFETCH(int, chemin);
    Demarre(Reponse::Oui);
    QVERIFY(!QGuiApplication::overrideCursor());
    // The pointer over each window that waits for the user, which is then closed.
    QList<Qt::CursorShape> pointeurs;
    // Timers go on firing inside a modal loop, so this probe can read the pointer over a dialog
    // and then close it. Without it the calls that open one would never return.
    QTimer sonde;
    sonde.setInterval(10);
    connect(&sonde, &QTimer::timeout, this, [&pointeurs] {
      auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // A tick may find no modal dialog, or one not yet shown; it is then left for a later tick,
      // so that only a visible one is measured.
      if (dialogue == nullptr || !dialogue->isVisible()) return;
      const QCursor* pointeur = QGuiApplication::overrideCursor();
      // No override cursor means the normal pointer, which is noted as an arrow.
      pointeurs << (pointeur ? pointeur->shape() : Qt::ArrowCursor);
      // The exercise set-up must be confirmed with a level for the exercise screen to open. Any
      // other dialog is simply rejected.
      if (auto* reglages = qobject_cast<F_Exercice*>(dialogue)) {
        QTest::mouseClick(reglages, Qt::LeftButton, {},
                          reglages->CentreOption(F_Exercice::kNiveau1));
        reglages->Confirme();
      } else {
        dialogue->reject();
      }
    });
    sonde.start();
    switch (chemin) {
      case 0:
        Valide(QStringLiteral("aimer"));
        break;
      case 1:
        Champ(F())->setText(QStringLiteral("xqzwv"));
        F().VerifieVerbe();
        QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
        // Proves that a dialog was met, since the search for an hourglass below would also succeed
        // on an empty list.
        QVERIFY(!pointeurs.isEmpty());
        break;
      case 2:
        Entree(F(), Commande::Liste)->trigger();
        QVERIFY(!pointeurs.isEmpty());
        break;
      case 3:
        Entree(F(), Commande::Exercice)->trigger();
        QVERIFY(F().ExerciceOuvert());
        // The command has returned by now, but the dialog may come later, so the probe is given
        // time to find it.
        QTRY_VERIFY_WITH_TIMEOUT(!pointeurs.isEmpty(), kAttente);
        break;
    }
    sonde.stop();
    QVERIFY(!pointeurs.contains(Qt::WaitCursor));
    // An hourglass set but not restored would still be on the cursor stack here.
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  void cochesALOuverture() {
    Demarre(Reponse::Oui);
    OuvreOptions();
    // With no verb on display there is no text to resize, and the sizes menu is disabled.
    QVERIFY(!MenuTailles(F())->menuAction()->isEnabled());
    Valide(QStringLiteral("aimer"));
    OuvreOptions();
    QVERIFY(MenuTailles(F())->menuAction()->isEnabled());
    // Exactly one size is checked, the 13 in use; the five others must be clear.
    for (QAction* taille : Tailles(F()))
      QCOMPARE(taille->isChecked(), taille->text() == QLatin1String("13"));
    QVERIFY(EntreeOptions(F(), QStringLiteral("Couleur 1"))->isChecked() &&
            !EntreeOptions(F(), QStringLiteral("Neutre"))->isChecked() &&
            !EntreeOptions(F(), QStringLiteral("Couleur 2"))->isChecked());
    ReglagesCourants().SonActive = 0;  // as "Test" in the chooser may leave it
    // The setting was changed behind the menu's back, so only the refresh at opening can correct
    // the mark.
    OuvreOptions();
    QVERIFY(!EntreeOptions(F(), QStringLiteral("Son activé"))->isChecked());
  }

  // The font menu offers each family once, and checks the font the page really uses when the
  // settings name one the system replaces (the default "Arial" here).
  void menuDesPolices() {
    Demarre(Reponse::Oui);
    QCOMPARE(ReglagesCourants().PoliceChoisie, QStringLiteral("Arial"));
    OuvreOptions();
    QStringList noms;
    for (QAction* police : Polices(F())) noms << police->text();
    // removeDuplicates() returns how many names it took out, so 0 means that each was unique.
    QCOMPARE(noms.removeDuplicates(), 0);
    // Qt adds the foundry in brackets when several provide a family, as in "Name [Foundry]"; the
    // menu must show the bare name.
    for (const QString& nom : noms) QVERIFY2(!nom.contains(QLatin1Char('[')), qPrintable(nom));
    // QFontInfo gives the font really drawn, where Police().family() would only repeat the name
    // requested.
    const QString utilisee = QFontInfo(Page(F())->Police()).family();
    if (noms.contains(QStringLiteral("Arial")) || !noms.contains(utilisee))
      QSKIP("Arial is installed, or the font replacing it is not among the first fonts");
    for (QAction* police : Polices(F())) QCOMPARE(police->isChecked(), police->text() == utilisee);
  }

  // The menu offers only fonts that write French: Latin, with their own é, è, ç and œ. Symbol
  // fonts say they cover Latin, and turned the page into Greek letters.
  void policesQuiEcriventLeFrancais_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<bool>("francais");
    QTest::newRow("Liberation Sans") << "Liberation Sans" << true;
    QTest::newRow("Arial (remplacée)") << "Arial" << true;
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << true;
    QTest::newRow("Standard Symbols PS") << "Standard Symbols PS" << false;
    QTest::newRow("D050000L") << "D050000L" << false;
  }
  void policesQuiEcriventLeFrancais() {
    QFETCH(QString, famille);
    QFETCH(bool, francais);
    // Arial is let through when missing, because the row then judges the font that replaces it.
    if (francais && famille != QLatin1String("Arial") && !QFontDatabase::hasFamily(famille))
      QSKIP("font not installed");
    if (!francais && !QFontDatabase::hasFamily(famille))
      QSKIP("symbol font not installed (fonts-urw-base35)");
    QCOMPARE(EcritLeFrancais(famille), francais);
    Demarre(Reponse::Oui);
    QStringList noms;
    for (QAction* police : Polices(F())) noms << police->text();
    // The rule is checked twice, on the family alone and on the menu, where every name offered
    // must satisfy it.
    for (const QString& nom : noms) QVERIFY2(EcritLeFrancais(nom), qPrintable(nom));
    if (!francais) QVERIFY(!noms.contains(famille));
  }

  // A symbol font saved in the settings file (by the menu that offered it) gives way to the
  // default font at the next start.
  void policeSymboleEnregistree() {
    if (!QFontDatabase::hasFamily(QStringLiteral("Standard Symbols PS")))
      QSKIP("symbol font not installed (fonts-urw-base35)");
    EcritFichier({{4, "Standard Symbols PS"}});
    Demarre(Reponse::Oui);
    QCOMPARE(ReglagesCourants().PoliceChoisie, QStringLiteral("Arial"));
    QCOMPARE(Page(F())->Police().family(), QStringLiteral("Arial"));
  }

  // A new font rewrites the current tense at once; with no verb, the idle page comes back in it.
  void policeChangee() {
    Demarre(Reponse::Oui);
    Valide(QStringLiteral("finir"));
    const QString avant = QFontInfo(Page(F())->Police()).family();
    int autre = -1;
    // Looks for the first entry that is drawn with another font than the present one. Real
    // families are compared, because two names may lead to the same font and the change would then
    // not show.
    for (qsizetype i = 0; i < Polices(F()).size() && autre < 0; ++i)
      if (QFontInfo(QFont(Polices(F())[i]->text())).family() != avant) autre = static_cast<int>(i);
    if (autre < 0) QSKIP("a single font family is installed");
    Polices(F())[autre]->trigger();
    const QString choisie = ReglagesCourants().PoliceChoisie;
    // The setting keeps the resolved family, stripped by NomDeFamille, and further down it must
    // equal the menu's text, or the entry would not be checked at the next opening.
    QCOMPARE(choisie, NomDeFamille(QFontInfo(QFont(Polices(F())[autre]->text())).family()));
    QCOMPARE(Page(F())->Police().family(), Polices(F())[autre]->text());
    QVERIFY(F().VerbeAffiche());
    QVERIFY(Page(F())->TexteLigne(0).contains(QStringLiteral("finis")));
    QCOMPARE(choisie, Polices(F())[autre]->text());
    OuvreOptions();
    QVERIFY(Polices(F())[autre]->isChecked());

    F().RetourDepart();
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    // Second half, with no verb: the page has to be at rest before the font changes and must come
    // back to rest in the new one.
    Polices(F())[0]->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(Page(F())->Police().family(), Polices(F())[0]->text());
  }

  void tailleChangee() {
    Demarre(Reponse::Oui);
    Valide(QStringLiteral("aimer"));
    // Index 0 is the smallest size, 8. Unlike a change of colour, a change of size keeps the verb
    // on the page.
    Tailles(F())[0]->trigger();
    QCOMPARE(ReglagesCourants().TaillePolice, 8);
    QCOMPARE(Page(F())->Police().pointSize(), 8);
    QVERIFY(F().VerbeAffiche());
    QVERIFY(Page(F())->TexteLigne(0).contains(QStringLiteral("aime")));
  }

  // The colour already chosen does nothing; another drops the verb and comes back to the field.
  void couleurChangee() {
    Demarre(Reponse::Oui);
    Valide(QStringLiteral("aimer"));
    EntreeOptions(F(), QStringLiteral("Couleur 1"))->trigger();
    QVERIFY(F().VerbeAffiche());
    // No flight under way confirms that choosing the current colour started nothing.
    QVERIFY(!F().EnVol());
    EntreeOptions(F(), QStringLiteral("Couleur 2"))->trigger();
    QCOMPARE(ReglagesCourants().CouleurChoisie, 2);
    QVERIFY(EntreeOptions(F(), QStringLiteral("Couleur 2"))->isChecked() &&
            !EntreeOptions(F(), QStringLiteral("Couleur 1"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  void interrupteursEtSons() {
    Demarre(Reponse::Oui);
    // Each switch is used twice, which tests both directions and brings the settings back to their
    // starting values.
    EntreeOptions(F(), QStringLiteral("Info-bulle visible"))->trigger();
    QVERIFY(!ReglagesCourants().InfoBulle);
    EntreeOptions(F(), QStringLiteral("Info-bulle visible"))->trigger();
    QVERIFY(ReglagesCourants().InfoBulle);
    EntreeOptions(F(), QStringLiteral("Son activé"))->trigger();
    QCOMPARE(ReglagesCourants().SonActive, 0);
    EntreeOptions(F(), QStringLiteral("Son activé"))->trigger();
    QCOMPARE(ReglagesCourants().SonActive, 1);

    // Set directly, as if the user had picked a file, so that the next entry has something to
    // undo. It must restore the whole list of wave files.
    ReglagesCourants().Wav(SlotSon::NouveauVerbe) = QStringLiteral("/ailleurs/page.wav");
    EntreeOptions(F(), QStringLiteral("Sons par défaut"))->trigger();
    QCOMPARE(ReglagesCourants().FichiersWav, ReglagesParDefaut().FichiersWav);
    QVERIFY(EntreeOptions(F(), QStringLiteral("Sons par défaut"))->isChecked() &&
            !EntreeOptions(F(), QStringLiteral("Sons définis pas l'utilisateur"))->isChecked());

    // "Annule" in the chooser still moves the check mark.
    bool vu = false;
    // Armed before the signal is emitted: the chooser is modal, so the emit returns only after
    // this has closed it. Any other box found there is closed too, and `vu` then stays false.
    QTimer::singleShot(0, [&vu] {
      auto* choix = qobject_cast<F_SON*>(QApplication::activeModalWidget());
      vu = choix != nullptr;
      if (choix)
        choix->BoutonAnnule()->click();
      else if (QWidget* autre = QApplication::activeModalWidget())
        autre->close();
    });
    emit F().SonsDemandes();
    QVERIFY(vu);
    QCOMPARE(ReglagesCourants().FichiersWav, ReglagesParDefaut().FichiersWav);
    QVERIFY(!EntreeOptions(F(), QStringLiteral("Sons par défaut"))->isChecked() &&
            EntreeOptions(F(), QStringLiteral("Sons définis pas l'utilisateur"))->isChecked());
  }

  void aideActivationEtNote() {
    Demarre(Reponse::Oui);
    emit F().AideDemandee();
    auto* aide = F().findChild<FenetreAide*>();
    // The help window is still open when the signal returns, so it does not block the main window
    // as the choosers do.
    QVERIFY(aide && aide->isVisible());
    // Removes the start-up's colour question, so the note about the configuration is the only
    // entry counted.
    EffaceJournalBoites();
    RepondAuxBoites({Reponse::Oui});
    Entree(F(), Commande::Configuration)->trigger();
    QCOMPARE(JournalBoites().size(), 1u);
    QCOMPARE(JournalBoites()[0].titre, QStringLiteral("Configuration matérielle"));
    m_appels.clear();
    // Emitted by hand, so the test does not depend on the window system giving and taking the
    // focus. One activation must ask for exactly one sound.
    emit F().FenetreActivee();
    QCOMPARE(m_appels.size(), 1u);
    QCOMPARE(m_appels[0].chemin, CheminParDefaut(SlotSon::AffichageLivre));
    QCOMPARE(m_appels[0].mode, ModeSon::SynchroneSiLibre);
    FermeAide();
  }
};

QTEST_MAIN(ProgrammeTest)
#include "shell_programme_test.moc"

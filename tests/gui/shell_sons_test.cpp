// Event sounds through a recording player, the real player on real and broken files, and the sound
// chooser.
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "bouton.h"
#include "choix_sons.h"
#include "dessin.h"
#include "message.h"
#include "reglages.h"
#include "sons.h"
#include "synthese.h"

using namespace tempora;

namespace {

struct Appel {
  QString chemin;
  ModeSon mode;
};

// Records every playback; files listed in `jouables` "play".
class Enregistreur : public LecteurSon {
 public:
  Enregistreur(std::vector<Appel>& appels, QStringList jouables, bool& enCours)
      : m_appels(appels), m_jouables(std::move(jouables)), m_enCours(enCours) {}
  bool Joue(const QString& chemin, ModeSon mode) override {
    m_appels.push_back({chemin, mode});
    return m_jouables.contains(chemin);
  }
  bool EnCours() const override { return m_enCours; }

 private:
  std::vector<Appel>& m_appels;
  QStringList m_jouables;
  bool& m_enCours;
};

void Ecrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(octets);
}

QByteArray Wav(std::string_view nom) {
  const auto octets = SyntheseWav(nom);
  return QByteArray(reinterpret_cast<const char*>(octets.data()),
                    static_cast<qsizetype>(octets.size()));
}

}  // namespace

class SonsTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;
  std::vector<Appel> m_appels;
  bool m_enCours = false;

  QString Chemin(const QString& nom) const {
    return QDir::toNativeSeparators(m_dossier.filePath(nom));
  }

  void Enregistre(QStringList jouables = {}) {
    InstalleLecteurSon(std::make_unique<Enregistreur>(m_appels, std::move(jouables), m_enCours));
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_dossier.isValid());
    DefinitDossierExecutable(m_dossier.path());
    for (std::string_view nom : SonsSynthetises())
      Ecrit(m_dossier.filePath(QString::fromUtf8(nom)), Wav(nom));
    QVERIFY(QDir(m_dossier.path()).mkpath(QStringLiteral("perso/vide")));
    Ecrit(m_dossier.filePath(QStringLiteral("perso/grenouille.wav")), Wav("Crapaud.wav"));
    Ecrit(m_dossier.filePath(QStringLiteral("perso/casse.wav")), "RIFF\x10\0\0\0WAVEfmt ");
    Ecrit(m_dossier.filePath(QStringLiteral("perso/texte.txt")), "pas un son");
  }

  void init() {
    m_appels.clear();
    m_enCours = false;
    Enregistre();
    ReglagesCourants() = ReglagesParDefaut();
    OublieReponses();
    EffaceJournalBoites();
  }

  void cleanupTestCase() { InstalleLecteurSon(nullptr); }

  void defautsDansLeDossierDuProgramme() {
    QCOMPARE(DossierProgramme(), m_dossier.path());
    QCOMPARE(CheminParDefaut(SlotSon::ReponseJuste), Chemin(QStringLiteral("Bravo.wav")));
    QCOMPARE(CheminParDefaut(SlotSon::AffichageAPropos), Chemin(QStringLiteral("Note.wav")));
    QCOMPARE(NomEvenement(SlotSon::AffichageLivre),
             QStringLiteral("Affichage \"Livre ouvert\"..."));
    QCOMPARE(NomEvenement(SlotSon::NouveauVerbe), QStringLiteral("Nouveau verbe..."));
  }

  // Only SonActive == 1 makes a sound; the slot's path and the mode reach the player.
  void interrupteur_data() {
    QTest::addColumn<int>("sonActive");
    QTest::addColumn<bool>("entendu");
    QTest::newRow("activé") << 1 << true;
    QTest::newRow("coupé") << 0 << false;
    QTest::newRow("autre valeur") << 2 << false;
  }
  void interrupteur() {
    QFETCH(int, sonActive);
    QFETCH(bool, entendu);
    ReglagesCourants().SonActive = sonActive;
    ReglagesCourants().Wav(SlotSon::ReponseFausse) = QStringLiteral("/sons/coa.wav");
    JoueSon(SlotSon::ReponseFausse, ModeSon::Synchrone);
    JoueSonDemarrage();
    QCOMPARE(m_appels.size(), entendu ? 2u : 0u);
    if (entendu) {
      QCOMPARE(m_appels[0].chemin, QStringLiteral("/sons/coa.wav"));
      QCOMPARE(m_appels[0].mode, ModeSon::Synchrone);
      QCOMPARE(m_appels[1].chemin, Chemin(QStringLiteral("demarre.wav")));
    }
  }

  void synchroneSaufSiUnSonJoue() {
    m_enCours = true;
    JoueSon(SlotSon::AffichageLivre, ModeSon::SynchroneSiLibre);
    QVERIFY(m_appels.empty());
    JoueSon(SlotSon::ChangementTemps, ModeSon::Asynchrone);  // cuts the sound in progress
    QCOMPARE(m_appels.size(), 1u);
    m_enCours = false;
    JoueSon(SlotSon::AffichageLivre, ModeSon::SynchroneSiLibre);
    QCOMPARE(m_appels.size(), 2u);
    QCOMPARE(m_appels[1].chemin, CheminParDefaut(SlotSon::AffichageLivre));
  }

  // The synthesised files are real WAV files that Qt loads; broken or foreign files are refused.
  void vraisFichiers() {
    for (std::string_view nom : SonsSynthetises()) {
      const QString chemin = m_dossier.filePath(QString::fromUtf8(nom));
      const InfoWav info = ExamineWav(chemin);
      QVERIFY2(info.valide, nom.data());
      QVERIFY2(info.millisecondes >= 50 && info.millisecondes <= 2000, nom.data());
    }
    QVERIFY(LecteurQt::Charge(m_dossier.filePath(QStringLiteral("Note.wav"))));
    for (const char* casse : {"perso/casse.wav", "perso/texte.txt", "absent.wav"}) {
      QVERIFY2(!ExamineWav(m_dossier.filePath(QLatin1String(casse))).valide, casse);
      QVERIFY2(!LecteurQt::Charge(m_dossier.filePath(QLatin1String(casse))), casse);
    }
  }

  // The real player never blocks past a file's length and reports a broken file as unplayable.
  void lecteurReel() {
    LecteurQt lecteur;
    QVERIFY(
        !lecteur.Joue(m_dossier.filePath(QStringLiteral("perso/casse.wav")), ModeSon::Synchrone));
    QVERIFY(!lecteur.Joue(m_dossier.filePath(QStringLiteral("absent.wav")), ModeSon::Asynchrone));
    QElapsedTimer montre;
    montre.start();
    lecteur.Joue(m_dossier.filePath(QStringLiteral("Point.wav")), ModeSon::Synchrone);
    QVERIFY(!lecteur.EnCours());
    QVERIFY(montre.elapsed() < 30000);  // a hang guard, not a timing check
  }

  void sonsParDefautRestaures() {
    for (QString& wav : ReglagesCourants().FichiersWav) wav = QStringLiteral("/ailleurs/x.wav");
    ChoisitSonsParDefaut();
    QCOMPARE(ReglagesCourants().FichiersWav, ReglagesParDefaut().FichiersWav);
  }

  void cheminAcceptable_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<bool>("pris");
    QTest::newRow("unix") << QStringLiteral("/home/a/son.wav") << true;
    QTest::newRow("windows majuscules") << QStringLiteral("C:\\SONS\\BIP.WAV") << true;
    QTest::newRow("sans séparateur") << QStringLiteral("bip.wav") << false;
    QTest::newRow("autre extension") << QStringLiteral("/home/a/son.mp3") << false;
    QTest::newRow("vide") << QString() << false;
    QTest::newRow("dossier seul") << QStringLiteral("/home/a/") << false;
  }
  void cheminAcceptable() {
    QFETCH(QString, chemin);
    QFETCH(bool, pris);
    QCOMPARE(CheminSonAcceptable(chemin), pris);
  }

  void chargementDuChoix() {
    F_SON choix;
    QCOMPARE(m_appels.size(), 1u);  // slot 2 on opening
    QCOMPARE(m_appels[0].chemin, CheminParDefaut(SlotSon::AffichageSons));
    QCOMPARE(choix.windowTitle(), QStringLiteral("Sélection des sons pour..."));
    QCOMPARE(choix.Sons()->count(), kNombreSlots);
    QCOMPARE(choix.Sons()->itemText(1), QStringLiteral("Affichage \"Options Sons\"..."));
    QCOMPARE(choix.Sons()->currentIndex(), -1);
    QCOMPARE(choix.Sons()->placeholderText(),
             QStringLiteral(" Cliquer ici pour choisir une option ->"));
    QCOMPARE(choix.CheminSon()->text(),
             QStringLiteral("Ici apparaîtront le chemin d'accès et le nom du fichier son."));
    QCOMPARE(choix.Repertoire(), m_dossier.path());
    for (QWidget* w :
         {static_cast<QWidget*>(choix.Fichier1()), static_cast<QWidget*>(choix.Repertoire1()),
          static_cast<QWidget*>(choix.Lecteur1()), static_cast<QWidget*>(choix.BoutonTest()),
          static_cast<QWidget*>(choix.BoutonOK())})
      QVERIFY(!w->isEnabled());
    QVERIFY(choix.BoutonAnnule()->isEnabled());

    choix.Sons()->setCurrentIndex(7);
    emit choix.Sons()->activated(7);
    QCOMPARE(choix.CheminSon()->text(), CheminParDefaut(SlotSon::ReponseJuste));
    QCOMPARE(choix.FichierWav()->text(), QStringLiteral("Bravo.wav"));
    QVERIFY(choix.Fichier1()->isEnabled() && choix.BoutonOK()->isEnabled());
  }

  // The directory list opens on the program's folder and keeps it in sight while the folders load
  // and sort in the background, which moves the rows (here a sort forced from the test); once the
  // user has scrolled, the list stays where he put it.
  void repertoireEnVue() {
    const QString voisins = m_dossier.filePath(QStringLiteral("installation"));
    for (int i = 0; i < 60; ++i)
      QDir(voisins).mkpath(QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString programme = voisins + QStringLiteral("/tempora");
    QDir().mkpath(programme);
    DefinitDossierExecutable(programme);
    F_SON choix;
    DefinitDossierExecutable(m_dossier.path());
    choix.show();
    QTreeView* arbre = choix.Repertoire1();
    auto* modele = qobject_cast<QFileSystemModel*>(arbre->model());
    QCOMPARE(modele->filePath(arbre->currentIndex()), programme);
    const auto enVue = [arbre] {
      return arbre->viewport()->rect().contains(arbre->visualRect(arbre->currentIndex()));
    };
    QTRY_COMPARE(modele->rowCount(arbre->currentIndex().parent()), 61);
    QTRY_VERIFY(enVue());
    modele->sort(0, Qt::DescendingOrder);
    QVERIFY(enVue());

    QWheelEvent molette(QPointF(10, 10), arbre->viewport()->mapToGlobal(QPointF(10, 10)), {},
                        {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(arbre->viewport(), &molette);
    arbre->scrollToTop();
    modele->sort(0, Qt::AscendingOrder);
    QVERIFY(!enVue());
  }

  // Clicking a real file of the list sets the path; OK keeps it; a directory change empties it.
  void choisirPuisOK() {
    F_SON choix;
    emit choix.Sons()->activated(8);  // slot 9
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    QCOMPARE(choix.CheminSon()->text(), QString());
    auto* modele = qobject_cast<QFileSystemModel*>(choix.Fichier1()->model());
    QTRY_COMPARE(modele->rowCount(choix.Fichier1()->rootIndex()), 2);  // the two .wav, not the .txt
    const QModelIndex grenouille =
        modele->index(m_dossier.filePath(QStringLiteral("perso/grenouille.wav")));
    QVERIFY(grenouille.isValid());
    choix.Fichier1()->scrollTo(grenouille);
    QTest::mouseClick(choix.Fichier1()->viewport(), Qt::LeftButton, {},
                      choix.Fichier1()->visualRect(grenouille).center());
    const QString attendu = Chemin(QStringLiteral("perso/grenouille.wav"));
    QCOMPARE(choix.CheminSon()->text(), attendu);
    QCOMPARE(choix.FichierWav()->text(), QStringLiteral("grenouille.wav"));

    emit choix.Sons()->activated(4);  // slot 5: a directory change, then OK without a file
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso/vide")));
    QCOMPARE(choix.SonsProvisoires()[4], QString());
    choix.BoutonOK()->Appuie();
    QCOMPARE(choix.result(), int(QDialog::Accepted));
    QCOMPARE(ReglagesCourants().Wav(SlotSon::ReponseFausse), attendu);
    QCOMPARE(ReglagesCourants().Wav(SlotSon::NouvelExercice),
             CheminParDefaut(SlotSon::NouvelExercice));
  }

  void annuleNeChangeRien() {
    const auto avant = ReglagesCourants().FichiersWav;
    F_SON choix;
    emit choix.Sons()->activated(0);
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    choix.ChoisitFichier(QStringLiteral("grenouille.wav"));
    choix.BoutonAnnule()->Appuie();
    QCOMPARE(choix.result(), int(QDialog::Rejected));
    QCOMPARE(ReglagesCourants().FichiersWav, avant);
  }

  // "Test" switches the sounds on when the file plays and off when it does not.
  void boutonTest_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("jouable");
    QTest::addColumn<int>("sonActive");
    QTest::newRow("jouable") << QStringLiteral("grenouille.wav") << true << 1;
    QTest::newRow("injouable") << QStringLiteral("casse.wav") << false << 0;
  }
  void boutonTest() {
    QFETCH(QString, fichier);
    QFETCH(bool, jouable);
    QFETCH(int, sonActive);
    const QString chemin = Chemin(QStringLiteral("perso/") + fichier);
    Enregistre(jouable ? QStringList{chemin} : QStringList{});
    ReglagesCourants().SonActive = 1 - sonActive;
    F_SON choix;
    emit choix.Sons()->activated(2);
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    choix.ChoisitFichier(fichier);
    m_appels.clear();
    choix.BoutonTest()->Appuie();
    QCOMPARE(m_appels.size(), 1u);
    QCOMPARE(m_appels[0].chemin, chemin);
    QCOMPARE(m_appels[0].mode, ModeSon::Asynchrone);
    QCOMPARE(ReglagesCourants().SonActive, sonActive);
    QCOMPARE(choix.BoutonTest()->Style(), int(kSouleve));
  }

  // "Test" on the event's own sound, kept in another folder, plays it and leaves its path alone.
  void testGardeUnCheminExistant() {
    const QString ailleurs = Chemin(QStringLiteral("perso/grenouille.wav"));
    ReglagesCourants().Wav(SlotSon::ReponseFausse) = ailleurs;
    Enregistre({ailleurs});
    F_SON choix;
    emit choix.Sons()->activated(8);
    m_appels.clear();
    choix.BoutonTest()->Appuie();
    QCOMPARE(m_appels.size(), 1u);
    QCOMPARE(m_appels[0].chemin, ailleurs);
    QCOMPARE(choix.CheminSon()->text(), ailleurs);
  }

  void testSansFichierNeJoueRien() {
    F_SON choix;
    emit choix.Sons()->activated(0);
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    m_appels.clear();
    choix.BoutonTest()->Appuie();
    QVERIFY(m_appels.empty());
    QCOMPARE(ReglagesCourants().SonActive, 1);
  }

  void lecteurIllisibleRefuse() {
    F_SON choix;
    emit choix.Sons()->activated(0);
    const QString avant = choix.Lecteur1()->currentData().toString();
    QVERIFY(!choix.ChoisitLecteur(m_dossier.filePath(QStringLiteral("lecteur-absent"))));
    QCOMPARE(choix.Lecteur1()->currentData().toString(), avant);
    QCOMPARE(choix.Repertoire(), m_dossier.path());
  }

  void aide() {
    RepondAuxBoites({Reponse::Oui});
    F_SON choix;
    choix.BoutonAide()->Appuie();
    QCOMPARE(JournalBoites().size(), 1u);
    QCOMPARE(JournalBoites()[0].titre, QStringLiteral("Définir un son pour..."));
    const QStringList paragraphes = JournalBoites()[0].texte.split(QStringLiteral("\n"));
    QCOMPARE(paragraphes.size(),
             8);  // five paragraphs: one line feed after the first, two between the others
    QVERIFY(paragraphes[0].startsWith(QStringLiteral("Vous avez envie de changer les sons")));
    QVERIFY(paragraphes[7].endsWith(QStringLiteral("disponibles sur un disque dur interne.")));
    QCOMPARE(choix.BoutonAide()->Style(), int(kSouleve));
  }
};

QTEST_MAIN(SonsTest)
#include "shell_sons_test.moc"

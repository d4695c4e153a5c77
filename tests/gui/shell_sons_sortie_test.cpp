// The Qt Multimedia player against a real audio server (in CI, a PulseAudio null sink started by
// scripts/serveur_son.sh): every event's sound in quick succession and from inside one another, the
// waits on synchronous sounds, level-1 and level-2 series, the start-up and the quit. Skipped when
// the machine has no audio output, unless TEMPORA_SORTIE_AUDIO=1 says that it must have one.
#include <sys/stat.h>

#include <QAudioDevice>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "acces_fenetre.h"
#include "boites_outils.h"
#include "bouton_souris.h"
#include "champ_verbe.h"
#include "exercices_outils.h"
#include "case_proposition.h"
#include "zone_reponses.h"
#include "feuille_niveau2.h"
#include "zone_ecriture.h"
#include "programme.h"
#include "sons_outils.h"

using namespace tempora;
using namespace tempora::essais;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

constexpr int kAttente = 10000;  // ms: generous, for a loaded machine or a sanitizer build

LecteurSon& Lecteur() { return LecteurCourant(); }

// Plays the window's activation sound whenever `fenetre` becomes active, as the main window does.
class ActivationSonore : public QObject {
 public:
  explicit ActivationSonore(QWidget& fenetre) { fenetre.installEventFilter(this); }
  int activations = 0;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::WindowActivate) {
      ++activations;
      JoueSon(SlotSon::AffichageLivre, ModeSon::SynchroneSiLibre);
    }
    return QObject::eventFilter(objet, evenement);
  }
};

}  // namespace

class SortieTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;

  QString Fichier(const QString& nom) const { return m_dossier.filePath(nom); }
  int Duree(SlotSon slot) const { return ExamineWav(ReglagesCourants().Wav(slot)).millisecondes; }

  void Silence() { QTRY_VERIFY_WITH_TIMEOUT(!Lecteur().EnCours(), kAttente); }

 private slots:
  void initTestCase() {
    if (QMediaDevices::defaultAudioOutput().isNull()) {
      if (qEnvironmentVariable("TEMPORA_SORTIE_AUDIO") == QLatin1String("1"))
        QFAIL("TEMPORA_SORTIE_AUDIO=1 but Qt finds no audio output (is the sound server up?)");
      QSKIP("no audio output on this machine; scripts/serveur_son.sh starts a null sink");
    }
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dossier.isValid());
    DefinitDossierExecutable(m_dossier.path());
    QVERIFY(EcritSonsDuProgramme(m_dossier.path()));
    InstalleLecteurSon(nullptr);  // the Qt Multimedia player
  }

  void init() {
    ReglagesCourants() = ReglagesParDefaut();
    OublieReponses();
    EffaceJournalBoites();
  }

  void cleanup() { Silence(); }

  void cleanupTestCase() { InstalleLecteurSon(nullptr); }

  // Every event's sound, then the start sound, each cutting the one before, some before Qt has
  // even decoded them: each ends once (cut or played out) and each file is decoded once.
  void chaqueEvenementCoupeLePrecedent() {
    QVERIFY(dynamic_cast<LecteurQt*>(&Lecteur()) != nullptr);
    QSignalSpy fins(&Lecteur(), &LecteurSon::Termine);
    int sons = 0;
    for (int tour = 0; tour < 3; ++tour) {
      for (int slot = 1; slot <= kNombreSlots; ++slot) {
        JoueSon(static_cast<SlotSon>(slot));
        QVERIFY2(Lecteur().EnCours(), qPrintable(NomEvenement(static_cast<SlotSon>(slot))));
        ++sons;
        if (tour > 0) QTest::qWait(tour * 15);
      }
    }
    JoueSonDemarrage();
    ++sons;
    Silence();
    QCOMPARE(fins.count(), sons);
    QCOMPARE(dynamic_cast<LecteurQt&>(Lecteur()).NombreEffets(), 7);
  }

  // The crash of issue 11: the window's activation sound requested while another sound is being
  // decoded, sounds started from inside the player's own signal, waits cut by other sounds.
  void sonsLesUnsDansLesAutres() {
    QObject contexte;
    int relances = 25, suites = 0, attendues = 0;
    connect(&Lecteur(), &LecteurSon::Termine, &contexte, [&relances] {
      if (relances-- > 0) JoueSon(static_cast<SlotSon>(1 + relances % kNombreSlots));
    });
    for (int i = 0; i < 40; ++i) {
      QTimer::singleShot(0, [] { JoueSon(SlotSon::AffichageLivre, ModeSon::SynchroneSiLibre); });
      QTimer::singleShot(i % 7, [] { JoueSon(SlotSon::ChangementTemps); });
      JoueSon(static_cast<SlotSon>(1 + i % kNombreSlots));
      if (i % 5 == 0) {
        ++attendues;
        JoueSonPuis(SlotSon::ReponseJuste, &contexte, [&suites] {
          ++suites;
          JoueSon(SlotSon::MessageErreur);
        });
      }
      QTest::qWait(i % 3 * 10);
    }
    QTRY_COMPARE_WITH_TIMEOUT(suites, attendues, kAttente);
    QTRY_VERIFY_WITH_TIMEOUT(relances < 0, kAttente);
    Silence();
  }

  // A synchronous sound is waited on to its end: the continuation never runs within the call, and
  // runs once the sound has been heard.
  void synchroneEntendueJusquAuBout() {
    QObject contexte;
    const int duree = Duree(SlotSon::ReponseFausse);
    QVERIFY(duree >= 200);
    bool suite = false;
    qint64 ecoule = 0;
    QElapsedTimer montre;
    montre.start();
    JoueSonPuis(SlotSon::ReponseFausse, &contexte, [&] {
      suite = true;
      ecoule = montre.elapsed();
    });
    QVERIFY(!suite);
    QVERIFY(Lecteur().EnCours());
    QTRY_VERIFY_WITH_TIMEOUT(suite, kAttente);
    QVERIFY2(ecoule >= duree,
             qPrintable(QStringLiteral("%1 ms for a sound of %2 ms").arg(ecoule).arg(duree)));
    QVERIFY(!Lecteur().EnCours());
  }

  // An asynchronous sound cuts a synchronous one: whoever waited goes on; "synchronous unless a
  // sound is playing" leaves the sound in progress alone.
  void asynchroneCoupeSynchrone() {
    QObject contexte;
    bool suite = false;
    JoueSonPuis(SlotSon::ReponseFausse, &contexte, [&] { suite = true; });
    QVERIFY(!JoueFichierSon(CheminParDefaut(SlotSon::AffichageLivre), ModeSon::SynchroneSiLibre));
    QVERIFY(Lecteur().EnCours());
    QVERIFY(!suite);
    JoueSon(SlotSon::ChangementTemps);
    QTRY_VERIFY_WITH_TIMEOUT(suite, kAttente);
    QVERIFY(Lecteur().EnCours());  // the new sound
    Silence();
  }

  // Nothing to hear, nothing to wait for: the continuation runs within the call.
  void rienAEntendreRienAAttendre_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("sonActive");
    QTest::newRow("son coupé") << QStringLiteral("Bravo.wav") << 0;
    QTest::newRow("absent") << QStringLiteral("absent.wav") << 1;
    QTest::newRow("en-tête cassé") << QStringLiteral("casse.wav") << 1;
    QTest::newRow("longueur 0xFFFFFFF8") << QStringLiteral("boucle.wav") << 1;
    QTest::newRow("tube nommé") << QStringLiteral("tube.wav") << 1;
    QTest::newRow("dossier") << QStringLiteral("dossier.wav") << 1;
  }
  void rienAEntendreRienAAttendre() {
    QFETCH(QString, fichier);
    QFETCH(int, sonActive);
    QVERIFY(EcritOctets(Fichier(QStringLiteral("casse.wav")), "RIFF\x10\0\0\0WAVEfmt "));
    QByteArray boucle = WavSynthetise("Bravo.wav");
    boucle.insert(12, QByteArray("LIST\xF8\xFF\xFF\xFF", 8));
    QVERIFY(EcritOctets(Fichier(QStringLiteral("boucle.wav")), boucle));
    if (!QFileInfo::exists(Fichier(QStringLiteral("tube.wav"))))
      QCOMPARE(::mkfifo(QFile::encodeName(Fichier(QStringLiteral("tube.wav"))).constData(), 0600),
               0);
    QDir(m_dossier.path()).mkpath(QStringLiteral("dossier.wav"));

    ReglagesCourants().SonActive = sonActive;
    ReglagesCourants().Wav(SlotSon::ReponseJuste) = Fichier(fichier);
    QObject contexte;
    bool suite = false;
    const GardeContreBlocage garde(10000, "a sound that cannot be heard");
    JoueSonPuis(SlotSon::ReponseJuste, &contexte, [&] { suite = true; });
    QVERIFY(suite);
    QVERIFY(!Lecteur().EnCours());
    ReglagesCourants().Wav(SlotSon::AffichageLivre) = Fichier(fichier);
    JoueSon(SlotSon::AffichageLivre, ModeSon::SynchroneSiLibre);
    QVERIFY(!Lecteur().EnCours());
  }

  // A wait whose context goes first runs nothing; a continuation may destroy its own context; a
  // player replaced during a wait lets the wait go on.
  void attentesEtDureesDeVie() {
    int suites = 0;
    auto* perdu = new QObject;
    JoueSonPuis(SlotSon::ReponseJuste, perdu, [&suites] { ++suites; });
    delete perdu;
    Silence();
    QTest::qWait(50);
    QCOMPARE(suites, 0);

    auto* detruit = new QObject;
    JoueSonPuis(SlotSon::ReponseJuste, detruit, [&suites, detruit] {
      ++suites;
      delete detruit;
    });
    QTRY_COMPARE_WITH_TIMEOUT(suites, 1, kAttente);

    QObject contexte;
    JoueSonPuis(SlotSon::ReponseFausse, &contexte, [&suites] { ++suites; });
    InstalleLecteurSon(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(suites, 2, kAttente);
    JoueSon(SlotSon::AffichageLivre);
    QVERIFY(Lecteur().EnCours());
  }

  // Forty files, each played once: the idle effects are let go past a bound, the one playing is
  // kept.
  void beaucoupDeFichiers() {
    const QByteArray note = WavSynthetise("Point.wav");
    for (int i = 0; i < 40; ++i) {
      const QString chemin = Fichier(QStringLiteral("copie%1.wav").arg(i));
      QVERIFY(EcritOctets(chemin, note));
      QVERIFY(JoueFichierSon(chemin));
      if (i % 4 == 0) QTest::qWait(5);
    }
    QVERIFY(dynamic_cast<LecteurQt&>(Lecteur()).NombreEffets() <= 33);
    Silence();
  }

  // Level 1 with the sounds on: a wrong ending, then the right one, for each person; while the
  // answer's sound plays, the boxes wait; two exercises, the second after "Nouveau".
  void serieNiveau1() {
    Classe classe;
    ActivationSonore activation(classe.fenetre);
    ReglagesCourants().SonActive = 1;
    classe.reglages.push_back({1, 0, QStringLiteral("finir")});
    classe.Entre({1, 0, QStringLiteral("aimer")});
    for (int exercice = 0; exercice < 2; ++exercice) {
      for (int personne = 1; personne <= 6; ++personne) {
        QCOMPARE(classe.ecran->PersonneDemandee(), personne);
        const QString terminaison = QString::fromStdString(
            std::string(classe.Moteur().Terminaisons[static_cast<std::size_t>(personne)]));
        CaseProposition* juste = nullptr;
        CaseProposition* fausse = nullptr;
        for (int i = 1; i <= 3; ++i) {
          CaseProposition* boite = classe.ecran->Proposition(i);
          if (boite->Texte() == terminaison) {
            juste = boite;
          } else if (!fausse) {
            fausse = boite;
          }
        }
        QVERIFY(juste);
        if (fausse) {
          QTest::mouseClick(fausse, Qt::LeftButton);
          QVERIFY(!fausse->EstBarree());  // not before the frog's croak is over
          QTest::mouseClick(juste, Qt::LeftButton);
          QVERIFY(!juste->EstEntouree());  // the boxes wait meanwhile
          QTRY_VERIFY_WITH_TIMEOUT(fausse->EstBarree(), kAttente);
        }
        QTest::mouseClick(juste, Qt::LeftButton);
        QVERIFY(juste->EstEntouree());
        QTRY_VERIFY_WITH_TIMEOUT(classe.ecran->PersonneDemandee() != personne, kAttente);
      }
      QTRY_VERIFY_WITH_TIMEOUT(!classe.ecran->MinuterieExercice().isActive(), kAttente);
      QVERIFY(classe.fenetre.isEnabled());
      if (exercice == 0) QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::RightButton);
    }
    QCOMPARE(classe.dialoguesOuverts, 2);
    QTest::mouseClick(classe.ecran->BoutonRetour(), Qt::LeftButton);
    QVERIFY(!classe.ecran->EstOuvert());
  }

  // Level 2 with the sounds on, as in issue 11: set-up dialog, a letter typed, OK; the correction
  // goes row by row, each after its sound, the window held until the last; "Suite..." draws the
  // next exercise. Three exercises.
  void serieNiveau2() {
    Classe classe;
    ActivationSonore activation(classe.fenetre);
    ReglagesCourants().SonActive = 1;
    classe.Entre({2, -1, QString()});
    FeuilleNiveau2* feuille = classe.ecran->Feuille();
    const int parRangee = Duree(SlotSon::ReponseFausse);
    for (int exercice = 0; exercice < 3; ++exercice) {
      QTRY_VERIFY_WITH_TIMEOUT(!feuille->isHidden(), kAttente);
      QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("OK"));
      QLineEdit* premiere = feuille->Case(1);
      premiere->setFocus();
      premiere->end(false);
      QTest::keyClicks(premiere, QStringLiteral("a"));
      QElapsedTimer montre;
      montre.start();
      QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);
      QCOMPARE(feuille->BoutonOK()->text(), QStringLiteral("Suite..."));
      QVERIFY(!classe.fenetre.isEnabled());
      QTRY_VERIFY_WITH_TIMEOUT(classe.fenetre.isEnabled(), 6 * kAttente);
      QVERIFY2(montre.elapsed() >= 6 * parRangee / 2, "each row is heard");
      for (int k = 1; k <= 6; ++k)
        QVERIFY(!feuille->Ecriture()->LettresEn(feuille->Case(k)->pos()).empty());
      QCOMPARE(classe.ecran->ImageGrenouille(), 1);
      QCOMPARE(classe.ecran->ImageEnfants(), 1);
      QTest::mouseClick(feuille->BoutonOK(), Qt::LeftButton);  // "Suite...": the next exercise
    }
    QVERIFY(activation.activations >= 1);
  }

  // The program's start-up, a verb, the activation sound, and the quit: answered Non, then Oui.
  void demarrageEtFin() {
    QFile::remove(Fichier(QStringLiteral("Conjugue.ini")));
    RepondAuxBoites({Reponse::Oui});
    auto programme = std::make_unique<Programme>();
    programme->Demarre();
    FenetrePrincipale& fenetre = *programme->Fenetre();
    QVERIFY(Lecteur().EnCours());  // demarre.wav
    fenetre.OuvreLivre();
    QTRY_VERIFY_WITH_TIMEOUT(!fenetre.EnVol() && Champ(fenetre)->isVisible(), kAttente);
    for (int i = 0; i < 5; ++i) {
      emit fenetre.FenetreActivee();
      QTest::qWait(20);
    }
    Champ(fenetre)->setText(QStringLiteral("aimer"));
    fenetre.VerifieVerbe();
    QVERIFY(fenetre.VerbeAffiche());
    emit fenetre.FenetreActivee();

    QSignalSpy fin(programme.get(), &Programme::Termine);
    RepondAuxBoites({Reponse::Non});
    BoutonNomme(fenetre, "boutonQuitter")->click();
    QCOMPARE(fin.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!fenetre.EnVol() && Champ(fenetre)->isVisible(), kAttente);
    RepondAuxBoites({Reponse::Oui});
    Entree(fenetre, Commande::Quitter)->trigger();
    QCOMPARE(fin.count(), 1);
    QVERIFY(QFile::exists(CheminReglages()));
    programme.reset();
    Silence();
  }
};

QTEST_MAIN(SortieTest)
#include "shell_sons_sortie_test.moc"

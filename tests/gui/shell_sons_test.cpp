// Event sounds through a recording player, the real player on real and broken files, and the sound
// chooser.
#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <random>

#include "boites_outils.h"
#include "bouton.h"
#include "choix_sons.h"
#include "dessin.h"
#include "message.h"
#include "reglages.h"
#include "sons.h"
#include "sons_outils.h"
#include "synthese.h"

using namespace tempora;
using namespace tempora::essais;

namespace {

// One entry for each call of Joue, in call order, so tests can check by index which path and mode
// reached the player.
struct Appel {
  QString chemin;
  ModeSon mode;
};

// Records every playback; files listed in `jouables` "play".
class Enregistreur : public LecteurSon {
 public:
  // The list and the flag are held by reference: both must outlive the recorder, and a test that
  // changes m_enCours after installation is obeyed at once. The playable files are the recorder's
  // own list, fixed here; changing them takes a new recorder.
  Enregistreur(std::vector<Appel>& appels, QStringList jouables, bool& enCours)
      : m_appels(appels), m_jouables(std::move(jouables)), m_enCours(enCours) {}
  // The call is recorded before the answer is worked out, so refused files show up too. The match
  // is on the exact string, so `jouables` must spell a path as the program will pass it.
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

// Returns void because QVERIFY leaves the function it stands in with a plain return; a failed open
// therefore ends this helper, not its caller.
void Ecrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(octets);
}

// The bytes are copied into the QByteArray, since the synthesised buffer dies when the function
// returns.
QByteArray Wav(std::string_view nom) {
  const auto octets = SyntheseWav(nom);
  return QByteArray(reinterpret_cast<const char*>(octets.data()),
                    static_cast<qsizetype>(octets.size()));
}

// Little-endian fields and RIFF chunks, to build WAV headers by hand.
QByteArray Le32(quint32 v) {
  QByteArray o(4, '\0');
  // Byte i takes bits 8i to 8i+7, lowest first, whatever the machine's own byte order: 0x12345678
  // gives 78 56 34 12.
  for (int i = 0; i < 4; ++i) o[i] = static_cast<char>(v >> (8 * i));
  return o;
}
// The value is widened to 32 bits and the two low bytes kept: 8000, or 0x1F40, gives 40 1F.
QByteArray Le16(quint16 v) { return Le32(v).first(2); }

// A chunk whose declared length may differ from what follows it.
QByteArray BlocRiff(const char* id, quint32 longueur, const QByteArray& contenu) {
  // The length is written as given and no padding is added, so a test controls every byte that
  // follows the header.
  return QByteArray(id, 4) + Le32(longueur) + contenu;
}
// The honest form: the length is that of the content, and odd content gets a padding byte that the
// length does not count. Five bytes of content declare 5 and occupy 6.
QByteArray BlocRiff(const char* id, const QByteArray& contenu) {
  return BlocRiff(id, static_cast<quint32>(contenu.size()), contenu) +
         (contenu.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// Builds the 24-byte PCM format chunk: 8 of header and 16 of fields. The block size and byte rate
// are derived, so they agree with the arguments: by default 1 * 16 / 8 = 2 bytes a block and 8000
// * 2 = 16000 bytes a second.
QByteArray Fmt(quint16 format = 1, quint16 canaux = 1, quint32 frequence = 8000,
               quint16 bits = 16) {
  const quint32 bloc = canaux * bits / 8;
  return BlocRiff("fmt ", Le16(format) + Le16(canaux) + Le32(frequence) + Le32(frequence * bloc) +
                             Le16(static_cast<quint16>(bloc)) + Le16(bits));
}

// The declared size counts the four letters of "WAVE" and the chunks, but not the eight bytes
// before them.
QByteArray Riff(const QByteArray& morceaux) {
  return "RIFF" + Le32(static_cast<quint32>(4 + morceaux.size())) + "WAVE" + morceaux;
}

}  // namespace

// By default every test runs against the recorder, so no audio output is needed; the tests of the
// real player install it or build their own. The temporary folder stands for the program's folder
// and is shared by all tests, so files written by one remain for the next.
class SonsTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;
  // Filled by the installed recorder through its reference. Tests clear it just before the action
  // they measure, because opening a dialog already plays a sound.
  std::vector<Appel> m_appels;
  // What the recorder answers to EnCours: setting it simulates a sound in progress without any
  // audio.
  bool m_enCours = false;

  // Gives a path the separators of the platform, the form in which the tests expect sound paths
  // from the program.
  QString Chemin(const QString& nom) const {
    return QDir::toNativeSeparators(m_dossier.filePath(nom));
  }

  // Replaces the installed player by a new recorder on the same list; calls already recorded stay
  // there.
  void Enregistre(QStringList jouables = {}) {
    InstalleLecteurSon(std::make_unique<Enregistreur>(m_appels, std::move(jouables), m_enCours));
  }

 private slots:
  // The program's folder is set before any test runs, because the default sound paths and the
  // chooser's starting directory derive from it.
  void initTestCase() {
    QVERIFY(m_dossier.isValid());
    DefinitDossierExecutable(m_dossier.path());
    for (std::string_view nom : SonsSynthetises())
      Ecrit(m_dossier.filePath(QString::fromUtf8(nom)), Wav(nom));
    // mkpath creates the parents too, so this also makes "perso", which the writes below need.
    QVERIFY(QDir(m_dossier.path()).mkpath(QStringLiteral("perso/vide")));
    Ecrit(m_dossier.filePath(QStringLiteral("perso/grenouille.wav")), Wav("Crapaud.wav"));
    Ecrit(m_dossier.filePath(QStringLiteral("perso/casse.wav")), "RIFF\x10\0\0\0WAVEfmt ");
    Ecrit(m_dossier.filePath(QStringLiteral("perso/texte.txt")), "pas un son");
  }

  // Runs before each test and each data row. It puts the recorder back even after a test that
  // installed the real player, and undoes changes to the global settings.
  void init() {
    m_appels.clear();
    m_enCours = false;
    Enregistre();
    ReglagesCourants() = ReglagesParDefaut();
    OublieReponses();
    EffaceJournalBoites();
  }

  // The installed recorder refers to members of this object, so it is replaced before they are
  // destroyed.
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
    // The recorder refuses both sounds, its list being empty. The start sound is still expected
    // after the first refusal, so a refusal met through JoueSon must not switch the sounds off,
    // unlike one met through the chooser's "Test".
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
    // The recorder notes every request it gets, so an empty list shows that JoueSon itself dropped
    // the sound after asking EnCours, rather than leaving the choice to the player.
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

  // The synthesised files are real WAV files (Qt decodes them: shell_sons_sortie_test); broken or
  // foreign files are refused.
  void vraisFichiers() {
    for (std::string_view nom : SonsSynthetises()) {
      const QString chemin = m_dossier.filePath(QString::fromUtf8(nom));
      const InfoWav info = ExamineWav(chemin);
      QVERIFY2(info.valide, nom.data());
      QVERIFY2(info.millisecondes >= 50 && info.millisecondes <= 2000, nom.data());
    }
    for (const char* casse : {"perso/casse.wav", "perso/texte.txt", "absent.wav"})
      QVERIFY2(!ExamineWav(m_dossier.filePath(QLatin1String(casse))).valide, casse);
  }

  // Headers built by hand, sound or broken: each is judged at once, within the file's own size
  // whatever length its chunks declare (0xFFFFFFF8 once made the walk wrap round forever).
  void enTetesMalformes_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<int>("millisecondes");
    // 8000 samples of 2 bytes make the 16000 bytes.
    const QByteArray seconde(16000, '\x10');  // 1 s of 16-bit mono at 8000 Hz
    QTest::newRow("PCM 16 bits, 1 s") << Riff(Fmt() + BlocRiff("data", seconde)) << true << 1000;
    // Two channels of 8 bits also make 2 bytes a block and 16000 bytes a second, so 8000 bytes
    // last 500 ms.
    QTest::newRow("8 bits stéréo, 0,5 s")
        << Riff(Fmt(1, 2, 8000, 8) + BlocRiff("data", QByteArray(8000, '\x80'))) << true << 500;
    // In 32-bit arithmetic 0xFFFFFFF8 plus the 8 bytes of chunk header is 0, which would bring a
    // walk back to the same chunk.
    QTest::newRow("morceau de 0xFFFFFFF8 avant data")
        << Riff(Fmt() + BlocRiff("LIST", 0xFFFFFFF8, "abcd") + BlocRiff("data", seconde)) << false
        << 0;
    // An odd length is first rounded up for its padding byte: in 32 bits 0xFFFFFFFF becomes 0, and
    // the walk would step over the header alone and read "abcd" as the next chunk.
    QTest::newRow("morceau de 0xFFFFFFFF (impair)")
        << Riff(Fmt() + BlocRiff("LIST", 0xFFFFFFFF, "abcd") + BlocRiff("data", seconde)) << false
        << 0;
    QTest::newRow("morceau de 0xFFFFFFF8 avant fmt")
        << Riff(BlocRiff("junk", 0xFFFFFFF8, QByteArray()) + Fmt() + BlocRiff("data", seconde))
        << false << 0;
    // mid(8) drops the chunk header that Fmt wrote, leaving its 16 bytes of fields to go under a
    // false length.
    QTest::newRow("fmt de 0xFFFFFFF8")
        << Riff(BlocRiff("fmt ", 0xFFFFFFF8, Fmt().mid(8)) + BlocRiff("data", seconde)) << false << 0;
    // An overlong length is tolerated for the data chunk: the duration comes from the 8000 bytes
    // present, hence 500 ms. In the rows above, an overlong chunk of another kind makes the file
    // invalid.
    QTest::newRow("data plus longue que le fichier")
        << Riff(Fmt() + BlocRiff("data", 0xFFFFFFF8, QByteArray(8000, '\x10'))) << true << 500;
    // The data chunk starts at offset 12 + 24 + 8 + 6000 = 6044, so looking only at the first few
    // kilobytes would miss it.
    QTest::newRow("gros morceau LIST avant data")
        << Riff(Fmt() + BlocRiff("LIST", QByteArray(6000, 'x')) + BlocRiff("data", seconde)) << true
        << 1000;
    // The format must be known before the samples are reached; the same two chunks in the usual
    // order are valid.
    QTest::newRow("data avant fmt") << Riff(BlocRiff("data", seconde) + Fmt()) << false << 0;
    // 16 bytes are declared and only 8 are there: unlike data, a format chunk cut by the end of
    // the file is refused.
    QTest::newRow("fmt tronqué") << Riff(BlocRiff("fmt ", 16, QByteArray(8, '\1'))) << false << 0;
    // Here the length is honest, but 14 bytes leave out the last field, the bits per sample.
    QTest::newRow("fmt trop court")
        << Riff(BlocRiff("fmt ", Fmt().mid(8, 14)) + BlocRiff("data", seconde)) << false << 0;
    QTest::newRow("data vide") << Riff(Fmt() + BlocRiff("data", QByteArray())) << false << 0;
    // The byte rate is then 0 as well, and a duration cannot be obtained by dividing by it.
    QTest::newRow("fréquence nulle") << Riff(Fmt(1, 1, 0) + BlocRiff("data", seconde)) << false << 0;
    QTest::newRow("ADPCM") << Riff(Fmt(2) + BlocRiff("data", seconde)) << false << 0;
    QTest::newRow("neuf canaux") << Riff(Fmt(1, 9) + BlocRiff("data", seconde)) << false << 0;
    // The size 12 is passed because the literal holds zero bytes, at which a plain C string would
    // end.
    QTest::newRow("pas WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) + Fmt() << false << 0;
    QTest::newRow("RIFF seul") << QByteArray("RIFF\x04\0\0\0WAVE", 12) << false << 0;
    QTest::newRow("vide") << QByteArray() << false << 0;
    QByteArray vides;
    // Each chunk is well formed and 8 bytes long, yet the file must be refused: the walk has to
    // give up before it has gone through a thousand chunks.
    for (int i = 0; i < 1000; ++i) vides += BlocRiff("junk", QByteArray());
    QTest::newRow("mille morceaux vides")
        << Riff(Fmt() + vides + BlocRiff("data", seconde)) << false << 0;
  }
  void enTetesMalformes() {
    QFETCH(QByteArray, octets);
    QFETCH(bool, valide);
    QFETCH(int, millisecondes);
    const QString chemin = m_dossier.filePath(QStringLiteral("essai.wav"));
    QVERIFY(EcritOctets(chemin, octets));
    const GardeContreBlocage garde(10000, "ExamineWav");
    const InfoWav info = ExamineWav(chemin);
    QCOMPARE(info.valide, valide);
    QCOMPARE(info.millisecondes, millisecondes);
  }

  // Thousands of headers mutated at random (fixed seed): every one is judged, at once, and a file
  // judged playable never lasts longer than its bytes allow.
  void enTetesAuHasard() {
    // Layout: RIFF header at 0, fmt at 12, LIST at 36, data at 54, samples from 62 to the end at
    // 2062. The offsets and the limit 62 used below depend on it, so a change of model means
    // changing them too.
    const QByteArray modele = Riff(Fmt() + BlocRiff("LIST", QByteArray(10, 'x')) +
                                   BlocRiff("data", QByteArray(2000, '\x10')));
    // Offsets of the four length fields: RIFF, fmt, LIST, data.
    const std::array<qsizetype, 4> longueurs = {4, 16, 40, 58};
    // Values around the signed limit and around the 32-bit wrap. 0xFFFFFFF7 is odd: with its
    // padding byte and the 8 of header it also comes to 0.
    const std::array<quint32, 8> extremes = {0,          1,          0x7FFFFFFF, 0x80000000,
                                             0xFFFFFFF0, 0xFFFFFFF7, 0xFFFFFFF8, 0xFFFFFFFF};
    std::mt19937 hasard(11);
    // Draws from 0 to n - 1; n must be above 0.
    const auto tire = [&hasard](int n) {
      return static_cast<int>(hasard() % static_cast<unsigned>(n));
    };
    const QString chemin = m_dossier.filePath(QStringLiteral("hasard.wav"));
    QVERIFY(EcritOctets(chemin, modele));
    // The untouched model must be valid first: 2000 bytes at 16000 a second last 125 ms.
    QCOMPARE(ExamineWav(chemin).millisecondes, 125);
    const GardeContreBlocage garde(60000, "ExamineWav sur des en-têtes au hasard");
    int valides = 0;
    for (int essai = 0; essai < 3000; ++essai) {
      QByteArray octets = modele;
      // One to three changes, one on top of the other, so that a false length can meet a truncated
      // file.
      for (int changement = 1 + tire(3); changement > 0; --changement) {
        // An earlier truncation may have cut into the header. The changes below index up to byte
        // 61, so they need at least 62 bytes.
        if (octets.size() < 62) break;
        switch (tire(4)) {
          case 0:
            octets[tire(62)] = static_cast<char>(hasard());
            break;
          case 1:
            // Four bytes replace four, so the later offsets stay right.
            octets.replace(longueurs[static_cast<std::size_t>(tire(4))], 4,
                           Le32(extremes[static_cast<std::size_t>(tire(8))]));
            break;
          case 2:
            octets.replace(longueurs[static_cast<std::size_t>(tire(4))], 4, Le32(hasard()));
            break;
          default:
            // Keeps from 0 to size - 1 bytes: the file may end up empty and always loses at least
            // one.
            octets.truncate(tire(static_cast<int>(octets.size())));
            break;
        }
      }
      QVERIFY(EcritOctets(chemin, octets));
      const InfoWav info = ExamineWav(chemin);
      if (!info.valide) continue;
      ++valides;
      // At least 1000 bytes a second: no more milliseconds than bytes.
      QVERIFY2(info.millisecondes >= 0 && info.millisecondes <= octets.size(),
               qPrintable(QString::number(essai)));
    }
    // Without one valid file the check on durations would never have run and the test would prove
    // nothing.
    QVERIFY(valides > 0);
  }

  // A FIFO, a link to it, a folder, a device: none is a sound, and none is opened for long.
  void fichiersSpeciaux() {
    const QString dossier = m_dossier.filePath(QStringLiteral("speciaux"));
    QVERIFY(QDir().mkpath(dossier));
    const QString tube = dossier + QStringLiteral("/tube.wav");
    // mkfifo fails on a path that already exists.
    if (!QFileInfo::exists(tube)) QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString lien = dossier + QStringLiteral("/lien.wav");
    QFile::link(tube, lien);
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/dossier.wav")));
    // Opening a FIFO to read normally blocks until someone writes to it, and /dev/zero never ends:
    // a careless read would hang rather than fail.
    const GardeContreBlocage garde(10000, "a special file");
    for (const QString& chemin : {tube, lien, dossier + QStringLiteral("/dossier.wav"),
                                  QStringLiteral("/dev/zero"), QStringLiteral("/dev/null")}) {
      QVERIFY2(!ExamineWav(chemin).valide, qPrintable(chemin));
      LecteurQt lecteur;
      QVERIFY2(!lecteur.Joue(chemin, ModeSon::Asynchrone), qPrintable(chemin));
    }
  }

  // "Test" in the chooser, on the real player, with a file that once froze the program: it comes
  // back at once and switches the sounds off.
  void testSurFichierMalforme_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("longueur 0xFFFFFFF8") << QStringLiteral("boucle.wav");
    QTest::newRow("tube nommé") << QStringLiteral("tube.wav");
  }
  void testSurFichierMalforme() {
    QFETCH(QString, nom);
    const QString dossier = m_dossier.filePath(QStringLiteral("malformes"));
    QVERIFY(QDir().mkpath(dossier));
    QByteArray boucle = Wav("Bravo.wav");
    // Offset 12 is just after "WAVE", so the false chunk comes first, ahead of the format.
    boucle.insert(12, BlocRiff("LIST", 0xFFFFFFF8, QByteArray()));
    QVERIFY(EcritOctets(dossier + QStringLiteral("/boucle.wav"), boucle));
    const QString tube = dossier + QStringLiteral("/tube.wav");
    // The second data row finds the FIFO left by the first in the shared folder, and mkfifo would
    // fail on it.
    if (!QFileInfo::exists(tube)) QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);

    InstalleLecteurSon(nullptr);  // the real player: it reads the header before any output
    ReglagesCourants().SonActive = 1;
    DialogueSons choix;
    // QComboBox emits activated only for a user's choice, so the test emits it. Index 6 is slot 7,
    // the slots being counted from 1. The event comes first, then the directory, then the file,
    // since a change of directory empties the path.
    emit choix.Sons()->activated(6);
    choix.ChoisitRepertoire(dossier);
    choix.ChoisitFichier(nom);
    {
      // The inner block limits the guard to the click.
      const GardeContreBlocage garde(10000, "\"Test\" in the sound chooser");
      choix.BoutonTest()->click();
    }
    QCOMPARE(ReglagesCourants().SonActive, 0);
    QCOMPARE(choix.CheminSon()->text(), Chemin(QStringLiteral("malformes/") + nom));
    QVERIFY(!choix.BoutonTest()->AspectEnfonce());
  }

  // The real player never waits, and refuses a broken or missing file at once, with or without an
  // audio output; what it started ends by itself.
  void lecteurReel() {
    LecteurQt lecteur;
    const GardeContreBlocage garde(10000, "LecteurQt::Joue");
    QVERIFY(
        !lecteur.Joue(m_dossier.filePath(QStringLiteral("perso/casse.wav")), ModeSon::Synchrone));
    QVERIFY(!lecteur.Joue(m_dossier.filePath(QStringLiteral("absent.wav")), ModeSon::Asynchrone));
    QVERIFY(!lecteur.EnCours());
    // The result is ignored: it depends on whether the machine has an audio output. If nothing
    // started, the wait below ends at once; otherwise 6 s is well above the 2 s allowed to a
    // synthesised sound.
    lecteur.Joue(m_dossier.filePath(QStringLiteral("Point.wav")), ModeSon::Synchrone);
    QTRY_VERIFY_WITH_TIMEOUT(!lecteur.EnCours(), 6000);
  }

  void sonsParDefautRestaures() {
    // Every path is spoilt first, so the comparison shows that each one was restored.
    for (QString& wav : ReglagesCourants().FichiersWav) wav = QStringLiteral("/ailleurs/x.wav");
    ChoisitSonsParDefaut();
    QCOMPARE(ReglagesCourants().FichiersWav, ReglagesParDefaut().FichiersWav);
  }

  void cheminAcceptable_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<bool>("pris");
    QTest::newRow("unix") << QStringLiteral("/home/a/son.wav") << true;
    // Backslashes count as separators on every platform, and the case of the extension does not
    // matter.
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
    DialogueSons choix;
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
    // The casts give the list a single element type, which the range loop needs to deduce it. No
    // event is chosen yet, so there is nothing to apply a file to.
    for (QWidget* w :
         {static_cast<QWidget*>(choix.Fichier1()), static_cast<QWidget*>(choix.Repertoire1()),
          static_cast<QWidget*>(choix.Lecteur1()), static_cast<QWidget*>(choix.BoutonTest()),
          static_cast<QWidget*>(choix.BoutonOK())})
      QVERIFY(!w->isEnabled());
    QVERIFY(choix.BoutonAnnule()->isEnabled());

    // Setting the index does not emit activated, on which the chooser acts, hence the explicit
    // signal.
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
    // Sixty folders, d00 to d59, all sorting before "tempora": it is the last of 61 rows in
    // ascending order and the first in descending order, so each sort moves it right across the
    // list.
    for (int i = 0; i < 60; ++i)
      QDir(voisins).mkpath(QStringLiteral("d%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString programme = voisins + QStringLiteral("/tempora");
    QDir().mkpath(programme);
    // The chooser reads the program's folder while it is built; the shared one is put back
    // straight after, for the tests that follow.
    DefinitDossierExecutable(programme);
    DialogueSons choix;
    DefinitDossierExecutable(m_dossier.path());
    choix.show();
    QTreeView* arbre = choix.Repertoire1();
    auto* modele = qobject_cast<QFileSystemModel*>(arbre->model());
    QCOMPARE(modele->filePath(arbre->currentIndex()), programme);
    const auto enVue = [arbre] {
      return arbre->viewport()->rect().contains(arbre->visualRect(arbre->currentIndex()));
    };
    // The model loads folders in the background, so the sort waits until all 61 rows are there.
    QTRY_COMPARE(modele->rowCount(arbre->currentIndex().parent()), 61);
    QTRY_VERIFY(enVue());
    modele->sort(0, Qt::DescendingOrder);
    // No waiting here: the list must bring the folder back into view within the sort itself.
    QVERIFY(enVue());

    // One notch downwards, sent straight to the viewport: this is what tells the list that the
    // user has scrolled. The ascending sort then sends the folder to the last row while the view
    // stays at the top, so it must be out of sight.
    QWheelEvent molette(QPointF(10, 10), arbre->viewport()->mapToGlobal(QPointF(10, 10)), {},
                        {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(arbre->viewport(), &molette);
    arbre->scrollToTop();
    modele->sort(0, Qt::AscendingOrder);
    QVERIFY(!enVue());
  }

  // Clicking a real file of the list sets the path; OK keeps it; a directory change empties it.
  void choisirPuisOK() {
    DialogueSons choix;
    emit choix.Sons()->activated(8);  // slot 9
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    QCOMPARE(choix.CheminSon()->text(), QString());
    auto* modele = qobject_cast<QFileSystemModel*>(choix.Fichier1()->model());
    QTRY_COMPARE(modele->rowCount(choix.Fichier1()->rootIndex()), 2);  // the two .wav, not the .txt
    const QModelIndex grenouille =
        modele->index(m_dossier.filePath(QStringLiteral("perso/grenouille.wav")));
    QVERIFY(grenouille.isValid());
    // A click only reaches a row inside the viewport, so the row is scrolled into view before its
    // rectangle is asked for.
    choix.Fichier1()->scrollTo(grenouille);
    QTest::mouseClick(choix.Fichier1()->viewport(), Qt::LeftButton, {},
                      choix.Fichier1()->visualRect(grenouille).center());
    const QString attendu = Chemin(QStringLiteral("perso/grenouille.wav"));
    QCOMPARE(choix.CheminSon()->text(), attendu);
    QCOMPARE(choix.FichierWav()->text(), QStringLiteral("grenouille.wav"));

    emit choix.Sons()->activated(4);  // slot 5: a directory change, then OK without a file
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso/vide")));
    // The chooser works on its own copy of the paths, indexed from 0: entry 4 is slot 5, emptied
    // by the change of directory.
    QCOMPARE(choix.SonsProvisoires()[4], QString());
    choix.BoutonOK()->click();
    QCOMPARE(choix.result(), int(QDialog::Accepted));
    QCOMPARE(ReglagesCourants().Wav(SlotSon::ReponseFausse), attendu);
    // An empty path is not stored on OK: the event keeps the sound it had.
    QCOMPARE(ReglagesCourants().Wav(SlotSon::NouvelExercice),
             CheminParDefaut(SlotSon::NouvelExercice));
  }

  void annuleNeChangeRien() {
    // A copy, not a reference, or the comparison at the end would compare the settings with
    // themselves.
    const auto avant = ReglagesCourants().FichiersWav;
    DialogueSons choix;
    emit choix.Sons()->activated(0);
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    choix.ChoisitFichier(QStringLiteral("grenouille.wav"));
    choix.BoutonAnnule()->click();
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
    // Starts from the opposite value, so the final one can only come from the click. The playable
    // row therefore starts with the sounds off and still expects one call: "Test" plays whatever
    // the switch says.
    ReglagesCourants().SonActive = 1 - sonActive;
    DialogueSons choix;
    emit choix.Sons()->activated(2);
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    choix.ChoisitFichier(fichier);
    // Forgets the sound played on opening, so that only the click is counted.
    m_appels.clear();
    choix.BoutonTest()->click();
    QCOMPARE(m_appels.size(), 1u);
    QCOMPARE(m_appels[0].chemin, chemin);
    QCOMPARE(m_appels[0].mode, ModeSon::Asynchrone);
    QCOMPARE(ReglagesCourants().SonActive, sonActive);
    QVERIFY(!choix.BoutonTest()->AspectEnfonce());
  }

  // "Test" on the event's own sound, kept in another folder, plays it and leaves its path alone.
  void testGardeUnCheminExistant() {
    const QString ailleurs = Chemin(QStringLiteral("perso/grenouille.wav"));
    ReglagesCourants().Wav(SlotSon::ReponseFausse) = ailleurs;
    Enregistre({ailleurs});
    DialogueSons choix;
    // Index 8 is the wrong answer's event. No directory is chosen afterwards, so the path set
    // above stays in place.
    emit choix.Sons()->activated(8);
    m_appels.clear();
    choix.BoutonTest()->click();
    QCOMPARE(m_appels.size(), 1u);
    QCOMPARE(m_appels[0].chemin, ailleurs);
    QCOMPARE(choix.CheminSon()->text(), ailleurs);
  }

  void testSansFichierNeJoueRien() {
    DialogueSons choix;
    emit choix.Sons()->activated(0);
    // The change of directory empties the path and no file is picked. "Test" must then neither
    // call the player nor take the missing file for an unplayable one, which would switch the
    // sounds off.
    choix.ChoisitRepertoire(m_dossier.filePath(QStringLiteral("perso")));
    m_appels.clear();
    choix.BoutonTest()->click();
    QVERIFY(m_appels.empty());
    QCOMPARE(ReglagesCourants().SonActive, 1);
  }

  void lecteurIllisibleRefuse() {
    DialogueSons choix;
    emit choix.Sons()->activated(0);
    const QString avant = choix.Lecteur1()->currentData().toString();
    // The refusal must leave both the drive shown and the current directory as they were.
    QVERIFY(!choix.ChoisitLecteur(m_dossier.filePath(QStringLiteral("lecteur-absent"))));
    QCOMPARE(choix.Lecteur1()->currentData().toString(), avant);
    QCOMPARE(choix.Repertoire(), m_dossier.path());
  }

  void aide() {
    RepondAuxBoites({Reponse::Oui});
    DialogueSons choix;
    choix.BoutonAide()->click();
    QCOMPARE(JournalBoites().size(), 1u);
    QCOMPARE(JournalBoites()[0].titre, QStringLiteral("Définir un son pour..."));
    // The paragraphs fall at 0, 1, 3, 5 and 7; the pieces at 2, 4 and 6 are the empty lines
    // between them.
    const QStringList paragraphes = JournalBoites()[0].texte.split(QStringLiteral("\n"));
    QCOMPARE(paragraphes.size(),
             8);  // five paragraphs: one line feed after the first, two between the others
    QVERIFY(paragraphes[0].startsWith(QStringLiteral("Vous avez envie de changer les sons")));
    QVERIFY(paragraphes[7].endsWith(QStringLiteral("disponibles sur un disque dur interne.")));
    QVERIFY(!choix.BoutonAide()->AspectEnfonce());
  }
};

// This main creates a QApplication, which the dialogs need. The generated file included after it
// holds the meta-object code of a Q_OBJECT class declared in a source file.
QTEST_MAIN(SonsTest)
#include "shell_sons_test.moc"

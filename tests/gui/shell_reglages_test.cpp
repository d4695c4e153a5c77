// The settings file Conjugue.ini: format, defaults, damaged files, encodings, location, failed
// writes, what is not a regular file, and what an interrupted save left behind.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include "boites_outils.h"
#include "disque_plein.h"
#include "message.h"
#include "reglages.h"

using namespace tempora;
using tempora::essais::DisquePlein;

namespace {

// An unreadable file and an empty one both come back as an empty array. Tests that must tell them
// apart also check GenreDe or that the bytes are not empty.
QByteArray Lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes go out untouched, since the Text flag is not given: CRLF, NUL and invalid sequences
// reach the disk as the test wrote them. A failed QVERIFY here marks the test as failed but
// returns only from this helper, so the caller goes on.
void Ecrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(octets);
}

// A file of the program's own format with some lines replaced (1-based line number -> text).
QByteArray FichierAvec(const QMap<int, QByteArray>& remplacees, int nombreLignes = 21) {
  // The lines come from the program's own LignesReglages, headers at odd numbers up to 11: font 4,
  // size 6, tooltip 8, colour 10, the ten sounds 12 to 21, then the forms header 22 and their
  // value 23. The default of 21 leaves the forms out.
  QStringList lignes = LignesReglages(ReglagesParDefaut());
  QByteArray octets;
  // lignes[n - 1] is evaluated even for a replaced line, so nombreLignes must not exceed the lines
  // that LignesReglages gives. For example {23, "1 0"} with 23 gives 22 default lines and then "1
  // 0"; with 21 that entry would never be used.
  for (int n = 1; n <= nombreLignes; ++n)
    octets += remplacees.value(n, lignes[n - 1].toUtf8()) + "\r\n";
  return octets;
}

// What stands at `chemin` itself, a symbolic link not followed.
enum class Genre { Absent, Fichier, Lien, Tube, Peripherique, Dossier };

Genre GenreDe(const QString& chemin) {
  struct stat etat {};
  // lstat describes the link itself, where stat would describe its target; a broken link must show
  // as Lien and not as Absent. Any failure of lstat counts as Absent.
  if (lstat(QFile::encodeName(chemin).constData(), &etat) != 0) return Genre::Absent;
  if (S_ISLNK(etat.st_mode)) return Genre::Lien;
  if (S_ISFIFO(etat.st_mode)) return Genre::Tube;
  if (S_ISCHR(etat.st_mode)) return Genre::Peripherique;
  if (S_ISDIR(etat.st_mode)) return Genre::Dossier;
  // What is left counts as a file, so a socket or a block device would too; the tests create
  // neither.
  return Genre::Fichier;
}

// Puts a `genre` at `chemin`; a link points at `cible`. False when this process may not (a device
// node needs root).
bool Cree(Genre genre, const QString& chemin, const QString& cible = {}) {
  const QByteArray nom = QFile::encodeName(chemin);
  // Only the link uses `cible`, which need not exist: that is how a broken link is made. Fichier
  // and Absent fall through to false because regular files are written with Ecrit. The system
  // calls fail if the name is already taken, so the place must be free first.
  switch (genre) {
    case Genre::Lien:
      return symlink(QFile::encodeName(cible).constData(), nom.constData()) == 0;
    case Genre::Tube:
      return mkfifo(nom.constData(), 0600) == 0;
    case Genre::Peripherique:  // the null device
      return mknod(nom.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Genre::Dossier:
      return QDir().mkpath(chemin);
    case Genre::Fichier:
    case Genre::Absent:
      break;
  }
  return false;
}

// The names in a folder.
QStringList Noms(const QString& dossier) {
  // System is needed to list FIFOs, device nodes and broken links, which QDir leaves out
  // otherwise. The list is sorted by name, so two listings of an unchanged folder compare equal.
  return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                 QDir::NoDotAndDotDot);
}

}  // namespace

// Qt Test calls initTestCase once, then init before each test and each row of its data, in the
// order the slots are declared. All tests share one temporary folder that also plays the program's
// folder, so init clears Conjugue.ini there and each test removes or tolerates whatever else it
// creates.
class ReglagesTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;

 private slots:
  void initTestCase() {
    // Test mode moves the standard locations to separate test folders, so that emplacement does
    // not write in the user's real configuration.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dossier.isValid());
    // From here CheminReglages() gives Conjugue.ini inside the temporary folder, which the tests
    // that save through the program rely on.
    DefinitDossierExecutable(m_dossier.path());
  }

  void init() {
    // Whatever the last test left there, link, FIFO or file.
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    // unlink cannot remove a folder, so that case goes first. GenreDe does not follow links, so a
    // link to a folder is not emptied through but only unlinked on the next line. When nothing is
    // there, unlink fails and this does no harm.
    if (GenreDe(chemin) == Genre::Dossier) QDir(chemin).removeRecursively();
    unlink(QFile::encodeName(chemin).constData());
    // Tests that expect one message box check that the journal's size is 1, so boxes from an
    // earlier test must not remain in it.
    EffaceJournalBoites();
  }

  // The chosen forms are saved and read back; a file of the 21 older lines reads with the plain
  // forms and nothing replaced; a damaged forms line takes the plain forms and is told.
  void formesEnregistrees() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Reglages choisis = ReglagesParDefaut();
    choisis.Formes.phrase = TypePhrase::InterroNegative;
    choisis.Formes.feminin = true;
    choisis.Formes.auxiliaire = ChoixAuxiliaire::Avoir;
    choisis.Formes.rectifiee = true;
    QVERIFY(EcritReglages(chemin, choisis));
    Reglages relus;
    QVERIFY(LitReglages(chemin, relus).lignesRemplacees.isEmpty());
    QCOMPARE(relus, choisis);

    const struct {
      QByteArray fichier;
      QList<int> remplacees;
    } cas[] = {
        {FichierAvec({}), {}},
        {FichierAvec({{23, "3 1 1 2 7"}}, 23), {23}},
        {FichierAvec({{23, "1 0"}}, 23), {23}},
        {FichierAvec({}, 22), {23}},
    };
    for (const auto& c : cas) {
      Ecrit(chemin, c.fichier);
      // Starts from the chosen forms, so the plain ones can only come from the reading.
      Reglages lus = choisis;
      QCOMPARE(LitReglages(chemin, lus).lignesRemplacees, c.remplacees);
      QVERIFY(lus.Formes == ChoixFormes{});
      QCOMPARE(lus.TaillePolice, ReglagesParDefaut().TaillePolice);
    }
  }

  // The default file, byte for byte, and it reads back identically.
  void allerRetourDesDefauts() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    QVERIFY(EcritReglages(chemin, ReglagesParDefaut()));
    const QByteArray octets = Lit(chemin);
    // The text is spelled out here and not built with LignesReglages, so a change in the format
    // makes the test fail. The sound, size and colour numbers have a blank on each side, the
    // tooltip and the forms do not.
    QByteArray attendu =
        "[Son]\r\n 1 \r\n[Police]\r\nArial\r\n[Taille]\r\n 13 "
        "\r\n[Infobulle]\r\n1\r\n[Couleur]\r\n 1 \r\n"
        "[Fichiers WAV]\r\n";
    // For an ASCII folder path UTF-8 and Windows-1252 give the same bytes, so toUtf8 matches
    // whichever of the two the file is saved in.
    for (const char* nom : kFichiersParDefaut)
      attendu += (DossierProgramme() + QLatin1Char('/') + nom).toUtf8() + "\r\n";
    attendu += "[Formes]\r\n0 0 0 0 0\r\n";
    QCOMPARE(octets, attendu);
    // Five headers with their values make 10 lines, the sounds' header and ten paths 11, the forms
    // 2: 23 in all, each ended by CRLF, the last one included.
    QCOMPARE(octets.count("\r\n"), 23);

    Reglages relus;
    // A value that is not the default, so the comparison below fails if the reading leaves the
    // field alone.
    relus.SonActive = 5;
    const LectureReglages lecture = LitReglages(chemin, relus);
    QVERIFY(lecture.trouve);
    QVERIFY(lecture.lignesRemplacees.isEmpty());
    QCOMPARE(relus, ReglagesParDefaut());
  }

  // Chosen values everywhere, written and compared with a kept file; read back, the same values.
  void fichierDeReference() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    const char* sons[] = {"Demarre", "Sons",   "Liste", "Apropos", "Exercice",
                          "Temps",   "Erreur", "Juste", "Faux",    "Page"};
    Reglages r;
    r.SonActive = 0;
    r.PoliceChoisie = QStringLiteral("Trébuchet MS");
    r.TaillePolice = 9;
    r.InfoBulle = false;
    r.CouleurChoisie = 2;
    for (int i = 0; i < kNombreSlots; ++i)
      r.FichiersWav[i] = QStringLiteral("C:\\Élèves\\Sons\\%1.wav").arg(sons[i]);
    r.Formes = {TypePhrase::InterroNegative, true, false, ChoixAuxiliaire::Etre, true};
    QVERIFY(EcritReglages(chemin, r));
    const QByteArray attendu = Lit(QFINDTESTDATA("donnees/conjugue_choisi.ini"));
    // A reference file that is not found reads as empty; this check tells that case from a badly
    // written settings file.
    QVERIFY(!attendu.isEmpty());
    QCOMPARE(Lit(chemin), attendu);
    Reglages relus;
    QVERIFY(LitReglages(chemin, relus).lignesRemplacees.isEmpty());
    QCOMPARE(relus, r);
  }

  // A file of the 21 lines of old, as kept: its values, the plain forms, nothing replaced; saved
  // again, the same lines and the forms after them.
  void fichierAncien() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    const QByteArray ancien = Lit(QFINDTESTDATA("donnees/conjugue_ancien.ini"));
    // Also guards the kept file itself: if it were missing, or its line ends turned into LF, the
    // count would be 0.
    QCOMPARE(ancien.count("\r\n"), 21);
    Ecrit(chemin, ancien);
    Reglages r;
    // Set to true so that the check on Formes below proves that a file without forms resets them
    // and does not leave the caller's values.
    r.Formes.feminin = true;
    const LectureReglages lecture = LitReglages(chemin, r);
    QVERIFY(lecture.trouve);
    QVERIFY(lecture.lignesRemplacees.isEmpty());
    // The number is kept as it stands, not reduced to 0 or 1. The sound paths below are kept too
    // although they name no file on this machine: reading does not ask whether a sound exists.
    QCOMPARE(r.SonActive, -1);
    QCOMPARE(r.PoliceChoisie, QStringLiteral("Times New Roman"));
    QCOMPARE(r.TaillePolice, 12);
    QCOMPARE(r.InfoBulle, true);
    QCOMPARE(r.CouleurChoisie, 0);
    QCOMPARE(r.Wav(SlotSon::AffichageLivre),
             QStringLiteral("C:\\Program Files\\Conjugue\\Demarre.wav"));
    QCOMPARE(r.Wav(SlotSon::NouveauVerbe), QStringLiteral("C:\\Program Files\\Conjugue\\Page.wav"));
    QVERIFY(r.Formes == ChoixFormes{});
    QVERIFY(EcritReglages(chemin, r));
    // Holds only if the save gives back the 21 lines with the same blanks, encoding and line ends
    // as the old file, and adds the two forms lines at the end.
    QCOMPARE(Lit(chemin), ancien + "[Formes]\r\n0 0 0 0 0\r\n");
  }

  void allerRetourDeValeursChoisies() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Reglages r = ReglagesParDefaut();
    r.SonActive = 0;
    r.PoliceChoisie = QStringLiteral("DejaVu Serif");
    r.TaillePolice = 8;
    r.InfoBulle = false;
    r.CouleurChoisie = 2;
    r.Wav(SlotSon::ReponseFausse) = QStringLiteral("/home/élève/sons/grenouille.wav");
    QVERIFY(EcritReglages(chemin, r));
    QVERIFY(Lit(chemin).contains(
        "\r\n 0 \r\n[Police]\r\nDejaVu Serif\r\n[Taille]\r\n 8 \r\n[Infobulle]\r\n0\r\n"));
    Reglages relus = ReglagesParDefaut();
    LitReglages(chemin, relus);
    QCOMPARE(relus, r);
  }

  void sansFichierToutParDefaut() {
    Reglages r;
    // With no file, this 9 must give way to the default size, while the number of colours set next
    // must survive.
    r.TaillePolice = 9;
    r.NombreCouleurs = 100;
    const LectureReglages lecture =
        LitReglages(m_dossier.filePath(QStringLiteral("absent.ini")), r);
    QVERIFY(!lecture.trouve);
    Reglages attendu = ReglagesParDefaut();
    attendu.NombreCouleurs = 100;  // the start-up answer is not a file value
    QCOMPARE(r, attendu);
  }

  // Each odd line alone: the bad value takes its default, every other value is kept.
  void lignesEtranges_data() {
    // Each row gives the 1-based line to replace, its bytes, the key of the field to look up in
    // `lu`, the value expected there, and whether the line must be reported as replaced.
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<bool>("remplacee");
    // Sizes run from 8 to 13: 7 and 20 take the default 13, and 8, the lowest, is kept.
    QTest::newRow("taille 7") << 6 << QByteArray(" 7 ") << "taille" << QVariant(13) << true;
    QTest::newRow("taille 20") << 6 << QByteArray(" 20 ") << "taille" << QVariant(13) << true;
    QTest::newRow("taille 8") << 6 << QByteArray(" 8 ") << "taille" << QVariant(8) << false;
    QTest::newRow("taille non numérique")
        << 6 << QByteArray("douze") << "taille" << QVariant(13) << true;
    QTest::newRow("infobulle 0") << 8 << QByteArray("0") << "infobulle" << QVariant(false) << false;
    // 2 reads as true and is not reported: for the tooltip a number other than 0 is no error.
    QTest::newRow("infobulle autre")
        << 8 << QByteArray("2") << "infobulle" << QVariant(true) << false;
    QTest::newRow("son 0") << 2 << QByteArray(" 0 ") << "son" << QVariant(0) << false;
    // The sound value is kept as long as it is a number that fits in 16 bits, so 7 stays while
    // 70000 below takes the default 1.
    QTest::newRow("son 7 (muet)") << 2 << QByteArray(" 7 ") << "son" << QVariant(7) << false;
    QTest::newRow("son illisible") << 2 << QByteArray("oui") << "son" << QVariant(1) << true;
    QTest::newRow("son hors 16 bits") << 2 << QByteArray(" 70000 ") << "son" << QVariant(1) << true;
    QTest::newRow("couleur 0") << 10 << QByteArray(" 0 ") << "couleur" << QVariant(0) << false;
    // The colour is an index from 0 to 2, so 3 and -1 are both just outside and take the default
    // 1.
    QTest::newRow("couleur 3") << 10 << QByteArray(" 3 ") << "couleur" << QVariant(1) << true;
    QTest::newRow("couleur -1") << 10 << QByteArray("-1 ") << "couleur" << QVariant(1) << true;
    // Blanks at both ends are dropped before the check, so a line of blanks is an empty name and
    // takes the default. In the next row the inner blank of "Courier New" stays.
    QTest::newRow("police vide") << 4 << QByteArray("   ") << "police"
                                 << QVariant(QStringLiteral("Arial")) << true;
    QTest::newRow("police entourée de blancs") << 4 << QByteArray("  Courier New ") << "police"
                                               << QVariant(QStringLiteral("Courier New")) << false;
    QTest::newRow("son 9 vide") << 20 << QByteArray("") << "wav9"
                                << QVariant(CheminParDefaut(SlotSon::ReponseFausse)) << true;
    QTest::newRow("son 9 choisi") << 20 << QByteArray("/sons/crapaud2.WAV") << "wav9"
                                  << QVariant(QStringLiteral("/sons/crapaud2.WAV")) << false;
    QTest::newRow("en-tête faux") << 1 << QByteArray("[Bruit]") << "son" << QVariant(0) << false;
    QTest::newRow("police avec tabulation")
        << 4 << QByteArray("Ari\tal") << "police" << QVariant(QStringLiteral("Arial")) << true;
    QTest::newRow("police avec échappement") << 4 << QByteArray("\x1b[31mRouge") << "police"
                                             << QVariant(QStringLiteral("Arial")) << true;
    // C2 85 is the control character U+0085 in UTF-8. The literal is cut before the B, which would
    // otherwise be taken as one more hexadecimal digit of the escape.
    QTest::newRow("police avec contrôle C1")
        << 4
        << QByteArray(
               "A\xC2\x85"
               "B")
        << "police" << QVariant(QStringLiteral("Arial")) << true;
    // The length 13 is given because without it the array would stop at the NUL and hold only
    // "/sons/a", a valid path.
    QTest::newRow("son 9 avec NUL") << 20 << QByteArray("/sons/a\0b.wav", 13) << "wav9"
                                    << QVariant(CheminParDefaut(SlotSon::ReponseFausse)) << true;
    // The control character makes the whole line refused: without it the 0 would read as false, so
    // the default true shows that the number was not used.
    QTest::newRow("infobulle avec contrôle")
        << 8 << QByteArray("0\x07") << "infobulle" << QVariant(true) << true;
  }
  void lignesEtranges() {
    QFETCH(int, ligne);
    QFETCH(QByteArray, texte);
    QFETCH(QString, champ);
    QFETCH(QVariant, valeur);
    QFETCH(bool, remplacee);
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    // Start from non-default values elsewhere so that "kept" can be told from "defaulted".
    QMap<int, QByteArray> lignes = {{2, " 0 "}, {6, " 11 "}, {10, " 2 "}};
    lignes[ligne] = texte;
    Ecrit(chemin, FichierAvec(lignes));
    Reglages r;
    const LectureReglages lecture = LitReglages(chemin, r);
    const QMap<QString, QVariant> lu = {
        {"son", r.SonActive},        {"taille", r.TaillePolice},
        {"infobulle", r.InfoBulle},  {"couleur", r.CouleurChoisie},
        {"police", r.PoliceChoisie}, {"wav9", r.Wav(SlotSon::ReponseFausse)}};
    QCOMPARE(lu.value(champ), valeur);
    QCOMPARE(lecture.lignesRemplacees.contains(ligne), remplacee);
    // Together with the check above, this means that the odd line is reported and no other, or
    // that the list is empty.
    QCOMPARE(lecture.lignesRemplacees.size(), remplacee ? 1 : 0);
    if (ligne != 2) QCOMPARE(r.SonActive, 0);
    if (ligne != 6) QCOMPARE(r.TaillePolice, 11);
    if (ligne != 10) QCOMPARE(r.CouleurChoisie, 2);
  }

  // A file cut after line 9, with LF line ends: what is there is kept, the rest takes defaults.
  void fichierTronque() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Ecrit(chemin,
          "[Son]\n 0 \n[Police]\nTimes New Roman\n[Taille]\n 9 \n[Infobulle]\n0\n[Couleur]\n");
    Reglages r;
    const LectureReglages lecture = LitReglages(chemin, r);
    QCOMPARE(r.SonActive, 0);
    QCOMPARE(r.PoliceChoisie, QStringLiteral("Times New Roman"));
    QCOMPARE(r.TaillePolice, 9);
    QCOMPARE(r.InfoBulle, false);
    QCOMPARE(r.CouleurChoisie, 1);
    QCOMPARE(r.FichiersWav, ReglagesParDefaut().FichiersWav);
    QCOMPARE(lecture.lignesRemplacees, (QList<int>{10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  }

  void fichierBinaire() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    QByteArray bruit;
    // 7919 is odd, so every run of 256 bytes holds each byte value once, NUL and line feed
    // included: 0, 239, 222 and so on. The noise is the same at each run, so a failure can be
    // repeated.
    for (int i = 0; i < 5000; ++i) bruit += static_cast<char>((i * 7919) % 256);
    Ecrit(chemin, bruit);
    Reglages r;
    LitReglages(chemin, r);
    // Only the limits are checked: whatever the noise yields, the size, the colour index and the
    // paths must be values the program can use.
    QVERIFY(r.TaillePolice >= 8 && r.TaillePolice <= 13);
    QVERIFY(r.CouleurChoisie >= 0 && r.CouleurChoisie <= 2);
    for (const QString& wav : r.FichiersWav) QVERIFY(!wav.isEmpty());
  }

  // Windows-1252 when everything fits, UTF-8 otherwise; both read back to the same text.
  // Windows-1252 when everything fits and reads back so, UTF-8 otherwise.
  void encodages_data() {
    QTest::addColumn<QString>("police");
    QTest::addColumn<QByteArray>("octetsAttendus");
    QTest::addColumn<QString>("relue");
    QTest::newRow("ascii") << QStringLiteral("Arial") << QByteArray("Arial")
                           << QStringLiteral("Arial");
    // In Windows-1252 é is E9, Œ is 8C and € is 80, one byte each; in UTF-8 they would take two or
    // three.
    QTest::newRow("accents en Windows-1252") << QStringLiteral("Gé Œuvre €")
                                             << QByteArray(
                                                    "G\xE9 \x8C"
                                                    "uvre \x80")
                                             << QStringLiteral("Gé Œuvre €");
    QTest::newRow("hors Windows-1252 en UTF-8")
        << QStringLiteral("Noto 日本 é") << QByteArray("Noto 日本 é")
        << QStringLiteral("Noto 日本 é");
    // In Windows-1252 these bytes would read as UTF-8 "Café".
    QTest::newRow("Windows-1252 qui se lirait en UTF-8")
        << QStringLiteral("CafÃ©") << QByteArray("Caf\xC3\x83\xC2\xA9") << QStringLiteral("CafÃ©");
    // Written apart from Windows-1252's "…", but a control character: read back as the default.
    QTest::newRow("contrôle C1 hors Windows-1252") << QStringLiteral("A\u0085B")
                                                   << QByteArray(
                                                          "A\xC2\x85"
                                                          "B")
                                                   << QStringLiteral("Arial");
  }
  void encodages() {
    QFETCH(QString, police);
    QFETCH(QByteArray, octetsAttendus);
    QFETCH(QString, relue);
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Reglages r = ReglagesParDefaut();
    r.PoliceChoisie = police;
    QVERIFY(EcritReglages(chemin, r));
    QCOMPARE(Lit(chemin).split('\n').value(3), octetsAttendus + "\r");
    Reglages relus;
    LitReglages(chemin, relus);
    QCOMPARE(relus.PoliceChoisie, relue);
  }

  // Saved, read, saved again, three times: the same values and the same bytes each time.
  void allerRetourExact_data() {
    QTest::addColumn<QString>("police");
    QTest::addColumn<QString>("son");
    QTest::newRow("UTF-8 lu comme Windows-1252")
        << QStringLiteral("CafÃ©") << QStringLiteral("/sons/CafÃ©.wav");
    QTest::newRow("accents") << QStringLiteral("Café") << QStringLiteral("/sons/été.wav");
    // In Windows-1252 the font's bytes would be valid UTF-8 and the sound's would not. A reader
    // that judged each line by itself would turn this font into "été".
    QTest::newRow("les deux mêlés") << QStringLiteral("Ã©tÃ©") << QStringLiteral("/sons/été.wav");
    // Here C2 A9 alone would read as © in UTF-8, while the C3 followed by a full stop in the path
    // is not valid UTF-8.
    QTest::newRow("Â suivi d'un signe") << QStringLiteral("Â©") << QStringLiteral("/sons/Ã.wav");
    QTest::newRow("ligatures et euro")
        << QStringLiteral("€ Œ œ Ÿ") << QStringLiteral("/sons/œuvre.wav");
    QTest::newRow("hors Windows-1252") << QStringLiteral("日本") << QStringLiteral("/sons/été.wav");
  }
  void allerRetourExact() {
    QFETCH(QString, police);
    QFETCH(QString, son);
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Reglages r = ReglagesParDefaut();
    r.PoliceChoisie = police;
    r.Wav(SlotSon::NouveauVerbe) = son;
    QByteArray premiers;
    for (int cycle = 1; cycle <= 3; ++cycle) {
      QVERIFY(EcritReglages(chemin, r));
      // The first save is the reference for the next two, so its own comparison below is trivially
      // true.
      if (cycle == 1) premiers = Lit(chemin);
      QCOMPARE(Lit(chemin), premiers);
      Reglages relus;
      const LectureReglages lecture = LitReglages(chemin, relus);
      QVERIFY(lecture.lignesRemplacees.isEmpty());
      QCOMPARE(relus, r);
      // The next cycle saves what was read, not the original, so a small change in each round trip
      // would add up and show.
      r = relus;
    }
  }

  // A UTF-8 file with one byte that UTF-8 cannot read: that value alone takes its default.
  void octetIsole_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QByteArray>("texte");
    // FF never occurs in UTF-8. In the other two rows E9 would be é in Windows-1252, but the
    // accented lines around it are valid UTF-8 and the file is read as such.
    QTest::newRow("dans l'en-tête") << 1 << QByteArray("[Son\xFF]");
    QTest::newRow("dans la police") << 4 << QByteArray("G\xE9rard");
    QTest::newRow("dans un son") << 14 << QByteArray("/sons/\xE9t\xE9.wav");
  }
  void octetIsole() {
    QFETCH(int, ligne);
    QFETCH(QByteArray, texte);
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    const QMap<int, QString> accentuees = {{4, QStringLiteral("Gérard Sans")},
                                           {12, QStringLiteral("/home/élève/Note.wav")},
                                           {13, QStringLiteral("/home/élève/Point.wav")}};
    QMap<int, QByteArray> lignes;
    for (auto it = accentuees.begin(); it != accentuees.end(); ++it)
      lignes[it.key()] = it.value().toUtf8();
    lignes[ligne] = texte;
    Ecrit(chemin, FichierAvec(lignes));
    Reglages r;
    const LectureReglages lecture = LitReglages(chemin, r);
    // Damage in a header is not reported, since no value is read from it.
    QCOMPARE(lecture.lignesRemplacees, ligne == 1 ? QList<int>{} : QList<int>{ligne});
    const QMap<int, QString> lues = {
        {4, r.PoliceChoisie}, {12, r.FichiersWav[0]}, {13, r.FichiersWav[1]}};
    for (auto it = accentuees.begin(); it != accentuees.end(); ++it) {
      // If the one bad byte made the whole file read as Windows-1252, "élève" would come back as
      // "Ã©lÃ¨ve" here.
      if (it.key() != ligne) QCOMPARE(lues.value(it.key()), it.value());
    }
  }

  // A file saved in UTF-16 or with a UTF-8 mark reads as such, and is saved back without NULs.
  void utf16_data() {
    QTest::addColumn<int>("encodage");
    QTest::addColumn<bool>("marque");
    QTest::newRow("UTF-16LE avec marque") << int(QStringConverter::Utf16LE) << true;
    QTest::newRow("UTF-16BE avec marque") << int(QStringConverter::Utf16BE) << true;
    // With no mark, the encoding has to be recognised from the bytes themselves.
    QTest::newRow("UTF-16LE sans marque") << int(QStringConverter::Utf16LE) << false;
    QTest::newRow("UTF-8 avec marque") << int(QStringConverter::Utf8) << true;
  }
  void utf16() {
    QFETCH(int, encodage);
    QFETCH(bool, marque);
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Reglages r = ReglagesParDefaut();
    r.PoliceChoisie = QStringLiteral("Gérard Sans");
    r.Wav(SlotSon::ReponseFausse) = QStringLiteral("C:\\Élève\\Crapaud.wav");
    QStringEncoder encodeur(
        static_cast<QStringConverter::Encoding>(encodage),
        marque ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    // join puts no line end after the last line, so this also checks that an unfinished last line
    // is read.
    const QByteArray octets = encodeur(LignesReglages(r).join(QStringLiteral("\r\n")));
    Ecrit(chemin, octets);
    Reglages relus;
    const LectureReglages lecture = LitReglages(chemin, relus);
    QVERIFY(lecture.lignesRemplacees.isEmpty());
    QCOMPARE(relus, r);
    QVERIFY(EcritReglages(chemin, relus));
    // In UTF-16 each ASCII character carries a zero byte, so a NUL here would mean that the file
    // was saved back in the encoding it came in.
    QVERIFY(!Lit(chemin).contains('\0'));
    Reglages encore;
    LitReglages(chemin, encore);
    QCOMPARE(encore, r);
  }

  // Only a regular file is read (through a link or not); anything else counts as no file, at once.
  void cheminQuiNEstPasUnFichier_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<int>("cibleDuLien");
    QTest::addColumn<bool>("trouve");
    // Opening a FIFO for reading waits until a writer comes, so a reader that opened it in the
    // usual way would hang this test and not just fail it.
    QTest::newRow("tube nommé") << int(Genre::Tube) << int(Genre::Absent) << false;
    QTest::newRow("dossier") << int(Genre::Dossier) << int(Genre::Absent) << false;
    QTest::newRow("périphérique") << int(Genre::Peripherique) << int(Genre::Absent) << false;
    QTest::newRow("lien vers un tube") << int(Genre::Lien) << int(Genre::Tube) << false;
    QTest::newRow("lien vers un fichier") << int(Genre::Lien) << int(Genre::Fichier) << true;
  }
  void cheminQuiNEstPasUnFichier() {
    QFETCH(int, genre);
    QFETCH(int, cibleDuLien);
    QFETCH(bool, trouve);
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    const QString cible = m_dossier.filePath(QStringLiteral("cible"));
    // QSKIP and a failed check return from the test, and the guard still runs. init clears only
    // Conjugue.ini, so a `cible` left behind would make the next mkfifo fail.
    const auto menage = qScopeGuard([&] {
      unlink(QFile::encodeName(cible).constData());
      QDir(chemin).removeRecursively();
    });
    if (cibleDuLien == int(Genre::Fichier)) Ecrit(cible, FichierAvec({{6, " 9 "}}));
    if (cibleDuLien == int(Genre::Tube)) QVERIFY(Cree(Genre::Tube, cible));
    if (!Cree(static_cast<Genre>(genre), chemin, cible)) QSKIP("a device node needs root");
    Reglages r;
    r.NombreCouleurs = 100;
    const LectureReglages lecture = LitReglages(chemin, r);
    QCOMPARE(lecture.trouve, trouve);
    QCOMPARE(r.TaillePolice, trouve ? 9 : 13);
    QCOMPARE(r.NombreCouleurs, 100);
  }

  void decodageWindows1252() {
    // E9 followed by t is not valid UTF-8, so the text is read as Windows-1252, where 92 is the
    // curved apostrophe.
    QCOMPARE(DecodeReglages("C:\\Sons\\\xE9t\xE9\x92s.wav"), QStringLiteral("C:\\Sons\\été’s.wav"));
    QCOMPARE(DecodeReglages("\xEF\xBB\xBF[Son]"), QStringLiteral("[Son]"));  // a BOM is dropped
    // A lone byte from 80 up is never valid UTF-8, so each one takes the Windows-1252 path. All of
    // them must come back unchanged, even those to which that code page gives no character.
    for (int octet = 0; octet < 256; ++octet) {
      const QByteArray un(1, static_cast<char>(octet));
      if (octet >= 0x80) QCOMPARE(EncodeReglages(DecodeReglages(un)), un);
    }
  }

  // An unwritable place: the write fails with the system's reason, and no file appears.
  void dossierInaccessible() {
    // A regular file stands where the folder should be, so the save fails even for root, whom
    // permission bits would not stop. The file stays in the shared folder afterwards; later tests
    // compare listings taken before and after, so it does not disturb them.
    const QString bloquant = m_dossier.filePath(QStringLiteral("fichier"));
    Ecrit(bloquant, "pas un dossier");
    QString erreur;
    QVERIFY(
        !EcritReglages(bloquant + QStringLiteral("/Conjugue.ini"), ReglagesParDefaut(), &erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(Lit(bloquant), QByteArray("pas un dossier"));
  }

  // Saving where the file is a link or a special file: it is neither written through nor
  // replaced, and the user is told why.
  void cibleQuiNEstPasUnFichier_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("cibleExiste");
    QTest::addColumn<QString>("raison");
    QTest::newRow("lien vers un fichier ailleurs")
        << int(Genre::Lien) << true << QStringLiteral("c'est un lien symbolique");
    QTest::newRow("lien cassé") << int(Genre::Lien) << false
                                << QStringLiteral("c'est un lien symbolique");
    QTest::newRow("tube nommé") << int(Genre::Tube) << false
                                << QStringLiteral("ce n'est pas un fichier ordinaire");
    QTest::newRow("périphérique") << int(Genre::Peripherique) << false
                                  << QStringLiteral("ce n'est pas un fichier ordinaire");
    QTest::newRow("dossier") << int(Genre::Dossier) << false << QStringLiteral("c'est un dossier");
  }
  void cibleQuiNEstPasUnFichier() {
    QFETCH(int, genre);
    QFETCH(bool, cibleExiste);
    QFETCH(QString, raison);
    const QString chemin = CheminReglages();
    QCOMPARE(chemin, m_dossier.filePath(QStringLiteral("Conjugue.ini")));
    const QString ailleurs = m_dossier.filePath(QStringLiteral("ailleurs.txt"));
    const auto menage = qScopeGuard([&] {
      QFile::remove(ailleurs);
      QDir(chemin).removeRecursively();
    });
    if (cibleExiste) Ecrit(ailleurs, "à ne pas toucher");
    if (!Cree(static_cast<Genre>(genre), chemin, ailleurs)) QSKIP("a device node needs root");
    // Taken once everything is in place, so the comparison at the end finds a temporary file that
    // a refused save might leave.
    const QStringList noms = Noms(m_dossier.path());
    RepondAuxBoites({Reponse::Oui});
    QVERIFY(!EnregistreReglagesProgramme());
    QCOMPARE(JournalBoites().size(), 1u);
    const QString texte = JournalBoites().back().texte;
    // Only the start is compared, up to and including the reason; the end of the message is free.
    QVERIFY(
        texte.startsWith(QStringLiteral("Impossible d'enregistrer les options dans le fichier\n") +
                         QDir::toNativeSeparators(chemin) + QStringLiteral("\n(") + raison));
    QCOMPARE(int(GenreDe(chemin)), genre);
    QCOMPARE(Lit(ailleurs), cibleExiste ? QByteArray("à ne pas toucher") : QByteArray());
    // Lit gives empty bytes for a missing file and for an empty one, so it is this check that
    // shows that nothing was created through the broken link.
    QVERIFY(GenreDe(ailleurs) == (cibleExiste ? Genre::Fichier : Genre::Absent));
    QCOMPARE(Noms(m_dossier.path()), noms);
  }

  // Quitting with Oui on a full disk: the old file stays whole, and the user is told.
  void disquePlein() {
    DisquePlein disque;
    if (!disque.Monte()) QSKIP(qPrintable(disque.Raison()));
    DefinitDossierExecutable(disque.Dossier());
    // Declared after `disque`, so it runs before `disque` is destroyed: the program's folder is
    // back on the shared one by the time the full disk goes.
    const auto retour = qScopeGuard([this] { DefinitDossierExecutable(m_dossier.path()); });
    const QString chemin = CheminReglages();
    QCOMPARE(chemin, disque.Chemin(QStringLiteral("Conjugue.ini")));
    Reglages anciens = ReglagesParDefaut();
    anciens.TaillePolice = 9;
    // The old file has to be saved before the disk is filled. Its size 9 differs from the 11 tried
    // below, so the byte comparison would notice a replaced file.
    QVERIFY(EcritReglages(chemin, anciens));
    const QByteArray octets = Lit(chemin);
    QVERIFY(disque.Remplit());

    ReglagesCourants() = ReglagesParDefaut();
    ReglagesCourants().TaillePolice = 11;
    RepondAuxBoites({Reponse::Oui});
    QVERIFY(!EnregistreReglagesProgramme());
    QCOMPARE(JournalBoites().size(), 1u);
    // The message names the step that failed, the writing, and the system's text for ENOSPC, so a
    // failure for another reason does not pass.
    QCOMPARE(JournalBoites().back().texte,
             QStringLiteral("Impossible d'enregistrer les options dans le fichier\n") +
                 QDir::toNativeSeparators(chemin) + QStringLiteral("\n(écriture : ") +
                 qt_error_string(ENOSPC) + QStringLiteral(")."));
    QCOMPARE(Lit(chemin), octets);
    // Only the old file and the filler remain: the failed save has removed its temporary file.
    QCOMPARE(Noms(disque.Dossier()), (QStringList{"Conjugue.ini", "remplissage"}));
  }

  // At start-up, what a save killed before its rename left beside the file goes; nothing else.
  void temporairesAbandonnes_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("enCours");
    QTest::addColumn<bool>("supprime");
    // The names that go are "Conjugue.ini." followed by six letters or digits, on a regular file
    // that nobody holds locked.
    QTest::newRow("sauvegarde interrompue")
        << "Conjugue.ini.Ab12Cd" << int(Genre::Fichier) << false << true;
    QTest::newRow("sauvegarde interrompue, lettres seules")
        << "Conjugue.ini.qWeRtY" << int(Genre::Fichier) << false << true;
    QTest::newRow("sauvegarde en cours")
        << "Conjugue.ini.Ef34Gh" << int(Genre::Fichier) << true << false;
    // "ancien" also has six letters, so the length is not enough to decide: it is all lower case,
    // while the letters-only name that goes, "qWeRtY", mixes both cases.
    QTest::newRow("copie nommée par l'utilisateur")
        << "Conjugue.ini.ancien" << int(Genre::Fichier) << false << false;
    QTest::newRow("sept caractères")
        << "Conjugue.ini.Ab12Cd7" << int(Genre::Fichier) << false << false;
    QTest::newRow("autre fichier") << "Autre.ini.Ab12Cd" << int(Genre::Fichier) << false << false;
    // The name fits the pattern here and in the next row, but a link or a folder is not what a
    // save leaves, so both stay.
    QTest::newRow("lien") << "Conjugue.ini.Zz99Yy" << int(Genre::Lien) << false << false;
    QTest::newRow("dossier") << "Conjugue.ini.Dd00Dd" << int(Genre::Dossier) << false << false;
  }
  void temporairesAbandonnes() {
    QFETCH(QString, nom);
    QFETCH(int, genre);
    QFETCH(bool, enCours);
    QFETCH(bool, supprime);
    const QString chemin = m_dossier.filePath(nom);
    const QString ailleurs = m_dossier.filePath(QStringLiteral("ailleurs.txt"));
    const auto menage = qScopeGuard([&] {
      // The link itself is removed first, so the recursive removal after it only ever meets a real
      // folder.
      unlink(QFile::encodeName(chemin).constData());
      QDir(chemin).removeRecursively();
      QFile::remove(ailleurs);
    });
    Ecrit(ailleurs, "à ne pas toucher");
    if (genre == int(Genre::Fichier)) {
      Ecrit(chemin, FichierAvec({}));
    } else {
      QVERIFY(Cree(static_cast<Genre>(genre), chemin, ailleurs));
    }
    // A running save holds its temporary file locked.
    const int tenu = enCours ? open(QFile::encodeName(chemin).constData(), O_RDONLY) : -1;
    // A flock lock belongs to the open file and not to the process, so the loading meets it
    // although it runs in this same process. A failed open gives -1, and flock then fails this
    // check.
    if (enCours) QCOMPARE(flock(tenu, LOCK_EX), 0);
    ChargeReglagesProgramme();
    // Closing releases the lock, so it must come after the loading; earlier, the file would look
    // abandoned.
    if (tenu >= 0) close(tenu);
    QCOMPARE(GenreDe(chemin) == Genre::Absent, supprime);
    QCOMPARE(Lit(ailleurs), QByteArray("à ne pas toucher"));
  }

  void emplacement() {
    QCOMPARE(CheminReglages(), m_dossier.filePath(QStringLiteral("Conjugue.ini")));
    // This folder does not exist, so the settings go to the user's configuration folder, here the
    // one of test mode.
    DefinitDossierExecutable(m_dossier.filePath(QStringLiteral("absent/bin")));
    const QString ailleurs = CheminReglages();
    QVERIFY(
        ailleurs.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    // Saving creates the configuration folder; loading finds the file there.
    ReglagesCourants() = ReglagesParDefaut();
    ReglagesCourants().TaillePolice = 10;
    QVERIFY(EnregistreReglagesProgramme());
    // Changed in memory after the save, so the 10 found below can only come from the file.
    ReglagesCourants().TaillePolice = 13;
    QVERIFY(ChargeReglagesProgramme().trouve);
    QCOMPARE(ReglagesCourants().TaillePolice, 10);
    QFile::remove(ailleurs);
    // init does not set this folder again, so the test puts it back itself for those that follow.
    DefinitDossierExecutable(m_dossier.path());
  }

  void sonsParDefaut() {
    Reglages r = ReglagesParDefaut();
    QVERIFY(SonsParDefaut(r));
    r.Wav(SlotSon::NouveauVerbe) = r.Wav(SlotSon::NouveauVerbe).toUpper();
    QVERIFY(SonsParDefaut(r));  // letter case does not count
    // One slot that differs is enough for the sounds to stop counting as the default ones.
    r.Wav(SlotSon::NouveauVerbe) = QStringLiteral("/ailleurs/Papier.wav");
    QVERIFY(!SonsParDefaut(r));
  }
};

// The class has Q_OBJECT and is defined in this .cpp, so the code moc generates for it has to be
// included below, after the definition.
QTEST_MAIN(ReglagesTest)
#include "shell_reglages_test.moc"

// The settings file Conjugue.ini: format, defaults, damaged files, encodings, location and failed writes.
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "message.h"
#include "reglages.h"

using namespace tempora;

namespace {

QByteArray Lit(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(octets);
}

// A file of the program's own format with some lines replaced (1-based line number -> text).
QByteArray FichierAvec(const QMap<int, QByteArray>& remplacees, int nombreLignes = 21) {
  QStringList lignes = LignesReglages(ReglagesParDefaut());
  QByteArray octets;
  for (int n = 1; n <= nombreLignes; ++n) octets += remplacees.value(n, lignes[n - 1].toUtf8()) + "\r\n";
  return octets;
}

}  // namespace

class ReglagesTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dossier.isValid());
    DefinitDossierExecutable(m_dossier.path());
  }

  void init() {
    QFile::remove(m_dossier.filePath(QStringLiteral("Conjugue.ini")));
    EffaceJournalBoites();
  }

  // The default file, byte for byte, and it reads back identically.
  void allerRetourDesDefauts() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    QVERIFY(EcritReglages(chemin, ReglagesParDefaut()));
    const QByteArray octets = Lit(chemin);
    QByteArray attendu = "[Son]\r\n 1 \r\n[Police]\r\nArial\r\n[Taille]\r\n 13 \r\n[Infobulle]\r\n1\r\n[Couleur]\r\n 1 \r\n"
                         "[Fichiers WAV]\r\n";
    for (const char* nom : kFichiersParDefaut) attendu += (DossierProgramme() + QLatin1Char('/') + nom).toUtf8() + "\r\n";
    QCOMPARE(octets, attendu);
    QCOMPARE(octets.count("\r\n"), 21);

    Reglages relus;
    relus.SonActive = 5;
    const LectureReglages lecture = LitReglages(chemin, relus);
    QVERIFY(lecture.trouve);
    QVERIFY(lecture.lignesRemplacees.isEmpty());
    QCOMPARE(relus, ReglagesParDefaut());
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
    QVERIFY(Lit(chemin).contains("\r\n 0 \r\n[Police]\r\nDejaVu Serif\r\n[Taille]\r\n 8 \r\n[Infobulle]\r\n0\r\n"));
    Reglages relus = ReglagesParDefaut();
    LitReglages(chemin, relus);
    QCOMPARE(relus, r);
  }

  void sansFichierToutParDefaut() {
    Reglages r;
    r.TaillePolice = 9;
    r.NombreCouleurs = 100;
    const LectureReglages lecture = LitReglages(m_dossier.filePath(QStringLiteral("absent.ini")), r);
    QVERIFY(!lecture.trouve);
    Reglages attendu = ReglagesParDefaut();
    attendu.NombreCouleurs = 100;  // the start-up answer is not a file value
    QCOMPARE(r, attendu);
  }

  // Each odd line alone: the bad value takes its default, every other value is kept.
  void lignesEtranges_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<bool>("remplacee");
    QTest::newRow("taille 7") << 6 << QByteArray(" 7 ") << "taille" << QVariant(13) << true;
    QTest::newRow("taille 20") << 6 << QByteArray(" 20 ") << "taille" << QVariant(13) << true;
    QTest::newRow("taille 8") << 6 << QByteArray(" 8 ") << "taille" << QVariant(8) << false;
    QTest::newRow("taille non numérique") << 6 << QByteArray("douze") << "taille" << QVariant(13) << true;
    QTest::newRow("infobulle 0") << 8 << QByteArray("0") << "infobulle" << QVariant(false) << false;
    QTest::newRow("infobulle autre") << 8 << QByteArray("2") << "infobulle" << QVariant(true) << false;
    QTest::newRow("son 0") << 2 << QByteArray(" 0 ") << "son" << QVariant(0) << false;
    QTest::newRow("son 7 (muet)") << 2 << QByteArray(" 7 ") << "son" << QVariant(7) << false;
    QTest::newRow("son illisible") << 2 << QByteArray("oui") << "son" << QVariant(1) << true;
    QTest::newRow("son hors 16 bits") << 2 << QByteArray(" 70000 ") << "son" << QVariant(1) << true;
    QTest::newRow("couleur 0") << 10 << QByteArray(" 0 ") << "couleur" << QVariant(0) << false;
    QTest::newRow("couleur 3") << 10 << QByteArray(" 3 ") << "couleur" << QVariant(1) << true;
    QTest::newRow("couleur -1") << 10 << QByteArray("-1 ") << "couleur" << QVariant(1) << true;
    QTest::newRow("police vide") << 4 << QByteArray("   ") << "police" << QVariant(QStringLiteral("Arial")) << true;
    QTest::newRow("police entourée de blancs") << 4 << QByteArray("  Courier New ") << "police"
                                              << QVariant(QStringLiteral("Courier New")) << false;
    QTest::newRow("son 9 vide") << 20 << QByteArray("") << "wav9" << QVariant(CheminParDefaut(SlotSon::ReponseFausse))
                                << true;
    QTest::newRow("son 9 choisi") << 20 << QByteArray("/sons/crapaud2.WAV") << "wav9"
                                  << QVariant(QStringLiteral("/sons/crapaud2.WAV")) << false;
    QTest::newRow("en-tête faux") << 1 << QByteArray("[Bruit]") << "son" << QVariant(0) << false;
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
    const QMap<QString, QVariant> lu = {{"son", r.SonActive},          {"taille", r.TaillePolice},
                                        {"infobulle", r.InfoBulle},     {"couleur", r.CouleurChoisie},
                                        {"police", r.PoliceChoisie},    {"wav9", r.Wav(SlotSon::ReponseFausse)}};
    QCOMPARE(lu.value(champ), valeur);
    QCOMPARE(lecture.lignesRemplacees.contains(ligne), remplacee);
    QCOMPARE(lecture.lignesRemplacees.size(), remplacee ? 1 : 0);
    if (ligne != 2) QCOMPARE(r.SonActive, 0);
    if (ligne != 6) QCOMPARE(r.TaillePolice, 11);
    if (ligne != 10) QCOMPARE(r.CouleurChoisie, 2);
  }

  // A file cut after line 9, with LF line ends: what is there is kept, the rest takes defaults.
  void fichierTronque() {
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Ecrit(chemin, "[Son]\n 0 \n[Police]\nTimes New Roman\n[Taille]\n 9 \n[Infobulle]\n0\n[Couleur]\n");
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
    for (int i = 0; i < 5000; ++i) bruit += static_cast<char>((i * 7919) % 256);
    Ecrit(chemin, bruit);
    Reglages r;
    LitReglages(chemin, r);
    QVERIFY(r.TaillePolice >= 8 && r.TaillePolice <= 13);
    QVERIFY(r.CouleurChoisie >= 0 && r.CouleurChoisie <= 2);
    for (const QString& wav : r.FichiersWav) QVERIFY(!wav.isEmpty());
  }

  // Windows-1252 when everything fits, UTF-8 otherwise; both read back to the same text.
  void encodages_data() {
    QTest::addColumn<QString>("police");
    QTest::addColumn<QByteArray>("octetsAttendus");
    QTest::newRow("ascii") << QStringLiteral("Arial") << QByteArray("Arial");
    QTest::newRow("accents en Windows-1252") << QStringLiteral("Gé Œuvre €") << QByteArray("G\xE9 \x8C" "uvre \x80");
    QTest::newRow("hors Windows-1252 en UTF-8") << QStringLiteral("Noto 日本 é") << QByteArray("Noto 日本 é");
    QTest::newRow("contrôle C1 hors Windows-1252") << QStringLiteral("A\u0085B") << QByteArray("A\xC2\x85" "B");
  }
  void encodages() {
    QFETCH(QString, police);
    QFETCH(QByteArray, octetsAttendus);
    const QString chemin = m_dossier.filePath(QStringLiteral("Conjugue.ini"));
    Reglages r = ReglagesParDefaut();
    r.PoliceChoisie = police;
    QVERIFY(EcritReglages(chemin, r));
    QCOMPARE(Lit(chemin).split('\n').value(3), octetsAttendus + "\r");
    Reglages relus;
    LitReglages(chemin, relus);
    QCOMPARE(relus.PoliceChoisie, police);
  }

  void decodageWindows1252() {
    QCOMPARE(DecodeReglages("C:\\Sons\\\xE9t\xE9\x92s.wav"), QStringLiteral("C:\\Sons\\été’s.wav"));
    QCOMPARE(DecodeReglages("\xEF\xBB\xBF[Son]"), QStringLiteral("[Son]"));  // a BOM is dropped
    for (int octet = 0; octet < 256; ++octet) {
      const QByteArray un(1, static_cast<char>(octet));
      if (octet >= 0x80) QCOMPARE(EncodeReglages(DecodeReglages(un)), un);
    }
  }

  // An unwritable place: the write fails with the system's reason, and no file appears.
  void dossierInaccessible() {
    const QString bloquant = m_dossier.filePath(QStringLiteral("fichier"));
    Ecrit(bloquant, "pas un dossier");
    QString erreur;
    QVERIFY(!EcritReglages(bloquant + QStringLiteral("/Conjugue.ini"), ReglagesParDefaut(), &erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(Lit(bloquant), QByteArray("pas un dossier"));
  }

  // A failed save at quitting is told to the user; an existing file is left whole.
  void echecSignale() {
    const QString chemin = CheminReglages();
    QCOMPARE(chemin, m_dossier.filePath(QStringLiteral("Conjugue.ini")));
    QVERIFY(QDir().mkpath(chemin));  // a folder where the file should go: the rename must fail
    RepondAuxBoites({Reponse::Oui});
    QVERIFY(!EnregistreReglagesProgramme());
    QCOMPARE(JournalBoites().size(), 1u);
    QVERIFY(JournalBoites().back().texte.startsWith(QStringLiteral("Impossible d'enregistrer les options")));
    QVERIFY(JournalBoites().back().texte.contains(QStringLiteral("Conjugue.ini")));
    QVERIFY(QFileInfo(chemin).isDir());
    QVERIFY(QDir(chemin).removeRecursively());
  }

  void emplacement() {
    QCOMPARE(CheminReglages(), m_dossier.filePath(QStringLiteral("Conjugue.ini")));
    DefinitDossierExecutable(m_dossier.filePath(QStringLiteral("absent/bin")));
    const QString ailleurs = CheminReglages();
    QVERIFY(ailleurs.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    // Saving creates the configuration folder; loading finds the file there.
    ReglagesCourants() = ReglagesParDefaut();
    ReglagesCourants().TaillePolice = 10;
    QVERIFY(EnregistreReglagesProgramme());
    ReglagesCourants().TaillePolice = 13;
    QVERIFY(ChargeReglagesProgramme().trouve);
    QCOMPARE(ReglagesCourants().TaillePolice, 10);
    QFile::remove(ailleurs);
    DefinitDossierExecutable(m_dossier.path());
  }

  void sonsParDefaut() {
    Reglages r = ReglagesParDefaut();
    QVERIFY(SonsParDefaut(r));
    r.Wav(SlotSon::NouveauVerbe) = r.Wav(SlotSon::NouveauVerbe).toUpper();
    QVERIFY(SonsParDefaut(r));  // letter case does not count
    r.Wav(SlotSon::NouveauVerbe) = QStringLiteral("/ailleurs/Papier.wav");
    QVERIFY(!SonsParDefaut(r));
  }
};

QTEST_MAIN(ReglagesTest)
#include "shell_reglages_test.moc"

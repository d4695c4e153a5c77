// The verb sheet through the real print path into PDF files, read back with pdftotext.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "attente.h"
#include "boites_outils.h"
#include "conjugaison.h"
#include "disque_plein.h"
#include "impression_verbe.h"
#include "imprimante.h"
#include "message.h"
#include "surface_texte.h"

using namespace tempora;
using tempora::essais::DisquePlein;

namespace {

// A run of words on one text line of the PDF, as far as the next wide gap
// (the gap between the two columns of the sheet). Points from the page's top left.
struct Segment {
  QString texte;
  double x = 0;
  double y = 0;
  double xFin = 0;
  std::vector<double> xMots;
};

// The words of the first page with their boxes (pdftotext -bbox).
std::vector<Segment> SegmentsDuPdf(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000)) return {};
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  static const QRegularExpression kMot(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
  struct Mot {
    QString texte;
    double x, y, xFin;
  };
  std::vector<Mot> mots;
  for (auto it = kMot.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString texte = m.captured(4);
    texte.replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    mots.push_back({texte, m.captured(1).toDouble(), m.captured(2).toDouble(),
                    m.captured(3).toDouble()});
  }
  std::stable_sort(mots.begin(), mots.end(), [](const Mot& a, const Mot& b) {
    if (std::abs(a.y - b.y) > 1.0) return a.y < b.y;
    return a.x < b.x;
  });
  std::vector<Segment> segments;
  const Mot* precedent = nullptr;
  for (const Mot& mot : mots) {
    const bool suite = precedent != nullptr && std::abs(mot.y - precedent->y) <= 1.0 &&
                       mot.x - precedent->xFin < 100.0;
    if (suite) {
      segments.back().texte += QLatin1Char(' ') + mot.texte;
      segments.back().xMots.push_back(mot.x);
      segments.back().xFin = mot.xFin;
    } else {
      segments.push_back({mot.texte, mot.x, mot.y, mot.xFin, {mot.x}});
    }
    precedent = &mot;
  }
  return segments;
}

// The names in a folder.
QStringList Noms(const QString& dossier) {
  return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                 QDir::NoDotAndDotDot);
}

QByteArray Contenu(const QString& chemin) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

const Segment* Trouve(const std::vector<Segment>& segments, const QString& texte) {
  for (const Segment& segment : segments) {
    if (segment.texte == texte) return &segment;
  }
  return nullptr;
}

// The lines written under a tense title, in its column, down to the next block.
QStringList LignesDuBloc(const std::vector<Segment>& segments, const QString& titre) {
  const Segment* entete = Trouve(segments, titre);
  if (entete == nullptr) return {};
  QStringList lignes;
  for (const Segment& segment : segments) {
    if (segment.x > entete->x - 1.0 && segment.x < entete->x + 250.0 && segment.y > entete->y + 1.0 &&
        segment.y < entete->y + 70.0) {
      lignes << segment.texte;
    }
  }
  return lignes;
}

// What the job asked of the window; the wait strip is a real one.
class FenetreTemoin : public FenetreImpression {
 public:
  FenetreTemoin() : m_bande(&m_fenetre) { m_fenetre.resize(800, 600); }

  void MarqueTemps(Conjugaison& conjugaison, Temps temps) override {
    if (m_entetes.empty()) {
      m_bandePendant = !m_bande.isHidden();
      m_lignesBande = m_bande.Lignes();
    }
    m_entetes.push_back(Indice(temps));
    m_pourLaFeuille.push_back(true);
    FenetreImpression::MarqueTemps(conjugaison, temps);
  }
  void AffichePresent(Conjugaison& conjugaison) override {
    m_entetes.push_back(0);
    m_pourLaFeuille.push_back(false);
    FenetreImpression::AffichePresent(conjugaison);
  }
  BandeAttente* Attente() override { return &m_bande; }

  QWidget m_fenetre;
  BandeAttente m_bande;
  std::vector<int> m_entetes;
  std::vector<bool> m_pourLaFeuille;  // a block of the sheet, or the screen after the job
  bool m_bandePendant = false;
  QStringList m_lignesBande;
};

// Sheet geometry in points: the PDF's margins are a quarter inch.
constexpr double kMarge = 18.0;
constexpr double kLargeurA4 = 595.0;
double EnPoints(int twips) { return twips / 20.0; }

}  // namespace

class FeuilleTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;
  SurfaceTexte m_ecran;

  // The verb as the main window leaves it before printing: conjugated on screen.
  ResultatConjugaison Conjugue(Conjugaison& c, const char* verbe, int temps = 0) {
    m_ecran.Efface();
    c.VerbeCourant = verbe;
    c.ChoisitTemps(temps);
    return c.ConjugueSur(m_ecran, Support::Ecran);
  }

  QString Chemin(const QString& nom) const { return m_dossier.filePath(nom); }

 private slots:
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void ligneDeTitre_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("titreLong");
    QTest::newRow("aimer") << "aimer" << "Verbe AIMER (1er groupe)" << false;
    QTest::newRow("finir") << "finir" << "Verbe FINIR (2e groupe)" << false;
    QTest::newRow("avoir") << "avoir" << "Verbe AVOIR (Auxiliaire)" << false;
    QTest::newRow("faire") << "faire" << "Verbe FAIRE (3e groupe)" << false;
    QTest::newRow("être") << "être" << "Verbe ÊTRE (Auxiliaire)" << false;
    QTest::newRow("pronominal") << "s'absenter" << "Verbe S'ABSENTER (1er groupe)" << false;
    QTest::newRow("longest verb") << "constitutionnaliser"
                                  << "Verbe CONSTITUTIONNALISER (1er groupe)" << true;
  }
  void ligneDeTitre() {
    QFETCH(QString, verbe);
    QFETCH(QString, titre);
    QFETCH(bool, titreLong);
    Conjugaison c;
    FenetreTemoin fenetre;
    QCOMPARE(Conjugue(c, verbe.toUtf8().constData()), ResultatConjugaison::Ecrite);
    const QString pdf = Chemin(verbe + ".pdf");
    QVERIFY(ImpressionVerbe(c, fenetre).ExportePdfVers(pdf));
    const auto segments = SegmentsDuPdf(pdf);
    const Segment* ligne = Trouve(segments, titre);
    QVERIFY2(ligne != nullptr, qPrintable(titre));
    // Title origin 4000 twips, height 100 twips; a title too long for that
    // origin ends at the right edge of the printable area instead.
    QVERIFY(std::abs(ligne->y - (kMarge + EnPoints(100))) < 2.0);
    if (titreLong) {
      QVERIFY(ligne->x < kMarge + EnPoints(4000));
      QVERIFY(std::abs(ligne->xFin - (kLargeurA4 - kMarge)) < 3.0);
    } else {
      QVERIFY(std::abs(ligne->x - (kMarge + EnPoints(4000))) < 1.5);
    }
  }

  // The pronominal form of a plain entry: its title names the entry it comes from, and every
  // block is the pronominal verb's (être, reflexive pronouns, "lave-toi", no imperative past).
  void formePronominaleDUneEntreeSimple() {
    Conjugaison c;
    FenetreTemoin fenetre;
    c.FormePronominaleDe = "laver";
    QCOMPARE(Conjugue(c, "se laver"), ResultatConjugaison::Ecrite);
    const QString pdf = Chemin(QStringLiteral("se_laver.pdf"));
    QVERIFY(ImpressionVerbe(c, fenetre).ExportePdfVers(pdf));
    const auto segments = SegmentsDuPdf(pdf);
    const QString titre = QStringLiteral("Verbe SE LAVER (1er groupe, pronominal de « laver »)");
    QVERIFY2(Trouve(segments, titre) != nullptr, qPrintable(segments.front().texte));
    QCOMPARE(fenetre.m_lignesBande.value(0), QStringLiteral("Impression du verbe SE LAVER"));
    const auto bloc = [&segments](int temps) {
      return LignesDuBloc(segments, QString::fromStdString(TitreDuTemps(temps)));
    };
    QCOMPARE(bloc(0).value(0), QStringLiteral("je me lave"));
    QCOMPARE(bloc(4), (QStringList{"je me suis lavé", "tu t' es lavé", "il s' est lavé",
                                   "nous nous sommes lavés", "vous vous êtes lavés",
                                   "ils se sont lavés"}));
    QCOMPARE(bloc(8), (QStringList{"lave-toi", "lavons-nous", "lavez-vous"}));
    QCOMPARE(bloc(9).value(0), QStringLiteral("cette forme n'existe pas"));
    QCOMPARE(bloc(16).value(5), QStringLiteral("qu' ils se fussent lavés"));
    // After the job the screen shows the pronominal verb's présent again.
    QCOMPARE(c.FormePronominaleDe, std::string("laver"));
    QCOMPARE(c.IndiceTemps, 0);
  }

  // The seventeen blocks at their rows and columns, the job's order and its
  // window part: wait strip naming the file, panel following each tense,
  // présent de l'indicatif on screen afterwards.
  void dixSeptBlocsEnDeuxColonnes() {
    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, "aimer", 2);
    const QString pdf = Chemin(QStringLiteral("aimer.pdf"));
    QVERIFY(ImpressionVerbe(c, fenetre).ExportePdfVers(pdf));

    const auto segments = SegmentsDuPdf(pdf);
    constexpr int kHauts[] = {300, 1900, 3500, 5100, 6700, 8200, 9800, 11400, 13000};
    for (int indice = 0; indice < kNombreTemps; ++indice) {
      const QString titre = QString::fromStdString(TitreDuTemps(indice));
      const Segment* bloc = Trouve(segments, titre);
      QVERIFY2(bloc != nullptr, qPrintable(titre));
      const bool gauche = indice < 8;
      const int rangee = gauche ? indice : std::min(indice - 8, 8);
      // The title follows the block's empty 12-point line.
      const double yAttendu = kMarge + EnPoints(kHauts[rangee]) + 12.0;
      const double xAttendu = kMarge + EnPoints(gauche ? 500 : 6000);
      QVERIFY2(std::abs(bloc->x - xAttendu) < 1.5, qPrintable(titre));
      QVERIFY2(std::abs(bloc->y - yAttendu) < 2.0, qPrintable(titre));
      QCOMPARE(LignesDuBloc(segments, titre).isEmpty(), false);
    }

    // Each block announced in the sheet's order, then the présent de
    // l'indicatif on screen.
    const std::vector<int> ordre = {0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 16, 0};
    QCOMPARE(fenetre.m_entetes, ordre);
    std::vector<bool> pourLaFeuille(ordre.size(), true);
    pourLaFeuille.back() = false;
    QCOMPARE(fenetre.m_pourLaFeuille, pourLaFeuille);
    QVERIFY(fenetre.m_bandePendant);
    QCOMPARE(fenetre.m_lignesBande, QStringList({QStringLiteral("Impression du verbe AIMER"),
                                                 QStringLiteral("(dans le fichier aimer.pdf)")}));
    QVERIFY(fenetre.m_bande.isHidden());
    QCOMPARE(c.IndiceTemps, 0);
    QVERIFY(JournalBoites().empty());
  }

  void formes_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("temps");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("aimer/présent") << "aimer" << 0
        << QStringList{"j' aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"};
    QTest::newRow("aimer/passé composé") << "aimer" << 4
        << QStringList{"j' ai aimé", "tu as aimé", "il a aimé", "nous avons aimé",
                       "vous avez aimé", "ils ont aimé"};
    QTest::newRow("aimer/impératif présent") << "aimer" << 8
        << QStringList{"aime", "aimons", "aimez"};
    QTest::newRow("aimer/subjonctif présent") << "aimer" << 13
        << QStringList{"que j' aime", "que tu aimes", "qu' il aime", "que nous aimions",
                       "que vous aimiez", "qu' ils aiment"};
    QTest::newRow("avoir/futur simple") << "avoir" << 3
        << QStringList{"j' aurai", "tu auras", "il aura", "nous aurons", "vous aurez",
                       "ils auront"};
    QTest::newRow("avoir/plus-que-parfait du subjonctif") << "avoir" << 16
        << QStringList{"que j' eusse eu", "que tu eusses eu", "qu' il eût eu",
                       "que nous eussions eu", "que vous eussiez eu", "qu' ils eussent eu"};
    QTest::newRow("s'absenter/passé composé") << "s'absenter" << 4
        << QStringList{"je me suis absenté", "tu t' es absenté", "il s' est absenté",
                       "nous nous sommes absentés", "vous vous êtes absentés",
                       "ils se sont absentés"};
  }
  void formes() {
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(QStringList, lignes);
    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, verbe.toUtf8().constData());
    const QString pdf = Chemin(verbe + QString::number(temps) + ".pdf");
    QVERIFY(ImpressionVerbe(c, fenetre).ExportePdfVers(pdf));
    const auto segments = SegmentsDuPdf(pdf);
    const QString titre = QString::fromStdString(TitreDuTemps(temps));
    QCOMPARE(LignesDuBloc(segments, titre), lignes);
    // Every form of the block stands at the same Tab column.
    std::vector<double> colonnes;
    for (const QString& ligne : lignes) {
      const Segment* segment = Trouve(segments, ligne);
      QVERIFY(segment != nullptr);
      colonnes.push_back(segment->xMots.back());
    }
    for (double x : colonnes) QVERIFY(std::abs(x - colonnes.front()) < 0.5);
  }

  // An output that cannot be written: the file message, saying what failed
  // and where, no file, and the screen back on the présent de l'indicatif.
  void fichierImpossible() {
    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, "aimer", 2);
    RepondAuxBoites({Reponse::Oui});
    const QString pdf = Chemin(QStringLiteral("absent/aimer.pdf"));
    QVERIFY(!ImpressionVerbe(c, fenetre).ExportePdfVers(pdf));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    const BoiteAffichee& boite = JournalBoites().front();
    QVERIFY(boite.systeme);
    QCOMPARE(boite.titre, QStringLiteral("Problème de fichier !"));
    QCOMPARE(boite.texte, QStringLiteral("Le fichier PDF n'a pas pu être enregistré :\n") + pdf +
                              QStringLiteral("\n(création d'un fichier temporaire dans le "
                                             "dossier : ") +
                              qt_error_string(ENOENT) + QStringLiteral(")."));
    QVERIFY(!QFile::exists(pdf));
    // The clean-up shows the présent de l'indicatif on screen.
    QCOMPARE(fenetre.m_entetes.back(), 0);
    QVERIFY(!fenetre.m_pourLaFeuille.back());
    QCOMPARE(c.IndiceTemps, 0);
    QCOMPARE(c.TempsChoisi, EnsembleTemps{Temps::PresentIndicatif});
    QVERIFY(fenetre.m_bande.isHidden());
  }

  // What stands at the PDF's name: a file is replaced whole, with its
  // permissions; a link or a folder is left alone, and the message says why.
  void cibleDuPdf_data() {
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("raison");
    QTest::newRow("fichier existant") << "fichier" << QString();
    QTest::newRow("lien symbolique") << "lien" << QStringLiteral("(c'est un lien symbolique");
    QTest::newRow("dossier") << "dossier" << QStringLiteral("(c'est un dossier).");
  }
  void cibleDuPdf() {
    QFETCH(QString, genre);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("aimer.pdf"));
    const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs.pdf"));
    QFile ancien(genre == QLatin1String("lien") ? ailleurs : pdf);
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien document");
    ancien.close();
    QVERIFY(ancien.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    if (genre == QLatin1String("lien")) QVERIFY(QFile::link(ailleurs, pdf));
    if (genre == QLatin1String("dossier")) {
      QVERIFY(QFile::remove(pdf));
      QVERIFY(QDir().mkpath(pdf));
    }
    const QStringList noms = Noms(dossier.path());

    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, "aimer");
    RepondAuxBoites({Reponse::Oui});
    QCOMPARE(ImpressionVerbe(c, fenetre).ExportePdfVers(pdf), raison.isEmpty());
    QCOMPARE(Noms(dossier.path()), noms);
    if (raison.isEmpty()) {
      QVERIFY(JournalBoites().empty());
      QVERIFY(Trouve(SegmentsDuPdf(pdf), QStringLiteral("Verbe AIMER (1er groupe)")) != nullptr);
      const QFile::Permissions kUtilisateur = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
      QCOMPARE(QFile::permissions(pdf) & ~kUtilisateur,
               QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
      return;
    }
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(JournalBoites().front().titre, QStringLiteral("Problème de fichier !"));
    QVERIFY2(JournalBoites().front().texte.contains(raison),
             qPrintable(JournalBoites().front().texte));
    if (genre == QLatin1String("lien")) {
      QCOMPARE(QFileInfo(pdf).symLinkTarget(), ailleurs);
      QCOMPARE(Contenu(ailleurs), QByteArray("ancien document"));
    }
  }

  // A full disk: the old PDF of that name stays whole, and the message says
  // the writing failed, where.
  void disquePlein() {
    DisquePlein disque;
    if (!disque.Monte()) QSKIP(qPrintable(disque.Raison()));
    const QString pdf = disque.Chemin(QStringLiteral("aimer.pdf"));
    QFile ancien(pdf);
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien document");
    ancien.close();
    QVERIFY(disque.Remplit());

    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, "aimer");
    RepondAuxBoites({Reponse::Oui});
    QVERIFY(!ImpressionVerbe(c, fenetre).ExportePdfVers(pdf));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(JournalBoites().front().titre, QStringLiteral("Problème de fichier !"));
    QCOMPARE(JournalBoites().front().texte,
             QStringLiteral("Le fichier PDF n'a pas pu être enregistré :\n") + pdf +
                 QStringLiteral("\n(écriture incomplète du document PDF, le disque est "
                                "peut-être plein).\nLe fichier qui portait déjà ce nom n'a pas "
                                "été modifié."));
    QCOMPARE(Contenu(pdf), QByteArray("ancien document"));
    QCOMPARE(Noms(disque.Dossier()), (QStringList{"aimer.pdf", "remplissage"}));
    QCOMPARE(c.IndiceTemps, 0);
  }

  // "Imprimer le verbe" asks first; "Non" leaves everything as it was.
  void reponseNon() {
    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, "aimer", 2);
    RepondAuxBoites({Reponse::Non});
    QVERIFY(!ImpressionVerbe(c, fenetre).ImprimeVerbe());
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(JournalBoites().front().titre, QStringLiteral("Impression du verbe AIMER ?"));
    QVERIFY(JournalBoites().front().deuxBoutons);
    QVERIFY(fenetre.m_entetes.empty());
    QCOMPARE(c.IndiceTemps, 2);
  }

  // Without any printer, a confirmed job takes the failure path.
  void sansImprimante() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
      QSKIP("this machine has a printer");
    }
    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, "aimer", 5);
    RepondAuxBoites({Reponse::Oui, Reponse::Oui});
    QVERIFY(!ImpressionVerbe(c, fenetre).ImprimeVerbe());
    QCOMPARE(JournalBoites().size(), std::size_t{2});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Problème d'imprimante !"));
    QCOMPARE(fenetre.m_entetes, std::vector<int>{0});
    QCOMPARE(c.IndiceTemps, 0);
  }

  // A verb the engine gives up on: no sheet, no printer message.
  void verbeSansModele() {
    Conjugaison c;
    FenetreTemoin fenetre;
    c.VerbeCourant = "zzzz";
    c.ChoisitTemps(0);
    const QString pdf = Chemin(QStringLiteral("zzzz.pdf"));
    QVERIFY(!ImpressionVerbe(c, fenetre).ExportePdfVers(pdf));
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(JournalBoites().empty());
    QVERIFY(fenetre.m_bande.isHidden());
  }

  // "Exporter en PDF…" asks for the file; a name without ".pdf" gets it.
  void exportParLeDialogue() {
    Conjugaison c;
    FenetreTemoin fenetre;
    Conjugue(c, "avoir");
    const QString sansSuffixe = Chemin(QStringLiteral("feuille avoir"));
    bool dialogue = false;
    QTimer::singleShot(0, [&] {
      auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      dialogue = choix != nullptr;
      if (choix == nullptr) return;
      choix->selectFile(sansSuffixe);
      QMetaObject::invokeMethod(choix, "accept");
    });
    QVERIFY(ImpressionVerbe(c, fenetre).ExportePdf());
    QVERIFY(dialogue);
    QVERIFY(QFile::exists(sansSuffixe + QStringLiteral(".pdf")));
    QVERIFY(Trouve(SegmentsDuPdf(sansSuffixe + QStringLiteral(".pdf")),
                   QStringLiteral("Verbe AVOIR (Auxiliaire)")) != nullptr);
  }

  // The printer surface's own moves, in twips.
  void positionsImprimante() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Chemin(QStringLiteral("surface.pdf")));
    Imprimante imprimante(printer);
    QVERIFY(imprimante.Commence());
    imprimante.PositionY(1000);
    imprimante.LigneVide();
    QCOMPARE(imprimante.PositionY(), 1200);  // 10 points
    imprimante.TaillePolice(12);
    imprimante.Souligne(true);
    imprimante.Ecrit("Présent");
    QVERIFY(imprimante.PositionHorizontale() > 0);
    imprimante.FinLigne();
    QCOMPARE(imprimante.PositionY(), 1488);  // underlined 12 points take a fifth more
    QCOMPARE(imprimante.PositionHorizontale(), 0);
    imprimante.Souligne(false);
    imprimante.TaillePolice(10);
    imprimante.Tab(7);
    const int colonne7 = imprimante.PositionHorizontale();
    QVERIFY(colonne7 > 0);
    imprimante.Tab(13);
    QCOMPARE(imprimante.PositionHorizontale(), colonne7 * 2);
    QCOMPARE(imprimante.PositionY(), 1488);
    // Past the column: the same column of the next line.
    imprimante.Tab(7);
    QCOMPARE(imprimante.PositionHorizontale(), colonne7);
    QCOMPARE(imprimante.PositionY(), 1688);
    imprimante.Origine(6000);
    QCOMPARE(imprimante.PositionHorizontale(), colonne7);
    QVERIFY(imprimante.Termine());
  }
};

QTEST_MAIN(FeuilleTest)
#include "printing_feuille_test.moc"

// The teacher's report: its figures read from the record (SQLite, and the
// PostgreSQL server that scripts/serveur_pg.sh starts), the CSV a French
// spreadsheet reads, the PDF read back with pdftotext, writes that fail without
// a word of success, and the teacher's screen deleting a pupil's record.
#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "boites_outils.h"
#include "choix_serie.h"
#include "code_maitre.h"
#include "courbe_progres.h"
#include "disque_plein.h"
#include "exercices_outils.h"
#include "export_rapport.h"
#include "message.h"
#include "partie_maitre.h"
#include "registre.h"
#include "registre_outils.h"
#include "reglages.h"

namespace tempora {
namespace {



// One exercise of six persons; the persons in `fautes` wrong with that kind of mistake.
ExerciceJoue Exercice(const char* verbe, Temps temps,
                      std::vector<std::pair<int, GenreErreur>> fautes = {}) {
  // The list of answers starts empty and the loop below gives it one entry for each of the persons
  // 1 to 6.
  ExerciceJoue exercice{QString::fromUtf8(verbe), temps, 2, {}};
  for (int personne = 1; personne <= 6; ++personne) {
    std::optional<GenreErreur> erreur;
    for (const auto& [p, genre] : fautes) {
      // The scan does not stop at the first match, so if a person is listed twice the later kind
      // wins. A person outside 1 to 6 is never matched and adds no mistake.
      if (p == personne) erreur = genre;
    }
    // The given and expected texts agree exactly when `erreur` is empty, so the entry tells the
    // same story whether a reader compares the texts or looks at the kind of mistake.
    exercice.reponses.push_back({personne,
                                 erreur ? QStringLiteral("faux") : QStringLiteral("juste"),
                                 QStringLiteral("juste"), erreur});
  }
  return exercice;
}

// Gives 09:00 UTC plus `minute` on a day of March 2026. `minute` must stay below 60, because
// QTime(9, 60) is not a valid time; the callers here go no higher than 12.
QDateTime Jour(int jour, int minute = 0) {
  return QDateTime(QDate(2026, 3, jour), QTime(9, minute), Qt::UTC);
}

// The enum value itself is the subscript, so the array has to follow the order of Temps. The
// result is a reference into `r`, which must outlive it.
const Reussite& DuTemps(const RapportRegistre& r, Temps t) {
  return r.parTemps[static_cast<std::size_t>(t)];
}
const Reussite& DuGroupe(const RapportRegistre& r, GroupeVerbe g) {
  return r.parGroupe[static_cast<std::size_t>(g)];
}
// Counts single mistakes, not exercises: one exercise with two persons wrong in the same way adds
// two.
int Erreurs(const RapportRegistre& r, GenreErreur g) {
  return r.erreursParGenre[static_cast<std::size_t>(g)];
}

// A small class: Léa over two days, Tom on one, and a name that is a trap.
void RemplitClasse(Registre& registre) {
  // The rows below hold references to these two names, so both must be declared before the table
  // and live as long as it does.
  const QString lea = QStringLiteral("Léa");
  const QString tom = QStringLiteral("Tom");
  // The figures checked by the tests come from these rows. Léa has 5 exercises, 2 of them right;
  // Tom has 2, 1 of them right. By day that is 1 right of 3 on the 2nd and 2 right of 4 on the
  // 3rd. Changing a row means working out the expected values of rapport(), partieMaitreEfface()
  // and partieMaitreExporte() again.
  const struct {
    const QString& eleve;
    ExerciceJoue exercice;
    QDateTime moment;
  } lignes[] = {
      {lea, Exercice("faire", Temps::PresentIndicatif, {{5, GenreErreur::Terminaison}}),
       Jour(2, 0)},
      {lea, Exercice("faire", Temps::PresentIndicatif, {{5, GenreErreur::Radical}}), Jour(2, 1)},
      {lea, Exercice("aimer", Temps::PresentIndicatif), Jour(2, 2)},
      {lea,
       Exercice("finir", Temps::PasseCompose,
                {{1, GenreErreur::Auxiliaire}, {2, GenreErreur::Auxiliaire}}),
       Jour(3, 0)},
      {lea, Exercice("faire", Temps::PresentIndicatif), Jour(3, 1)},
      {tom, Exercice("aller", Temps::FuturSimple, {{1, GenreErreur::Accent}}), Jour(3, 5)},
      {tom, Exercice("aimer", Temps::FuturSimple), Jour(3, 6)},
  };
  for (const auto& ligne : lignes) {
    // A failed check returns from this helper only: the calling test is marked as failed but
    // carries on with a partly filled record.
    QVERIFY2(registre.EnregistreExercice(ligne.eleve, ligne.exercice, ligne.moment, 1000),
             qPrintable(registre.Erreur()));
  }
}

// The "-" argument sends the text to standard output, where it is read as UTF-8. If the tool
// cannot start or takes more than 30 seconds the result is empty, so the caller's first search for
// a text fails.
QString TexteDuPdf(const QString& chemin) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A file that cannot be opened and an empty file both give empty bytes; callers therefore compare
// with, or search for, content that is not empty.
QByteArray Contenu(const QString& chemin) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

}  // namespace

// Runs the report from the stored exercises up to the screen. The tests share one temporary
// folder, so each must use file names of its own, or it would find the exercises another test
// stored.
class RapportTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dossier;

  // QFETCH reads the current data row, so this works only inside a test whose _data function
  // declares the "serveur" column. A null result means there is no server to test on, and the
  // caller skips.
  std::unique_ptr<Registre> Ouvre(const QString& nom) {
    QFETCH(bool, serveur);
    return OuvreRegistreDeTest(serveur, m_dossier.filePath(nom + QStringLiteral(".sqlite")));
  }

  // Built by hand so that the export tests need no record. 2 right of 3 is used on purpose by
  // several sections: it gives 66,7 and so shows both the rounding and the decimal comma.
  RapportRegistre RapportSimple() {
    RapportRegistre rapport;
    rapport.eleve = QStringLiteral("Léa");
    rapport.ensemble = {2, 3};
    // Index 0 is the present indicative, as the "Présent de l'indicatif" row expected by csv()
    // shows.
    rapport.parTemps[0] = {2, 3};
    rapport.parJour = {{QDate(2026, 3, 2), {2, 3}}};
    rapport.verbesManques = {{QStringLiteral("faire"), 1, 2}};
    rapport.erreursParGenre[static_cast<std::size_t>(GenreErreur::Radical)] = 1;
    return rapport;
  }

 private slots:
  void initTestCase() { ReglagesCourants().SonActive = 0; }
  // Runs before each test and each data row. The prepared answers and the log of message boxes
  // outlive a test; without this reset a leftover answer could serve the next one, and the checks
  // for exactly one logged box would count older boxes.
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void rapport_data() {
    QTest::addColumn<bool>("serveur");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
  }
  void rapport() {
    auto registre = Ouvre(QStringLiteral("rapport"));
    if (!registre) QSKIP("no PostgreSQL server: run under scripts/serveur_pg.sh");
    QVERIFY2(registre->Ok(), qPrintable(registre->Erreur()));
    RemplitClasse(*registre);

    // An empty name asks for the whole class. The result is optional, so it is checked before
    // being dereferenced, with the record's own message shown if it is absent.
    const auto classe = registre->Rapport({});
    QVERIFY2(classe, qPrintable(registre->Erreur()));
    QCOMPARE(classe->ensemble.total, 7);
    // The right ones are Léa's "aimer", her last "faire" and Tom's "aimer"; a single mistake by
    // one person makes the whole exercise count as missed.
    QCOMPARE(classe->ensemble.justes, 3);
    QCOMPARE(int(classe->parJour.size()), 2);
    QCOMPARE(classe->parJour[0].jour, QDate(2026, 3, 2));
    QCOMPARE(classe->parJour[0].reussite.justes, 1);
    QCOMPARE(classe->parJour[0].reussite.total, 3);
    QCOMPARE(classe->parJour[1].reussite.justes, 2);
    QCOMPARE(classe->parJour[1].reussite.total, 4);
    QCOMPARE(DuTemps(*classe, Temps::PresentIndicatif).total, 4);
    QCOMPARE(DuTemps(*classe, Temps::PresentIndicatif).justes, 2);
    QCOMPARE(DuTemps(*classe, Temps::FuturSimple).justes, 1);
    // A tense nobody practised keeps its place in the array with a total of zero.
    QCOMPARE(DuTemps(*classe, Temps::ImparfaitIndicatif).total, 0);
    QCOMPARE(DuGroupe(*classe, GroupeVerbe::Premier).justes, 2);   // aimer twice
    QCOMPARE(DuGroupe(*classe, GroupeVerbe::Deuxieme).total, 1);   // finir
    QCOMPARE(DuGroupe(*classe, GroupeVerbe::Troisieme).total, 4);  // faire thrice, aller
    // Both come from the one "finir" exercise, where persons 1 and 2 were wrong: one exercise
    // missed, two mistakes counted.
    QCOMPARE(Erreurs(*classe, GenreErreur::Auxiliaire), 2);
    QCOMPARE(Erreurs(*classe, GenreErreur::Terminaison), 1);
    QCOMPARE(Erreurs(*classe, GenreErreur::Accord), 0);
    // Most missed first, ties by name; a verb never missed is not listed.
    QCOMPARE(int(classe->verbesManques.size()), 3);
    QCOMPARE(classe->verbesManques[0].verbe, QStringLiteral("faire"));
    // Two of the three "faire" exercises had a mistake. "aller" and "finir" were missed once each,
    // so the name decides between them.
    QCOMPARE(classe->verbesManques[0].manques, 2);
    QCOMPARE(classe->verbesManques[0].total, 3);
    QCOMPARE(classe->verbesManques[1].verbe, QStringLiteral("aller"));
    QCOMPARE(classe->verbesManques[2].verbe, QStringLiteral("finir"));
    QCOMPARE(int(classe->parEleve.size()), 2);
    QCOMPARE(classe->parEleve[0].nom, QStringLiteral("Léa"));
    QCOMPARE(classe->parEleve[0].reussite.total, 5);
    QCOMPARE(classe->parEleve[1].reussite.justes, 1);

    // One pupil: only their exercises and mistakes.
    const auto tom = registre->Rapport(QStringLiteral("Tom"));
    QVERIFY(tom);
    QCOMPARE(tom->ensemble.total, 2);
    QCOMPARE(int(tom->parJour.size()), 1);
    QCOMPARE(Erreurs(*tom, GenreErreur::Accent), 1);
    QCOMPARE(Erreurs(*tom, GenreErreur::Auxiliaire), 0);
    QCOMPARE(int(tom->verbesManques.size()), 1);
    // The breakdown by pupil belongs to the class report and stays empty when one name is asked
    // for.
    QVERIFY(tom->parEleve.empty());

    // A name is a bound value: one made to widen the query reads nothing.
    const auto piege = registre->Rapport(QStringLiteral("x') OR 1=1 OR nom = ('"));
    QVERIFY(piege);
    // Had the condition been widened, this total would be 7. A name without exercises still yields
    // a report, filled with zeros, rather than a failure.
    QCOMPARE(piege->ensemble.total, 0);
    QCOMPARE(Erreurs(*piege, GenreErreur::Auxiliaire), 0);
  }

  // Only the ten most missed verbs are kept.
  void verbesManquesLimites() {
    Registre registre;
    QVERIFY(registre.OuvreFichier(m_dossier.filePath(QStringLiteral("limite.sqlite"))));
    const char* const verbes[] = {"aimer", "finir", "faire",  "aller",   "venir",   "prendre",
                                  "voir",  "dire",  "mettre", "pouvoir", "vouloir", "savoir"};
    // Thirteen exercises are stored in all, at minutes 0 to 12, which keeps their moments distinct
    // and inside the hour that Jour() allows.
    int minute = 0;
    for (const char* verbe : verbes) {
      QVERIFY(registre.EnregistreExercice(
          "Léa", Exercice(verbe, Temps::ImparfaitIndicatif, {{1, GenreErreur::Radical}}),
          Jour(4, minute++), 1));
    }
    // A second miss puts "voir" alone at the top with 2. The other eleven verbs stay tied at 1, so
    // "aimer", first by name, must come next.
    QVERIFY(registre.EnregistreExercice(
        "Léa", Exercice("voir", Temps::ImparfaitIndicatif, {{1, GenreErreur::Radical}}),
        Jour(4, minute++), 1));
    const auto rapport = registre.Rapport({});
    QVERIFY(rapport);
    QCOMPARE(int(rapport->verbesManques.size()), kVerbesManquesRapport);
    QCOMPARE(rapport->verbesManques.front().verbe, QStringLiteral("voir"));
    QCOMPARE(rapport->verbesManques[1].verbe, QStringLiteral("aimer"));
  }

  void registreFerme() {
    Registre registre;
    // Without an open record the result is absent, which callers can tell apart from a report full
    // of zeros.
    QVERIFY(!registre.Rapport({}));
  }

  void csv() {
    RapportRegistre rapport = RapportSimple();
    // Without a pupil's name the report is titled and labelled for the class, the case in which
    // the rows by pupil make sense.
    rapport.eleve = QString();
    // The first name holds both the field separator and quotes; the second begins with "=", which
    // a spreadsheet would take for a formula.
    rapport.parEleve = {{QStringLiteral("Zoé; \"la grande\""), {1, 2}},
                        {QStringLiteral("=HYPERLINK(\"x\")"), {1, 1}}};
    const QByteArray csv = RapportEnCsv(rapport);
    // These three bytes are the UTF-8 byte order mark, by which a spreadsheet recognises the
    // encoding and shows the accents properly.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    // mid(3) drops the three bytes of the mark. As the text ends with a line break, the split
    // leaves one empty string at the end, which the loop below passes over.
    const QStringList lignes = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lignes[0], QStringLiteral("Bilan de la classe"));
    QCOMPARE(lignes[1], QStringLiteral("Rubrique;Élément;Réussis;Exercices;Réussite (%);Erreurs"));
    // 2 of 3 is 66.67 %, written "66,7". The comma is taken by the decimals, hence the semicolon
    // between fields.
    QVERIFY(lignes.contains(QStringLiteral("Ensemble;la classe;2;3;66,7;")));
    QVERIFY(lignes.contains(QStringLiteral("Élève;\"Zoé; \"\"la grande\"\"\";1;2;50,0;")));
    // The apostrophe put in front keeps the cell as text. The quotes inside the name then require
    // the whole field to be quoted and each of them doubled.
    QVERIFY(lignes.contains(QStringLiteral("Élève;\"'=HYPERLINK(\"\"x\"\")\";1;1;100,0;")));
    QVERIFY(lignes.contains(QStringLiteral("Temps;Présent de l'indicatif;2;3;66,7;")));
    // One miss in 2 exercises leaves 1 right, hence 50,0, with the miss itself in the last field.
    QVERIFY(lignes.contains(QStringLiteral("Verbe manqué;faire;1;2;50,0;1")));
    QVERIFY(lignes.contains(QStringLiteral("Erreur;radical;;;;1")));
    // A kind of mistake that did not occur still has its row, with 0.
    QVERIFY(lignes.contains(QStringLiteral("Erreur;accord;;;;0")));
    QVERIFY(lignes.contains(QStringLiteral("Jour;02/03/2026;2;3;66,7;")));
    // Every row has the header's six fields, counted outside quotes.
    for (const QString& ligne : lignes.mid(1)) {
      if (ligne.isEmpty()) continue;
      // Starts at 1 because five separators delimit six fields. A doubled quote flips `cite` twice
      // and so leaves it as it was. The title line is left out by mid(1), being a single field.
      int champs = 1;
      bool cite = false;
      for (QChar c : ligne) {
        if (c == QLatin1Char('"')) cite = !cite;
        if (c == QLatin1Char(';') && !cite) ++champs;
      }
      QVERIFY2(champs == 6, qPrintable(ligne));
    }
  }

  void pdf() {
    const QString chemin = m_dossier.filePath(QStringLiteral("bilan.pdf"));
    QString erreur;
    RapportRegistre rapport = RapportSimple();
    // Enough days to need a second page.
    for (int jour = 0; jour < 120; ++jour) {
      // Day 119 after 1 April is 29 July, the date searched for below. The successes run through 0
      // to 4 of 5, so days without any success are drawn too.
      rapport.parJour.push_back({QDate(2026, 4, 1).addDays(jour), {jour % 5, 5}});
    }
    QVERIFY2(EcritFichierEntier(chemin, RapportEnPdf(rapport), &erreur), qPrintable(erreur));
    const QString texte = TexteDuPdf(chemin);
    QVERIFY2(texte.contains(QStringLiteral("Bilan de Léa")), qPrintable(texte));
    QVERIFY(texte.contains(QStringLiteral("Présent de l'indicatif")));
    QVERIFY(texte.contains(QStringLiteral("faire")));
    QVERIFY(texte.contains(QStringLiteral("radical")));
    QVERIFY(texte.contains(QStringLiteral("66,7 %")));
    QVERIFY(texte.contains(QStringLiteral("29/07/2026")));  // the last day, on a later page
    QVERIFY(texte.contains(QLatin1Char('\f')));
  }

  // A folder or a FIFO where the file should be, or a full disk: a message
  // naming the file, and nothing there changed.
  void ecritureRefusee_data() {
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("disque plein") << "plein";
  }
  void ecritureRefusee() {
    QFETCH(QString, cas);
    essais::DisquePlein disque;
    // The row's name also names the file, so the folder and the FIFO do not collide in the shared
    // directory.
    QString chemin = m_dossier.filePath(cas + QStringLiteral(".csv"));
    if (cas == QStringLiteral("dossier")) {
      QVERIFY(QDir().mkpath(chemin));
    } else if (cas == QStringLiteral("fifo")) {
      // A plain open for writing on a FIFO waits until someone reads from it, and nobody does
      // here, so the test also shows that the refusal comes without waiting.
      QVERIFY(::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0);
    } else {
      // Where the small disk cannot be mounted the row is skipped with the reason, not failed.
      if (!disque.Monte()) QSKIP(qPrintable(disque.Raison()));
      QVERIFY(disque.Remplit());
      chemin = disque.Chemin(QStringLiteral("bilan.csv"));
    }
    QString erreur;
    QVERIFY(!EcritFichierEntier(chemin, RapportEnCsv(RapportSimple()), &erreur));
    QVERIFY2(erreur.startsWith(QStringLiteral("Le fichier « %1 » n'a pas été enregistré")
                                   .arg(QDir::toNativeSeparators(chemin))),
             qPrintable(erreur));
    const QFileInfo info(chemin);
    if (cas == QStringLiteral("plein")) {
      // Neither the target nor a partly written helper file may remain: the only file left is the
      // one that filled the disk.
      QVERIFY(!info.exists());
      QCOMPARE(QDir(disque.Dossier()).entryList(QDir::Files), QStringList{"remplissage"});
    } else {
      // The obstacle is still in place and has not been replaced by a regular file; isFile() is
      // false for a folder and for a FIFO alike.
      QVERIFY(info.exists() && !info.isFile());
    }
  }

  void remplaceEntier() {
    const QString chemin = m_dossier.filePath(QStringLiteral("remplace.csv"));
    QString erreur;
    QVERIFY(EcritFichierEntier(chemin, "ancien", &erreur));
    const QByteArray csv = RapportEnCsv(RapportSimple());
    QVERIFY(EcritFichierEntier(chemin, csv, &erreur));
    // Comparing the whole content rules out both appending to the old text and leaving some of it
    // behind.
    QCOMPARE(Contenu(chemin), csv);
  }

  // The teacher's screen: the class, then one pupil; deleting asks first,
  // naming the pupil, and "Non" keeps everything.
  void partieMaitreEfface() {
    const QString fichier = m_dossier.filePath(QStringLiteral("partie.sqlite"));
    {
      // The inner block closes this record before the screen opens the same file for itself.
      Registre registre;
      QVERIFY(registre.OuvreFichier(fichier));
      RemplitClasse(registre);
    }
    ReglagesSerie reglages;
    PartieMaitre partie(reglages, fichier, QString());
    // The entry for the whole class comes first, then Léa and Tom.
    QCOMPARE(partie.Eleves()->count(), 3);
    QCOMPARE(partie.Eleves()->itemText(0), QStringLiteral("Toute la classe"));
    // With the whole class selected there is no single pupil to delete, so the button stays
    // disabled until a name is chosen.
    QVERIFY(!partie.BoutonEfface()->isEnabled());
    QVERIFY(partie.Resume()->text().contains(QStringLiteral("7 exercices, 3 réussis")));
    QCOMPARE(int(partie.Courbe()->Jours().size()), 2);
    // The last argument is the column searched. Without a recursive flag only top-level rows are
    // looked at, so the pupils' rows have to stay at that level.
    QVERIFY(!partie.Lignes()->findItems(QStringLiteral("Tom"), Qt::MatchExactly, 1).isEmpty());

    // Changing the selection is what makes the screen rebuild its report; no other call is made
    // before the checks.
    partie.Eleves()->setCurrentIndex(partie.Eleves()->findText(QStringLiteral("Léa")));
    QVERIFY(partie.Resume()->text().startsWith(QStringLiteral("Bilan de Léa : 5 exercices")));
    QVERIFY(partie.BoutonEfface()->isEnabled());

    // The answer must be ready before the click, since the question is asked while the click is
    // being handled.
    RepondAuxBoites({Reponse::Non});
    QTest::mouseClick(partie.BoutonEfface(), Qt::LeftButton);
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QVERIFY(JournalBoites().back().texte.contains(QStringLiteral("« Léa »")));
    QVERIFY(JournalBoites().back().texte.contains(QStringLiteral("5 exercices")));
    QVERIFY(JournalBoites().back().deuxBoutons);
    // The names are read from the record itself, not from the list on screen, so this shows that
    // nothing was deleted.
    QCOMPARE(partie.RegistreOuvert().Eleves(), (QStringList{"Léa", "Tom"}));

    RepondAuxBoites({Reponse::Oui});
    QTest::mouseClick(partie.BoutonEfface(), Qt::LeftButton);
    QCOMPARE(partie.RegistreOuvert().Eleves(), QStringList{"Tom"});
    QCOMPARE(partie.Eleves()->count(), 2);
    // Once Léa is gone the screen falls back to the whole class, which now amounts to Tom's 2
    // exercises.
    QCOMPARE(partie.Eleves()->currentIndex(), 0);
    QVERIFY(partie.Resume()->text().contains(QStringLiteral("2 exercices")));
  }

  // Exports from the screen: a good path says where it went; a folder there
  // gets a message and no word of success.
  void partieMaitreExporte() {
    const QString fichier = m_dossier.filePath(QStringLiteral("export.sqlite"));
    {
      Registre registre;
      QVERIFY(registre.OuvreFichier(fichier));
      RemplitClasse(registre);
    }
    ReglagesSerie reglages;
    PartieMaitre partie(reglages, fichier, QString());
    // Stands in for the file dialog: it hands over the path in `fichier` and counts how often it
    // was asked.
    essais::Repondeur repondeur;
    const QString cible = m_dossier.filePath(QStringLiteral("classe"));  // the extension is added
    repondeur.fichier = cible;
    partie.ExporteCsv();
    QCOMPARE(repondeur.fichiersDemandes, 1);
    QVERIFY(Contenu(cible + QStringLiteral(".csv")).contains("Élève;Tom;1;2;50,0;"));
    QVERIFY(partie.Resume()->text().contains(QStringLiteral("Enregistré dans")));

    // Showing the class again resets the summary. The words left by the CSV export could otherwise
    // still be there when the last check looks for them.
    partie.Montre({});
    // The name typed gets its extension and lands on a folder.
    repondeur.fichier = m_dossier.filePath(QStringLiteral("occupe"));
    QVERIFY(QDir().mkpath(m_dossier.filePath(QStringLiteral("occupe.pdf"))));
    // The failure is told in a message box, which needs an answer ready to be closed.
    RepondAuxBoites({Reponse::Oui});
    partie.ExportePdf();
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QVERIFY(JournalBoites().back().texte.contains(QStringLiteral("n'a pas été enregistré")));
    QVERIFY(JournalBoites().back().texte.contains(QStringLiteral("dossier")));
    QVERIFY(!partie.Resume()->text().contains(QStringLiteral("Enregistré")));
  }

  // A record that cannot be opened: the screen says why, and offers no export.
  void partieMaitreSansRegistre() {
    const QString bouchon = m_dossier.filePath(QStringLiteral("bouchon"));
    QFile f(bouchon);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    ReglagesSerie reglages;
    // An ordinary file stands where a folder is needed, so neither the folder nor the record
    // inside it can be created.
    PartieMaitre partie(reglages, bouchon + QStringLiteral("/registre.sqlite"), QString());
    QVERIFY(partie.Resume()->text().contains(QStringLiteral("dossier")));
    QVERIFY(!partie.RapportAffiche());
    QCOMPARE(partie.Eleves()->count(), 1);
  }

  // The set-up dialog's button opens the teacher's part only with the code.
  void entreeParLeCode() {
    essais::Repondeur repondeur;
    ReglagesSerie reglages;
    // The settings hold a fingerprint of the code, not the code, and the typed code is checked
    // against it.
    reglages.empreinteCodeMaitre = EmpreinteCodeMaitre(QStringLiteral("1234"));
    ChoixSerie choix(reglages);
    int ouvertures = 0;
    choix.SetPartieMaitre([&](QWidget*) { ++ouvertures; });
    repondeur.codeMaitre.clear();  // cancelled
    QTest::mouseClick(choix.BoutonMaitre(), Qt::LeftButton);
    QCOMPARE(ouvertures, 0);
    repondeur.codeMaitre = QStringLiteral("1234");
    QTest::mouseClick(choix.BoutonMaitre(), Qt::LeftButton);
    QCOMPARE(ouvertures, 1);
    // The code was asked for on both clicks: the cancelled attempt did not block the second one.
    QCOMPARE(repondeur.codesDemandes, 2);
  }
};

}  // namespace tempora

// Widgets need a full QApplication, which this macro creates. The .moc file is included because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tempora::RapportTest)
#include "exercices_rapport_test.moc"

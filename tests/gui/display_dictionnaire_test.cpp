// Every entry of the dictionary in every tense, laid out by the engine on the real screen page of
// the main window, at the default font and size: nothing runs past the page or off the book.
#include <QFontInfo>
#include <QtTest>
#include <set>

#include "acces_fenetre.h"
#include "boites_outils.h"
#include "conjugaison.h"
#include "geometrie.h"
#include "liste_verbes.h"
#include "livre.h"
#include "message.h"
#include "page_ecran.h"
#include "recherche.h"
#include "reglages.h"
#include "selection.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

// The distinct entries that the engine conjugates (the usage notes and the entries without a
// model never reach the page).
std::vector<std::string> VerbesConjugues() {
  std::vector<std::string> verbes;
  std::set<std::string> vus;
  for (int numero = 1; numero <= kNombreEntrees; ++numero) {
    const std::string verbe(SansBlancsAutour(EntreeListe(numero)));
    if (!vus.insert(verbe).second) continue;
    const Modele modele = ModeleDuVerbe(verbe);
    if (modele == Modele::Note || modele == Modele::Aucun) continue;
    verbes.push_back(verbe);
  }
  return verbes;
}

// What is wrong with the page as the engine left it, or "" when it is all on the page: each
// piece ends before the next one starts (a blank's width between them at least: a Tab that
// found its column taken would have opened a line of its own), no line runs past the page's
// right edge, every line stands inside the page's height, and the page lies on the right-hand
// page of the book.
QString Defaut(const PageEcran& page) {
  const double blanc = page.LargeurTexte(QStringLiteral(" ")) * page.Echelle();
  const double echelle = page.Echelle();
  if (page.x() < kPageDroite.left() || page.x() + page.width() > kPageDroite.right() + 1)
    return QStringLiteral("page off the right-hand page: %1 + %2").arg(page.x()).arg(page.width());
  if (static_cast<int>(page.Lignes().size()) * page.HauteurLigne() > page.height())
    return QStringLiteral("%1 lines do not fit the height").arg(page.Lignes().size());
  for (std::size_t n = 0; n < page.Lignes().size(); ++n) {
    const PageEcran::Ligne& ligne = page.Lignes()[n];
    for (std::size_t k = 0; k < ligne.size(); ++k) {
      const double fin = (ligne[k].x + page.LargeurTexte(ligne[k].texte)) * echelle;
      if (k + 1 < ligne.size() && fin + blanc > ligne[k + 1].x * echelle + 0.5)
        return QStringLiteral("line %1: \"%2\" runs into \"%3\"")
            .arg(n + 1)
            .arg(ligne[k].texte, ligne[k + 1].texte);
      if (fin > page.width() - 1)
        return QStringLiteral("line %1: \"%2\" ends at %3 on a page of %4")
            .arg(n + 1)
            .arg(page.TexteLigne(n))
            .arg(fin)
            .arg(page.width());
    }
  }
  return {};
}

// Shows every entry of VerbesConjugues in every tense in `fenetre`, in the forms its state holds:
// one line for each page Defaut finds wrong or the engine found too wide. `condenses` counts the
// pages drawn smaller to fit.
QStringList FautesDuDictionnaire(FenetrePrincipale& fenetre, int* condenses = nullptr) {
  Conjugaison& conj = fenetre.Etat();
  QStringList fautes;
  for (const std::string& verbe : VerbesConjugues()) {
    for (int temps = 0; temps < kNombreTemps; ++temps) {
      conj.VerbeCourant = verbe;
      conj.ChoisitTemps(temps);
      const ResultatConjugaison resultat = fenetre.ConjugueSurLaPage();
      QString faute = Defaut(*Page(fenetre));
      if (resultat != ResultatConjugaison::Ecrite) faute += QStringLiteral(" (too wide)");
      if (!faute.isEmpty())
        fautes
            << QStringLiteral("%1/%2: %3").arg(QString::fromStdString(verbe)).arg(temps).arg(faute);
      if (condenses != nullptr && Page(fenetre)->Echelle() < 1) ++*condenses;
    }
  }
  return fautes;
}

}  // namespace

class DictionnaireTest : public QObject {
  Q_OBJECT

  // Closes the width message, should one come, so that a page too narrow fails the test instead
  // of waiting for an answer.
  QTimer m_garde;

 private slots:
  void init() {
    m_garde.setInterval(10);
    m_garde.callOnTimeout(this, [] {
      if (QWidget* boite = QApplication::activeModalWidget()) boite->close();
    });
    m_garde.start();
  }
  void cleanup() {
    m_garde.stop();
    m_garde.disconnect();
  }

  void initTestCase() {
    // The settings of a first start (no Conjugue.ini): Arial 13, which Debian draws with its
    // metric twin Liberation Sans.
    QCOMPARE(ReglagesCourants().PoliceChoisie, QStringLiteral("Arial"));
    QCOMPARE(ReglagesCourants().TaillePolice, 13);
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
  }

  // The verbs of the issue, each in the tenses where it did not fit, and the longest lines of
  // the dictionary: on the page, in the font's own width where the page is wide enough.
  void verbesDuSignalement_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("temps");
    QTest::addColumn<bool>("condense");
    for (const char* verbe :
         {"se lamenter", "se bauger", "s'absenter", "se souvenir", "s'enfuir"}) {
      for (int temps : {4, 5, 6, 7, 11, 12, 15, 16})
        QTest::addRow("%s/%d", verbe, temps) << QString::fromUtf8(verbe) << temps << false;
    }
    for (const char* verbe : {"réimperméabiliser", "contre-attaquer"}) {
      for (int temps : {4, 5, 6, 7, 9, 11, 12, 15, 16})
        QTest::addRow("%s/%d", verbe, temps) << QString::fromUtf8(verbe) << temps << false;
    }
    for (int temps = 0; temps < kNombreTemps; ++temps)
      QTest::addRow("s'autosuggestionner/%d", temps)
          << QStringLiteral("s'autosuggestionner") << temps << (temps == 15 || temps == 16);
    QTest::newRow("se désaffectionner/16") << QStringLiteral("se désaffectionner") << 16 << false;
  }
  void verbesDuSignalement() {
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(bool, condense);
    FenetrePrincipale fenetre;
    Conjugaison& conj = fenetre.Etat();
    conj.VerbeCourant = verbe.toStdString();
    conj.ChoisitTemps(temps);
    EffaceJournalBoites();
    QCOMPARE(fenetre.ConjugueSurLaPage(), ResultatConjugaison::Ecrite);
    QVERIFY(JournalBoites().empty());
    const PageEcran& page = *Page(fenetre);
    QVERIFY2(Defaut(page).isEmpty(), qPrintable(Defaut(page)));
    QCOMPARE(page.Echelle() < 1, condense);
    if (condense) QVERIFY(page.Echelle() > 0.9);
  }

  // The page where the engine puts it whenever the lines fit there (aimer: 215 pixels from 488);
  // wider when they need it, up to the whole right-hand page.
  void placeDeLaPage_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("temps");
    QTest::addColumn<QRect>("place");
    QTest::newRow("aimer/0") << QStringLiteral("aimer") << 0 << QRect(488, 180, 215, 137);
    QTest::newRow("aimer/16") << QStringLiteral("aimer") << 16 << QRect(454, 180, 247, 137);
    QTest::newRow("s'autosuggestionner/16")
        << QStringLiteral("s'autosuggestionner") << 16 << QRect(410, 180, 315, 137);
  }
  void placeDeLaPage() {
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(QRect, place);
    FenetrePrincipale fenetre;
    fenetre.Etat().VerbeCourant = verbe.toStdString();
    fenetre.Etat().ChoisitTemps(temps);
    QCOMPARE(fenetre.ConjugueSurLaPage(), ResultatConjugaison::Ecrite);
    QCOMPARE(Page(fenetre)->geometry(), place);
  }

  // The whole dictionary, all seventeen tenses.
  void dictionnaireEntier() {
    QVERIFY(VerbesConjugues().size() > 6500);
    FenetrePrincipale fenetre;
    EffaceJournalBoites();
    int condenses = 0;
    const QStringList fautes = FautesDuDictionnaire(fenetre, &condenses);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY(JournalBoites().empty());
    // Only the very longest lines are condensed, and only a little.
    QVERIFY2(condenses <= 2, qPrintable(QString::number(condenses)));
  }

  // The whole dictionary again in the longest of the chosen forms: each adds words to the plain
  // form (ne ... pas, être and its participle, the feminine agreement, être rather than avoir),
  // so a page that holds these holds every other combination. A form too long for a line
  // continues on the next one rather than leave the page.
  void dictionnaireEntierFormes_data() {
    QTest::addColumn<int>("phrase");
    QTest::addColumn<bool>("passif");
    for (const TypePhrase phrase : {TypePhrase::Negative, TypePhrase::InterroNegative}) {
      for (const bool passif : {false, true}) {
        QTest::addRow("%s%s", phrase == TypePhrase::Negative ? "negative" : "interro-negative",
                      passif ? "/passive" : "")
            << static_cast<int>(phrase) << passif;
      }
    }
  }
  void dictionnaireEntierFormes() {
    QFETCH(int, phrase);
    QFETCH(bool, passif);
    FenetrePrincipale fenetre;
    Conjugaison& conj = fenetre.Etat();
    conj.Formes.phrase = static_cast<TypePhrase>(phrase);
    conj.Formes.passif = passif;
    conj.Formes.feminin = true;
    conj.Formes.auxiliaire = ChoixAuxiliaire::Etre;
    EffaceJournalBoites();
    const QStringList fautes = FautesDuDictionnaire(fenetre);
    QVERIFY2(fautes.isEmpty(), qPrintable(QString::number(fautes.size()) + QLatin1Char('\n') +
                                          fautes.mid(0, 30).join(QLatin1Char('\n'))));
    QVERIFY(JournalBoites().empty());
  }
};

QTEST_MAIN(DictionnaireTest)
#include "display_dictionnaire_test.moc"

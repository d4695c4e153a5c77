// The verb lists a series draws from: the built-in lists and a teacher's file.
#include <QtTest>
#include <algorithm>
#include <set>
#include <string>

#include "conjugue.h"
#include "listes_tirage.h"
#include "recherche.h"

namespace tempora {
namespace {

// Compares whole strings byte for byte, so case and accents count; an empty list gives false.
bool Contient(const std::vector<std::string>& verbes, std::string_view verbe) {
  return std::find(verbes.begin(), verbes.end(), verbe) != verbes.end();
}

}  // namespace

// Qt Test runs the private slots one by one, and a slot named X_data fills the table whose rows X
// is run with. The class has no fields, so no test depends on another having run first.
class ListesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every common verb is one the exercises can use, and none stands twice:
  // a typo in the data file fails here, not in a pupil's series.
  void courantsTousExercables() {
    const auto courants = VerbesCourants();
    // A lower bound, so the list can grow without touching this test.
    QVERIFY(courants.size() >= 90);
    std::string texte;
    for (std::string_view verbe : courants) (texte += verbe) += '\n';
    // Joined one verb per line, the built-in list goes through the same reader as a teacher's file
    // and meets the same refusals.
    const ListeLue lue = LitListeVerbes(texte);
    QVERIFY2(lue.refusees.empty(), MessageLignesRefusees("courants", lue.refusees).c_str());
    // The reader drops a repeated verb without refusing it, so a duplicate shows up here alone, as
    // one accepted verb fewer than the list holds.
    QCOMPARE(lue.verbes.size(), courants.size());
    QCOMPARE(courants.front(), std::string_view("être"));
  }

  void groupes_data() {
    // The enum travels as an int, which needs no metatype declaration; groupes() casts it back.
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("dedans");
    QTest::addColumn<QString>("dehors");
    QTest::newRow("1er") << int(ListeTirage::PremierGroupe) << "aimer" << "finir";
    QTest::newRow("2e") << int(ListeTirage::DeuxiemeGroupe) << "choisir" << "sortir";
    QTest::newRow("3e") << int(ListeTirage::TroisiemeGroupe) << "prendre" << "aimer";
    // "être" must stay out of the third group because it is counted among the auxiliaries.
    QTest::newRow("3e, venir") << int(ListeTirage::TroisiemeGroupe) << "venir" << "être";
    QTest::newRow("auxiliaires") << int(ListeTirage::Auxiliaires) << "avoir" << "aller";
  }
  // The groups split the common verbs: each verb in exactly one of them.
  void groupes() {
    QFETCH(int, liste);
    QFETCH(QString, dedans);
    QFETCH(QString, dehors);
    const auto verbes = VerbesDeLaListe(static_cast<ListeTirage>(liste));
    QVERIFY(Contient(verbes, dedans.toStdString()));
    QVERIFY(!Contient(verbes, dehors.toStdString()));
  }

  void groupesPartagentLesCourants() {
    // A multiset keeps repeats, so a verb found in two groups counts 2; a set would hide it.
    std::multiset<std::string> reunion;
    for (ListeTirage l : {ListeTirage::PremierGroupe, ListeTirage::DeuxiemeGroupe,
                          ListeTirage::TroisiemeGroupe, ListeTirage::Auxiliaires}) {
      const auto verbes = VerbesDeLaListe(l);
      QVERIFY(!verbes.empty());
      reunion.insert(verbes.begin(), verbes.end());
    }
    const auto courants = VerbesDeLaListe(ListeTirage::Courants);
    // With equal sizes and a count of one for each common verb, a group has no room for a verb
    // from outside the list.
    QCOMPARE(reunion.size(), courants.size());
    for (const std::string& verbe : courants) QCOMPARE(reunion.count(verbe), std::size_t{1});
    // The comparison also fixes the order. The extra parentheses stop the macro from splitting its
    // arguments at the comma inside the braces.
    QCOMPARE(VerbesDeLaListe(ListeTirage::Auxiliaires), (std::vector<std::string>{"être", "avoir"}));
    QVERIFY(VerbesDeLaListe(ListeTirage::Dictionnaire).empty());
  }

  void fichier_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("acceptes");
    QTest::addColumn<QList<int>>("lignesRefusees");
    QTest::newRow("simple") << QByteArray("aimer\nfinir\n") << QStringList{"aimer", "finir"}
                            << QList<int>{};
    // The blank line and the "#" line are neither accepted nor refused, and the BOM must not stick
    // to the first verb.
    QTest::newRow("blancs, CRLF, BOM, commentaire, vide")
        << QByteArray("\xEF\xBB\xBF  aimer \r\n\r\n# ma classe\r\n\tvenir\r\n")
        << QStringList{"aimer", "venir"} << QList<int>{};
    QTest::newRow("doublon gardé une fois")
        << QByteArray("aimer\naimer\n") << QStringList{"aimer"} << QList<int>{};
    // Numbers start at 1 and count accepted lines too, hence 2, 3 and 4; the last line is read
    // although no newline ends it.
    QTest::newRow("inconnu, pronominal, défectif")
        << QByteArray("aimer\nchantr\nse lever\nfalloir\nvenir") << QStringList{"aimer", "venir"}
        << QList<int>{2, 3, 4};
    QTest::newRow("majuscule refusée")
        << QByteArray("Aimer\n") << QStringList{} << QList<int>{1};
    // The literal is cut in two because "\xFFer" would take the "e" as another hexadecimal digit.
    // The bad byte costs its own line and "finir" is still read.
    QTest::newRow("octets invalides")
        << QByteArray("aim\xFF" "er\nfinir") << QStringList{"finir"} << QList<int>{1};
    QTest::newRow("vide") << QByteArray("") << QStringList{} << QList<int>{};
  }
  void fichier() {
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, acceptes);
    QFETCH(QList<int>, lignesRefusees);
    const ListeLue lue = LitListeVerbes(std::string_view(contenu.constData(), contenu.size()));
    QStringList verbes;
    for (const std::string& v : lue.verbes) verbes << QString::fromStdString(v);
    QCOMPARE(verbes, acceptes);
    QList<int> lignes;
    for (const LigneRefusee& l : lue.refusees) lignes << l.numero;
    QCOMPARE(lignes, lignesRefusees);
  }

  // The message names the file, each refused line by number and text, and why.
  void messageDesRefus() {
    const ListeLue lue = LitListeVerbes("aimer\nchantr\nse lever\nfalloir\n");
    const QString message =
        QString::fromStdString(MessageLignesRefusees("CM1.txt", lue.refusees));
    QVERIFY(message.contains(QStringLiteral("« CM1.txt »")));
    QVERIFY(message.contains(QStringLiteral("ligne 2 « chantr » : verbe absent du dictionnaire")));
    QVERIFY(message.contains(QStringLiteral("ligne 3 « se lever » : les verbes pronominaux")));
    QVERIFY(message.contains(QStringLiteral("ligne 4 « falloir » : ce verbe ne se conjugue pas")));
    QVERIFY(!message.contains(QStringLiteral("aimer")));
    QVERIFY(MessageLignesRefusees("x", {}).empty());
  }
};

}  // namespace tempora

// No window is needed, so the program runs without a display. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tempora::ListesTest)
#include "exercices_listes_test.moc"

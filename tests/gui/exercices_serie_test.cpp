// The exercise series: entering and leaving the screen, drawn tenses and verbs, the
// refusals, the bounded drawing on a tense no verb suits, and the quick help.
#include <QLabel>
#include <QtTest>
#include <set>

#include "boites_outils.h"
#include "bouton_souris.h"
#include "exercices_outils.h"
#include "case_proposition.h"
#include "zone_reponses.h"
#include "feuille_niveau2.h"
#include "zone_ecriture.h"
#include "serie.h"

using namespace tempora;
using namespace tempora::essais;

class SerieTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void tropPeuDeCouleurs() {
    Classe classe;
    ReglagesCourants().NombreCouleurs = 100;
    RepondAuxBoites({Reponse::Oui});
    classe.ecran->EntreExercices();
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Problème d'affichage !"));
    QVERIFY(!classe.ecran->EstOuvert());
    QVERIFY(classe.ecran->isHidden());
    QCOMPARE(classe.dialoguesOuverts, 0);
    QCOMPARE(classe.hote.livreCache, 0);
  }

  void tiragesAuHasard() {
    // Tense and verb drawn for every exercise: each one is complete, never an
    // imperative or the plus-que-parfait du subjonctif, never pronominal.
    Classe classe(2024);
    classe.Entre({2, -1, QString()});
    std::set<std::string> verbes;
    std::set<int> temps;
    for (int exercice = 0; exercice < 40; ++exercice) {
      const Conjugaison& moteur = classe.Moteur();
      QVERIFY(moteur.ReponsesCompletes);
      QVERIFY(!EstPronominal(moteur.VerbeCourant));
      QCOMPARE(classe.ecran->VerbeExercice()->text(),
               QStringLiteral("verbe : ") + QString::fromStdString(moteur.VerbeCourant));
      QCOMPARE(classe.ecran->TempsExercice()->text(), QString::fromStdString(moteur.TitreTemps));
      QCOMPARE(moteur.TempsChoisi.Nombre(), 1);
      temps.insert(Indice(*moteur.TempsChoisi.Premier()));
      verbes.insert(moteur.VerbeCourant);
      QVERIFY(!classe.ecran->Feuille()->isHidden());
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);  // correct
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);  // "Suite..."
    }
    QCOMPARE(classe.dialoguesOuverts, 1);
    QVERIFY(verbes.size() > 30);
    QVERIFY(temps.size() > 8);
    QVERIFY(!temps.count(8) && !temps.count(9) && !temps.count(16));
  }

  void verbeChoisiRefuse() {
    Classe classe;
    classe.hote.verbesDeLaListe = {QStringLiteral("aimer")};  // the list opened after the message
    RepondAuxBoites({Reponse::Oui});
    classe.Entre({1, 0, QStringLiteral("falloir")});
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Tempora"));
    QCOMPARE(JournalBoites().back().texte,
             QStringLiteral("Choisir un autre verbe dans la liste car celui-ci ne peut être abordé "
                            "dans cet exercice..."));
    QCOMPARE(classe.hote.listesOuvertes, 2);
    QCOMPARE(classe.ecran->Etat().VerbeChoisi, std::string("aimer"));
    QVERIFY(classe.ecran->Reponses()->Etiquette()->isHidden());
    QVERIFY(classe.ecran->BoutonNouveau()->isEnabled());

    // The new verb is used at the next "Nouveau", without the set-up dialog.
    QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::LeftButton);
    QCOMPARE(classe.dialoguesOuverts, 1);
    QCOMPARE(classe.Moteur().VerbeCourant, std::string("aimer"));
    QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), QStringLiteral("j'a"));
  }

  void verbeChoisiATempsTire() {
    // "aller" with tenses drawn by the program: the imperatives it may draw are
    // drawn again, not blamed on the verb.
    Classe classe(5);
    classe.Entre({2, -1, QStringLiteral("aller")});
    for (int exercice = 0; exercice < 30; ++exercice) {
      QVERIFY(classe.Moteur().ReponsesCompletes);
      QCOMPARE(classe.Moteur().VerbeCourant, std::string("aller"));
      QVERIFY(!classe.ecran->Feuille()->isHidden());
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);  // correct
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);  // "Suite..."
    }
    QVERIFY(JournalBoites().empty());
  }

  void tempsSansVerbePossible() {
    // No drawn verb gives a complete exercise (every tense has some now; a
    // host building no answers stands in for such a tense): the drawing
    // gives up with a message and the set-up dialog comes back.
    Classe classe(11);
    classe.Entre({1, 0, QString()});
    QCOMPARE(classe.dialoguesOuverts, 1);
    classe.ecran->Etat().NiveauExercice = 1;
    classe.ecran->Reponses()->Etiquette()->hide();

    RepondAuxBoites({Reponse::Oui});
    classe.reglages.push_back({1, 3, QString()});
    classe.hote.reponsesImpossibles = true;
    classe.ecran->NouvelExercice();
    classe.hote.reponsesImpossibles = false;
    QCOMPARE(JournalBoites().back().texte,
             QStringLiteral("Aucun verbe ne peut être abordé à ce temps dans cet exercice : "
                            "choisissez un autre temps."));
    QTRY_COMPARE(classe.dialoguesOuverts, 2);
    QCOMPARE(classe.ecran->Etat().NiveauExercice, 1);
    QVERIFY(classe.Moteur().Choisi(Temps::FuturSimple));
    QVERIFY(classe.Moteur().ReponsesCompletes);
    QCOMPARE(classe.ecran->PersonneDemandee(), 1);
  }

  void tirageBorneSansFenetre() {
    Conjugaison moteur;
    EtatExercices etat;
    etat.NiveauExercice = 1;
    SourceAleatoire hasard(3);
    etat.TempsAleatoire = 1;
    etat.VerbeChoisi = "aimer";
    for (int tirage = 0; tirage < 100; ++tirage) {
      QCOMPARE(TireExercice(moteur, etat, hasard), IssueTirage::Pret);
      // A drawn tense is never an imperative.
      QVERIFY(!moteur.Choisi(Temps::PresentImperatif) && !moteur.Choisi(Temps::PasseImperatif));
    }
    etat.VerbeChoisi = "falloir";
    QCOMPARE(TireExercice(moteur, etat, hasard), IssueTirage::VerbeRefuse);
    // Answers never complete: the drawing of verbs gives up.
    etat.TempsAleatoire = 0;
    etat.VerbeChoisi = kAucunVerbe;
    int tirages = 0;
    const auto jamais = [&tirages](Conjugaison&) {
      ++tirages;
      return false;
    };
    QCOMPARE(TireExercice(moteur, etat, hasard, jamais), IssueTirage::AucunVerbe);
    QVERIFY(tirages > 0 && tirages <= kTiragesMax);
  }

  void imperatifATempsChoisi_data() {
    QTest::addColumn<QString>("verbe");  // empty: drawn by the program
    QTest::addColumn<int>("temps");
    QTest::addColumn<int>("issue");
    const int pret = static_cast<int>(IssueTirage::Pret);
    const int refuse = static_cast<int>(IssueTirage::VerbeRefuse);
    QTest::newRow("aimer impératif") << "aimer" << 8 << pret;
    QTest::newRow("aimer impératif passé") << "aimer" << 9 << pret;
    QTest::newRow("aller impératif passé") << "aller" << 9 << pret;
    QTest::newRow("finir impératif passé") << "finir" << 9 << pret;
    QTest::newRow("verbe tiré impératif") << "" << 8 << pret;
    QTest::newRow("verbe tiré impératif passé") << "" << 9 << pret;
    // Verbs that lack a person of the imperative are still refused.
    QTest::newRow("falloir impératif") << "falloir" << 8 << refuse;
    QTest::newRow("frire impératif") << "frire" << 8 << refuse;
    // "va" is shorter than the three-letter ending every exercise asks for.
    QTest::newRow("aller impératif") << "aller" << 8 << refuse;
  }
  void imperatifATempsChoisi() {
    // The imperative fixed in the set-up dialog is exercised with its three
    // persons (rows 2, 4 and 5), not refused for every verb.
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(int, issue);
    Conjugaison moteur;
    moteur.ChoisitTemps(temps);
    EtatExercices etat;
    etat.NiveauExercice = 2;
    if (!verbe.isEmpty()) etat.VerbeChoisi = verbe.toStdString();
    SourceAleatoire hasard(3);
    QCOMPARE(static_cast<int>(TireExercice(moteur, etat, hasard)), issue);
    if (issue != static_cast<int>(IssueTirage::Pret)) return;
    QVERIFY(moteur.Choisi(TempsDIndice(temps)));
    for (int k = 1; k <= 6; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const std::string forme = moteur.ReponsesExercice[i] + moteur.Terminaisons[i];
      QCOMPARE(PersonneDemandee(temps, k), k == 2 || k == 4 || k == 5);
      QCOMPARE(forme.empty(), !PersonneDemandee(temps, k));
    }
  }

  void imperatifDuVerbeChoisiSansBoucle() {
    // "Verbe choisi" and an imperative: the exercise comes at once, at each
    // "Nouveau", and the verb list is never reopened.
    Classe classe;
    classe.Entre({1, 8, QStringLiteral("aimer")});
    for (int exercice = 0; exercice < 3; ++exercice) {
      QVERIFY2(JournalBoites().empty(),
               qPrintable(JournalBoites().empty() ? QString() : JournalBoites().back().texte));
      QCOMPARE(classe.ecran->PersonneDemandee(), 2);
      QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), QStringLiteral("a"));
      QTest::mouseClick(classe.ecran->BoutonReponses(), Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(!classe.ecran->MinuterieExercice().isActive(), 10000);
      QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::LeftButton);
    }
    QCOMPARE(classe.hote.listesOuvertes, 1);
    QCOMPARE(classe.dialoguesOuverts, 1);
  }

  void sourceAleatoireAmorcee() {
    SourceAleatoire a(42), b(42);
    a.Amorce();  // a fixed seed is not replaced by the clock
    for (int i = 0; i < 100; ++i) {
      const double r = a.Tirage();
      QCOMPARE(r, b.Tirage());
      QVERIFY(r >= 0.0 && r < 1.0);
    }
    SourceAleatoire horloge;
    std::set<int> vus;
    for (int i = 0; i < 2000; ++i) {
      horloge.Amorce();
      const int n = horloge.Entier(16);
      QVERIFY(n >= 0 && n < 16);
      vus.insert(n);
    }
    QCOMPARE(vus.size(), std::size_t{16});
  }

  void quitterEtRevenir() {
    Classe classe;
    classe.Entre({1, 0, QStringLiteral("aimer")});
    QTest::mouseClick(classe.ecran->BoutonRetour(), Qt::LeftButton);
    QVERIFY(!classe.ecran->EstOuvert());
    QVERIFY(classe.ecran->isHidden());
    QCOMPARE(classe.hote.livreMontre, 1);
    QCOMPARE(classe.ecran->Etat().NiveauExercice, 0);
    QCOMPARE(classe.ecran->PersonneDemandee(), 0);
    QCOMPARE(classe.ecran->TempsExercice()->text(), QString());
    QCOMPARE(classe.ecran->VerbeExercice()->text(), QString());
    // The pupil's verb is kept for the next visit.
    QCOMPARE(classe.ecran->Etat().VerbeChoisi, std::string("aimer"));

    classe.Entre({1, 0, QStringLiteral("finir")});
    QVERIFY(classe.ecran->EstOuvert());
    QCOMPARE(classe.dialoguesOuverts, 2);
    QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), QStringLiteral("je fi"));
    QCOMPARE(classe.ecran->Reponses()->Ligne(1), QString());
  }

  void aideRapide_data() {
    QTest::addColumn<int>("etat");  // -1 off the screen, else the level
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("debut");
    QTest::newRow("livre") << -1 << "Comment utiliser ce logiciel..."
                           << "Une fois le programme démarré, vous allez pouvoir choisir, soit";
    QTest::newRow("niveau 1") << 1 << "Comment réaliser cet exercice..."
                              << "Vous devez retrouver la fin (terminaison) du verbe";
    QTest::newRow("niveau 2") << 2 << "Comment réaliser cet exercice..."
                              << "À vous de retrouver l'orthographe des verbes";
    QTest::newRow("sans niveau") << 0 << "Comment réaliser cet exercice..."
                                 << "Vous pouvez redéfinir l'exercice, en cliquant sur le bouton";
  }
  void aideRapide() {
    QFETCH(int, etat);
    QFETCH(QString, titre);
    QFETCH(QString, debut);
    Classe classe;
    if (etat >= 0) classe.Entre({etat == 0 ? 1 : etat, 0, QStringLiteral("aimer")});
    if (etat == 0) classe.ecran->Etat().NiveauExercice = 0;
    RepondAuxBoites({Reponse::Oui});
    classe.ecran->AideRapide();
    QCOMPARE(JournalBoites().back().titre, titre);
    QVERIFY2(JournalBoites().back().texte.startsWith(debut),
             qPrintable(JournalBoites().back().texte));
    // Typos and a wrong button name once copied into the quick help.
    for (const char* faute : {"grâce au 3", "\"Suivant\"", "apparait", "\"Nouveau\" ,"})
      QVERIFY2(!JournalBoites().back().texte.contains(QString::fromUtf8(faute)), faute);
  }
};

QTEST_MAIN(SerieTest)
#include "exercices_serie_test.moc"

// What a class gets from the exercise screen: series with a results screen, the
// verbs drawn from a list, the keys of level 1, the pictures held without sound
// and the pupil's answer kept beside the level-2 correction.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <set>

#include "barre_accents.h"
#include "boites_outils.h"
#include "bouton_souris.h"
#include "choix_serie.h"
#include "code_maitre.h"
#include "dialogue_bilan.h"
#include "exercices_outils.h"
#include "case_proposition.h"
#include "zone_reponses.h"
#include "feuille_niveau2.h"
#include "zone_ecriture.h"

using namespace tempora;
using namespace tempora::essais;

namespace {

QLineEdit* Case(Classe& classe, int personne) { return classe.ecran->Feuille()->Case(personne); }

void Tape(Classe& classe, int personne, const QString& texte) {
  QLineEdit* boite = Case(classe, personne);
  boite->setFocus();
  boite->end(false);
  QTest::keyClicks(boite, texte);
}

// Answers the six boxes of the sheet shown with the right forms, but `fausse`
// in row 5 when given, and corrects them.
void RepondFeuille(Classe& classe, const QString& fausse = {}) {
  for (int k = 1; k <= 6; ++k) {
    Case(classe, k)->setText(k == 5 && !fausse.isEmpty() ? fausse : classe.Forme(k));
  }
  QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
  QTRY_COMPARE(classe.ecran->Feuille()->BoutonOK()->text(), QStringLiteral("Suite..."));
  QTRY_VERIFY(classe.fenetre.isEnabled());
}

// The box showing the right ending of the person asked (1..3), and a wrong one.
std::pair<int, int> PlacesDesPropositions(Classe& classe) {
  const int personne = classe.ecran->PersonneDemandee();
  const QString terminaison =
      QString::fromStdString(std::string(classe.Moteur().Terminaisons[static_cast<std::size_t>(personne)]));
  int juste = 0;
  int fausse = 0;
  for (int i = 1; i <= 3; ++i) {
    if (classe.ecran->Proposition(i)->Texte() == terminaison) {
      juste = i;
    } else {
      fausse = i;
    }
  }
  return {juste, fausse};
}

ReglagesSerie Serie(ListeTirage liste, int longueur = 0) {
  ReglagesSerie reglages;
  reglages.liste = liste;
  reglages.longueur = longueur;
  return reglages;
}

}  // namespace

class ClasseTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  // A series of five at level 2, its length chosen in the set-up dialog: after
  // the fifth correction the results show the score, each exercise with the
  // answers, and the mistakes by kind; the next series starts from nothing.
  void serieDeCinqEtResultats() {
    Classe classe;
    classe.avantConfirmation = [](DialogueExercice& dialogue) {
      auto* longueurs = dialogue.findChild<QComboBox*>(QStringLiteral("LongueursSerie"));
      QVERIFY(longueurs != nullptr);
      QCOMPARE(longueurs->currentText(), QStringLiteral("sans fin"));
      longueurs->setFocus();
      QTest::keyClick(longueurs, Qt::Key_Down);  // "5 exercices"
    };
    classe.Entre({2, 0, QStringLiteral("faire")});
    QCOMPARE(classe.ecran->ReglagesDeSerie().longueur, 5);
    QCOMPARE(classe.ecran->Bilan().Longueur(), 5);

    const QStringList fausses = {QString(), QStringLiteral("vous faisez"), QString(),
                                 QStringLiteral("vous faîtes"), QString()};
    for (int exercice = 0; exercice < 5; ++exercice) {
      QVERIFY(classe.ecran->ResultatsAffiches() == nullptr);
      RepondFeuille(classe, fausses[exercice]);
      if (exercice < 4) {
        QCOMPARE(classe.ecran->Bilan().Nombre(), exercice + 1);
        QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);  // "Suite..."
      }
    }
    DialogueBilan* resultats = classe.ecran->ResultatsAffiches();
    QVERIFY(resultats != nullptr);
    QVERIFY(resultats->isVisible());
    Capture(*resultats, QStringLiteral("classe-resultats"));
    QCOMPARE(resultats->Score()->text(), QStringLiteral("Score : 3 / 5"));
    QTreeWidget* exercices = resultats->Exercices();
    QCOMPARE(exercices->topLevelItemCount(), 5);
    QVERIFY(exercices->topLevelItem(1)->text(0).contains(QStringLiteral("faire")));
    QVERIFY(exercices->topLevelItem(1)->text(0).endsWith(QStringLiteral("à revoir")));
    QVERIFY(exercices->topLevelItem(0)->text(0).endsWith(QStringLiteral("juste")));
    QTreeWidgetItem* cinquieme = exercices->topLevelItem(1)->child(4);
    QCOMPARE(cinquieme->text(0), QStringLiteral("vous faisez"));
    QCOMPARE(cinquieme->text(1), QStringLiteral("vous faites"));

    QTreeWidget* erreurs = resultats->Erreurs();
    QStringList genres;
    for (int i = 0; i < erreurs->topLevelItemCount(); ++i) genres << erreurs->topLevelItem(i)->text(0);
    QCOMPARE(genres, (QStringList{"terminaison (1)", "accent (1)"}));
    QCOMPARE(erreurs->topLevelItem(1)->child(0)->text(0), QStringLiteral("vous faîtes"));

    // The next series starts empty once the results are closed.
    QCOMPARE(classe.ecran->Bilan().Nombre(), 0);
    resultats->accept();
    QTRY_VERIFY(classe.ecran->ResultatsAffiches() == nullptr);
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    QCOMPARE(classe.ecran->Feuille()->BoutonOK()->text(), QStringLiteral("OK"));
    RepondFeuille(classe);
    QCOMPARE(classe.ecran->Bilan().Nombre(), 1);
  }

  // The pupil names themself at the start of a series; every exercise goes
  // into the record, and the next series offers the name back.
  void serieEnregistree() {
    Classe classe;
    QStringList offerts;
    classe.repondeur.eleve = [&offerts](const QStringList& eleves) {
      offerts = eleves;
      return QStringLiteral("  Léa ");
    };
    classe.ecran->SetReglagesSerie(Serie(ListeTirage::Dictionnaire, 5));
    classe.Entre({2, 0, QStringLiteral("faire")});
    QCOMPARE(classe.ecran->Eleve(), QStringLiteral("Léa"));
    QVERIFY(offerts.isEmpty());
    for (int exercice = 0; exercice < 5; ++exercice) {
      RepondFeuille(classe, exercice == 1 ? QStringLiteral("vous faisez") : QString());
      if (exercice < 4) QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    }
    QVERIFY(classe.ecran->ResultatsAffiches() != nullptr);
    classe.ecran->ResultatsAffiches()->accept();
    QTRY_VERIFY(classe.ecran->ResultatsAffiches() == nullptr);
    const auto historique = classe.ecran->RegistreDesEleves().Historique(QStringLiteral("Léa"));
    QCOMPARE(int(historique.size()), 5);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(historique[std::size_t(i)].verbe, QStringLiteral("faire"));
      QCOMPARE(historique[std::size_t(i)].juste, i != 1);
    }
    QVERIFY(JournalBoites().empty());

    // A new set-up: the class list holds her now.
    classe.reglages.push_back({2, 0, QStringLiteral("faire")});
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::RightButton);
    QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::LeftButton);
    QCOMPARE(offerts, QStringList{"Léa"});
  }

  // A pair the pupil missed comes back among the drawn verbs.
  void lesPairesManqueesReviennent() {
    Classe classe(3);
    {
      Registre& registre = classe.ecran->RegistreDesEleves();
      QVERIFY(registre.OuvreFichier(classe.m_dossier.filePath(QStringLiteral("registre.sqlite"))));
      ExerciceJoue manque{QStringLiteral("venir"), Temps::PresentIndicatif, 2, {}};
      manque.reponses.push_back({4, QStringLiteral("nous venons"), QStringLiteral("nous venons"),
                                 std::nullopt});
      manque.reponses.push_back({6, QStringLiteral("ils venent"), QStringLiteral("ils viennent"),
                                 GenreErreur::Radical});
      QVERIFY(registre.EnregistreExercice(QStringLiteral("Tom"), manque,
                                          QDateTime::currentDateTimeUtc().addDays(-1), 1000));
    }
    classe.repondeur.eleve = [](const QStringList&) { return QStringLiteral("Tom"); };
    classe.ecran->SetReglagesSerie(Serie(ListeTirage::Auxiliaires, 20));
    classe.Entre({2, 0, QString()});
    int venir = 0;
    for (int exercice = 0; exercice < 12; ++exercice) {
      const std::string verbe = classe.Moteur().VerbeCourant;
      QVERIFY2(verbe == "être" || verbe == "avoir" || verbe == "venir", verbe.c_str());
      QCOMPARE(classe.Moteur().IndiceTemps, 0);
      if (verbe == "venir") ++venir;
      RepondFeuille(classe);  // right: twice, and the pair is learnt
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    }
    QCOMPARE(venir, 2);
  }

  // No record can be opened: said once, with the place; the series runs to its results.
  void registreImpossible() {
    Classe classe;
    const QString bouchon = classe.m_dossier.filePath(QStringLiteral("bouchon"));
    QFile fichier(bouchon);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    classe.ecran->SetFichierRegistre(bouchon + QStringLiteral("/registre.sqlite"));
    classe.repondeur.eleve = [](const QStringList&) { return QStringLiteral("Léa"); };
    classe.ecran->SetReglagesSerie(Serie(ListeTirage::Dictionnaire, 5));
    RepondAuxBoites({Reponse::Oui});
    classe.Entre({2, 0, QStringLiteral("aimer")});
    for (int exercice = 0; exercice < 5; ++exercice) {
      RepondFeuille(classe);
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    }
    QCOMPARE(int(JournalBoites().size()), 1);
    QVERIFY(JournalBoites().front().texte.contains(QDir::toNativeSeparators(bouchon)));
    QVERIFY(JournalBoites().front().texte.contains(QStringLiteral("continuent sans")));
    QVERIFY(classe.ecran->ResultatsAffiches() != nullptr);
    QCOMPARE(classe.ecran->ResultatsAffiches()->Score()->text(), QStringLiteral("Score : 5 / 5"));
  }

  // A series without end, as before: nothing is kept, no results come.
  void sansFinRienNestCompte() {
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("aimer")});
    for (int exercice = 0; exercice < 6; ++exercice) {
      RepondFeuille(classe, QStringLiteral("vous aimes"));
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    }
    QCOMPARE(classe.ecran->Bilan().Nombre(), 0);
    QVERIFY(classe.ecran->ResultatsAffiches() == nullptr);
  }

  void verbesTiresDeLaListe_data() {
    QTest::addColumn<int>("liste");
    QTest::newRow("courants") << int(ListeTirage::Courants);
    QTest::newRow("2e groupe") << int(ListeTirage::DeuxiemeGroupe);
    QTest::newRow("auxiliaires") << int(ListeTirage::Auxiliaires);
  }
  void verbesTiresDeLaListe() {
    QFETCH(int, liste);
    Classe classe(99);
    classe.ecran->SetReglagesSerie(Serie(static_cast<ListeTirage>(liste)));
    const auto verbes = VerbesDeLaListe(static_cast<ListeTirage>(liste));
    const std::set<std::string> permis(verbes.begin(), verbes.end());
    classe.Entre({2, -1, QString()});
    std::set<std::string> tires;
    for (int exercice = 0; exercice < 25; ++exercice) {
      QVERIFY2(permis.count(classe.Moteur().VerbeCourant),
               classe.Moteur().VerbeCourant.c_str());
      tires.insert(classe.Moteur().VerbeCourant);
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    }
    QVERIFY(tires.size() >= std::min<std::size_t>(permis.size(), 10));
  }

  // The teacher picks a list file in the set-up dialog: its refused lines are
  // named, and the series draws only its verbs.
  void listeDuMaitre() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("cm1.txt"));
    {
      QFile fichier(chemin);
      QVERIFY(fichier.open(QIODevice::WriteOnly));
      fichier.write("venir\nvenire\nprendre\n");
    }
    Classe classe(5);
    classe.repondeur.fichier = chemin;
    classe.avantConfirmation = [](DialogueExercice& dialogue) {
      auto* listes = dialogue.findChild<QComboBox*>(QStringLiteral("ListesVerbes"));
      QVERIFY(listes != nullptr);
      RepondAuxBoites({Reponse::Oui});
      // As a click on the item does: the index first, then the signal.
      listes->setCurrentIndex(static_cast<int>(ListeTirage::Personnelle));
      emit listes->activated(static_cast<int>(ListeTirage::Personnelle));
      QCOMPARE(listes->currentText(), QStringLiteral("cm1.txt"));
    };
    classe.Entre({2, -1, QString()});
    QCOMPARE(classe.ecran->ReglagesDeSerie().liste, ListeTirage::Personnelle);
    QCOMPARE(classe.ecran->ReglagesDeSerie().fichierListe, chemin);
    QVERIFY(!JournalBoites().empty());
    QVERIFY(JournalBoites().front().texte.contains(QStringLiteral("ligne 2 « venire »")));
    for (int exercice = 0; exercice < 10; ++exercice) {
      const std::string verbe = classe.Moteur().VerbeCourant;
      QVERIFY2(verbe == "venir" || verbe == "prendre", verbe.c_str());
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
      QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    }
  }

  // Without the teacher's code the list file is not even asked for: a wrong
  // code is told, a cancelled one is not.
  void listeDuMaitreSansLeCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("dit");
    QTest::newRow("faux") << QStringLiteral("4321") << true;
    QTest::newRow("annulé") << QString() << false;
  }
  void listeDuMaitreSansLeCode() {
    QFETCH(QString, code);
    QFETCH(bool, dit);
    Classe classe;
    ReglagesSerie serie = Serie(ListeTirage::Auxiliaires);
    serie.empreinteCodeMaitre = EmpreinteCodeMaitre(QStringLiteral("1234"));
    classe.ecran->SetReglagesSerie(serie);
    classe.repondeur.codeMaitre = code;
    classe.repondeur.fichier = QStringLiteral("/nulle/part.txt");
    if (dit) RepondAuxBoites({Reponse::Oui});
    classe.avantConfirmation = [](DialogueExercice& dialogue) {
      auto* listes = dialogue.findChild<QComboBox*>(QStringLiteral("ListesVerbes"));
      listes->setCurrentIndex(static_cast<int>(ListeTirage::Personnelle));
      emit listes->activated(static_cast<int>(ListeTirage::Personnelle));
      QCOMPARE(listes->currentIndex(), static_cast<int>(ListeTirage::Auxiliaires));
    };
    classe.Entre({2, 0, QString()});
    QCOMPARE(classe.repondeur.codesDemandes, 1);
    QCOMPARE(classe.repondeur.fichiersDemandes, 0);
    QCOMPARE(JournalBoites().size(), std::size_t{dit ? 1u : 0u});
    if (dit) QCOMPARE(JournalBoites().front().texte, QStringLiteral("Ce code n'est pas celui du maître."));
    QCOMPARE(classe.ecran->ReglagesDeSerie().liste, ListeTirage::Auxiliaires);
  }

  // A list file that keeps no verb is refused in the dialog: the former list stays.
  void listeDuMaitreSansVerbe() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("vide.txt"));
    {
      QFile fichier(chemin);
      QVERIFY(fichier.open(QIODevice::WriteOnly));
      fichier.write("falloir\nse lever\n");
    }
    Classe classe;
    classe.ecran->SetReglagesSerie(Serie(ListeTirage::Auxiliaires));
    classe.repondeur.fichier = chemin;
    classe.avantConfirmation = [](DialogueExercice& dialogue) {
      auto* listes = dialogue.findChild<QComboBox*>(QStringLiteral("ListesVerbes"));
      RepondAuxBoites({Reponse::Oui});
      // As a click on the item does: the index first, then the signal.
      listes->setCurrentIndex(static_cast<int>(ListeTirage::Personnelle));
      emit listes->activated(static_cast<int>(ListeTirage::Personnelle));
      QCOMPARE(listes->currentIndex(), static_cast<int>(ListeTirage::Auxiliaires));
    };
    classe.Entre({2, 0, QString()});
    QCOMPARE(classe.ecran->ReglagesDeSerie().liste, ListeTirage::Auxiliaires);
    QVERIFY(JournalBoites().front().texte.contains(QStringLiteral("aucun verbe utilisable")));
    const std::string verbe = classe.Moteur().VerbeCourant;
    QVERIFY(verbe == "être" || verbe == "avoir");
  }

  // Keys 1, 2 and 3 choose the boxes; the first try of each person is kept.
  void touchesDesPropositions() {
    Classe classe;
    classe.ecran->SetReglagesSerie(Serie(ListeTirage::Dictionnaire, 5));
    classe.Entre({1, 0, QStringLiteral("finir")});
    QApplication::setActiveWindow(&classe.fenetre);
    QTRY_VERIFY(classe.fenetre.isActiveWindow());
    const auto [juste, fausse] = PlacesDesPropositions(classe);
    QVERIFY(juste != 0 && fausse != 0);
    QTest::keyClick(&classe.fenetre, static_cast<Qt::Key>(Qt::Key_0 + fausse));
    QVERIFY(classe.ecran->Proposition(fausse)->EstBarree());
    QCOMPARE(classe.ecran->PersonneDemandee(), 1);
    QTest::keyClick(&classe.fenetre, static_cast<Qt::Key>(Qt::Key_0 + juste));
    QCOMPARE(classe.ecran->PersonneDemandee(), 2);
    // The rest through "Les réponses": those persons count as not found.
    QTest::mouseClick(classe.ecran->BoutonReponses(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!classe.ecran->MinuterieExercice().isActive(), 10000);
    QCOMPARE(classe.ecran->Bilan().Nombre(), 1);
    const ExerciceJoue& joue = classe.ecran->Bilan().Exercices().front();
    QCOMPARE(joue.verbe, QStringLiteral("finir"));
    QCOMPARE(int(joue.reponses.size()), 6);
    QCOMPARE(joue.reponses[0].erreur, std::optional(GenreErreur::Terminaison));
    QCOMPARE(joue.reponses[0].attendue, QStringLiteral("je finis"));
    QVERIFY(!joue.reponses[0].Juste());
    QVERIFY(joue.reponses[1].donnee.isEmpty());
    QVERIFY(!joue.Juste());
    // A key with no proposal on the screen does nothing.
    QTest::keyClick(&classe.fenetre, Qt::Key_2);
    QCOMPARE(classe.ecran->PersonneDemandee(), 0);
  }

  // Sounds off, the frog stays up its time and the box is crossed out after it.
  void imagesTenuesSansSon() {
    Classe classe;
    classe.ecran->SetDureeImages(300);
    classe.Entre({1, 0, QStringLiteral("aimer")});
    const auto [juste, fausse] = PlacesDesPropositions(classe);
    QTest::mouseClick(classe.ecran->Proposition(fausse), Qt::LeftButton);
    QCOMPARE(classe.ecran->ImageGrenouille(), 2);
    QTest::qWait(100);
    QCOMPARE(classe.ecran->ImageGrenouille(), 2);
    QVERIFY(!classe.ecran->Proposition(fausse)->EstBarree());
    QTRY_COMPARE_WITH_TIMEOUT(classe.ecran->ImageGrenouille(), 1, 2000);
    QVERIFY(classe.ecran->Proposition(fausse)->EstBarree());

    QTest::mouseClick(classe.ecran->Proposition(juste), Qt::LeftButton);
    QCOMPARE(classe.ecran->ImageEnfants(), 2);
    QCOMPARE(classe.ecran->PersonneDemandee(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(classe.ecran->PersonneDemandee(), 2, 2000);
  }

  // The accent bar types into the box being written, which keeps the focus;
  // it goes with the boxes when the correction comes.
  void barreDesAccents() {
    Classe classe;
    classe.Entre({2, 1, QStringLiteral("être")});
    QApplication::setActiveWindow(&classe.fenetre);
    QTRY_VERIFY(classe.fenetre.isActiveWindow());
    BarreAccents* accents = classe.ecran->Feuille()->Accents();
    QVERIFY(accents->isVisible());
    for (const QChar lettre : BarreAccents::kLettres) QVERIFY(accents->Bouton(lettre) != nullptr);
    QCOMPARE(Case(classe, 1)->text(), QStringLiteral("j'"));
    QTest::mouseClick(accents->Bouton(QChar(u'é')), Qt::LeftButton);  // j'é...
    QTest::keyClicks(Case(classe, 1), QStringLiteral("tais"));
    QCOMPARE(Case(classe, 1)->text(), QStringLiteral("j'étais"));

    Case(classe, 5)->setFocus();
    QTest::mouseClick(accents->Bouton(QChar(u'é')), Qt::LeftButton);
    QTest::keyClicks(Case(classe, 5), QStringLiteral("tiez"));
    QCOMPARE(Case(classe, 5)->text(), QStringLiteral("vous étiez"));
    QCOMPARE(Case(classe, 1)->text(), QStringLiteral("j'étais"));
    QVERIFY(Case(classe, 5)->hasFocus());

    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    QVERIFY(accents->isHidden());
    QVERIFY(classe.ecran->Bilan().Nombre() == 0);
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);  // "Suite..."
    QVERIFY(accents->isVisible());
  }

  // Level 2: the wrong row is the expected form, and the pupil's answer stays beside it.
  void reponseGardeeAuNiveau2() {
    Classe classe;
    classe.Entre({2, 0, QStringLiteral("manger")});
    Tape(classe, 4, QStringLiteral("mangons"));
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    ZoneEcriture* ecriture = classe.ecran->Feuille()->Ecriture();
    QVERIFY(ecriture->Reponses().contains(QStringLiteral("nous mangons")));
    QString ecrit;
    QString couleurs;
    for (const auto& lettre : ecriture->LettresEn(Case(classe, 4)->pos())) {
      ecrit += lettre.c;
      couleurs += lettre.couleur == QColor(0, 0, 255) ? 'b' : 'r';
    }
    QCOMPARE(ecrit, QStringLiteral("nous mangeons"));
    QCOMPARE(couleurs, QStringLiteral("bbbbbbbbbrbbb"));
    Capture(classe.fenetre, QStringLiteral("classe-niveau2-reponse"));
    QTest::mouseClick(classe.ecran->Feuille()->BoutonOK(), Qt::LeftButton);
    QVERIFY(ecriture->Reponses().isEmpty());
  }
};

QTEST_MAIN(ClasseTest)
#include "exercices_classe_test.moc"

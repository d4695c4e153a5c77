// The exercise screen in the real main window: "Exercice" (menu, Ctrl+E, button)
// turns the book into the classroom, "Quitter l'exercice" brings it back.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "acces_fenetre.h"
#include "boites_outils.h"
#include "bouton.h"
#include "bouton_souris.h"
#include "champ_verbe.h"
#include "commun.h"
#include "dessin.h"
#include "dialogue_reglages.h"
#include "ecran_exercices.h"
#include "exercices_outils.h"
#include "message.h"
#include "case_proposition.h"
#include "zone_reponses.h"
#include "feuille_niveau2.h"
#include "zone_ecriture.h"
#include "panneau_temps.h"
#include "reglages.h"
#include "reglages_serie.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

// Answers every set-up dialog from now on with level `niveau`, tense `temps` and a drawn verb.
void RepondAuxReglages(int niveau, int temps) {
  static auto* repondeur = new essais::Repondeur(qApp);
  repondeur->reglages = [niveau, temps](F_Exercice& dialogue) {
    essais::Clique(dialogue, niveau);
    dialogue.Temps()->setCurrentIndex(temps);
    essais::Capture(dialogue, QStringLiteral("fenetre-reglages"));
    QTest::mouseClick(dialogue.BoutonOK(), Qt::LeftButton);
  };
}

void AttendLeLivreOuvert(FenetrePrincipale& fenetre) {
  QTRY_VERIFY_WITH_TIMEOUT(!Champ(fenetre)->isHidden() && !fenetre.EnVol(), 10000);
}

}  // namespace

class FenetreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The series settings are written after each set-up: not into the user's folder.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(CheminReglagesSerie());
    ReglagesCourants().SonActive = 0;
    ReglagesCourants().NombreCouleurs = 65000;
  }
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void exerciceEtRetour() {
    FenetrePrincipale fenetre;
    fenetre.show();
    AttendLeLivreOuvert(fenetre);
    EcranExercices& ecran = *fenetre.Exercices();
    RepondAuxReglages(1, 0);

    Entree(fenetre, Commande::Exercice)->trigger();
    QVERIFY(ecran.EstOuvert());
    QVERIFY(fenetre.ExerciceOuvert());
    QVERIFY(ecran.isVisible());
    QVERIFY(!Menus(fenetre)->MenuFichier()->menuAction()->isVisible());
    QVERIFY(!Menus(fenetre)->MenuOptions()->menuAction()->isVisible());
    QVERIFY(!Entree(fenetre, Commande::APropos)->isVisible());
    QVERIFY(Entree(fenetre, Commande::RetourExercice)->isVisible());
    for (BoutonImage* bouton :
         {BoutonNomme(fenetre, "boutonQuitter"), BoutonNomme(fenetre, "boutonExercice"),
          BoutonNomme(fenetre, "boutonListe"), BoutonNomme(fenetre, "boutonValider"),
          BoutonNomme(fenetre, "boutonEffacer")}) {
      QVERIFY(!bouton->isVisible());
    }
    QVERIFY(Champ(fenetre)->isHidden());
    QVERIFY(Panneau(fenetre)->isHidden());
    QCOMPARE(ecran.PersonneDemandee(), 1);
    QVERIFY(!ecran.Reponses()->Etiquette()->text().isEmpty());
    essais::Capture(fenetre, QStringLiteral("fenetre-exercice"));

    // "Quitter l'exercice": the book again, with its buttons and the verb field.
    Entree(fenetre, Commande::RetourExercice)->trigger();
    QVERIFY(!ecran.EstOuvert());
    QVERIFY(ecran.isHidden());
    QVERIFY(!fenetre.ExerciceOuvert());
    QVERIFY(Menus(fenetre)->MenuFichier()->menuAction()->isVisible());
    QVERIFY(Menus(fenetre)->MenuOptions()->menuAction()->isVisible());
    QVERIFY(!Entree(fenetre, Commande::RetourExercice)->isVisible());
    QVERIFY(BoutonNomme(fenetre, "boutonExercice")->isVisible());
    AttendLeLivreOuvert(fenetre);
    QVERIFY(ecran.BoutonNouveau()->isHidden());

    // The book works as before.
    QTest::keyClicks(Champ(fenetre), QStringLiteral("aimer"));
    QTest::keyClick(Champ(fenetre), Qt::Key_Return);
    QTRY_VERIFY(fenetre.VerbeAffiche());
    QCOMPARE(fenetre.Etat().VerbeCourant, std::string("aimer"));
  }

  void boutonEtRaccourci() {
    FenetrePrincipale fenetre;
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    AttendLeLivreOuvert(fenetre);
    EcranExercices& ecran = *fenetre.Exercices();
    RepondAuxReglages(2, 0);

    QTest::mouseClick(BoutonNomme(fenetre, "boutonExercice"), Qt::LeftButton);
    QVERIFY(ecran.EstOuvert());
    QVERIFY(!ecran.Feuille()->isHidden());
    QVERIFY(!BoutonNomme(fenetre, "boutonExercice")->AspectEnfonce());

    // The arrow keys move between the boxes and leave the tense alone.
    const std::string titre = fenetre.Etat().TitreTemps;
    QLineEdit* boite = ecran.Feuille()->Case(2);
    boite->setFocus();
    QTest::keyClick(boite, Qt::Key_Down);
    QTest::keyClick(ecran.Feuille()->Case(3), Qt::Key_Up);
    QCOMPARE(fenetre.Etat().TitreTemps, titre);
    QVERIFY(fenetre.Etat().ReponsesCompletes);
    essais::Capture(fenetre, QStringLiteral("fenetre-niveau2"));

    // "Quitter l'exercice" waits for the sheet to be closed.
    Entree(fenetre, Commande::RetourExercice)->trigger();
    QVERIFY(ecran.EstOuvert());
    QTest::mouseClick(ecran.Feuille()->BoutonOK(), Qt::LeftButton);
    // Each corrected row's picture stays its time, sound or not.
    QTRY_VERIFY_WITH_TIMEOUT(fenetre.isEnabled(), 10000);
    QTest::mouseClick(ecran.Feuille()->BoutonOK(), Qt::RightButton);
    Entree(fenetre, Commande::RetourExercice)->trigger();
    QVERIFY(!ecran.EstOuvert());
    AttendLeLivreOuvert(fenetre);

    // Ctrl+E opens the screen again.
    RepondAuxReglages(1, 13);
    QApplication::setActiveWindow(&fenetre);
    QTRY_VERIFY(fenetre.isActiveWindow());
    QTest::keyClick(&fenetre, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(ecran.EstOuvert());
    QCOMPARE(ecran.TempsExercice()->text(), QStringLiteral("Présent du subjonctif"));
  }

  void lesMenusDesTempsRestentGrises() {
    // The animation and the correction disable the whole window for a while; the
    // mood menus, greyed on the exercise screen, must not come back with it, or
    // a tense chosen there would change the exercise behind the pupil's back.
    FenetrePrincipale fenetre;
    fenetre.show();
    AttendLeLivreOuvert(fenetre);
    EcranExercices& ecran = *fenetre.Exercices();
    const auto menusGrises = [&fenetre] {
      for (QMenu* menu : MenusModes(fenetre)) {
        if (menu->menuAction()->isEnabled()) return false;
      }
      return true;
    };
    RepondAuxReglages(1, 0);
    Entree(fenetre, Commande::Exercice)->trigger();
    QVERIFY(menusGrises());

    QTest::mouseClick(ecran.BoutonReponses(), Qt::LeftButton);
    QTRY_VERIFY(!fenetre.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!ecran.MinuterieExercice().isActive(), 10000);
    QVERIFY(fenetre.isEnabled());
    QVERIFY(menusGrises());

    RepondAuxReglages(2, 0);
    QTest::mouseClick(ecran.BoutonNouveau(), Qt::RightButton);
    QVERIFY(!ecran.Feuille()->isHidden());
    QTest::mouseClick(ecran.Feuille()->BoutonOK(), Qt::LeftButton);
    QCOMPARE(ecran.Feuille()->BoutonOK()->text(), QStringLiteral("Suite..."));
    QVERIFY(!fenetre.isEnabled());  // the pictures of the correction hold it a while
    QTRY_VERIFY_WITH_TIMEOUT(fenetre.isEnabled(), 10000);
    QVERIFY(menusGrises());
    QCOMPARE(fenetre.Etat().TitreTemps, std::string("Présent de l'indicatif"));

    // Back on the book the menus follow the book's own rules again.
    QTest::mouseClick(ecran.Feuille()->BoutonOK(), Qt::RightButton);
    Entree(fenetre, Commande::RetourExercice)->trigger();
    AttendLeLivreOuvert(fenetre);
    QTest::keyClicks(Champ(fenetre), QStringLiteral("aimer"));
    QTest::keyClick(Champ(fenetre), Qt::Key_Return);
    QTRY_VERIFY(fenetre.VerbeAffiche());
    for (QMenu* menu : MenusModes(fenetre)) QVERIFY(menu->menuAction()->isEnabled());
  }

  void aideRapideF1() {
    FenetrePrincipale fenetre;
    fenetre.show();
    AttendLeLivreOuvert(fenetre);
    RepondAuxBoites({Reponse::Oui});
    Entree(fenetre, Commande::AideRapide)->trigger();
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Comment utiliser ce logiciel..."));

    RepondAuxReglages(1, 0);
    Entree(fenetre, Commande::Exercice)->trigger();
    RepondAuxBoites({Reponse::Oui});
    Entree(fenetre, Commande::AideRapide)->trigger();
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Comment réaliser cet exercice..."));
  }
};

QTEST_MAIN(FenetreTest)
#include "exercices_fenetre_test.moc"

// Level 1: finding the six endings among three proposals, wrong choices, "Les
// réponses", the green animation and "Nouveau" refused in the middle.
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "boites_outils.h"
#include "bouton_souris.h"
#include "exercices_outils.h"
#include "infobulle.h"
#include "case_proposition.h"
#include "zone_reponses.h"
#include "regles.h"

using namespace tempora;
using namespace tempora::essais;

namespace {

const QColor kVert(0, 128, 0);

// The box showing the right ending of the person being asked, and one showing a
// wrong one (nullptr when all three happen to be right).
struct Boites {
  CaseProposition* juste = nullptr;
  CaseProposition* fausse = nullptr;
};

Boites Cherche(Classe& classe) {
  const int personne = classe.ecran->PersonneDemandee();
  const QString terminaison =
      QString::fromStdString(std::string(classe.Moteur().Terminaisons[static_cast<std::size_t>(personne)]));
  Boites boites;
  for (int i = 1; i <= 3; ++i) {
    CaseProposition* boite = classe.ecran->Proposition(i);
    if (boite->Texte() == terminaison) {
      boites.juste = boite;
    } else if (boites.fausse == nullptr) {
      boites.fausse = boite;
    }
  }
  return boites;
}

void AttendLaFinDeLAnimation(Classe& classe) {
  QTRY_VERIFY_WITH_TIMEOUT(!classe.ecran->MinuterieExercice().isActive(), 10000);
}

}  // namespace

class Niveau1Test : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    OublieReponses();
    EffaceJournalBoites();
  }

  void aimerAuPresentPasAPas() {
    Classe classe;
    classe.Entre({1, 0, QStringLiteral("aimer")});
    QVERIFY(classe.ecran->EstOuvert());
    QCOMPARE(classe.hote.livreCache, 1);
    QCOMPARE(classe.ecran->TempsExercice()->text(), QStringLiteral("Présent de l'indicatif"));
    QCOMPARE(classe.ecran->VerbeExercice()->text(), QStringLiteral("verbe : aimer"));

    QLabel* debut = classe.ecran->Reponses()->Etiquette();
    QCOMPARE(classe.ecran->PersonneDemandee(), 1);
    QCOMPARE(debut->text(), QStringLiteral("j'a"));
    QVERIFY(!debut->isHidden());
    QCOMPARE(debut->y(), 0);
    Capture(classe.fenetre, QStringLiteral("niveau1-question"));

    // The first interval comes from the program's start: 300 ms.
    QCOMPARE(classe.ecran->MinuterieExercice().interval(), 300);

    CaseProposition* derniere = nullptr;
    for (int personne = 1; personne <= 6; ++personne) {
      QCOMPARE(classe.ecran->PersonneDemandee(), personne);
      QCOMPARE(debut->y(), 32 * (personne - 1));
      const Boites boites = Cherche(classe);
      QVERIFY2(boites.juste != nullptr, "the right ending is always offered");
      if (personne == 1) {
        QCOMPARE(boites.juste->Texte(), QStringLiteral("ime"));
      }
      derniere = boites.juste;
      QTest::mouseClick(boites.juste, Qt::LeftButton);
      QCOMPARE(classe.ecran->Reponses()->Ligne(personne), classe.Forme(personne));
      QCOMPARE(classe.ecran->Reponses()->CouleurLigne(personne), QColor(0x80, 0x80, 0x80));
    }
    QCOMPARE(classe.ecran->Reponses()->Ligne(3), QStringLiteral("il aime"));
    QCOMPARE(classe.ecran->Reponses()->Ligne(6), QStringLiteral("ils aiment"));

    // After the sixth: the animation rewrites the six forms in green.
    QVERIFY(classe.ecran->MinuterieExercice().isActive());
    // A second click on the last right ending (a double click) before the
    // animation has started: the finished exercise is not judged again.
    QTest::mouseClick(derniere, Qt::LeftButton);
    QVERIFY(!derniere->EstBarree());
    QVERIFY(derniere->isEnabled());
    QCOMPARE(debut->text(), QStringLiteral("ils aiment"));
    QTRY_VERIFY(!classe.fenetre.isEnabled());
    QCOMPARE(classe.ecran->MinuterieExercice().interval(), 500);
    AttendLaFinDeLAnimation(classe);
    QVERIFY(classe.fenetre.isEnabled());
    QVERIFY(debut->isHidden());
    QCOMPARE(classe.ecran->PersonneDemandee(), 0);
    for (int personne = 1; personne <= 6; ++personne) {
      QCOMPARE(classe.ecran->Reponses()->Ligne(personne), classe.Forme(personne));
      QCOMPARE(classe.ecran->Reponses()->CouleurLigne(personne), kVert);
    }
    QCOMPARE(classe.ecran->Proposition(1)->Texte(), QStringLiteral("Appuyer"));
    QCOMPARE(classe.ecran->Proposition(2)->Texte(), QStringLiteral("sur"));
    QCOMPARE(classe.ecran->Proposition(3)->Texte(), QStringLiteral("Nouveau"));
    QVERIFY(!classe.ecran->BoutonReponses()->isEnabled());
    Capture(classe.fenetre, QStringLiteral("niveau1-fin"));

    // The boxes now only move one pixel and back.
    CaseProposition* boite = classe.ecran->Proposition(2);
    const QPoint place = boite->pos();
    QTest::mouseClick(boite, Qt::LeftButton);
    QCOMPARE(boite->pos(), place);
    QCOMPARE(classe.ecran->PersonneDemandee(), 0);
    QVERIFY(classe.ecran->Reponses()->Etiquette()->isHidden());

    // "Nouveau" now draws the next exercise at once.
    QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::LeftButton);
    QCOMPARE(classe.dialoguesOuverts, 1);
    QCOMPARE(classe.ecran->PersonneDemandee(), 1);
    QCOMPARE(classe.ecran->Reponses()->Ligne(1), QString());
    QCOMPARE(debut->text(), QStringLiteral("j'a"));
  }

  void auClavierEtAuLecteurDEcran() {
    // A pupil who cannot use the mouse: Tab reaches the boxes, Space chooses,
    // and a screen reader hears what each box offers and what is written.
    for (std::uint64_t graine = 1; graine < 20; ++graine) {
      Classe classe(graine);
      classe.Entre({1, 0, QStringLiteral("aimer")});
      const Boites boites = Cherche(classe);
      if (boites.fausse == nullptr) continue;

      const auto decrit = [](QWidget* w, QAccessible::Text quoi) {
        return QAccessible::queryAccessibleInterface(w)->text(quoi);
      };
      QCOMPARE(decrit(boites.juste, QAccessible::Name),
               QStringLiteral("Proposition %1").arg(boites.juste->Indice()));
      QCOMPARE(decrit(boites.juste, QAccessible::Description),
               QStringLiteral("Terminaison proposée : ime"));
      QCOMPARE(decrit(classe.ecran->BoutonNouveau(), QAccessible::Name),
               QStringLiteral("Nouveau"));

      // Keys act only on a control reached by Tab, in the active window.
      classe.fenetre.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&classe.fenetre));
      // Focus the window hands on by itself (as when a dialog closes) is not
      // the pupil's: the Enter meant for the dialog chooses nothing.
      boites.fausse->setFocus(Qt::ActiveWindowFocusReason);
      QTest::keyClick(boites.fausse, Qt::Key_Return);
      QVERIFY(!boites.fausse->EstBarree());
      boites.juste->setFocus(Qt::TabFocusReason);
      boites.fausse->setFocus(Qt::TabFocusReason);
      QTest::keyClick(boites.fausse, Qt::Key_Space);
      QVERIFY(boites.fausse->EstBarree());
      QVERIFY(decrit(boites.fausse, QAccessible::Description).endsWith(QStringLiteral("(fausse)")));
      boites.juste->setFocus(Qt::TabFocusReason);
      QTest::keyClick(boites.juste, Qt::Key_Return);
      QCOMPARE(classe.ecran->PersonneDemandee(), 2);
      QCOMPARE(decrit(classe.ecran->Reponses(), QAccessible::Description),
               QStringLiteral("j'aime"));

      // "Les réponses" and "Nouveau" from the keyboard; Shift opens the set-up again.
      classe.ecran->BoutonReponses()->setFocus(Qt::TabFocusReason);
      QTest::keyClick(classe.ecran->BoutonReponses(), Qt::Key_Space);
      AttendLaFinDeLAnimation(classe);
      QCOMPARE(classe.ecran->Reponses()->Ligne(6), QStringLiteral("ils aiment"));
      BoutonSouris* nouveau = classe.ecran->BoutonNouveau();
      nouveau->setFocus(Qt::TabFocusReason);
      QTest::keyClick(nouveau, Qt::Key_Return);
      QCOMPARE(classe.dialoguesOuverts, 1);
      QCOMPARE(classe.ecran->PersonneDemandee(), 1);
      classe.ecran->BoutonReponses()->setFocus(Qt::TabFocusReason);
      QTest::keyClick(classe.ecran->BoutonReponses(), Qt::Key_Space);
      AttendLaFinDeLAnimation(classe);
      nouveau->setFocus(Qt::TabFocusReason);
      QTest::keyClick(nouveau, Qt::Key_Return, Qt::ShiftModifier);
      QCOMPARE(classe.dialoguesOuverts, 2);
      return;
    }
    QFAIL("no seed gave a wrong proposal");
  }

  void unMauvaisChoixBarreLaBoite() {
    // Seeds are tried until the first person offers a wrong ending.
    for (std::uint64_t graine = 1; graine < 20; ++graine) {
      Classe classe(graine);
      classe.Entre({1, 0, QStringLiteral("aimer")});
      const Boites boites = Cherche(classe);
      if (boites.fausse == nullptr) continue;

      QTest::mouseClick(boites.fausse, Qt::LeftButton);
      QCOMPARE(classe.ecran->PersonneDemandee(), 1);
      QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), QStringLiteral("j'a"));
      QVERIFY(boites.fausse->EstBarree());
      QVERIFY(!boites.fausse->isEnabled());
      QCOMPARE(classe.ecran->ImageGrenouille(), 1);
      QCOMPARE(classe.ecran->Reponses()->Ligne(1), QString());
      Capture(classe.fenetre, QStringLiteral("niveau1-faux"));

      // The crossed box cannot be chosen again; the others stay available.
      QTest::mouseClick(boites.fausse, Qt::LeftButton);
      QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), QStringLiteral("j'a"));
      QVERIFY(boites.juste->isEnabled());
      QTest::mouseClick(boites.juste, Qt::LeftButton);
      QCOMPARE(classe.ecran->PersonneDemandee(), 2);
      QCOMPARE(classe.ecran->Reponses()->Ligne(1), QStringLiteral("j'aime"));
      for (int i = 1; i <= 3; ++i) {
        QVERIFY(classe.ecran->Proposition(i)->isEnabled());
        QVERIFY(!classe.ecran->Proposition(i)->EstBarree());
      }
      return;
    }
    QFAIL("no seed gave a wrong proposal");
  }

  void imagesEtSonsDesReponses() {
    // What the pupil sees while each answer sound plays: the frog and a crossed
    // box for a wrong ending, the cheering children and a ringed box for the
    // right one; both pictures go back to the first once the sound has ended.
    struct Vu {
      QString son;
      ModeSon mode;
      int enfants, grenouille;
      bool barree, entouree;
    };
    for (std::uint64_t graine = 1; graine < 20; ++graine) {
      Classe classe(graine);
      classe.Entre({1, 0, QStringLiteral("aimer")});
      const Boites boites = Cherche(classe);
      if (boites.fausse == nullptr) continue;

      std::vector<Vu> vus;
      CaseProposition* choisie = nullptr;
      ReglagesCourants().SonActive = 1;
      ReglagesCourants().Wav(SlotSon::ReponseJuste) = QStringLiteral("juste.wav");
      ReglagesCourants().Wav(SlotSon::ReponseFausse) = QStringLiteral("fausse.wav");
      InstalleLecteurSon(std::make_unique<LecteurEspion>([&](const QString& son, ModeSon mode) {
        if (son != QLatin1String("juste.wav") && son != QLatin1String("fausse.wav")) return;
        vus.push_back({son, mode, classe.ecran->ImageEnfants(), classe.ecran->ImageGrenouille(),
                       choisie->EstBarree(), choisie->EstEntouree()});
      }));
      choisie = boites.fausse;
      QTest::mouseClick(boites.fausse, Qt::LeftButton);
      choisie = boites.juste;
      QTest::mouseClick(boites.juste, Qt::LeftButton);
      InstalleLecteurSon(nullptr);
      ReglagesCourants().SonActive = 0;

      QCOMPARE(vus.size(), std::size_t{2});
      QCOMPARE(vus[0].son, QStringLiteral("fausse.wav"));
      QCOMPARE(vus[0].mode, ModeSon::Synchrone);
      QCOMPARE(vus[0].grenouille, 2);
      QCOMPARE(vus[0].enfants, 1);
      QVERIFY(!vus[0].barree);  // the cross comes once the frog has croaked
      QCOMPARE(vus[1].son, QStringLiteral("juste.wav"));
      QCOMPARE(vus[1].mode, ModeSon::Synchrone);
      QCOMPARE(vus[1].enfants, 2);
      QCOMPARE(vus[1].grenouille, 1);
      QVERIFY(vus[1].entouree);
      QCOMPARE(classe.ecran->ImageEnfants(), 1);
      QCOMPARE(classe.ecran->ImageGrenouille(), 1);
      return;
    }
    QFAIL("no seed gave a wrong proposal");
  }

  void unDoubleClicNeChoisitQuUneFois() {
    // The second click of a double click is not a second choice: it would land
    // on the next person's proposals before the pupil has read them.
    Classe classe;
    classe.Entre({1, 0, QStringLiteral("aimer")});
    CaseProposition* juste = Cherche(classe).juste;
    QTest::mouseClick(juste, Qt::LeftButton);
    QCOMPARE(classe.ecran->PersonneDemandee(), 2);
    QTest::mouseDClick(juste, Qt::LeftButton);
    QCOMPARE(classe.ecran->PersonneDemandee(), 2);
    QVERIFY(!juste->EstBarree());
    QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), QStringLiteral("tu ai"));
  }

  void formesLonguesEntieres() {
    // At 15 points "que nous eussions réapprovisionné" is wider than the answer
    // area: the beginning asked and the row are written smaller, not cut off.
    Classe classe;
    classe.Entre({1, 16, QStringLiteral("réapprovisionner")});
    ZoneReponses* zone = classe.ecran->Reponses();
    QLabel* debut = zone->Etiquette();
    const auto tient = [zone](const QFont& police, const QString& texte) {
      return QFontMetrics(police).horizontalAdvance(texte) <= zone->width();
    };
    QVERIFY(!tient(zone->font(), QStringLiteral("que nous eussions réapprovisionné")));
    for (int personne = 1; personne <= 6; ++personne) {
      QVERIFY2(tient(debut->font(), classe.Forme(personne)), qPrintable(classe.Forme(personne)));
      QTest::mouseClick(Cherche(classe).juste, Qt::LeftButton);
      QVERIFY(tient(zone->PoliceLigne(zone->Ligne(personne)), zone->Ligne(personne)));
    }
    QCOMPARE(zone->Ligne(4), QStringLiteral("que nous eussions réapprovisionné"));
    // Forms that fit keep the area's size.
    QCOMPARE(zone->PoliceLigne(QStringLiteral("qu'il eût réapprovisionné")).pointSizeF(), 15.0);
  }

  void debutsEcritsCommeEnFrancais_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("temps");
    QTest::addColumn<int>("personne");
    QTest::addColumn<QString>("debut");
    QTest::newRow("j'aime") << "aimer" << 0 << 1 << "j'a";
    QTest::newRow("qu'il") << "chanter" << 13 << 3 << "qu'il cha";
    QTest::newRow("qu'ils") << "chanter" << 13 << 6 << "qu'ils chant";
    QTest::newRow("que j'aime") << "aimer" << 13 << 1 << "que j'a";
    QTest::newRow("qu'il ait") << "aimer" << 15 << 3 << "qu'il ait a";
  }
  void debutsEcritsCommeEnFrancais() {
    // No blank after the apostrophe in what the pupil reads.
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    QFETCH(int, personne);
    QFETCH(QString, debut);
    Classe classe;
    classe.Entre({1, temps, verbe});
    while (classe.ecran->PersonneDemandee() < personne) {
      QTest::mouseClick(Cherche(classe).juste, Qt::LeftButton);
    }
    QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), debut);
    QVERIFY(!classe.Forme(personne).contains(QStringLiteral("' ")));
  }

  void imperatifDuVerbeChoisi_data() {
    QTest::addColumn<int>("temps");
    QTest::addColumn<QStringList>("formes");  // rows 1 to 6, empty where the tense has no person
    QTest::newRow("impératif présent")
        << 8 << QStringList{"", "chante", "", "chantons", "chantez", ""};
    QTest::newRow("impératif passé")
        << 9 << QStringList{"", "aie chanté", "", "ayons chanté", "ayez chanté", ""};
  }
  void imperatifDuVerbeChoisi() {
    // The dialog offers the imperative for a chosen verb: its three persons are
    // asked, with no message and no verb list reopened.
    QFETCH(int, temps);
    QFETCH(QStringList, formes);
    Classe classe;
    classe.Entre({1, temps, QStringLiteral("chanter")});
    QVERIFY2(JournalBoites().empty(),
             qPrintable(JournalBoites().empty() ? QString() : JournalBoites().back().texte));
    QCOMPARE(classe.hote.listesOuvertes, 1);
    QCOMPARE(classe.dialoguesOuverts, 1);
    QCOMPARE(classe.ecran->VerbeExercice()->text(), QStringLiteral("verbe : chanter"));
    QList<int> demandees;
    while (classe.ecran->PersonneDemandee() != 0 &&
           !classe.ecran->MinuterieExercice().isActive()) {
      const int personne = classe.ecran->PersonneDemandee();
      demandees << personne;
      QCOMPARE(classe.ecran->Reponses()->Etiquette()->y(), 32 * (personne - 1));
      QTest::mouseClick(Cherche(classe).juste, Qt::LeftButton);
      QCOMPARE(classe.ecran->Reponses()->Ligne(personne), formes[personne - 1]);
    }
    QCOMPARE(demandees, (QList<int>{2, 4, 5}));
    AttendLaFinDeLAnimation(classe);
    for (int personne = 1; personne <= 6; ++personne) {
      QCOMPARE(classe.ecran->Reponses()->Ligne(personne), formes[personne - 1]);
    }
    QCOMPARE(classe.ecran->Proposition(1)->Texte(), QStringLiteral("Appuyer"));
    QCOMPARE(classe.ecran->PersonneDemandee(), 0);
    QVERIFY(JournalBoites().empty());
  }

  void nouveauRefuseAuMilieu() {
    Classe classe;
    classe.Entre({1, 0, QStringLiteral("chanter")});
    QTest::mouseClick(Cherche(classe).juste, Qt::LeftButton);
    QCOMPARE(classe.ecran->PersonneDemandee(), 2);
    const QString debut = classe.ecran->Reponses()->Etiquette()->text();

    RepondAuxBoites({Reponse::Oui});
    QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::LeftButton);
    QCOMPARE(ReponsesEnAttente(), std::size_t{0});
    QVERIFY(!JournalBoites().empty());
    QCOMPARE(JournalBoites().back().titre, QStringLiteral("Tempora (Version 2.1)"));
    QCOMPARE(JournalBoites().back().texte,
             QStringLiteral("Finir d'abord l'exercice (éventuellemnt avec la touche \"Les "
                            "réponses\")"));
    QCOMPARE(classe.ecran->PersonneDemandee(), 2);
    QCOMPARE(classe.ecran->Reponses()->Etiquette()->text(), debut);
    QCOMPARE(classe.ecran->Reponses()->Ligne(1), QStringLiteral("je chante"));
    QCOMPARE(classe.dialoguesOuverts, 1);

    // With the right button the level is forgotten, but the exercise still stands.
    RepondAuxBoites({Reponse::Oui});
    QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::RightButton);
    QCOMPARE(classe.ecran->Etat().NiveauExercice, 0);
    QCOMPARE(classe.ecran->PersonneDemandee(), 2);
    QCOMPARE(classe.dialoguesOuverts, 1);
  }

  void lesReponsesApresDeuxPersonnes() {
    Classe classe;
    classe.Entre({1, 1, QStringLiteral("finir")});
    QCOMPARE(classe.ecran->TempsExercice()->text(), QStringLiteral("Imparfait de l'indicatif"));
    for (int personne = 1; personne <= 2; ++personne) {
      QTest::mouseClick(Cherche(classe).juste, Qt::LeftButton);
    }
    QCOMPARE(classe.ecran->PersonneDemandee(), 3);
    QVERIFY(classe.ecran->BoutonReponses()->isEnabled());

    QTest::mouseClick(classe.ecran->BoutonReponses(), Qt::LeftButton);
    AttendLaFinDeLAnimation(classe);
    for (int personne = 1; personne <= 6; ++personne) {
      QCOMPARE(classe.ecran->Reponses()->Ligne(personne), classe.Forme(personne));
      QCOMPARE(classe.ecran->Reponses()->CouleurLigne(personne), kVert);
    }
    QCOMPARE(classe.ecran->Reponses()->Ligne(4), QStringLiteral("nous finissions"));
    QCOMPARE(classe.ecran->Proposition(1)->Texte(), QStringLiteral("Appuyer"));
    QCOMPARE(classe.ecran->PersonneDemandee(), 0);

    // "Nouveau" with the right button: the set-up dialog before the drawing.
    classe.reglages.push_back({1, 2, QStringLiteral("finir")});
    QTest::mouseClick(classe.ecran->BoutonNouveau(), Qt::RightButton);
    QCOMPARE(classe.dialoguesOuverts, 2);
    QCOMPARE(classe.ecran->TempsExercice()->text(), QStringLiteral("Passé simple de l'indicatif"));
    QCOMPARE(classe.ecran->PersonneDemandee(), 1);
  }

  void infoBulleSurLeDebut() {
    ReglagesCourants().InfoBulle = true;
    Classe classe;
    classe.Entre({1, 0, QStringLiteral("aimer")});
    QLabel* debut = classe.ecran->Reponses()->Etiquette();
    auto* bande = classe.ecran->findChild<BandeInfo*>();
    QVERIFY(bande != nullptr);
    QVERIFY(bande->isHidden());
    QTest::mouseMove(debut, QPoint(3, 3));
    QTRY_VERIFY(!bande->isHidden());
    QCOMPARE(bande->Texte(),
             QStringLiteral(" Choisir une terminaison grâce aux 3 boutons ci-dessous "));
    QCOMPARE(bande->pos(), debut->pos() + classe.ecran->Reponses()->pos() + QPoint(20, 20));
    // Off the label, on the classroom: the tooltip goes.
    QTest::mouseMove(classe.ecran.get(), QPoint(40, 500));
    QTRY_VERIFY(bande->isHidden());
  }

  void propositionsDeLaTable_data() {
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("attendues");
    QTest::newRow("b=0") << 0 << QStringList{"imt", "iis", "ime"};
    QTest::newRow("b=1") << 1 << QStringList{"ime", "imt", "ies"};
    QTest::newRow("b=2") << 2 << QStringList{"is", "ime", "ime"};
  }
  void propositionsDeLaTable() {
    QFETCH(int, b);
    QFETCH(QStringList, attendues);
    const auto propositions = Propositions(QStringLiteral("ime"), b);
    QCOMPARE(QStringList(propositions.begin(), propositions.end()), attendues);
  }
};

QTEST_MAIN(Niveau1Test)
#include "exercices_niveau1_test.moc"

// The main window driven as a pupil does: start-up, typing a verb, tenses, "Effacer", the messages.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "boites_outils.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "f_conjug.h"
#include "infobulle.h"
#include "message.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "reglages.h"
#include "surface_livre.h"

using namespace tempora;
using namespace tempora::affichage;

namespace {

constexpr int kAttente = 5000;

// Types `texte` character by character, accented letters included.
void Tape(QWidget* cible, const QString& texte) {
  for (const QChar c : texte) {
    const QChar majuscule = c.toUpper();
    const int touche = majuscule.unicode() < 128 ? majuscule.unicode() : int(Qt::Key_unknown);
    QTest::sendKeyEvent(QTest::Click, cible, static_cast<Qt::Key>(touche), QString(c), Qt::NoModifier);
  }
}

// With TEMPORA_CAPTURES=<folder>, each state is saved there as a picture.
void Capture(QWidget& fenetre, const char* nom) {
  const QByteArray dossier = qgetenv("TEMPORA_CAPTURES");
  if (dossier.isEmpty()) return;
  fenetre.grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') +
                      QLatin1String(nom) + QStringLiteral(".png"));
}

bool ContientLaCouleur(const QImage& image, const QColor& couleur) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).rgb() == couleur.rgb()) return true;
    }
  }
  return false;
}

}  // namespace

class FenetreTest : public QObject {
  Q_OBJECT

 private:
  F_CONJUG* m_fenetre = nullptr;
  // Closes a box that no test answers, so that a failing test cannot hang.
  QTimer m_garde;
  QWidget* m_boiteVue = nullptr;
  bool m_boiteInattendue = false;

  F_CONJUG& F() { return *m_fenetre; }

  bool Repos() {
    return !F().EnVol() && F().Texte1->isVisible() && F().Texte1->text().isEmpty() &&
           F().I_Options->isHidden();
  }

  // Brings the window back to its idle page.
  void RetourAuRepos() {
    if (!Repos()) {
      if (F().Bt_Efface->isEnabled() && !F().EnVol()) F().Bt_Efface->Appuie();
      QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    }
  }

  // Types `verbe` into the field and presses Enter.
  void Valide(const QString& verbe) {
    RetourAuRepos();
    Tape(F().Texte1, verbe);
    QTest::keyClick(F().Texte1, Qt::Key_Return);
  }

  QStringList Lignes() const {
    QStringList lignes;
    for (std::size_t i = 0; i < m_fenetre->I_CONJUG->Lignes().size(); ++i) {
      lignes << m_fenetre->I_CONJUG->TexteLigne(i);
    }
    return lignes;
  }

  const BoiteAffichee& DerniereBoite() const { return JournalBoites().back(); }

 private slots:
  // Start-up: cover, title page after one second, open book after two more.
  void initTestCase() {
    m_fenetre = new F_CONJUG;
    QCOMPARE(F().Livre(), EtatLivre::Couverture);
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    Capture(F(), "1_couverture");
    QTRY_COMPARE_WITH_TIMEOUT(F().Livre(), EtatLivre::PageTitre, 2000);
    QVERIFY(F().Ouvrir->isHidden());  // no "Cliquez ici !" during start-up
    QVERIFY(!F().M_Fichier->menuAction()->isEnabled());
    Capture(F(), "2_page_titre");
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().Livre(), EtatLivre::LivreOuvert);
    QVERIFY(F().M_Propos->isEnabled());
  }

  void cleanupTestCase() { delete m_fenetre; }

  void init() {
    OublieReponses();
    EffaceJournalBoites();
    m_boiteInattendue = false;
    m_boiteVue = nullptr;
    m_garde.setInterval(1500);
    m_garde.callOnTimeout(this, [this] {
      QWidget* boite = QApplication::activeModalWidget();
      if (boite != nullptr && boite == m_boiteVue && ReponsesEnAttente() == 0) {
        m_boiteInattendue = true;
        boite->close();
      }
      m_boiteVue = boite;
    });
    m_garde.start();
  }

  void cleanup() {
    m_garde.stop();
    m_garde.disconnect();
    QVERIFY2(!m_boiteInattendue, "a message box nobody expected was shown");
    QCOMPARE(ReponsesEnAttente(), std::size_t{0});
  }

  void pageAuRepos() {
    RetourAuRepos();
    QCOMPARE(F().focusWidget(), F().Texte1);
    QVERIFY(!F().Bt_OK->isEnabled());
    QVERIFY(!F().Bt_Imprime->isEnabled());
    QVERIFY(!F().M_Imprime->isEnabled());
    for (QMenu* menu : F().MenusTemps) QVERIFY(!menu->menuAction()->isEnabled());
    QVERIFY(F().M_Fichier->menuAction()->isEnabled());
    QVERIFY(F().M_Options->menuAction()->isEnabled());
    QVERIFY(!F().Complet[0]->isEnabled());
    QVERIFY(!F().Complet[2]->isEnabled());
    const auto& consignes = F().I_CONJUG->TextesLibres();
    QCOMPARE(consignes.size(), std::size_t{3});
    QCOMPARE(consignes[0].texte, QStringLiteral("Saisir le VERBE puis"));
    QCOMPARE(consignes[1].texte, QStringLiteral("taper <Entrée> ou le "));
    QCOMPARE(consignes[2].texte, QStringLiteral("choisir dans la liste."));
    QCOMPARE(consignes[2].y, 60);
    QVERIFY(consignes[0].italique);
    QVERIFY(F().Etat().AuxiliaireDuVerbe == tempora::Auxiliaire::Aucun);
    Capture(F(), "3_livre_ouvert");
  }

  // The typical request: "aimer" and Enter.
  void aimerEtEntree() {
    Valide(QStringLiteral("aimer"));
    QVERIFY(F().I_Options->isVisible());
    QVERIFY(F().Texte1->isHidden());
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"aimer\""));
    QCOMPARE(F().Et_Groupe->text(), QStringLiteral("1er groupe"));
    QCOMPARE(F().Et_Participe->text(), QStringLiteral("Participe passé : aimé"));
    QCOMPARE(F().Et_Auxiliaire->text(), QStringLiteral("Auxiliaire : avoir"));
    QVERIFY(F().Et_Souligne->isVisible());
    QCOMPARE(F().I_Options->TempsMarque(), 0);
    QCOMPARE(Lignes(), QStringList({"j'\taime", "tu\taimes", "il\taime", "nous\taimons",
                                    "vous\taimez", "ils\taiment"}));
    // Pronoun at column 1, form at column 7.
    const double colonne = F().I_CONJUG->LargeurColonne();
    for (const auto& ligne : F().I_CONJUG->Lignes()) {
      QCOMPARE(ligne[0].x, 0);
      QCOMPARE(ligne[1].x, qRound(6 * colonne));
    }
    // The page of a short verb: 100 narrower than the right page, 78 in.
    QCOMPARE(F().I_CONJUG->geometry(), QRect(488, 180, 215, 137));
    QVERIFY(F().Bt_Imprime->isEnabled());
    QVERIFY(F().M_Imprime->isEnabled());
    QVERIFY(!F().Bt_OK->isEnabled());
    for (QMenu* menu : F().MenusTemps) QVERIFY(menu->menuAction()->isEnabled());
    QCOMPARE(F().Info[0]->text(), QStringLiteral("Verbe    ***  aimer  ***"));
    QCOMPARE(F().Info[1]->text(), QStringLiteral("conjugué au Présent de l'indicatif"));
    QCOMPARE(F().Info[2]->text(), QStringLiteral("1er groupe"));
    QCOMPARE(F().Info[3]->text(), QStringLiteral("Auxiliaire :      avoir"));
    QCOMPARE(F().Info[4]->text(), QStringLiteral("Participe passé :  aimé"));
    QVERIFY(JournalBoites().empty());
    Capture(F(), "4_aimer_present");

    F().AfficheEntete(1);
    QCOMPARE(F().Info[1]->text(), QStringLiteral("conjugué à l'Imparfait de l'indicatif"));
    QCOMPARE(F().Etat().TitreTemps, std::string("Imparfait de l'indicatif"));
  }

  void tempsCompose() {
    Valide(QStringLiteral("aimer"));
    F().AfficheEntete(4);
    QCOMPARE(F().I_Options->TempsMarque(), 4);
    QCOMPARE(Lignes().first(), QStringLiteral("j'\tai\taimé"));
    const double colonne = F().I_CONJUG->LargeurColonne();
    const auto& premiere = F().I_CONJUG->Lignes().front();
    QCOMPARE(premiere[1].x, qRound(6 * colonne));
    QCOMPARE(premiere[2].x, qRound(16 * colonne));
    Capture(F(), "5_aimer_passe_compose");
  }

  // Every tense of an ordinary verb fits the page at the default size.
  void dixSeptTempsTiennent() {
    Valide(QStringLiteral("aimer"));
    for (int temps = 1; temps < kNombreTemps; ++temps) {
      F().AfficheEntete(temps);
      QVERIFY2(F().I_CONJUG->isVisible(), qPrintable(QString::number(temps)));
      QVERIFY(F().I_CONJUG->PositionHorizontale() <= F().I_CONJUG->LargeurUtile() - 1);
    }
    QVERIFY(JournalBoites().empty());
  }

  void auxiliairesCommeGroupe_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("groupe");
    QTest::newRow("être") << "être" << "Auxiliaire";
    QTest::newRow("avoir") << "avoir" << "Auxiliaire";
    QTest::newRow("aller") << "aller" << "3e groupe";
  }
  void auxiliairesCommeGroupe() {
    QFETCH(QString, verbe);
    QFETCH(QString, groupe);
    Valide(verbe);
    QCOMPARE(F().Et_Groupe->text(), groupe);
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"%1\"").arg(verbe));
  }

  // Upper case and Backspace on an empty field are refused with the lower-case message.
  void toucheRefusee() {
    RetourAuRepos();
    RepondAuxBoites({Reponse::Oui, Reponse::Oui});
    QTest::keyClick(F().Texte1, Qt::Key_Backspace);
    Tape(F().Texte1, QStringLiteral("Ab"));
    QCOMPARE(F().Texte1->text(), QStringLiteral("b"));
    QCOMPARE(JournalBoites().size(), std::size_t{2});
    for (const BoiteAffichee& boite : JournalBoites()) {
      QVERIFY(boite.systeme);
      QCOMPARE(boite.titre, QStringLiteral("Tempora (Version 2.1)"));
      QCOMPARE(boite.texte, QStringLiteral("Saisissez le VERBE en n'utilisant que les minuscules !"));
    }
    F().Texte1->clear();
  }

  // "Valider" needs three characters; with two, Enter does nothing at all.
  void troisCaracteres() {
    RetourAuRepos();
    Tape(F().Texte1, QStringLiteral("ab"));
    QVERIFY(!F().Bt_OK->isEnabled());
    QTest::keyClick(F().Texte1, Qt::Key_Return);
    QVERIFY(F().Texte1->isVisible());
    QCOMPARE(F().Texte1->text(), QStringLiteral("ab"));
    QVERIFY(JournalBoites().empty());
    QTest::keyClick(F().Texte1, Qt::Key_C);
    QVERIFY(F().Bt_OK->isEnabled());
    QTest::keyClick(F().Texte1, Qt::Key_Backspace);
    QVERIFY(!F().Bt_OK->isEnabled());
    F().Texte1->clear();
  }

  // Blanks around the text do not count; the button "Valider" does what Enter does.
  void blancsAutourEtValider() {
    RetourAuRepos();
    Tape(F().Texte1, QStringLiteral("a"));
    F().Texte1->setText(QStringLiteral("  aimer "));
    F().Bt_OK->Appuie();
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"aimer\""));
    QVERIFY(F().I_Options->isVisible());
  }

  // Once the verb is shown its field is hidden: keys typed then must not change the verb the next
  // tense is conjugated for, nor ask for lower case.
  void frappeVerbeAffiche() {
    Valide(QStringLiteral("finir"));
    Tape(F().Texte1, QStringLiteral("xy"));
    QTest::keyClick(F().Texte1, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(F().Texte1, Qt::Key_Backspace);
    QCOMPARE(F().Texte1->text(), QStringLiteral("finir"));
    QVERIFY(!F().Bt_OK->isEnabled());
    QVERIFY(JournalBoites().empty());
    QTest::keyClick(F().Texte1, Qt::Key_Down);
    QCOMPARE(F().Etat().IndiceTemps, 1);
    QCOMPARE(F().Etat().VerbeCourant, std::string("finir"));
    QCOMPARE(Lignes().first(), QStringLiteral("je\tfinissais"));
    QVERIFY(F().I_Options->isVisible());
  }

  void verbeInconnu() {
    RepondAuxBoites({Reponse::Oui});
    // Nothing near it in the list: no proposal either.
    Valide(QStringLiteral("zqxwvk"));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().titre, QStringLiteral("Impossible de conjuguer"));
    QCOMPARE(DerniereBoite().texte,
             QStringLiteral("VERBE INCONNU !\n\nVérifiez l'orthographe dans la liste des verbes..."));
    QVERIFY(F().EnVol());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().focusWidget(), F().Texte1);
  }

  void departir() {
    RepondAuxBoites({Reponse::Oui});
    Valide(QStringLiteral("départir"));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QVERIFY(!DerniereBoite().systeme);
    QCOMPARE(DerniereBoite().texte,
             QStringLiteral("Ce verbe est plutôt utilisé à la forme pronominale : \"se départir\""));
    QCOMPARE(F().Texte1->text(), QStringLiteral("se départir"));
    QCOMPARE(F().Et_Verbe->text(), QStringLiteral("Verbe \"se départir\""));
    QVERIFY(F().I_Options->isVisible());
  }

  // A verb with a usage note: the note, then the idle page; the panel mark has moved, no header.
  void noteDUsage() {
    RetourAuRepos();
    Tape(F().Texte1, QStringLiteral("quérir"));
    // Behind the note, the page the engine prepared holds no verb field, cut by its new edges.
    std::optional<bool> champSousLaNote;
    QTimer::singleShot(0, this, [this, &champSousLaNote] {
      if (QApplication::activeModalWidget()) champSousLaNote = F().Texte1->isVisible();
    });
    RepondAuxBoites({Reponse::Oui});
    QTest::keyClick(F().Texte1, Qt::Key_Return);
    QCOMPARE(champSousLaNote, std::optional<bool>(false));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().titre, QStringLiteral("Tempora (Version 2.1)"));
    QCOMPARE(DerniereBoite().texte, QStringLiteral("Ce VERBE est employé uniquement à l'infinitif !"));
    QVERIFY(F().Et_Verbe->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    for (QMenu* menu : F().MenusTemps) QVERIFY(!menu->menuAction()->isEnabled());
    QVERIFY(!F().Bt_Imprime->isEnabled());
  }

  void fleches_data() {
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("arrivee");
    QTest::newRow("haut au début") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("bas") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("bas du futur antérieur") << 7 << int(Qt::Key_Down) << 8;
    QTest::newRow("bas de l'impératif passé") << 9 << int(Qt::Key_Down) << 10;
    QTest::newRow("bas à la fin") << 16 << int(Qt::Key_Down) << 16;
    QTest::newRow("haut") << 12 << int(Qt::Key_Up) << 11;
    QTest::newRow("droite de l'indicatif") << 5 << int(Qt::Key_Right) << 8;
    QTest::newRow("droite de l'impératif") << 9 << int(Qt::Key_Right) << 10;
    QTest::newRow("droite du conditionnel") << 11 << int(Qt::Key_Right) << 13;
    QTest::newRow("droite du subjonctif") << 14 << int(Qt::Key_Right) << 14;
    QTest::newRow("gauche de l'indicatif") << 3 << int(Qt::Key_Left) << 3;
    QTest::newRow("gauche de l'impératif") << 9 << int(Qt::Key_Left) << 0;
    QTest::newRow("gauche du conditionnel") << 12 << int(Qt::Key_Left) << 8;
    QTest::newRow("gauche du subjonctif") << 16 << int(Qt::Key_Left) << 10;
  }
  void fleches() {
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, arrivee);
    if (!F().I_Options->isVisible()) Valide(QStringLiteral("aimer"));
    F().AfficheEntete(depart);
    QTest::keyClick(m_fenetre, static_cast<Qt::Key>(touche));
    QCOMPARE(F().Etat().IndiceTemps, arrivee);
    QCOMPARE(F().I_Options->TempsMarque(), arrivee);
  }

  void flechesSansVerbe() {
    RetourAuRepos();
    const int avant = F().Etat().IndiceTemps;
    QTest::keyClick(F().Texte1, Qt::Key_Down);
    QTest::keyClick(m_fenetre, Qt::Key_Right);
    QCOMPARE(F().Etat().IndiceTemps, avant);
    QVERIFY(F().I_Options->isHidden());
  }

  // A click on a tense name chooses it; a click between names does nothing.
  void clicsDansLePanneau() {
    Valide(QStringLiteral("aimer"));
    const auto& zones = F().I_Options->ZonesTemps();
    const auto centre = [](const ZoneTemps& zone) {
      return QPoint(qRound((zone.Gauche + zone.Droite) / 30.0), qRound((zone.Haut + zone.Bas) / 30.0));
    };
    QTest::mouseClick(F().I_Options, Qt::LeftButton, {}, centre(zones[13]));
    QCOMPARE(F().Etat().IndiceTemps, 13);
    QCOMPARE(Lignes().first(), QStringLiteral("que\tj'\taime"));
    const QPoint entre(centre(zones[13]).x(), qRound((zones[13].Bas + zones[14].Haut) / 30.0));
    QTest::mouseClick(F().I_Options, Qt::LeftButton, {}, entre);
    QCOMPARE(F().Etat().IndiceTemps, 13);
  }

  // The tense already shown is not written again, except the présent de l'indicatif.
  void tempsDejaAffiche() {
    Valide(QStringLiteral("aimer"));
    F().AfficheEntete(5);
    F().I_CONJUG->Efface();
    F().AfficheEntete(5);
    QVERIFY(F().I_CONJUG->Lignes().empty());
    F().AfficheEntete(0);
    F().I_CONJUG->Efface();
    F().AfficheEntete(0);
    QCOMPARE(F().I_CONJUG->Lignes().size(), std::size_t{6});
  }

  // Mood menus: the current tense is checked; an entry shows its tense.
  void menusDesModes() {
    Valide(QStringLiteral("aimer"));
    F().AfficheEntete(11);
    emit F().MenusTemps[2]->aboutToShow();
    for (int i = 0; i < kNombreTemps; ++i) {
      QCOMPARE(F().M_Temps[static_cast<std::size_t>(i)]->isChecked(), i == 11);
    }
    F().M_Temps[3]->trigger();
    QCOMPARE(F().Etat().IndiceTemps, 3);
    QCOMPARE(F().Etat().TitreTemps, std::string("Futur simple de l'indicatif"));
    QCOMPARE(F().M_Temps[15]->text(), QStringLiteral("Passé"));
  }

  // "Effacer": both pages fly away in eight steps, then the idle page with the focus in the field.
  void effacerAvecUnVerbe() {
    Valide(QStringLiteral("aimer"));
    F().Bt_Efface->Appuie();
    QVERIFY(F().EnVol());
    QVERIFY(F().I_PageDroite->isVisible());
    QVERIFY(F().I_PageGauche->isVisible());
    // The flying right page is a picture of the page as it was: green verb, dark red forms.
    const QImage copie = F().I_PageDroite->pixmap().toImage();
    QCOMPARE(copie.size(), QSize(315, 400));
    QVERIFY(ContientLaCouleur(copie, QColor(0, 128, 0)));
    QVERIFY(ContientLaCouleur(copie, QColor(192, 0, 0)));
    QVERIFY(F().I_Options->isHidden());
    QVERIFY(!F().Picture1->isEnabled());
    QVERIFY(F().Etat().AuxiliaireDuVerbe == tempora::Auxiliaire::Aucun);
    if (!qEnvironmentVariableIsEmpty("TEMPORA_CAPTURES")) {
      QTest::qWait(35);
      Capture(F(), "7_vol");
    }
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().TicsDuDernierVol(), 8);
    QVERIFY(F().I_PageDroite->isHidden());
    QVERIFY(F().I_PageGauche->isHidden());
    QCOMPARE(F().I_PageDroite->pos(), QPoint(410, 30));
    QCOMPARE(F().I_PageGauche->pos(), QPoint(75, 30));
    QCOMPARE(F().I_Options->pos(), QPoint(75, 30));
    QVERIFY(F().Picture1->isEnabled());
    QCOMPARE(F().focusWidget(), F().Texte1);
    QVERIFY(F().Et_Verbe->text().isEmpty());
    QVERIFY(F().Etat().TempsChoisi.EstVide());
  }

  void effacerAuRepos() {
    RetourAuRepos();
    F().Bt_Efface->Appuie();
    QVERIFY(F().I_PageDroite->isVisible());
    QVERIFY(F().I_PageGauche->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  // A conjugation wider than the page: the message; the page is cleared and says, in one line
  // that fits it, what to do.
  void tropLarge() {
    Valide(QStringLiteral("aimer"));
    const int taille = ReglagesCourants().TaillePolice;
    ReglagesCourants().TaillePolice = 40;
    RepondAuxBoites({Reponse::Oui});
    F().AfficheEntete(4);
    ReglagesCourants().TaillePolice = taille;
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().titre, QStringLiteral("Affichage impossible !"));
    QVERIFY(
        DerniereBoite().texte.startsWith(QStringLiteral("Affichage impossible dans cette police")));
    QVERIFY(F().I_CONJUG->Lignes().empty());
    QVERIFY(F().I_CONJUG->isVisible());
    QCOMPARE(F().I_CONJUG->TextesLibres().size(), std::size_t{1});
    const PageEcran::TexteLibre& conseil = F().I_CONJUG->TextesLibres().front();
    QCOMPARE(conseil.texte, QStringLiteral("Réduire la taille ou changer de police (Options)."));
    QVERIFY(conseil.taille >= 8);
    QFont police = PolicePage(F().I_CONJUG->Police(), conseil.taille);
    police.setItalic(conseil.italique);
    QVERIFY(QFontMetrics(police).horizontalAdvance(conseil.texte) <= F().I_CONJUG->width());
    QVERIFY(!F().Texte1->isVisible());
    Capture(F(), "6_trop_large");
    // The verb and the tense stay chosen.
    QCOMPARE(F().Etat().IndiceTemps, 4);
    QVERIFY(F().I_Options->isVisible());
    // The next tense that fits clears the advice.
    F().AfficheEntete(0);
    QVERIFY(F().I_CONJUG->TextesLibres().empty());
    QVERIFY(!F().I_CONJUG->Lignes().empty());
  }

  // A font given to the page is used by the next conjugation and reported back.
  void policeDeLaPage() {
    Valide(QStringLiteral("aimer"));
    const QString avant = F().I_CONJUG->Police().family();
    const QString rendue = F().FixePolicePage(QStringLiteral("Courier New"));
    QCOMPARE(rendue, QFontInfo(QFont(QStringLiteral("Courier New"))).family());
    F().AfficheEntete(0);
    const QFont courier =
        PolicePage(QFont(QStringLiteral("Courier New")), ReglagesCourants().TaillePolice);
    QCOMPARE(F().I_CONJUG->Lignes()[0][1].x, qRound(6 * LargeurMoyenneCaractere(courier)));
    F().FixePolicePage(avant);
  }

  // The title page and its "Cliquez ici !": back to the idle page at once, without flight.
  void pageTitreEtCliquezIci() {
    Valide(QStringLiteral("aimer"));
    F().M_Propos->trigger();
    QCOMPARE(F().Livre(), EtatLivre::PageTitre);
    QVERIFY(F().Ouvrir->isVisible());
    QVERIFY(F().Bt_Efface->isHidden());
    QVERIFY(F().I_Options->isHidden());
    QVERIFY(!F().M_Options->menuAction()->isEnabled());
    QTest::mouseClick(F().Ouvrir, Qt::LeftButton);
    QCOMPARE(F().Livre(), EtatLivre::LivreOuvert);
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().TicsDuDernierVol(), 0);
    QVERIFY(F().Bt_Efface->isVisible());
  }

  // Enter presses "Cliquez ici !", the window's default button, on the title page.
  void entreeSurLaPageDeTitre() {
    Valide(QStringLiteral("aimer"));
    F().M_Propos->trigger();
    QVERIFY(F().Ouvrir->isVisible());
    QTest::keyClick(F().windowHandle(), Qt::Key_Return);
    QCOMPARE(F().Livre(), EtatLivre::LivreOuvert);
    QVERIFY(F().Ouvrir->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().focusWidget(), F().Texte1);
  }

  // A menu closed with Esc gives the keyboard back: on the idle page to the verb field, where
  // "aimer" and Enter conjugate the verb (the menu bar would have opened "Aide" at the "a" and
  // "Aide rapide" at Enter); with a verb shown to the window, where the arrows change the tense.
  void echapRendLeClavier_data() {
    QTest::addColumn<bool>("verbeAffiche");
    QTest::newRow("page au repos") << false;
    QTest::newRow("verbe affiché") << true;
  }
  void echapRendLeClavier() {
    QFETCH(bool, verbeAffiche);
    if (verbeAffiche) {
      Valide(QStringLiteral("aimer"));
    } else {
      RetourAuRepos();
    }
    QSignalSpy aideRapide(m_fenetre, &F_CONJUG::AideRapideDemandee);
    QMenuBar* barre = F().menuBar();
    QTest::mouseClick(barre, Qt::LeftButton, {},
                      barre->actionGeometry(F().M_Fichier->menuAction()).center());
    QTRY_VERIFY(F().M_Fichier->isVisible());
    QTest::keyClick(F().M_Fichier, Qt::Key_Escape);
    QTRY_VERIFY(!F().M_Fichier->isVisible());
    QTRY_VERIFY(F().focusWidget() != barre);
    QWindow* fenetre = F().windowHandle();
    if (verbeAffiche) {
      QTest::keyClick(fenetre, 'a');
      QVERIFY(!F().M_MenuAide->isVisible());
      QTest::keyClick(fenetre, Qt::Key_Down);
      QCOMPARE(F().Etat().IndiceTemps, 1);
    } else {
      QCOMPARE(F().focusWidget(), F().Texte1);
      for (const char lettre : {'a', 'i', 'm', 'e', 'r'}) QTest::keyClick(fenetre, lettre);
      QVERIFY(!F().M_MenuAide->isVisible());
      QTest::keyClick(fenetre, Qt::Key_Return);
      QVERIFY(F().I_Options->isVisible());
      QCOMPARE(F().Etat().VerbeCourant, std::string("aimer"));
    }
    QCOMPARE(aideRapide.count(), 0);
  }

  // A paste of refused characters into the real field: one message, nothing enters.
  void collageFiltre() {
    RetourAuRepos();
    QGuiApplication::clipboard()->setText(QStringLiteral("FINIR 9"));
    RepondAuxBoites({Reponse::Oui});
    QTest::keyClick(F().Texte1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().texte,
             QStringLiteral("Saisissez le VERBE en n'utilisant que les minuscules !"));
    QCOMPARE(F().Texte1->text(), QString());
    QVERIFY(!F().Bt_OK->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("finir"));
    QTest::keyClick(F().Texte1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(F().Texte1->text(), QStringLiteral("finir"));
    QVERIFY(F().Bt_OK->isEnabled());
    QCOMPARE(JournalBoites().size(), std::size_t{1});
  }

  // The pop-up menu opens over the book only while "Effacer" is shown.
  void menuSurgissant() {
    Valide(QStringLiteral("aimer"));
    QTest::mouseRelease(F().Picture1, Qt::RightButton, {}, QPoint(30, 30));
    QTRY_VERIFY(F().MnuComplet->isVisible());
    QVERIFY(F().Complet[0]->isEnabled());
    F().MnuComplet->hide();
    F().Bt_Efface->hide();
    QTest::mouseRelease(F().Picture1, Qt::RightButton, {}, QPoint(30, 30));
    QTest::qWait(50);
    QVERIFY(!F().MnuComplet->isVisible());
    F().Bt_Efface->show();
  }

  // A tooltip appears over a button of the row and goes when the mouse reaches the book.
  void infoBulles() {
    RetourAuRepos();
    QVERIFY(ReglagesCourants().InfoBulle);
    QTest::mouseMove(F().Bt_Efface, QPoint(50, 15));
    QTRY_VERIFY(F().I_INFO->isVisible());
    QCOMPARE(F().I_INFO->Texte(), QStringLiteral(" Permet de saisir un autre verbe  "));
    QCOMPARE(F().I_INFO->pos(), QPoint(F().Bt_Efface->x() - 100, 530));
    // A shown tooltip is not replaced by another.
    QTest::mouseMove(F().Bt_OK, QPoint(50, 15));
    QCOMPARE(F().I_INFO->Texte(), QStringLiteral(" Permet de saisir un autre verbe  "));
    QTest::mouseMove(F().Picture1, QPoint(30, 300));
    QTRY_VERIFY(F().I_INFO->isHidden());
    QTest::mouseMove(F().Bt_OK, QPoint(50, 15));
    QTRY_VERIFY(F().I_INFO->isVisible());
    QCOMPARE(F().I_INFO->pos().x(), F().Bt_OK->x() - 190);
    QTest::mouseMove(F().Picture1, QPoint(30, 300));
    QTRY_VERIFY(F().I_INFO->isHidden());
  }
};

QTEST_MAIN(FenetreTest)
#include "display_fenetre_test.moc"

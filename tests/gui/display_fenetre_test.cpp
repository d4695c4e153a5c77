// The main window driven as a pupil does: start-up, typing a verb, tenses, "Effacer", the messages.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "acces_fenetre.h"
#include "boites_outils.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "infobulle.h"
#include "livre.h"
#include "message.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "reglages.h"

using namespace tempora;
using namespace tempora::affichage;
using namespace tempora::affichage::acces;

namespace {

constexpr int kAttente = 5000;

// With TEMPORA_CAPTURES=<folder>, each state is saved there as a picture.
void Capture(QWidget& fenetre, const char* nom) {
  const QByteArray dossier = qgetenv("TEMPORA_CAPTURES");
  if (dossier.isEmpty()) return;
  fenetre.grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QLatin1String(nom) +
                      QStringLiteral(".png"));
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
  FenetrePrincipale* m_fenetre = nullptr;
  // Closes a box that no test answers, so that a failing test cannot hang.
  QTimer m_garde;
  QWidget* m_boiteVue = nullptr;
  bool m_boiteInattendue = false;

  FenetrePrincipale& F() { return *m_fenetre; }

  bool Repos() {
    return !F().EnVol() && Champ(F())->isVisible() && Champ(F())->text().isEmpty() &&
           Panneau(F())->isHidden();
  }

  // Brings the window back to its idle page.
  void RetourAuRepos() {
    if (!Repos()) {
      if (BoutonNomme(F(), "boutonEffacer")->isEnabled() && !F().EnVol())
        BoutonNomme(F(), "boutonEffacer")->click();
      QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    }
  }

  // Types `verbe` into the field and presses Enter.
  void Valide(const QString& verbe) {
    RetourAuRepos();
    Tape(Champ(F()), verbe);
    QTest::keyClick(Champ(F()), Qt::Key_Return);
  }

  QStringList Lignes() const {
    QStringList lignes;
    for (std::size_t i = 0; i < Page(*m_fenetre)->Lignes().size(); ++i) {
      lignes << Page(*m_fenetre)->TexteLigne(i);
    }
    return lignes;
  }

  const BoiteAffichee& DerniereBoite() const { return JournalBoites().back(); }

 private slots:
  // Start-up: cover, title page after one second, open book after two more.
  void initTestCase() {
    m_fenetre = new FenetrePrincipale;
    QCOMPARE(F().EtatDuLivre(), EtatLivre::Couverture);
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    Capture(F(), "1_couverture");
    QTRY_COMPARE_WITH_TIMEOUT(F().EtatDuLivre(), EtatLivre::PageTitre, 2000);
    QVERIFY(Ouvrir(F())->isHidden());  // no "Cliquez ici !" during start-up
    QVERIFY(!Menus(F())->MenuFichier()->menuAction()->isEnabled());
    Capture(F(), "2_page_titre");
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().EtatDuLivre(), EtatLivre::LivreOuvert);
    QVERIFY(Entree(F(), Commande::APropos)->isEnabled());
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
    QCOMPARE(F().focusWidget(), Champ(F()));
    QVERIFY(!BoutonNomme(F(), "boutonValider")->isEnabled());
    QVERIFY(!BoutonNomme(F(), "boutonImprimer")->isEnabled());
    QVERIFY(!Entree(F(), Commande::Imprimer)->isEnabled());
    for (QMenu* menu : MenusModes(F())) QVERIFY(!menu->menuAction()->isEnabled());
    QVERIFY(Menus(F())->MenuFichier()->menuAction()->isEnabled());
    QVERIFY(Menus(F())->MenuOptions()->menuAction()->isEnabled());
    QVERIFY(!EntreeDuLivre(F(), QStringLiteral("Infos verbe"))->isEnabled());
    QVERIFY(!EntreeDuLivre(F(), QStringLiteral("Imprimer"))->isEnabled());
    const auto& consignes = Page(F())->TextesLibres();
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
    QVERIFY(Panneau(F())->isVisible());
    QVERIFY(Champ(F())->isHidden());
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"aimer\""));
    QCOMPARE(Ligne(F(), "groupe")->text(), QStringLiteral("1er groupe"));
    QCOMPARE(Ligne(F(), "participe")->text(), QStringLiteral("Participe passé : aimé"));
    QCOMPARE(Ligne(F(), "auxiliaire")->text(), QStringLiteral("Auxiliaire : avoir"));
    QVERIFY(Ligne(F(), "etoiles")->isVisible());
    QCOMPARE(IndiceMarque(F()), 0);
    QCOMPARE(Lignes(), QStringList({"j'\taime", "tu\taimes", "il\taime", "nous\taimons",
                                    "vous\taimez", "ils\taiment"}));
    // Pronoun at column 1, form at column 7.
    const double colonne = Page(F())->LargeurColonne();
    for (const auto& ligne : Page(F())->Lignes()) {
      QCOMPARE(ligne[0].x, 0);
      QCOMPARE(ligne[1].x, qRound(6 * colonne));
    }
    // The page of a short verb: 100 narrower than the right page, 78 in.
    QCOMPARE(Page(F())->geometry(), QRect(488, 180, 215, 137));
    QVERIFY(BoutonNomme(F(), "boutonImprimer")->isEnabled());
    QVERIFY(Entree(F(), Commande::Imprimer)->isEnabled());
    QVERIFY(!BoutonNomme(F(), "boutonValider")->isEnabled());
    for (QMenu* menu : MenusModes(F())) QVERIFY(menu->menuAction()->isEnabled());
    QCOMPARE(Infos(F())[0]->text(), QStringLiteral("Verbe    ***  aimer  ***"));
    QCOMPARE(Infos(F())[1]->text(), QStringLiteral("conjugué au Présent de l'indicatif"));
    QCOMPARE(Infos(F())[2]->text(), QStringLiteral("1er groupe"));
    QCOMPARE(Infos(F())[3]->text(), QStringLiteral("Auxiliaire :      avoir"));
    QCOMPARE(Infos(F())[4]->text(), QStringLiteral("Participe passé :  aimé"));
    QVERIFY(JournalBoites().empty());
    Capture(F(), "4_aimer_present");

    F().MontreTemps(Temps::ImparfaitIndicatif);
    QCOMPARE(Infos(F())[1]->text(), QStringLiteral("conjugué à l'Imparfait de l'indicatif"));
    QCOMPARE(F().Etat().TitreTemps, std::string("Imparfait de l'indicatif"));
  }

  void tempsCompose() {
    Valide(QStringLiteral("aimer"));
    F().MontreTemps(Temps::PasseCompose);
    QCOMPARE(IndiceMarque(F()), 4);
    QCOMPARE(Lignes().first(), QStringLiteral("j'\tai\taimé"));
    const double colonne = Page(F())->LargeurColonne();
    const auto& premiere = Page(F())->Lignes().front();
    QCOMPARE(premiere[1].x, qRound(6 * colonne));
    QCOMPARE(premiere[2].x, qRound(16 * colonne));
    Capture(F(), "5_aimer_passe_compose");
  }

  // Every tense of an ordinary verb fits the page at the default size.
  void dixSeptTempsTiennent() {
    Valide(QStringLiteral("aimer"));
    for (int temps = 1; temps < kNombreTemps; ++temps) {
      F().MontreTemps(TempsDIndice(temps));
      QVERIFY2(Page(F())->isVisible(), qPrintable(QString::number(temps)));
      QVERIFY(Page(F())->PositionHorizontale() <= Page(F())->LargeurUtile() - 1);
    }
    QVERIFY(JournalBoites().empty());
  }

  void auxiliairesCommeGroupe_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("groupe");
    QTest::newRow("être") << "être"
                          << "Auxiliaire";
    QTest::newRow("avoir") << "avoir"
                           << "Auxiliaire";
    QTest::newRow("aller") << "aller"
                           << "3e groupe";
  }
  void auxiliairesCommeGroupe() {
    QFETCH(QString, verbe);
    QFETCH(QString, groupe);
    Valide(verbe);
    QCOMPARE(Ligne(F(), "groupe")->text(), groupe);
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"%1\"").arg(verbe));
  }

  // Upper case and Backspace on an empty field are refused with the lower-case message.
  void toucheRefusee() {
    RetourAuRepos();
    RepondAuxBoites({Reponse::Oui, Reponse::Oui});
    QTest::keyClick(Champ(F()), Qt::Key_Backspace);
    Tape(Champ(F()), QStringLiteral("Ab"));
    QCOMPARE(Champ(F())->text(), QStringLiteral("b"));
    QCOMPARE(JournalBoites().size(), std::size_t{2});
    for (const BoiteAffichee& boite : JournalBoites()) {
      QVERIFY(boite.systeme);
      QCOMPARE(boite.titre, QStringLiteral("Tempora (Version 2.1)"));
      QCOMPARE(boite.texte,
               QStringLiteral("Saisissez le VERBE en n'utilisant que les minuscules !"));
    }
    Champ(F())->clear();
  }

  // "Valider" needs two characters; with one, Enter does nothing at all.
  void deuxCaracteres() {
    RetourAuRepos();
    Tape(Champ(F()), QStringLiteral("a"));
    QVERIFY(!BoutonNomme(F(), "boutonValider")->isEnabled());
    QTest::keyClick(Champ(F()), Qt::Key_Return);
    QVERIFY(Champ(F())->isVisible());
    QCOMPARE(Champ(F())->text(), QStringLiteral("a"));
    QVERIFY(JournalBoites().empty());
    QTest::keyClick(Champ(F()), Qt::Key_B);
    QVERIFY(BoutonNomme(F(), "boutonValider")->isEnabled());
    QTest::keyClick(Champ(F()), Qt::Key_Backspace);
    QVERIFY(!BoutonNomme(F(), "boutonValider")->isEnabled());
    Champ(F())->clear();
  }

  // Blanks around the text do not count; the button "Valider" does what Enter does.
  void blancsAutourEtValider() {
    RetourAuRepos();
    Tape(Champ(F()), QStringLiteral("a"));
    Champ(F())->setText(QStringLiteral("  aimer "));
    BoutonNomme(F(), "boutonValider")->click();
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"aimer\""));
    QVERIFY(Panneau(F())->isVisible());
  }

  // Once the verb is shown its field is hidden: keys typed then must not change the verb the next
  // tense is conjugated for, nor ask for lower case.
  void frappeVerbeAffiche() {
    Valide(QStringLiteral("finir"));
    Tape(Champ(F()), QStringLiteral("xy"));
    QTest::keyClick(Champ(F()), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Champ(F()), Qt::Key_Backspace);
    QCOMPARE(Champ(F())->text(), QStringLiteral("finir"));
    QVERIFY(!BoutonNomme(F(), "boutonValider")->isEnabled());
    QVERIFY(JournalBoites().empty());
    QTest::keyClick(Champ(F()), Qt::Key_Down);
    QCOMPARE(F().Etat().IndiceTemps, 1);
    QCOMPARE(F().Etat().VerbeCourant, std::string("finir"));
    QCOMPARE(Lignes().first(), QStringLiteral("je\tfinissais"));
    QVERIFY(Panneau(F())->isVisible());
  }

  void verbeInconnu() {
    RepondAuxBoites({Reponse::Oui});
    // Nothing near it in the list: no proposal either.
    Valide(QStringLiteral("zqxwvk"));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().titre, QStringLiteral("Impossible de conjuguer"));
    QCOMPARE(
        DerniereBoite().texte,
        QStringLiteral("VERBE INCONNU !\n\nVérifiez l'orthographe dans la liste des verbes..."));
    QVERIFY(F().EnVol());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().focusWidget(), Champ(F()));
  }

  void departir() {
    RepondAuxBoites({Reponse::Oui});
    Valide(QStringLiteral("départir"));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QVERIFY(!DerniereBoite().systeme);
    QCOMPARE(
        DerniereBoite().texte,
        QStringLiteral("Ce verbe est plutôt utilisé à la forme pronominale : \"se départir\""));
    QCOMPARE(Champ(F())->text(), QStringLiteral("se départir"));
    QCOMPARE(Ligne(F(), "verbe")->text(), QStringLiteral("Verbe \"se départir\""));
    QVERIFY(Panneau(F())->isVisible());
  }

  // A verb with a usage note: the note, then the idle page; the panel mark has moved, no header.
  void noteDUsage() {
    RetourAuRepos();
    Tape(Champ(F()), QStringLiteral("quérir"));
    // Behind the note, the page the engine prepared holds no verb field, cut by its new edges.
    std::optional<bool> champSousLaNote;
    QTimer::singleShot(0, this, [this, &champSousLaNote] {
      if (QApplication::activeModalWidget()) champSousLaNote = Champ(F())->isVisible();
    });
    RepondAuxBoites({Reponse::Oui});
    QTest::keyClick(Champ(F()), Qt::Key_Return);
    QCOMPARE(champSousLaNote, std::optional<bool>(false));
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().titre, QStringLiteral("Tempora (Version 2.1)"));
    QCOMPARE(DerniereBoite().texte,
             QStringLiteral("Ce VERBE est employé uniquement à l'infinitif !"));
    QVERIFY(Ligne(F(), "verbe")->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    for (QMenu* menu : MenusModes(F())) QVERIFY(!menu->menuAction()->isEnabled());
    QVERIFY(!BoutonNomme(F(), "boutonImprimer")->isEnabled());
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
    if (!Panneau(F())->isVisible()) Valide(QStringLiteral("aimer"));
    F().MontreTemps(TempsDIndice(depart));
    QTest::keyClick(m_fenetre, static_cast<Qt::Key>(touche));
    QCOMPARE(F().Etat().IndiceTemps, arrivee);
    QCOMPARE(IndiceMarque(F()), arrivee);
  }

  void flechesSansVerbe() {
    RetourAuRepos();
    const int avant = F().Etat().IndiceTemps;
    QTest::keyClick(Champ(F()), Qt::Key_Down);
    QTest::keyClick(m_fenetre, Qt::Key_Right);
    QCOMPARE(F().Etat().IndiceTemps, avant);
    QVERIFY(Panneau(F())->isHidden());
  }

  // A click on a tense name chooses it; a click between names does nothing.
  void clicsDansLePanneau() {
    Valide(QStringLiteral("aimer"));
    const auto& zones = Panneau(F())->ZonesTemps();
    const auto centre = [](const ZoneTemps& zone) {
      return QPoint(qRound((zone.Gauche + zone.Droite) / 30.0),
                    qRound((zone.Haut + zone.Bas) / 30.0));
    };
    // Where a real mouse lands: on the tense's bullet under the point, if any.
    const auto clique = [this](QPoint point) {
      QWidget* cible = Panneau(F())->childAt(point);
      if (cible == nullptr) cible = Panneau(F());
      QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(Panneau(F()), point));
    };
    clique(centre(zones[13]));
    QCOMPARE(F().Etat().IndiceTemps, 13);
    QCOMPARE(Lignes().first(), QStringLiteral("que\tj'\taime"));
    const QPoint entre(centre(zones[13]).x(), qRound((zones[13].Bas + zones[14].Haut) / 30.0));
    clique(entre);
    QCOMPARE(F().Etat().IndiceTemps, 13);
  }

  // The tense already shown is not written again, except the présent de l'indicatif.
  void tempsDejaAffiche() {
    Valide(QStringLiteral("aimer"));
    F().MontreTemps(Temps::PlusQueParfait);
    Page(F())->Efface();
    F().MontreTemps(Temps::PlusQueParfait);
    QVERIFY(Page(F())->Lignes().empty());
    F().MontreTemps(Temps::PresentIndicatif);
    Page(F())->Efface();
    F().MontreTemps(Temps::PresentIndicatif);
    QCOMPARE(Page(F())->Lignes().size(), std::size_t{6});
  }

  // Mood menus: the current tense is checked; an entry shows its tense.
  void menusDesModes() {
    Valide(QStringLiteral("aimer"));
    F().MontreTemps(Temps::PasseConditionnel1);
    emit MenuMode(F(), 2)->aboutToShow();
    for (int i = 0; i < kNombreTemps; ++i) {
      QCOMPARE(EntreeTemps(F(), static_cast<std::size_t>(i))->isChecked(), i == 11);
    }
    EntreeTemps(F(), 3)->trigger();
    QCOMPARE(F().Etat().IndiceTemps, 3);
    QCOMPARE(F().Etat().TitreTemps, std::string("Futur simple de l'indicatif"));
    QCOMPARE(EntreeTemps(F(), 15)->text(), QStringLiteral("Passé"));
  }

  // "Effacer": both pages fly away in eight steps, then the idle page with the focus in the field.
  void effacerAvecUnVerbe() {
    Valide(QStringLiteral("aimer"));
    BoutonNomme(F(), "boutonEffacer")->click();
    QVERIFY(F().EnVol());
    QVERIFY(Copie(F(), "copiePageDroite")->isVisible());
    QVERIFY(Copie(F(), "copiePageGauche")->isVisible());
    // The flying right page is a picture of the page as it was: green verb, dark red forms.
    const QImage copie = Copie(F(), "copiePageDroite")->pixmap().toImage();
    QCOMPARE(copie.size(), QSize(315, 400));
    QVERIFY(ContientLaCouleur(copie, QColor(0, 128, 0)));
    QVERIFY(ContientLaCouleur(copie, QColor(192, 0, 0)));
    QVERIFY(Panneau(F())->isHidden());
    QVERIFY(!LeLivre(F())->isEnabled());
    QVERIFY(F().Etat().AuxiliaireDuVerbe == tempora::Auxiliaire::Aucun);
    if (!qEnvironmentVariableIsEmpty("TEMPORA_CAPTURES")) {
      QTest::qWait(35);
      Capture(F(), "7_vol");
    }
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().PasDuDernierVol(), 8);
    QVERIFY(Copie(F(), "copiePageDroite")->isHidden());
    QVERIFY(Copie(F(), "copiePageGauche")->isHidden());
    QCOMPARE(Copie(F(), "copiePageDroite")->pos(), QPoint(410, 30));
    QCOMPARE(Copie(F(), "copiePageGauche")->pos(), QPoint(75, 30));
    QCOMPARE(Panneau(F())->pos(), QPoint(75, 30));
    QVERIFY(LeLivre(F())->isEnabled());
    QCOMPARE(F().focusWidget(), Champ(F()));
    QVERIFY(Ligne(F(), "verbe")->text().isEmpty());
    QVERIFY(F().Etat().TempsChoisi.EstVide());
  }

  void effacerAuRepos() {
    RetourAuRepos();
    BoutonNomme(F(), "boutonEffacer")->click();
    QVERIFY(Copie(F(), "copiePageDroite")->isVisible());
    QVERIFY(Copie(F(), "copiePageGauche")->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  // A conjugation wider than the page: the message; the page is cleared and says, in one line
  // that fits it, what to do.
  void tropLarge() {
    Valide(QStringLiteral("aimer"));
    const int taille = ReglagesCourants().TaillePolice;
    ReglagesCourants().TaillePolice = 40;
    RepondAuxBoites({Reponse::Oui});
    F().MontreTemps(Temps::PasseCompose);
    ReglagesCourants().TaillePolice = taille;
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().titre, QStringLiteral("Affichage impossible !"));
    QVERIFY(
        DerniereBoite().texte.startsWith(QStringLiteral("Affichage impossible dans cette police")));
    QVERIFY(Page(F())->Lignes().empty());
    QVERIFY(Page(F())->isVisible());
    QCOMPARE(Page(F())->TextesLibres().size(), std::size_t{1});
    const PageEcran::TexteLibre& conseil = Page(F())->TextesLibres().front();
    QCOMPARE(conseil.texte, QStringLiteral("Réduire la taille ou changer de police (Options)."));
    QVERIFY(conseil.taille >= 8);
    QFont police = PolicePage(Page(F())->Police(), conseil.taille);
    police.setItalic(conseil.italique);
    QVERIFY(QFontMetrics(police).horizontalAdvance(conseil.texte) <= Page(F())->width());
    QVERIFY(!Champ(F())->isVisible());
    Capture(F(), "6_trop_large");
    // The verb and the tense stay chosen.
    QCOMPARE(F().Etat().IndiceTemps, 4);
    QVERIFY(Panneau(F())->isVisible());
    // The next tense that fits clears the advice.
    F().MontreTemps(Temps::PresentIndicatif);
    QVERIFY(Page(F())->TextesLibres().empty());
    QVERIFY(!Page(F())->Lignes().empty());
  }

  // A font given to the page is used by the next conjugation and reported back.
  void policeDeLaPage() {
    Valide(QStringLiteral("aimer"));
    const QString avant = Page(F())->Police().family();
    const QString rendue = F().FixePolicePage(QStringLiteral("Courier New"));
    QCOMPARE(rendue, QFontInfo(QFont(QStringLiteral("Courier New"))).family());
    F().MontreTemps(Temps::PresentIndicatif);
    const QFont courier =
        PolicePage(QFont(QStringLiteral("Courier New")), ReglagesCourants().TaillePolice);
    QCOMPARE(Page(F())->Lignes()[0][1].x, qRound(6 * LargeurMoyenneCaractere(courier)));
    F().FixePolicePage(avant);
  }

  // The title page and its "Cliquez ici !": back to the idle page at once, without flight.
  void pageTitreEtCliquezIci() {
    Valide(QStringLiteral("aimer"));
    Entree(F(), Commande::APropos)->trigger();
    QCOMPARE(F().EtatDuLivre(), EtatLivre::PageTitre);
    QVERIFY(Ouvrir(F())->isVisible());
    QVERIFY(!BoutonNomme(F(), "boutonEffacer")->isVisible());
    QVERIFY(Panneau(F())->isHidden());
    QVERIFY(!Menus(F())->MenuOptions()->menuAction()->isEnabled());
    QTest::mouseClick(Ouvrir(F()), Qt::LeftButton);
    QCOMPARE(F().EtatDuLivre(), EtatLivre::LivreOuvert);
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().PasDuDernierVol(), 0);
    QVERIFY(BoutonNomme(F(), "boutonEffacer")->isVisible());
  }

  // Enter presses "Cliquez ici !", the window's default button, on the title page.
  void entreeSurLaPageDeTitre() {
    Valide(QStringLiteral("aimer"));
    Entree(F(), Commande::APropos)->trigger();
    QVERIFY(Ouvrir(F())->isVisible());
    QTest::keyClick(F().windowHandle(), Qt::Key_Return);
    QCOMPARE(F().EtatDuLivre(), EtatLivre::LivreOuvert);
    QVERIFY(Ouvrir(F())->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
    QCOMPARE(F().focusWidget(), Champ(F()));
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
    QSignalSpy aideRapide(m_fenetre, &FenetrePrincipale::AideRapideDemandee);
    QMenuBar* barre = F().menuBar();
    QTest::mouseClick(barre, Qt::LeftButton, {},
                      barre->actionGeometry(Menus(F())->MenuFichier()->menuAction()).center());
    QTRY_VERIFY(Menus(F())->MenuFichier()->isVisible());
    QTest::keyClick(Menus(F())->MenuFichier(), Qt::Key_Escape);
    QTRY_VERIFY(!Menus(F())->MenuFichier()->isVisible());
    QTRY_VERIFY(F().focusWidget() != barre);
    QWindow* fenetre = F().windowHandle();
    if (verbeAffiche) {
      QTest::keyClick(fenetre, 'a');
      QVERIFY(!Menu(F(), "menuAide")->isVisible());
      QTest::keyClick(fenetre, Qt::Key_Down);
      QCOMPARE(F().Etat().IndiceTemps, 1);
    } else {
      QCOMPARE(F().focusWidget(), Champ(F()));
      for (const char lettre : {'a', 'i', 'm', 'e', 'r'}) QTest::keyClick(fenetre, lettre);
      QVERIFY(!Menu(F(), "menuAide")->isVisible());
      QTest::keyClick(fenetre, Qt::Key_Return);
      QVERIFY(Panneau(F())->isVisible());
      QCOMPARE(F().Etat().VerbeCourant, std::string("aimer"));
    }
    QCOMPARE(aideRapide.count(), 0);
  }

  // A paste of refused characters into the real field: one message, nothing enters.
  void collageFiltre() {
    RetourAuRepos();
    QGuiApplication::clipboard()->setText(QStringLiteral("FINIR 9"));
    RepondAuxBoites({Reponse::Oui});
    QTest::keyClick(Champ(F()), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(JournalBoites().size(), std::size_t{1});
    QCOMPARE(DerniereBoite().texte,
             QStringLiteral("Saisissez le VERBE en n'utilisant que les minuscules !"));
    QCOMPARE(Champ(F())->text(), QString());
    QVERIFY(!BoutonNomme(F(), "boutonValider")->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("finir"));
    QTest::keyClick(Champ(F()), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Champ(F())->text(), QStringLiteral("finir"));
    QVERIFY(BoutonNomme(F(), "boutonValider")->isEnabled());
    QCOMPARE(JournalBoites().size(), std::size_t{1});
  }

  // A screen reader hears the field's name, the chosen tense and the six forms of the page.
  void accessibilite() {
    QCOMPARE(Champ(F())->accessibleName(), QStringLiteral("Verbe à conjuguer"));
    Valide(QStringLiteral("aimer"));
    QCOMPARE(Page(F())->accessibleDescription(),
             QStringLiteral("j' aime\ntu aimes\nil aime\nnous aimons\nvous aimez\nils aiment"));
    F().MontreTemps(Temps::PasseCompose);
    QCOMPARE(Panneau(F())->accessibleDescription(),
             QStringLiteral("Temps choisi : Passé composé de l'indicatif"));
    QVERIFY(Page(F())->accessibleDescription().startsWith(QStringLiteral("j' ai aimé\n")));
    // The tooltip is the button's description.
    QCOMPARE(QAccessible::queryAccessibleInterface(BoutonNomme(F(), "boutonEffacer"))
                 ->text(QAccessible::Description)
                 .trimmed(),
             QStringLiteral("Permet de saisir un autre verbe"));
  }

  // "Effacer", like every button of the row, is reached by Tab and pressed by Enter.
  void effacerAuClavier() {
    F().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    Valide(QStringLiteral("aimer"));
    // The field, hidden with the verb shown, keeps the keys: no button took them, for Enter to
    // press it.
    QVERIFY(qobject_cast<QAbstractButton*>(QApplication::focusWidget()) == nullptr);
    BoutonImage* effacer = BoutonNomme(F(), "boutonEffacer");
    Champ(F())->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40 && QApplication::focusWidget() != effacer; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), effacer);
    QTest::keyClick(effacer, Qt::Key_Return);
    QVERIFY(F().EnVol());
    QTRY_VERIFY_WITH_TIMEOUT(Repos(), kAttente);
  }

  // The pop-up menu opens over the book only while "Effacer" is shown.
  void menuSurgissant() {
    Valide(QStringLiteral("aimer"));
    QTest::mouseRelease(LeLivre(F()), Qt::RightButton, {}, QPoint(30, 30));
    QTRY_VERIFY(Menus(F())->MenuDuLivre()->isVisible());
    QVERIFY(EntreeDuLivre(F(), QStringLiteral("Infos verbe"))->isEnabled());
    Menus(F())->MenuDuLivre()->hide();
    auto* rangee = Trouve<QWidget>(F(), "rangeeBoutons");
    rangee->hide();
    QTest::mouseRelease(LeLivre(F()), Qt::RightButton, {}, QPoint(30, 30));
    QTest::qWait(50);
    QVERIFY(!Menus(F())->MenuDuLivre()->isVisible());
    rangee->show();
  }

  // A tooltip appears over a button of the row and goes when the mouse reaches the book.
  void infoBulles() {
    RetourAuRepos();
    QVERIFY(ReglagesCourants().InfoBulle);
    QTest::mouseMove(BoutonNomme(F(), "boutonEffacer"), QPoint(50, 15));
    QTRY_VERIFY(Bulle(F())->isVisible());
    QCOMPARE(Bulle(F())->Texte(), QStringLiteral(" Permet de saisir un autre verbe  "));
    QCOMPARE(Bulle(F())->pos(), QPoint(BoutonNomme(F(), "boutonEffacer")->x() - 100, 530));
    // A shown tooltip is not replaced by another.
    QTest::mouseMove(BoutonNomme(F(), "boutonValider"), QPoint(50, 15));
    QCOMPARE(Bulle(F())->Texte(), QStringLiteral(" Permet de saisir un autre verbe  "));
    QTest::mouseMove(LeLivre(F()), QPoint(30, 300));
    QTRY_VERIFY(Bulle(F())->isHidden());
    QTest::mouseMove(BoutonNomme(F(), "boutonValider"), QPoint(50, 15));
    QTRY_VERIFY(Bulle(F())->isVisible());
    QCOMPARE(Bulle(F())->pos().x(), BoutonNomme(F(), "boutonValider")->x() - 190);
    QTest::mouseMove(LeLivre(F()), QPoint(30, 300));
    QTRY_VERIFY(Bulle(F())->isHidden());
  }
};

QTEST_MAIN(FenetreTest)
#include "display_fenetre_test.moc"

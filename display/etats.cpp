// The states of the book: start-up, title page, page preparation, and the flight back to the idle page.
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "attente.h"
#include "bouton.h"
#include "champ_verbe.h"
#include "commun.h"
#include "dessin.h"
#include "f_conjug.h"
#include "f_ressou.h"
#include "geometrie.h"
#include "infobulle.h"
#include "message.h"
#include "options.h"
#include "page_ecran.h"
#include "panneau_temps.h"
#include "reglages.h"
#include "sons.h"
#include "surface_livre.h"

namespace tempora::affichage {
namespace {

// Moves the window between the title page and the idle page and prepares the page that
// conjugations are written on. RetourDepart resets the engine, takes pictures of the visible
// pages, empties the screen and starts Timer_Vole; Vole then shifts the pictures tick by tick and
// rebuilds the idle page on its last run. Demarrage and OuvreLivre reach the idle page by that
// same route. PreparePage is the common base of the idle page, a conjugation and the advice shown
// when the lines are too wide.
constexpr int kPasHorizontal = 60;
constexpr int kPasVertical = 20;

// The three lines of the idle page.
constexpr std::array<std::pair<const char16_t*, int>, 3> kConsignes = {{
    {u"Saisir le VERBE puis", 0},
    {u"taper <Entrée> ou le ", 30},
    {u"choisir dans la liste.", 60},
}};
constexpr int kTailleConsignes = 13;

// What the page says under the header once a conjugation has not fitted it: one line, in the
// largest size from kTailleConseil down that fits the page's width.
constexpr char16_t kConseilTropLarge[] = u"Réduire la taille ou changer de police (Options).";
constexpr int kTailleConseil = 10;
constexpr int kTailleConseilMin = 6;

}  // namespace

void F_CONJUG::DessineLivre(EtatLivre etat) {
  // The state is recorded even for Exercice, where nothing is drawn here.
  m_livre = etat;
  const long couleurs = ReglagesCourants().NombreCouleurs;
  switch (etat) {
    case EtatLivre::Couverture:
      Picture1->DessineImage(ImageDuLivre(ImageLivre::Couverture, couleurs));
      break;
    case EtatLivre::PageTitre:
      Picture1->DessineImage(ImageDuLivre(ImageLivre::PageTitre, couleurs));
      break;
    case EtatLivre::LivreOuvert:
      Picture1->DessineImage(ImageDuLivre(ImageLivre::LivreOuvert, couleurs));
      break;
    case EtatLivre::Exercice:
      // The exercise screen draws its own picture on the surface.
      break;
  }
}

void F_CONJUG::RetourDepart() {
  // The engine part stays apart from the window part, so RetourDepartFenetre can bring back the
  // idle page without resetting the engine.
  m_conj.RetourDepart();
  RetourDepartFenetre();
}

void F_CONJUG::RetourDepartFenetre() {
  Sablier(1);
  M_Options->menuAction()->setEnabled(true);
  M_Fichier->menuAction()->setEnabled(true);
  // Disabling the surface disables its children too, so nothing on it can be used during the
  // flight; the end of Vole enables it again.
  Picture1->setEnabled(false);
  // The pages that fly away are pictures of what the screen shows now.
  if (I_CONJUG->isVisible()) {
    // grab paints the child widgets as they stand, so both pictures must be taken before VidePage
    // hides the header and the page.
    I_PageDroite->setPixmap(Picture1->grab(kCopieDroite));
    I_PageDroite->raise();
    I_PageDroite->show();
  }
  if (I_Options->isVisible()) {
    I_PageGauche->setPixmap(Picture1->grab(kCopieGauche));
    I_PageGauche->raise();
    I_PageGauche->show();
    I_Options->hide();
  }
  VidePage();
  m_ticsVol = 0;
  Timer_Vole.start();
}

void F_CONJUG::VidePage() {
  // MontreTemps may have resized these labels or reduced the group's font, so places and fonts are
  // set again for the next verb.
  Et_Verbe->setGeometry(kPageDroite.left(), 60, kPageDroite.width(), 30);
  Et_Verbe->setFont(QFont(QStringLiteral("Times New Roman"), 16));
  Et_Groupe->setGeometry(440, 120, 257, 24);
  Et_Groupe->setFont(PoliceInterface(12));
  Et_Souligne->setGeometry(440, 150, 257, 26);
  Et_Souligne->setFont(PoliceInterface(14));
  Et_Participe->setGeometry(500, 336, 177, 16);
  Et_Auxiliaire->setGeometry(500, 368, 177, 16);

  Ouvrir->hide();

  for (QLabel* etiquette : {Et_Auxiliaire, Et_Participe, Et_Groupe, Et_Verbe, Et_Souligne}) {
    etiquette->hide();
  }
  I_CONJUG->hide();
  Texte1->hide();
  // Et_Souligne is only hidden: MontreTemps shows it again without writing its text.
  for (QLabel* etiquette : {Et_Auxiliaire, Et_Participe, Et_Groupe, Et_Verbe}) etiquette->clear();

  MasqueInfoBulle(*I_INFO, ReglagesCourants().InfoBulle);
}

void F_CONJUG::Vole() {
  Sablier(1);
  // The panel, hidden by now, is the clock of the flight: its x drops by 60 a tick until it passes
  // kFinDuVol. Three ticks move it 180 left and 60 up. If it starts beyond the limit, the first
  // tick goes straight to the end, without the sound.
  if (I_Options->x() >= kFinDuVol) {
    ++m_ticsVol;
    if (m_ticsVol == 1) JoueSon(SlotSon::NouveauVerbe);
    I_Options->move(I_Options->x() - kPasHorizontal, I_Options->y() - kPasVertical);
    I_PageDroite->move(I_PageDroite->x() + kPasHorizontal, I_PageDroite->y() - kPasVertical);
    I_PageGauche->move(I_PageGauche->x() - kPasHorizontal, I_PageGauche->y() - kPasVertical);
    return;
  }
  // The length of the flight is kept before the counter is reset.
  m_ticsDernierVol = m_ticsVol;
  m_ticsVol = 0;
  Timer_Vole.stop();

  I_Options->hide();
  // Left where the flight ended, the panel would make the next flight stop at once.
  I_Options->move(kPanneau.topLeft());
  DessinePanneauTemps();

  for (CopiePage* copie : {I_PageDroite, I_PageGauche}) {
    copie->hide();
    copie->clear();
  }
  // PreparePagePour measures the conjugation page from I_PageDroite, so the copy has to be back in
  // place even though it is hidden.
  I_PageDroite->move(kPageDroite.topLeft());
  I_PageGauche->move(kPageGauche.topLeft());

  I_CONJUG->FixeItalique(true);
  PreparePage();
  I_CONJUG->show();
  for (const auto& [texte, haut] : kConsignes) {
    I_CONJUG->EcritTexte(QString::fromUtf16(texte), kCentre, haut, kTailleConsignes,
                         QColor(kNoir));
  }
  // Italic is for the instructions only; left on, it would carry over to the next conjugation.
  I_CONJUG->FixeItalique(false);

  for (QAction* ligne : Info) ligne->setText(QString());
  ActiveMenusTemps(false);
  ActiveImpression(false);
  M_Fichier->menuAction()->setEnabled(true);
  M_Options->menuAction()->setEnabled(true);
  setEnabled(true);
  Picture1->setEnabled(true);

  Texte1->show();
  Sablier(0);
  Texte1->clear();
  // A disabled widget does not take the focus, so this follows the enabling above.
  Texte1->setFocus();
}

void F_CONJUG::PreparePage() {
  I_CONJUG->hide();
  I_CONJUG->Efface();
  QFont police = I_CONJUG->Police();
  // Only weight and size are reset; the family chosen through FixePolicePage stays.
  police.setBold(false);
  police.setPointSize(ReglagesCourants().TaillePolice);
  I_CONJUG->FixePolice(police);
  I_CONJUG->setGeometry(kPageConjug);
  Texte1->setFont(PoliceInterface(ReglagesCourants().TailleBase + 4));
  // Centred on the page, so the page must have its width first: on a page of 300, a field of 200
  // goes to x = 50.
  Texte1->move((I_CONJUG->width() - Texte1->width()) / 2, kHautChamp);
}

QString F_CONJUG::FixePolicePage(const QString& nom) {
  QFont police = I_CONJUG->Police();
  police.setFamily(nom);
  I_CONJUG->FixePolice(police);
  // QFontInfo tells the family really in use, which can differ from the one asked for when that
  // font is not installed.
  return NomDeFamille(QFontInfo(police).family());
}

void F_CONJUG::FixeTaillePage(int taille) {
  QFont police = I_CONJUG->Police();
  police.setPointSize(taille);
  I_CONJUG->FixePolice(police);
}

void F_CONJUG::PreparePagePour(const MargesPage& marges) {
  PreparePage();
  // The page now holds a conjugation (or, behind a usage note, nothing): the verb field, which
  // would stand off-centre and cut by the page's new edges, comes back with the idle page.
  Texte1->hide();
  I_CONJUG->FixeCouleur(QColor(kRougeFonce));
  // Only x and width change; y and height stay as PreparePage set them. With the copy at x 400 and
  // width 300, retraits of 10 and 25 give x 410 and width 275.
  I_CONJUG->setGeometry(I_PageDroite->x() + marges.retraitGauche, I_CONJUG->y(),
                        I_PageDroite->width() - marges.retraitLargeur, I_CONJUG->height());
  I_CONJUG->show();
}

void F_CONJUG::AfficheNote(std::string_view texte) {
  AfficheMessage(kTitreProgramme,
                 QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

void F_CONJUG::SignaleTropLarge() {
  JoueSon(SlotSon::MessageErreur);
  MessageSysteme(IconeSysteme::Stop, QStringLiteral("Affichage impossible !"),
                 QStringLiteral("Affichage impossible dans cette police, veuillez sélectionner une "
                                "autre police de caractères ou diminuer la taille de la police "
                                "actuelle!"),
                 false, this);
  // Erases what was written and restores the page's usual width, which the advice is measured
  // against below.
  PreparePage();
  const QString conseil = QString::fromUtf16(kConseilTropLarge);
  int taille = kTailleConseil;
  QFont police = PolicePage(I_CONJUG->Police(), taille);
  police.setItalic(true);
  // Tries 10 down to 6 and keeps 6 even if the line is still too wide. On a page of 300 the text
  // must fit in 298.
  while (taille > kTailleConseilMin &&
         QFontMetrics(police).horizontalAdvance(conseil) > I_CONJUG->width() - 2) {
    police = PolicePage(police, --taille);
  }
  I_CONJUG->FixeItalique(true);
  I_CONJUG->EcritTexte(conseil, kCentre, 0, taille, QColor(kNoir));
  I_CONJUG->FixeItalique(false);
  I_CONJUG->show();
}

void F_CONJUG::Demarrage() {
  ++m_ticsDemarrage;
  if (m_ticsDemarrage == 1) {
    AfficheTitre();
    // AfficheTitre has just shown this button, but at start-up the next tick opens the book by
    // itself.
    Ouvrir->hide();
    return;
  }
  Timer_Demarrage.stop();
  DessineLivre(EtatLivre::LivreOuvert);
  M_Propos->setEnabled(true);
  PlaceBoutons();
  DessinePanneauTemps();
  I_Options->move(kPanneauHorsVue, I_Options->y());
  RetourDepart();
}

void F_CONJUG::AfficheTitre() {
  Sablier(1);
  JoueSon(SlotSon::AffichageAPropos);
  VidePage();
  I_Options->hide();
  CacheBoutons();
  Ouvrir->show();
  Ouvrir->raise();
  M_Fichier->menuAction()->setEnabled(false);
  M_Options->menuAction()->setEnabled(false);
  ActiveMenusTemps(false);
  DessineLivre(EtatLivre::PageTitre);
  Sablier(0);
}

void F_CONJUG::OuvreLivre() {
  Sablier(1);
  Ouvrir->hide();
  DessineLivre(EtatLivre::LivreOuvert);
  PlaceBoutons();
  M_Fichier->menuAction()->setEnabled(true);
  M_Options->menuAction()->setEnabled(true);
  // The panel's x sets how many ticks Vole runs, so it must be placed before RetourDepart starts
  // the timer.
  I_Options->move(kPanneauHorsVue, I_Options->y());
  RetourDepart();
  Sablier(0);
}

void F_CONJUG::PlaceBoutons() {
  const std::array<BoutonImage*, 7> rangee = {Bt_Quitte, Bt_Aide,
                                              Bt_Exercice, Bt_Imprime, Bt_Liste, Bt_OK, Bt_Efface};
  const int largeur = Bt_Quitte->width();
  // Seven buttons leave eight equal gaps, counting both ends. A surface of 750 with buttons of 50
  // gives (750 - 350) / 8 = 50, so button k starts at 50 + 100k and the last ends at 700.
  const int ecart = qRound((Picture1->width() - 7.0 * largeur) / 8.0);
  const QPixmap& fond = FondTheme(ReglagesCourants().CouleurChoisie);
  for (std::size_t k = 0; k < rangee.size(); ++k) {
    BoutonImage* bouton = rangee[k];
    bouton->move(ecart + static_cast<int>(k) * (largeur + ecart), kHautBoutons);
    bouton->SetFond(fond);
    bouton->SetStyle(kSouleve);
    bouton->SetLargeurRelief(2);
    bouton->SetContour(false);
    bouton->SetLegendeGrasse(true);
    bouton->SetCouleurLegende(QColor(kRougeFonce));
    bouton->setEnabled(true);
  }
  // Must follow the loop above, which enables every button: there is no verb yet to look up or
  // print.
  for (BoutonImage* bouton : {Bt_OK, Bt_Imprime}) {
    bouton->setEnabled(false);
    bouton->SetCouleurLegende(QColor(kGris));
  }
  for (BoutonImage* bouton : rangee) {
    bouton->raise();
    bouton->show();
  }
  // Each button has just been raised, so the bubble has to be raised after them to stay on top.
  I_INFO->raise();
}

void F_CONJUG::CacheBoutons() {
  for (BoutonImage* bouton :
       {Bt_Quitte, Bt_Aide, Bt_Imprime, Bt_Exercice, Bt_Liste, Bt_OK, Bt_Efface}) {
    bouton->hide();
  }
}

}  // namespace tempora::affichage

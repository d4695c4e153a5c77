// Start-up and quit sequences of the program.
#include "programme.h"

#include <QLabel>
#include <QMenu>

#include "aide.h"
#include "attente.h"
#include "commun.h"
#include "dessin.h"
#include "erreur.h"
#include "f_conjug.h"
#include "f_ressou.h"
#include "menu_formes.h"
#include "message.h"
#include "options.h"
#include "panneau_temps.h"
#include "propos.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::affichage {

namespace {
constexpr int kCouleursRiches = 65000, kCouleursPauvres = 100;
constexpr int kTailleBase = 10;
constexpr int kPanneauCache = -500;
}  // namespace

Programme::Programme() = default;

Programme::~Programme() = default;

void Programme::Demarre() {
  const Reponse couleurs = AfficheMessage(
      QStringLiteral("Votre écran affiche plus de 256 couleurs ?"),
      QStringLiteral(
          "Vous pouvez appuyer sur la touche <ENTREE> pour Oui ou la touche <ECHAP> pour Non."),
      {.avecNon = true, .question = true, .largeurTwips = 4500});
  Reglages& reglages = ReglagesCourants();
  reglages.NombreCouleurs = couleurs == Reponse::Oui ? kCouleursRiches : kCouleursPauvres;

  Propos propos;
  propos.SetFond(reglages.NombreCouleurs > kSeuilCouleurs ? FondTheme(1) : QPixmap());
  CentreFenetre(propos);
  Sablier(1);
  try {
    propos.show();
    propos.repaint();
  } catch (...) {
    SignaleErreur();
  }
  try {
    ChargeFenetre();
  } catch (...) {
    SignaleErreur();
  }
  propos.close();
  Sablier(0);
}

void Programme::ChargeFenetre() {
  Reglages& reglages = ReglagesCourants();
  ChargeReglagesProgramme();
  if (reglages.NombreCouleurs <= kSeuilCouleurs) reglages.CouleurChoisie = 0;
  reglages.TailleBase = kTailleBase;

  m_fenetre = std::make_unique<F_CONJUG>();
  F_CONJUG& fenetre = *m_fenetre;
  // A font that does not write French (a symbol font saved before the font menu offered only
  // those that do) would turn the page into signs: the page takes the default font.
  if (!EcritLeFrancais(reglages.PoliceChoisie)) reglages.PoliceChoisie = Reglages{}.PoliceChoisie;
  fenetre.FixePolicePage(reglages.PoliceChoisie);
  fenetre.FixeTaillePage(reglages.TaillePolice);
  JoueSonDemarrage();

  m_options = new MenuOptions(fenetre);
  m_options->Remplit();
  m_formes = new MenuFormes(fenetre);

  connect(&fenetre, &F_CONJUG::QuitterDemande, this, &Programme::Quitte);
  connect(&fenetre, &F_CONJUG::AideDemandee, &fenetre, [&fenetre] { OuvreAide(&fenetre); });
  connect(&fenetre, &F_CONJUG::ConfigurationDemandee, &fenetre,
          [] { AfficheConfigurationMaterielle(); });
  connect(&fenetre, &F_CONJUG::SonsDemandes, m_options, [this] { m_options->ChoixSons(1); });
  connect(&fenetre, &F_CONJUG::FenetreActivee, &fenetre,
          [] { JoueSon(SlotSon::AffichageLivre, ModeSon::SynchroneSiLibre); });

  Sablier(1);
  fenetre.show();
}

void Programme::Quitte() {
  F_CONJUG& fenetre = *m_fenetre;
  Sablier(1);
  JoueSon(SlotSon::AffichageAPropos);
  fenetre.Et_Souligne->hide();
  fenetre.Timer_Demarrage.stop();
  fenetre.CacheBoutons();
  fenetre.VidePage();
  fenetre.I_Options->hide();
  fenetre.DessineLivre(EtatLivre::Couverture);
  JoueSonDemarrage();
  // The question gets the normal pointer.
  Sablier(0);
  if (MessageSysteme(IconeSysteme::Question, kTitreProgramme,
                     QStringLiteral("Voulez-vous quitter le programme ?"), true,
                     &fenetre) == Reponse::Oui) {
    FermeAide();
    Sablier(1);
    EnregistreReglagesProgramme();
    Sablier(0);
    fenetre.PermetFermeture();
    emit Termine();
    return;
  }
  fenetre.DessineLivre(EtatLivre::LivreOuvert);
  fenetre.PlaceBoutons();
  fenetre.I_Options->move(kPanneauCache, fenetre.I_Options->y());
  fenetre.RetourDepart();
  Sablier(0);
}

}  // namespace tempora::affichage

// Start-up and quit sequences of the program.
#include "programme.h"

#include <QLabel>
#include <QMenu>

#include "aide.h"
#include "attente.h"
#include "commun.h"
#include "dessin.h"
#include "erreur.h"
#include "f_ressou.h"
#include "fenetre_principale.h"
#include "menu_formes.h"
#include "message.h"
#include "options.h"
#include "propos.h"
#include "reglages.h"
#include "sons.h"

namespace tempora::affichage {

namespace {
// They record the user's answer, not a measurement of the screen; the code below only compares
// them with kSeuilCouleurs.
constexpr int kCouleursRiches = 65000, kCouleursPauvres = 100;
constexpr int kTailleBase = 10;
}  // namespace

Programme::Programme() = default;

// Defined here, where FenetrePrincipale is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete the window.
Programme::~Programme() = default;

void Programme::Demarre() {
  const Reponse couleurs = AfficheMessage(
      QStringLiteral("Votre écran affiche plus de 256 couleurs ?"),
      QStringLiteral(
          "Vous pouvez appuyer sur la touche <ENTREE> pour Oui ou la touche <ECHAP> pour Non."),
      {.avecNon = true, .question = true, .largeurTwips = 4500});
  Reglages& reglages = ReglagesCourants();
  // Any answer but Oui counts as few colours.
  reglages.NombreCouleurs = couleurs == Reponse::Oui ? kCouleursRiches : kCouleursPauvres;

  Propos propos;
  propos.SetFond(reglages.NombreCouleurs > kSeuilCouleurs ? FondTheme(1) : QPixmap());
  CentreFenetre(propos);
  const CurseurOccupe occupe;
  try {
    propos.show();
    // Paints at once: a paint left to the event loop would wait until ChargeFenetre has finished.
    propos.repaint();
  } catch (...) {
    SignaleErreur();
  }
  // A try block of its own, so that a start-up window that failed to show does not prevent the
  // main window from loading.
  try {
    ChargeFenetre();
  } catch (...) {
    SignaleErreur();
  }
  propos.close();
}

void Programme::ChargeFenetre() {
  Reglages& reglages = ReglagesCourants();
  ChargeReglagesProgramme();
  // Done after the settings are read, so that a theme stored there cannot override the answer
  // about colours.
  if (reglages.NombreCouleurs <= kSeuilCouleurs) reglages.CouleurChoisie = 0;
  // Set before the window is built, because the tense panel reads TailleBase as soon as it lays
  // itself out.
  reglages.TailleBase = kTailleBase;

  m_fenetre = std::make_unique<FenetrePrincipale>();
  FenetrePrincipale& fenetre = *m_fenetre;
  // A font that does not write French (a symbol font saved before the font menu offered only
  // those that do) would turn the page into signs: the page takes the default font.
  if (!EcritLeFrancais(reglages.PoliceChoisie)) reglages.PoliceChoisie = Reglages{}.PoliceChoisie;
  fenetre.FixePolicePage(reglages.PoliceChoisie);
  fenetre.FixeTaillePage(reglages.TaillePolice);
  JoueSonDemarrage();

  m_options = new MenuOptions(fenetre);
  m_options->Remplit();
  m_formes = new MenuFormes(fenetre);

  connect(&fenetre, &FenetrePrincipale::QuitterDemande, this, &Programme::Quitte);
  connect(&fenetre, &FenetrePrincipale::AideDemandee, &fenetre,
          [&fenetre] { OuvreAide(&fenetre); });
  connect(&fenetre, &FenetrePrincipale::ConfigurationDemandee, &fenetre,
          [] { AfficheConfigurationMaterielle(); });
  connect(&fenetre, &FenetrePrincipale::SonsDemandes, m_options,
          [this] { m_options->ChoixSons(1); });
  // Connected before show(), so that an activation caused by showing the window already finds its
  // sound.
  connect(&fenetre, &FenetrePrincipale::FenetreActivee, &fenetre,
          [] { JoueSon(SlotSon::AffichageLivre, ModeSon::SynchroneSiLibre); });

  fenetre.show();
}

// Needs the window built by ChargeFenetre. The book closes before the question is asked, so any
// answer but Oui has to reopen it.
void Programme::Quitte() {
  FenetrePrincipale& fenetre = *m_fenetre;
  // Optional, so that the busy pointer can be dropped for the question and taken again while the
  // settings are written.
  std::optional<CurseurOccupe> occupe(std::in_place);
  JoueSon(SlotSon::AffichageAPropos);
  fenetre.FermeLeLivre();
  JoueSonDemarrage();
  // The question gets the normal pointer.
  occupe.reset();
  if (MessageSysteme(IconeSysteme::Question, kTitreProgramme,
                     QStringLiteral("Voulez-vous quitter le programme ?"), true,
                     &fenetre) == Reponse::Oui) {
    FermeAide();
    occupe.emplace();
    EnregistreReglagesProgramme();
    occupe.reset();
    // Comes before Termine, so that whoever ends the application on that signal finds the window
    // already allowed to close.
    fenetre.PermetFermeture();
    emit Termine();
    return;
  }
  fenetre.RouvreLeLivre();
}

}  // namespace tempora::affichage

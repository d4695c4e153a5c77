// Looking up the typed verb and showing it: the header, the page of the chosen tense and the tense
// commands.
#pragma once

#include <QObject>
#include <optional>
#include <string_view>

#include "conjugaison.h"

namespace tempora {
class BandeAttente;
}  // namespace tempora

namespace tempora::affichage {

class ChampVerbe;
class EnteteDuVerbe;
class MenusFenetre;
class PageEcran;
class PanneauTemps;
class RangeeBoutons;

// The controls a consultation writes to, all owned by the window.
struct VueConsultation {
  QWidget* fenetre;
  ChampVerbe* champ;
  PageEcran* page;
  EnteteDuVerbe* entete;
  PanneauTemps* panneau;
  MenusFenetre* menus;
  RangeeBoutons* boutons;
  BandeAttente* attente;
};

class ConsultationVerbe : public QObject {
  Q_OBJECT

 public:
  ConsultationVerbe(Conjugaison& conj, const VueConsultation& vue);

  // Looks up the text of the field and, when the list holds it (or the plain
  // verb of its pronominal form), shows the verb at the présent de
  // l'indicatif. A word the program can read otherwise (a conjugated form, the
  // verb without its accents, a near spelling) gets the proposals box; the
  // verb chosen there is shown at the tense of the form, the form highlighted.
  // Nothing found: "VERBE INCONNU !" and back to the idle page.
  void VerifieVerbe();
  // Makes `temps` the chosen tense: the panel mark, the engine, the header.
  // The tense already shown is not redone, except the présent de l'indicatif.
  // False when the window went back to its idle page instead.
  bool MontreTemps(Temps temps);
  // Writes the conjugation of the state on the page; a usage note is shown
  // instead and a verb without a model is dropped, both back to the idle page;
  // lines too wide for the page are told and replaced by advice.
  ResultatConjugaison ConjugueSurLaPage();
  // A block of the verb's sheet is being printed for `temps`: the panel marks it.
  void MarqueTempsImprime(Temps temps);
  // Clears and places the page (300 by 137 at 410, 180), hidden, in the font of the settings.
  void PreparePage();
  // The arrow keys move between the tenses while the panel is shown.
  void ToucheFleche(int touche);
  // "Valider" follows the length of the field's text.
  void EtatBoutonValider();
  // A character the verb field refused: the error sound and the lower-case message.
  void SignaleCaractereRefuse();
  // The idle page's three lines of instructions.
  void EcritConsignes();

 signals:
  // The consultation ends on the idle page.
  void RetourDemande();

 private:
  void MontreVerbeTrouve(Temps temps, int personne = 0);
  void PreparePagePour(const MargesPage& marges);
  void SignaleTropLarge();
  void SurligneForme(int personne);
  void AfficheNote(std::string_view texte);

  Conjugaison& m_conj;
  VueConsultation m_vue;
};

}  // namespace tempora::affichage

// A series as it runs.
#include "deroulement_serie.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "choix_serie.h"
#include "commun.h"
#include "dessin.h"
#include "dialogue_reglages.h"
#include "hote_exercices.h"
#include "message.h"
#include "partie_maitre.h"
#include "questions_ecran.h"
#include "source_aleatoire.h"

namespace tempora {

// Runs a series from its set-up to its results. Regle shows the set-up dialog, saves the settings
// and hands over to Commence, which resets the score and, for a scored series, asks who plays.
// Each exercise then goes through Tire, DebutExercice and FinExercice, in that order:
// DebutExercice fills m_exercice, FinExercice completes it, stores it and adds it to m_bilan. The
// pupil's stored history comes back as m_paires, from which Tire may take the next exercise.
DeroulementSerie::DeroulementSerie(HoteExercices& hote, QWidget* ecran)
    : QObject(ecran), m_hote(hote), m_ecran(ecran) {
  m_fichierRegistre =
      QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
          .filePath(QStringLiteral("registre.sqlite"));
  m_cheminReglages = CheminReglagesSerie();
  m_reglages = LitReglagesSerie(m_cheminReglages);
}

void DeroulementSerie::SetReglages(const ReglagesSerie& reglages, const QString& chemin) {
  m_reglages = reglages;
  m_cheminReglages = chemin;
}

void DeroulementSerie::Regle(EtatExercices& etat, QLabel* temps) {
  QWidget* fenetre = m_ecran->window();
  F_Exercice reglages(
      etat, m_hote.Moteur(), temps,
      [this](QWidget* parent) { return m_hote.ChoisitVerbe(parent); }, m_hote.FondTheme(),
      fenetre);
  // Built without a parent: AjouteChoixSerie makes the dialog its parent, so it is deleted with
  // `reglages` at the end of this method.
  auto* choix = new ChoixSerie(m_reglages);
  choix->SetPartieMaitre([this](QWidget* parent) {
    PartieMaitre partie(m_reglages, m_fichierRegistre, m_cheminReglages, parent);
    partie.exec();
    m_registre.Ferme();  // the server may have changed, a pupil may be gone: reopened at the next series
  });
  reglages.AjouteChoixSerie(choix);
  CentreFenetre(reglages);
  reglages.exec();

  if (!m_cheminReglages.isEmpty()) {
    QString erreur;
    // A failed save is told but stops nothing: the series runs with the settings in memory.
    if (!EcritReglagesSerie(m_cheminReglages, m_reglages, &erreur)) {
      MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme, erreur, false, fenetre);
    }
  }
  const VerbesDeSerie tirage = VerbesATirer(m_reglages);
  // Refused lines were told when the list was chosen; a list gone since is told now.
  if (tirage.listeRemplacee) {
    MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Liste de verbes"), tirage.message,
                   false, fenetre);
  }
  etat.VerbesATirer = tirage.verbes;
  // Worksheets are printed, not scored.
  Commence(etat.NiveauExercice == 3 ? 0 : m_reglages.longueur);
}

void DeroulementSerie::DitEchecRegistre() {
  // Once a series: the pupil goes on, the teacher learns where it failed.
  if (m_echecRegistreDit) return;
  // Commence clears this flag when a scored series starts, so a lasting failure is told again in
  // the next one.
  m_echecRegistreDit = true;
  MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                 m_registre.Erreur() +
                     QStringLiteral("\nLes exercices continuent sans être enregistrés."),
                 false, m_ecran->window());
}

// Length 0 empties the pupil's name and leaves the record closed: TirePaireManquee then draws
// nothing and FinExercice returns at once.
void DeroulementSerie::Commence(int longueur) {
  m_longueur = longueur;
  m_bilan = BilanSerie(longueur);
  m_exercice = {};
  if (longueur == 0) {
    m_eleve.clear();
    return;
  }
  // Must come before OuvreRegistre, which may itself report a failure through DitEchecRegistre.
  m_echecRegistreDit = false;
  if (!m_registre.Ok()) OuvreRegistre();
  QWidget* fenetre = m_ecran->window();
  // simplified() trims the name and reduces inner runs of spaces to one, so the same pupil is
  // found again; a name of blanks becomes empty and counts as nobody.
  m_eleve = DemandeEleve(fenetre, m_registre.Eleves()).simplified();
  m_paires = m_eleve.isEmpty() ? std::vector<PaireARevoir>{}
                               : PairesARevoir(m_registre.Historique(m_eleve));
}

// A server named in the settings excludes the local file: if it cannot be opened, this method does
// not turn to the file, and the pupil plays unrecorded.
void DeroulementSerie::OuvreRegistre() {
  const ReglagesSerie& reglages = m_reglages;
  if (!reglages.hoteServeur.isEmpty()) {
    QString erreur;
    const QString motDePasse = MotDePasseServeur(reglages.fichierMotDePasse, &erreur);
    if (!erreur.isEmpty()) {
      MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme, erreur, false, m_ecran->window());
    }
    m_registre.OuvreServeur({reglages.hoteServeur, reglages.portServeur, reglages.baseServeur,
                             reglages.utilisateurServeur},
                            motDePasse);
  } else {
    m_registre.OuvreFichier(m_fichierRegistre);
  }
  if (!m_registre.Ok()) DitEchecRegistre();
}

// A missed pair goes first; when there is none, or it cannot be drawn, the ordinary draw runs with
// the pupil's own settings.
IssueTirage DeroulementSerie::Tire(Conjugaison& moteur, EtatExercices& etat,
                                   SourceAleatoire& hasard, const ReponsesDuTirage& reponses) {
  if (TirePaireManquee(moteur, etat, hasard, reponses)) return IssueTirage::Pret;
  return TireExercice(moteur, etat, hasard, reponses);
}

bool DeroulementSerie::TirePaireManquee(Conjugaison& moteur, EtatExercices& etat,
                                        SourceAleatoire& hasard,
                                        const ReponsesDuTirage& reponses) {
  // A verb picked by the pupil is respected: missed pairs come up only when the computer draws the
  // verb.
  if (m_eleve.isEmpty() || m_paires.empty() || etat.VerbeChoisi != kAucunVerbe) return false;
  std::optional<Temps> tempsFixe;
  // With a tense set by the pupil, only missed pairs in that tense may come up.
  if (etat.TempsAleatoire != 1) tempsFixe = moteur.TempsChoisi.Premier();
  const std::optional<PaireARevoir> paire = TirePaireARevoir(m_paires, hasard, tempsFixe);
  if (!paire) return false;
  // The pair is drawn as a verb and a tense the pupil would have chosen.
  EtatExercices comme = etat;
  // Only the copy gets the pair's verb: written into `etat`, it would fix the verb for the
  // exercises that follow.
  comme.VerbeChoisi = paire->verbe.toStdString();
  comme.TempsAleatoire = 0;
  // The engine is shared with later draws, so its tenses are put back whether or not the pair
  // could be drawn.
  const EnsembleTemps choisis = moteur.TempsChoisi;
  moteur.TempsChoisi = {paire->temps};
  const bool pret = TireExercice(moteur, comme, hasard, reponses) == IssueTirage::Pret;
  moteur.TempsChoisi = choisis;
  return pret;
}

// Call it after a successful Tire, since it reads the verb and tense the draw left in the engine.
// The clock starts here, so the time spent drawing is not counted.
void DeroulementSerie::DebutExercice(const Conjugaison& moteur, int niveau) {
  m_exercice = {};
  m_chronometre.start();
  m_exercice.verbe = QString::fromStdString(moteur.VerbeCourant);
  m_exercice.temps = TempsDIndice(moteur.IndiceTemps);
  m_exercice.niveau = niveau;
}

void DeroulementSerie::FinExercice(std::vector<ReponseDonnee> reponses) {
  // The verb is empty once an exercise has been closed, so a second call without a new
  // DebutExercice adds nothing.
  if (m_bilan.Longueur() == 0 || m_exercice.verbe.isEmpty()) return;
  m_exercice.reponses = std::move(reponses);
  std::sort(m_exercice.reponses.begin(), m_exercice.reponses.end(),
            [](const ReponseDonnee& a, const ReponseDonnee& b) { return a.personne < b.personne; });
  if (!m_eleve.isEmpty() && m_registre.Ok()) {
    if (m_registre.EnregistreExercice(m_eleve, m_exercice, QDateTime::currentDateTimeUtc(),
                                      static_cast<int>(m_chronometre.elapsed()))) {
      // Read again after each save, so that the next draw takes account of the exercise just
      // played.
      m_paires = PairesARevoir(m_registre.Historique(m_eleve));
    } else {
      DitEchecRegistre();
    }
  }
  m_bilan.Ajoute(std::move(m_exercice));
  // A moved-from object has no dependable content; the reset gives the empty verb tested above.
  m_exercice = {};
  if (!m_bilan.Finie()) return;
  auto* resultats = new DialogueBilan(m_bilan, m_ecran->window());
  resultats->setAttribute(Qt::WA_DeleteOnClose);
  m_resultats = resultats;
  // The next series starts at once with the same length and pupil. The dialog has already turned
  // the old results into text, so replacing them here is harmless.
  m_bilan = BilanSerie(m_longueur);
  resultats->open();
}

}  // namespace tempora

// A series as it runs: its set-up, who plays it and their record, the drawing
// of each exercise (now and then a pair the pupil missed), and the results at
// its end.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "bilan_serie.h"
#include "dialogue_bilan.h"
#include "registre.h"
#include "reglages_serie.h"
#include "revision.h"
#include "serie.h"

class QLabel;
class QWidget;

namespace tempora {

class HoteExercices;
class SourceAleatoire;

class DeroulementSerie : public QObject {
  Q_OBJECT

 public:
  // Messages and results open over the window of `ecran`.
  DeroulementSerie(HoteExercices& hote, QWidget* ecran);

  // How series run (list drawn from, length), and the file they are kept in;
  // an empty path keeps them for this run only.
  void SetReglages(const ReglagesSerie& reglages, const QString& chemin);
  const ReglagesSerie& Reglages() const { return m_reglages; }

  // The SQLite file of this machine's record (a school's server, when the
  // settings name one, comes first). Opened at the first series with a pupil.
  void SetFichierRegistre(const QString& chemin) { m_fichierRegistre = chemin; }
  Registre& RegistreDesEleves() { return m_registre; }
  // Who runs the series, chosen from the class list or typed when it began;
  // empty: nobody (the series is not kept).
  const QString& Eleve() const { return m_eleve; }

  // The set-up dialog, which writes the level, tense and verb into `etat` and
  // the tense's name into `temps`; then a new series as set up.
  void Regle(EtatExercices& etat, QLabel* temps);
  // Draws the next exercise into `moteur`.
  IssueTirage Tire(Conjugaison& moteur, EtatExercices& etat, SourceAleatoire& hasard,
                   const ReponsesDuTirage& reponses);
  // The exercise drawn is on the screen from now on.
  void DebutExercice(const Conjugaison& moteur, int niveau);
  // The exercise shown is over with `reponses`: it joins the series, whose
  // results come at its end.
  void FinExercice(std::vector<ReponseDonnee> reponses);

  const BilanSerie& Bilan() const { return m_bilan; }
  DialogueBilan* ResultatsAffiches() const { return m_resultats; }

 private:
  // A new series of `longueur` exercises (0: without end, not scored); with a
  // length, asks who plays it.
  void Commence(int longueur);
  void OuvreRegistre();
  bool TirePaireManquee(Conjugaison& moteur, EtatExercices& etat, SourceAleatoire& hasard,
                        const ReponsesDuTirage& reponses);
  void DitEchecRegistre();

  HoteExercices& m_hote;
  QWidget* m_ecran;
  ReglagesSerie m_reglages;
  QString m_cheminReglages;
  int m_longueur = 0;
  BilanSerie m_bilan;
  ExerciceJoue m_exercice;
  QPointer<DialogueBilan> m_resultats;
  QString m_fichierRegistre;
  Registre m_registre;
  QString m_eleve;
  std::vector<PaireARevoir> m_paires;
  bool m_echecRegistreDit = false;
  QElapsedTimer m_chronometre;
};

}  // namespace tempora

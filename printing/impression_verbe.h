// Printing the current verb's seventeen tenses on one sheet, on the printer or into a PDF file.
#pragma once

#include <QString>
#include <string>

#include "temps.h"

class QPrinter;
class QWidget;

namespace tempora {

class BandeAttente;
class Conjugaison;
class Imprimante;
struct FinDocument;

// What a print job asks of the main window. The defaults use the shell's
// boxes, sounds and pointer, so that a job also runs without a main window.
class FenetreImpression {
 public:
  virtual ~FenetreImpression() = default;

  // Asks the question `titre` ("Impression du verbe AIMER ?"); true for OK.
  virtual bool ConfirmeImpression(const QString& titre);
  // Shows the wait strip, "Impression du verbe " and `verbe` in capitals,
  // with `secondeLigne` under it ("(sur imprimante NAME)").
  virtual void AffichePatience(const QString& verbe, const QString& secondeLigne);
  virtual void CachePatience();
  // The block of `temps` is about to be written on the sheet. The default
  // chooses the tense and plays the tense-change sound; the main window also
  // marks it on its tense panel.
  virtual void MarqueTemps(Conjugaison& conjugaison, Temps temps);
  // After the job: the screen shows the présent de l'indicatif again. The
  // default chooses the tense and plays the tense-change sound.
  virtual void AffichePresent(Conjugaison& conjugaison);
  // Error sound, then the standard critical box "Problème d'imprimante !".
  virtual void SignaleProblemeImprimante();
  // Error sound, then the standard critical box "Problème de fichier !": the
  // PDF file `chemin` could not be written, for `raison`; a file of that name
  // that was there is said to be left as it was.
  virtual void SignaleProblemeFichier(const QString& chemin, const QString& raison);
  // The box that fits a failed document (REQUIRES: !fin).
  void SignaleProbleme(const FinDocument& fin);
  // Parent of the dialogs, and the main window's wait strip (may be null).
  virtual QWidget* Parent();
  virtual BandeAttente* Attente();
};

// The heading of a tense block: an empty line and `titre` underlined in 12
// points, then 10 points for the six lines.
void EcritTitreTemps(Imprimante& imprimante, const std::string& titre);

// Title line of the sheet after "Verbe ": the verb in capitals and its group,
// "AIMER (1er groupe)", "AVOIR (Auxiliaire)", "FAIRE (3e groupe)"; the
// pronominal form of a plain entry names that entry, "SE LAVER (1er groupe,
// pronominal de « laver »)".
QString TitreFeuille(const Conjugaison& conjugaison);

// Writes the whole sheet of the current verb on `imprimante`: the title line,
// then the seventeen tense blocks in two columns, each announced to the
// window. REQUIRES: the verb has just been conjugated on screen, imprimante is
// open. False when the engine gave up on the verb (the sheet must then be
// abandoned).
bool EcritFeuille(Conjugaison& conjugaison, Imprimante& imprimante, FenetreImpression& fenetre);

// Name of the default printer, or an empty text when there is no printer.
QString NomImprimanteParDefaut();

// The print jobs around the sheet: question, wait strip, the end of the
// document, the failure path and the clean-up that brings the screen back to
// the présent de l'indicatif.
class ImpressionVerbe {
 public:
  ImpressionVerbe(Conjugaison& conjugaison, FenetreImpression& fenetre);

  // "Imprimer le verbe": asks first, then prints on the default printer.
  // True when the sheet went out.
  bool ImprimeVerbe();
  // "Exporter en PDF…": asks for a file name, then writes the sheet there.
  bool ExportePdf();
  // Writes the sheet into `chemin` without asking.
  bool ExportePdfVers(const QString& chemin);
  // The job on any printer, from the hourglass on (no question); the wait
  // strip's second line is `ligneImprimante`.
  bool ImprimeSur(QPrinter& printer, const QString& ligneImprimante);

 private:
  bool Imprime(QPrinter& printer, const QString& ligneImprimante);
  bool Echec(const FinDocument& fin);
  // The end of every job: the wait strip goes, and the screen shows the présent de l'indicatif
  // again.
  void Nettoie();

  Conjugaison& m_conjugaison;
  FenetreImpression& m_fenetre;
};

}  // namespace tempora

// The program-wide settings (ReglagesCourants) and their file Conjugue.ini: 21 lines, read once at
// start-up, written once at the confirmed quit. Damaged values fall back to their defaults.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "sons.h"

namespace tempora {

struct Reglages {
  int SonActive = 1;                     // 1: sounds are played; anything else: silent
  QString PoliceChoisie = QStringLiteral("Arial");  // font of the conjugation page
  int TaillePolice = 13;                 // 8..13
  bool InfoBulle = true;                 // check mark of "Info-bulle visible"
  int CouleurChoisie = 1;                // colour theme 0..2
  std::array<QString, kNombreSlots> FichiersWav;  // index 0 is slot 1
  int NombreCouleurs = 65000;            // 65000 or 100, from the start-up question; pictures test it against 1000
  int TailleBase = 10;                   // tense panel and verb field

  QString& Wav(SlotSon slot) { return FichiersWav[static_cast<std::size_t>(slot) - 1]; }
  const QString& Wav(SlotSon slot) const { return FichiersWav[static_cast<std::size_t>(slot) - 1]; }
  bool operator==(const Reglages&) const = default;
};

// The one set of settings of the running program.
Reglages& ReglagesCourants();

// The executable's folder (tests may point it elsewhere with DefinitDossierExecutable; empty resets).
QString DossierExecutable();
void DefinitDossierExecutable(const QString& dossier);

// The folder of the program's sounds: the executable's folder when "demarre.wav" lies there (a portable
// copy or the build tree), otherwise the installed data folder when it exists.
QString DossierProgramme();

// Default path of a slot: program folder + separator + default file name.
QString CheminParDefaut(SlotSon slot);

// Every default value, the ten default sound paths included.
Reglages ReglagesParDefaut();

// True when every slot holds its default path (letter case ignored): "Sons par défaut" is then checked.
bool SonsParDefaut(const Reglages& reglages);

// Where Conjugue.ini lives: beside the executable when that folder is writable, else in the user's
// configuration folder.
QString CheminReglages();

// Outcome of reading the file.
struct LectureReglages {
  bool trouve = false;          // false: no file, every default taken
  QList<int> lignesRemplacees;  // lines (1..21) missing or invalid, whose default was taken
};

// Reads a settings file into `reglages` (NombreCouleurs and TailleBase are left alone). A missing or
// invalid value takes its default, valid ones are kept. UTF-8 when the bytes are valid UTF-8, else Windows-1252.
LectureReglages LitReglages(const QString& chemin, Reglages& reglages);

// The 21 lines, numbers as " 1 ", the tooltip line bare.
QStringList LignesReglages(const Reglages& reglages);

// Writes the file through a temporary file renamed over the old one: Windows-1252 when every value
// fits, UTF-8 otherwise; CR LF line ends. On failure returns false and sets `erreur` to the system's reason.
bool EcritReglages(const QString& chemin, const Reglages& reglages, QString* erreur = nullptr);

// Text encodings of the file.
QString DecodeReglages(const QByteArray& octets);
QByteArray EncodeReglages(const QString& texte);

}  // namespace tempora

namespace tempora {

// Start-up: reads the settings file into ReglagesCourants(), or takes the defaults when there is none.
LectureReglages ChargeReglagesProgramme();

// Confirmed quit: writes ReglagesCourants(); a failure is told to the user (error sound and a message).
bool EnregistreReglagesProgramme();

}  // namespace tempora

// The program-wide settings (ReglagesCourants) and their file Conjugue.ini: 23 lines, read once at
// start-up, written once at the confirmed quit. Damaged values fall back to their defaults; a file
// of the 21 lines written before the forms existed reads with the plain forms.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "formes.h"
#include "sons.h"

namespace tempora {

// The page's font sizes the settings accept, and the Options menu offers.
inline constexpr int kTaillePoliceMin = 8;
inline constexpr int kTaillePoliceMax = 13;

// The values the file holds are described once, line by line, by the table of keys in
// reglages.cpp: their header, kind, default and range. A new object holds every default.
struct Reglages {
  Reglages();

  int SonActive{};                                // 1: sounds are played; anything else: silent
  QString PoliceChoisie;                          // font of the conjugation page
  int TaillePolice{};                             // of the page, kTaillePoliceMin..Max
  bool InfoBulle{};                               // check mark of "Info-bulle visible"
  int CouleurChoisie{};                           // colour theme 0..2
  std::array<QString, kNombreSlots> FichiersWav;  // index 0 is slot 1
  ChoixFormes Formes;                             // the "Formes" menu
  // Not in the file:
  int NombreCouleurs =
      65000;            // 65000 or 100, from the start-up question; pictures test it against 1000
  int TailleBase = 10;  // tense panel and verb field

  QString& Wav(SlotSon slot) { return FichiersWav[static_cast<std::size_t>(slot) - 1]; }
  const QString& Wav(SlotSon slot) const { return FichiersWav[static_cast<std::size_t>(slot) - 1]; }
  bool operator==(const Reglages&) const = default;
};

// The one set of settings of the running program.
Reglages& ReglagesCourants();

// The executable's folder (tests may point it elsewhere with DefinitDossierExecutable; empty
// resets).
QString DossierExecutable();
void DefinitDossierExecutable(const QString& dossier);

// The folder of the program's sounds: the executable's folder when "demarre.wav" lies there (a
// portable copy or the build tree), otherwise the installed data folder when it exists.
QString DossierProgramme();

// Default path of a slot: program folder + separator + default file name.
QString CheminParDefaut(SlotSon slot);

// Every default value, the ten default sound paths included: the same as Reglages{}.
Reglages ReglagesParDefaut();

// True when every slot holds its default path (letter case ignored): "Sons par défaut" is then
// checked.
bool SonsParDefaut(const Reglages& reglages);

// Where Conjugue.ini lives: beside the executable when that folder is writable, else in the user's
// configuration folder.
QString CheminReglages();

// Outcome of reading the file.
struct LectureReglages {
  bool trouve = false;          // false: no file, every default taken
  QList<int> lignesRemplacees;  // lines (1..23) missing or invalid, whose default was taken
};

// Reads a settings file into `reglages` (NombreCouleurs and TailleBase are left alone). A missing
// or invalid value takes its default, valid ones are kept; a value with a control character or an
// unreadable byte is invalid. Only a regular file is read: anything else (a FIFO, a device) counts
// as no file.
LectureReglages LitReglages(const QString& chemin, Reglages& reglages);

// The 23 lines, numbers as " 1 ", the tooltip line bare, the forms as five digits.
QStringList LignesReglages(const Reglages& reglages);

// Writes the file through a temporary file renamed over the old one: Windows-1252 when every value
// fits, UTF-8 otherwise; CR LF line ends. The file there must be a regular file or absent: a
// symbolic link or a special file is left alone. On failure the old file is kept, false is
// returned and `erreur` says what failed and why.
bool EcritReglages(const QString& chemin, const Reglages& reglages, QString* erreur = nullptr);

// Text encodings of the file. The reading decides once for the whole file: UTF-16 or UTF-32 by a
// byte order mark (or a first "[" so written), UTF-8 by its mark or when the bytes read mostly as
// UTF-8 (unreadable bytes become U+FFFD), Windows-1252 otherwise. The writing picks what that
// reading turns back into the same text: DecodeReglages(EncodeReglages(t)) == t.
QString DecodeReglages(const QByteArray& octets);
QByteArray EncodeReglages(const QString& texte);

}  // namespace tempora

namespace tempora {

// Start-up: removes what an interrupted save left beside the settings file, then reads it into
// ReglagesCourants(), or takes the defaults when there is none.
LectureReglages ChargeReglagesProgramme();

// Confirmed quit: writes ReglagesCourants(); a failure is told to the user (error sound and a
// message).
bool EnregistreReglagesProgramme();

}  // namespace tempora

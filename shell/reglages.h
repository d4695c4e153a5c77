// The program-wide settings kept in Conjugue.ini (ReglagesCourants) and their defaults.
#pragma once

#include <QString>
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
};

// The one set of settings of the running program.
Reglages& ReglagesCourants();

// The folder of the program's sounds and help (the executable's folder, or the installed data folder).
QString DossierProgramme();

// Default path of a slot: program folder + separator + default file name.
QString CheminParDefaut(SlotSon slot);

// Every default value, the ten default sound paths included.
Reglages ReglagesParDefaut();

}  // namespace tempora

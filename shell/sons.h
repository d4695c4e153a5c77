// The program's event sounds: JoueSon(slot) is the one entry; slots hold WAV paths (Reglages::FichiersWav).
#pragma once

#include <QString>
#include <array>

namespace tempora {

// The ten event slots, numbered as in the settings file.
enum class SlotSon : int {
  AffichageLivre = 1,      // the main window becomes active; an exercise is left; "Nouveau"
  AffichageSons = 2,       // the sound chooser opens
  AffichageListe = 3,      // the verb-list window opens
  AffichageAPropos = 4,    // the title page; the quit sequence starts
  NouvelExercice = 5,
  ChangementTemps = 6,     // a tense is shown; each line of a corrected level-1 exercise
  MessageErreur = 7,       // before every error message
  ReponseJuste = 8,
  ReponseFausse = 9,
  NouveauVerbe = 10,       // first step of the page-turn animation
};
inline constexpr int kNombreSlots = 10;

enum class ModeSon {
  Asynchrone,        // returns at once, cuts a sound that is playing
  Synchrone,         // plays to the end (bounded wait) before returning
  SynchroneSiLibre,  // as Synchrone, but nothing at all when a sound is playing
};

// Plays the slot's WAV file when sounds are on (Reglages::SonActive == 1); never reports a failure.
void JoueSon(SlotSon slot, ModeSon mode = ModeSon::Asynchrone);

// The fixed start and quit sound "demarre.wav" of the program directory, when sounds are on.
void JoueSonDemarrage();

// The event name of a slot, as the sound chooser lists it.
QString NomEvenement(SlotSon slot);

// Default file name of each slot (1..10), then the start sound.
inline constexpr std::array<const char*, kNombreSlots> kFichiersParDefaut = {
    "Note.wav", "Note.wav", "Note.wav", "Note.wav", "Note.wav",
    "Point.wav", "Ressort.wav", "Bravo.wav", "Crapaud.wav", "Papier.wav"};
inline constexpr const char* kSonDemarrage = "demarre.wav";

}  // namespace tempora

// The program's event sounds: JoueSon(slot) is the one entry (silent unless Reglages::SonActive is 1);
// a LecteurSon plays the files (Qt Multimedia by default; tests install a recorder).
#pragma once

#include <QString>
#include <array>
#include <memory>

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

// The fixed start and quit sound "demarre.wav" of the program's folder, when sounds are on.
void JoueSonDemarrage();

// Plays a file whatever the switch; true when playback could start (the chooser's "Test").
bool JoueFichierSon(const QString& chemin, ModeSon mode = ModeSon::Asynchrone);

// The event name of a slot, as the sound chooser lists it.
QString NomEvenement(SlotSon slot);

// Default file name of each slot (1..10), and the start sound.
inline constexpr std::array<const char*, kNombreSlots> kFichiersParDefaut = {
    "Note.wav", "Note.wav", "Note.wav", "Note.wav", "Note.wav",
    "Point.wav", "Ressort.wav", "Bravo.wav", "Crapaud.wav", "Papier.wav"};
inline constexpr const char* kSonDemarrage = "demarre.wav";

// What plays WAV files. Joue returns true when playback started (and, when synchronous, ran);
// it never blocks longer than the file's length plus a short margin.
class LecteurSon {
 public:
  virtual ~LecteurSon() = default;
  virtual bool Joue(const QString& chemin, ModeSon mode) = 0;
  virtual bool EnCours() const = 0;
};

// The player in use; InstalleLecteurSon replaces it (nullptr puts the Qt Multimedia player back).
LecteurSon& LecteurCourant();
void InstalleLecteurSon(std::unique_ptr<LecteurSon> lecteur);

// Facts about a WAV file read from its header: playable PCM, and its length.
struct InfoWav {
  bool valide = false;
  int millisecondes = 0;
};
InfoWav ExamineWav(const QString& chemin);

// The Qt Multimedia player. Skips (returns false) a missing or non-PCM-WAV file and a machine without
// an audio output; a synchronous wait ends at the file's length plus a margin, whatever Qt reports.
class LecteurQt : public LecteurSon {
 public:
  LecteurQt();
  ~LecteurQt() override;
  bool Joue(const QString& chemin, ModeSon mode) override;
  bool EnCours() const override;
  // Loads the file into a sound effect and waits (bounded) for Qt's verdict: true when Qt can play it.
  static bool Charge(const QString& chemin);

 private:
  struct Etat;
  std::unique_ptr<Etat> m_etat;
};

}  // namespace tempora

// The program's event sounds: JoueSon(slot) is the one entry (silent unless Reglages::SonActive is
// 1); a LecteurSon plays the files (Qt Multimedia by default; tests install a recorder). No call
// here ever waits: a synchronous sound is a state that its caller waits on through a signal.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QAudioDevice;
class QSoundEffect;

namespace tempora {

// The ten event slots, numbered as in the settings file.
enum class SlotSon : int {
  AffichageLivre = 1,    // the main window becomes active; an exercise is left; "Nouveau"
  AffichageSons = 2,     // the sound chooser opens
  AffichageListe = 3,    // the verb-list window opens
  AffichageAPropos = 4,  // the title page; the quit sequence starts
  NouvelExercice = 5,
  ChangementTemps = 6,  // a tense is shown; each line of a corrected level-1 exercise
  MessageErreur = 7,    // before every error message
  ReponseJuste = 8,
  ReponseFausse = 9,
  NouveauVerbe = 10,  // first step of the page-turn animation
};
inline constexpr int kNombreSlots = 10;

enum class ModeSon {
  Asynchrone,        // cuts a sound that is playing
  Synchrone,         // cuts it too; its caller waits for its end (JoueSonPuis)
  SynchroneSiLibre,  // as Synchrone, but nothing at all when a sound is playing
};

// Plays the slot's WAV file when sounds are on (Reglages::SonActive == 1); returns at once and
// never reports a failure.
void JoueSon(SlotSon slot, ModeSon mode = ModeSon::Asynchrone);

// Plays the slot synchronously: `ensuite` runs once the sound is over (played to its end, cut by
// another sound, or out of time: the file's length plus a margin, and never more than
// kAttenteSynchroneMaximale), from the event loop and never inside another sound call. When
// nothing plays (sounds off, a missing or broken file, no audio output) `ensuite` runs at once,
// within this call. Nothing runs if `contexte` (required) is destroyed first.
void JoueSonPuis(SlotSon slot, QObject* contexte, std::function<void()> ensuite);
inline constexpr int kAttenteSynchroneMaximale = 20000;  // ms

// The fixed start and quit sound "demarre.wav" of the program's folder, when sounds are on.
void JoueSonDemarrage();

// Plays a file whatever the switch; true when playback could start (the chooser's "Test"). A file
// that Qt then fails to decode is announced by LecteurSon::Refuse.
bool JoueFichierSon(const QString& chemin, ModeSon mode = ModeSon::Asynchrone);

// The event name of a slot, as the sound chooser lists it.
QString NomEvenement(SlotSon slot);

// Default file name of each slot (1..10), and the start sound.
inline constexpr std::array<const char*, kNombreSlots> kFichiersParDefaut = {
    "Note.wav",  "Note.wav",    "Note.wav",  "Note.wav",    "Note.wav",
    "Point.wav", "Ressort.wav", "Bravo.wav", "Crapaud.wav", "Papier.wav"};
inline constexpr const char* kSonDemarrage = "demarre.wav";

// What plays WAV files. One sound at a time: a new one cuts the one in progress.
class LecteurSon : public QObject {
  Q_OBJECT

 public:
  // Starts the file and returns at once, without waiting for anything: true when it plays or will
  // as soon as it is decoded; false, and nothing changes, when it cannot (a missing, special or
  // broken file, no audio output) or when the mode is SynchroneSiLibre and a sound is playing.
  virtual bool Joue(const QString& chemin, ModeSon mode) = 0;
  // True from a successful Joue until Termine.
  virtual bool EnCours() const = 0;

 signals:
  // The sound in progress is over: played to its end, cut, refused, or out of time.
  void Termine();
  // Qt could not decode a file that Joue had accepted.
  void Refuse(const QString& chemin);
};

// The player in use; InstalleLecteurSon replaces it (nullptr puts the Qt Multimedia player back).
// The player is destroyed before the application object is.
LecteurSon& LecteurCourant();
void InstalleLecteurSon(std::unique_ptr<LecteurSon> lecteur);

// Facts about a WAV file read from its header: playable PCM, and its length. Reads only a regular
// file (a FIFO, a device or a folder is refused without being opened for long), and walks its
// chunks within the file's size whatever lengths they declare.
struct InfoWav {
  bool valide = false;
  int millisecondes = 0;
};
InfoWav ExamineWav(const QString& chemin);

// The Qt Multimedia player. A file is decoded once: its sound effect is kept for the player's life
// (one for each file, version and output device) and replayed from there. A sound is in progress
// for the file's length (and a margin) from the moment Qt has decoded it, whatever Qt reports of
// its end; a file that Qt has not decoded within a few seconds is given up.
class LecteurQt : public LecteurSon {
  Q_OBJECT

 public:
  LecteurQt();
  ~LecteurQt() override;
  bool Joue(const QString& chemin, ModeSon mode) override;
  bool EnCours() const override;

  // The number of sound effects kept (tests).
  int NombreEffets() const;

 private:
  QSoundEffect* Effet(const QString& chemin, const QAudioDevice& sortie);
  void Finit();  // the sound in progress is over

  struct Etat;
  std::unique_ptr<Etat> m_etat;
};

}  // namespace tempora

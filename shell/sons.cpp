// Event sounds: the switch, the slots, the waits on synchronous sounds and the Qt player.
#include "sons.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "reglages.h"

namespace tempora {

namespace {

constexpr std::array<const char16_t*, kNombreSlots> kEvenements = {
    u"Affichage \"Livre ouvert\"...",
    u"Affichage \"Options Sons\"...",
    u"Affichage \"Liste des verbes\"...",
    u"Affichage \"A propos\"...",
    u"Nouvel exercice...",
    u"Changement de temps...",
    u"Message d'erreur...",
    u"Réponse juste...",
    u"Réponse fausse...",
    u"Nouveau verbe..."};

constexpr int kAttenteChargement = 3000;  // ms: Qt decodes a file in the background
constexpr int kMargeFin = 150;            // ms past the file's length: the audio server's own delay
constexpr int kDureeMaximale = 10 * 60 * 1000;  // ms: what ExamineWav reports at most
constexpr int kMorceauxMaximum = 256;  // chunks walked before a header is given up as broken
constexpr int kEffetsMaximum = 32;     // sound effects kept before the idle ones are dropped

std::unique_ptr<LecteurSon>& Installe() {
  static std::unique_ptr<LecteurSon> lecteur;
  return lecteur;
}

// The player goes before the application does: its sound effects need Qt Multimedia alive.
void OublieLecteurEnFin() {
  static bool inscrit = false;
  if (inscrit || !QCoreApplication::instance()) return;
  inscrit = true;
  qAddPostRoutine([] {
    Installe().reset();
    inscrit = false;
  });
}

quint32 Lit32(const QByteArray& o, qsizetype i) {
  return static_cast<quint8>(o[i]) | static_cast<quint8>(o[i + 1]) << 8 |
         static_cast<quint8>(o[i + 2]) << 16 |
         static_cast<quint32>(static_cast<quint8>(o[i + 3])) << 24;
}

quint16 Lit16(const QByteArray& o, qsizetype i) {
  return static_cast<quint16>(static_cast<quint8>(o[i]) | static_cast<quint8>(o[i + 1]) << 8);
}

// Opens `chemin` for reading only when it is a regular file, checked before opening and again on
// the open file; the open itself never blocks (a FIFO put there in between).
bool OuvreFichierOrdinaire(const QString& chemin, QFile& fichier) {
  if (chemin.isEmpty()) return false;
#ifdef Q_OS_UNIX
  const QByteArray nom = QFile::encodeName(chemin);
  struct stat etat {};
  if (::stat(nom.constData(), &etat) != 0 || !S_ISREG(etat.st_mode)) return false;
  const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    ::close(fd);
    return false;
  }
  return fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
  if (!QFileInfo(chemin).isFile()) return false;
  fichier.setFileName(chemin);
  return fichier.open(QIODevice::ReadOnly);
#endif
}

// How long a caller may wait on the file: its length, capped, with the time to decode and a margin.
int LimiteAttente(const QString& chemin) {
  return kAttenteChargement +
         std::min(ExamineWav(chemin).millisecondes, kAttenteSynchroneMaximale) + kMargeFin;
}

// One caller waiting on a synchronous sound: runs its continuation once, on the player's Termine,
// the player's end or its own time limit, whichever comes first; dies with its context.
class AttenteSon : public QObject {
 public:
  AttenteSon(LecteurSon& lecteur, QObject* contexte, std::function<void()> ensuite, int limite)
      : QObject(contexte), m_contexte(contexte), m_ensuite(std::move(ensuite)) {
    // Queued: the continuation never runs inside the player's own call that ended the sound.
    m_liens = {
        connect(&lecteur, &LecteurSon::Termine, this, &AttenteSon::Reprend, Qt::QueuedConnection),
        connect(&lecteur, &QObject::destroyed, this, &AttenteSon::Reprend, Qt::QueuedConnection)};
    m_delai.setSingleShot(true);
    connect(&m_delai, &QTimer::timeout, this, &AttenteSon::Reprend);
    m_delai.start(limite);
  }

 private:
  void Reprend() {
    if (m_fini) return;
    m_fini = true;
    m_delai.stop();
    for (const auto& lien : m_liens) disconnect(lien);
    // The continuation may destroy the context: this wait must not go with it while it runs.
    setParent(nullptr);
    deleteLater();
    if (m_contexte) m_ensuite();
  }

  QPointer<QObject> m_contexte;
  std::function<void()> m_ensuite;
  std::array<QMetaObject::Connection, 2> m_liens;
  QTimer m_delai;
  bool m_fini = false;
};

}  // namespace

QString NomEvenement(SlotSon slot) {
  const int i = static_cast<int>(slot) - 1;
  if (i < 0 || i >= kNombreSlots) return {};
  return QString::fromUtf16(kEvenements[static_cast<std::size_t>(i)]);
}

InfoWav ExamineWav(const QString& chemin) {
  QFile fichier;
  if (!OuvreFichierOrdinaire(chemin, fichier)) return {};
  const qint64 taille = fichier.size();
  const QByteArray riff = fichier.read(12);
  if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return {};
  quint16 format = 0, canaux = 0, bits = 0;
  quint32 frequence = 0;
  bool formatLu = false;
  // Offsets are 64-bit and every chunk must start inside the file: a declared length, however
  // large, moves forward and ends the walk.
  qint64 position = 12;
  for (int morceau = 0; morceau < kMorceauxMaximum && position + 8 <= taille; ++morceau) {
    if (!fichier.seek(position)) return {};
    const QByteArray entete = fichier.read(8);
    if (entete.size() < 8) return {};
    const QByteArray id = entete.first(4);
    const quint32 longueur = Lit32(entete, 4);
    const qint64 contenu = position + 8;
    if (id == "fmt ") {
      if (longueur < 16 || contenu + 16 > taille) return {};
      const QByteArray fmt = fichier.read(16);
      if (fmt.size() < 16) return {};
      format = Lit16(fmt, 0);
      canaux = Lit16(fmt, 2);
      frequence = Lit32(fmt, 4);
      bits = Lit16(fmt, 14);
      formatLu = true;
    } else if (id == "data") {
      const bool pcm = formatLu && (format == 1 || format == 0xFFFE) && canaux >= 1 &&
                       canaux <= 8 && frequence >= 1000 && frequence <= 384000 &&
                       (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      const qint64 present = std::min<qint64>(longueur, taille - contenu);
      if (!pcm || present <= 0) return {};
      const qint64 octetsParSeconde = qint64{canaux} * frequence * (bits / 8);
      return {true, static_cast<int>(
                        std::min<qint64>(present * 1000 / octetsParSeconde, kDureeMaximale))};
    }
    position = contenu + qint64{longueur} + (longueur & 1);
  }
  return {};
}

struct LecteurQt::Etat {
  QHash<QString, QSoundEffect*> effets;  // children of the player, by file, version and output
  QPointer<QSoundEffect> courant;        // the effect of the sound in progress, or of the last one
  bool enCours = false;
  int duree = 0;  // ms, of the sound in progress
  // While Qt decodes, the time it is given; once the sound is under way, the end of its length.
  // Qt's own end is no measure: it comes when the last data is handed to the audio server, before
  // it is heard, and without a working output it may never come.
  QTimer fin;
};

LecteurQt::LecteurQt() : m_etat(std::make_unique<Etat>()) {
  m_etat->fin.setSingleShot(true);
  connect(&m_etat->fin, &QTimer::timeout, this, [this] { Finit(); });
}

LecteurQt::~LecteurQt() {
  m_etat->enCours = false;
  // The effects (children) stop and go with the player; nothing of theirs reaches it any more.
  for (QSoundEffect* effet : std::as_const(m_etat->effets)) effet->disconnect(this);
}

bool LecteurQt::EnCours() const { return m_etat->enCours; }

int LecteurQt::NombreEffets() const { return static_cast<int>(m_etat->effets.size()); }

void LecteurQt::Finit() {
  if (!m_etat->enCours) return;
  m_etat->enCours = false;
  m_etat->fin.stop();
  emit Termine();
}

QSoundEffect* LecteurQt::Effet(const QString& chemin, const QAudioDevice& sortie) {
  const QFileInfo fichier(chemin);
  const QString cle = QString::fromUtf8(sortie.id()) + QLatin1Char('\n') +
                      fichier.absoluteFilePath() + QLatin1Char('\n') +
                      QString::number(fichier.size()) + QLatin1Char('\n') +
                      QString::number(fichier.lastModified().toMSecsSinceEpoch());
  if (QSoundEffect* connu = m_etat->effets.value(cle)) return connu;
  if (m_etat->effets.size() >= kEffetsMaximum) {
    // Idle effects only, deleted later: one of them may be emitting a signal right now.
    for (auto it = m_etat->effets.begin(); it != m_etat->effets.end();) {
      if (it.value() == m_etat->courant) {
        ++it;
        continue;
      }
      it.value()->disconnect(this);
      it.value()->deleteLater();
      it = m_etat->effets.erase(it);
    }
  }
  auto* effet = new QSoundEffect(sortie, this);
  m_etat->effets.insert(cle, effet);
  connect(effet, &QSoundEffect::statusChanged, this, [this, effet, chemin] {
    const bool lui = effet == m_etat->courant && m_etat->enCours;
    if (effet->status() == QSoundEffect::Ready && lui) {
      m_etat->fin.start(m_etat->duree + kMargeFin);
    } else if (effet->status() == QSoundEffect::Error) {
      if (lui) Finit();
      emit Refuse(chemin);
    }
  });
  effet->setSource(QUrl::fromLocalFile(fichier.absoluteFilePath()));
  return effet;
}

bool LecteurQt::Joue(const QString& chemin, ModeSon mode) {
  if (mode == ModeSon::SynchroneSiLibre && EnCours()) return false;
  const InfoWav info = ExamineWav(chemin);
  if (!info.valide) return false;
  const QAudioDevice sortie = QMediaDevices::defaultAudioOutput();
  if (sortie.isNull()) return false;
  QSoundEffect* effet = Effet(chemin, sortie);
  if (effet->status() == QSoundEffect::Error) return false;

  // The sound in progress is cut: it is over for whoever waits on it, told last, once the new
  // sound is under way (a sound started from there is a later request, and cuts this one).
  const bool coupe = m_etat->enCours;
  if (m_etat->courant) m_etat->courant->stop();
  effet->stop();
  m_etat->courant = effet;
  m_etat->enCours = true;
  m_etat->duree = info.millisecondes;
  m_etat->fin.start(effet->status() == QSoundEffect::Ready ? info.millisecondes + kMargeFin
                                                           : kAttenteChargement);
  effet->play();  // once decoded, if it is not yet
  if (coupe) emit Termine();
  return true;
}

LecteurSon& LecteurCourant() {
  auto& lecteur = Installe();
  if (!lecteur) lecteur = std::make_unique<LecteurQt>();
  OublieLecteurEnFin();
  return *lecteur;
}

void InstalleLecteurSon(std::unique_ptr<LecteurSon> lecteur) {
  Installe() = std::move(lecteur);
  if (Installe()) OublieLecteurEnFin();
}

bool JoueFichierSon(const QString& chemin, ModeSon mode) {
  LecteurSon& lecteur = LecteurCourant();
  if (mode == ModeSon::SynchroneSiLibre && lecteur.EnCours()) return false;
  return lecteur.Joue(chemin, mode);
}

void JoueSon(SlotSon slot, ModeSon mode) {
  const Reglages& reglages = ReglagesCourants();
  if (reglages.SonActive != 1) return;
  JoueFichierSon(reglages.Wav(slot), mode);
}

void JoueSonPuis(SlotSon slot, QObject* contexte, std::function<void()> ensuite) {
  const Reglages& reglages = ReglagesCourants();
  if (reglages.SonActive == 1) {
    const QString chemin = reglages.Wav(slot);
    LecteurSon& lecteur = LecteurCourant();
    if (lecteur.Joue(chemin, ModeSon::Synchrone) && lecteur.EnCours()) {
      new AttenteSon(lecteur, contexte, std::move(ensuite), LimiteAttente(chemin));
      return;
    }
  }
  ensuite();
}

void JoueSonDemarrage() {
  if (ReglagesCourants().SonActive != 1) return;
  LecteurCourant().Joue(QDir(DossierProgramme()).filePath(QLatin1String(kSonDemarrage)),
                        ModeSon::Asynchrone);
}

}  // namespace tempora

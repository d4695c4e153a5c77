// Event sounds: the switch, the slots and the Qt Multimedia player with bounded waits.
#include "sons.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "reglages.h"

namespace tempora {

namespace {

constexpr std::array<const char16_t*, kNombreSlots> kEvenements = {
    u"Affichage \"Livre ouvert\"...", u"Affichage \"Options Sons\"...",
    u"Affichage \"Liste des verbes\"...", u"Affichage \"A propos\"...",
    u"Nouvel exercice...", u"Changement de temps...",
    u"Message d'erreur...", u"Réponse juste...",
    u"Réponse fausse...", u"Nouveau verbe..."};

constexpr int kAttenteChargement = 3000;  // ms: Qt decodes the file in the background
constexpr int kMargeFin = 400;            // ms past the file's length before a wait gives up

std::unique_ptr<LecteurSon>& Installe() {
  static std::unique_ptr<LecteurSon> lecteur;
  return lecteur;
}

quint32 Lit32(const QByteArray& o, qsizetype i) {
  return static_cast<quint8>(o[i]) | static_cast<quint8>(o[i + 1]) << 8 | static_cast<quint8>(o[i + 2]) << 16 |
         static_cast<quint32>(static_cast<quint8>(o[i + 3])) << 24;
}

quint16 Lit16(const QByteArray& o, qsizetype i) {
  return static_cast<quint16>(static_cast<quint8>(o[i]) | static_cast<quint8>(o[i + 1]) << 8);
}

// Runs a local loop (user input held back) until `fini` holds or `limite` ms have passed.
template <class Objet, class Signal>
void Attends(const Objet* source, Signal signal, const std::function<bool()>& fini, int limite) {
  if (fini()) return;
  QEventLoop boucle;
  QTimer delai;
  delai.setSingleShot(true);
  QObject::connect(&delai, &QTimer::timeout, &boucle, &QEventLoop::quit);
  const auto lien = QObject::connect(source, signal, &boucle, [&] {
    if (fini()) boucle.quit();
  });
  delai.start(limite);
  boucle.exec(QEventLoop::ExcludeUserInputEvents);
  QObject::disconnect(lien);
}

bool SortieAudioPresente() { return !QMediaDevices::defaultAudioOutput().isNull(); }

}  // namespace

QString NomEvenement(SlotSon slot) {
  const int i = static_cast<int>(slot) - 1;
  if (i < 0 || i >= kNombreSlots) return {};
  return QString::fromUtf16(kEvenements[static_cast<std::size_t>(i)]);
}

InfoWav ExamineWav(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return {};
  const qint64 taille = fichier.size();
  const QByteArray tete = fichier.read(4096);
  if (tete.size() < 12 || !tete.startsWith("RIFF") || tete.mid(8, 4) != "WAVE") return {};
  quint16 format = 0, canaux = 0, bits = 0;
  quint32 frequence = 0, debit = 0;
  for (qsizetype i = 12; i + 8 <= tete.size();) {
    const QByteArray id = tete.mid(i, 4);
    const quint32 longueur = Lit32(tete, i + 4);
    if (id == "fmt " && longueur >= 16 && i + 24 <= tete.size()) {
      format = Lit16(tete, i + 8);
      canaux = Lit16(tete, i + 10);
      frequence = Lit32(tete, i + 12);
      debit = Lit32(tete, i + 16);
      bits = Lit16(tete, i + 22);
    } else if (id == "data") {
      const bool pcm = (format == 1 || format == 0xFFFE) && canaux >= 1 && canaux <= 8 && frequence >= 1000 &&
                       frequence <= 384000 && (bits == 8 || bits == 16 || bits == 24 || bits == 32) && debit > 0;
      const qint64 present = std::min<qint64>(longueur, taille - (i + 8));
      if (!pcm || present <= 0) return {};
      return {true, static_cast<int>(std::min<qint64>(present * 1000 / debit, 10 * 60 * 1000))};
    }
    i += 8 + longueur + (longueur & 1);
  }
  return {};
}

struct LecteurQt::Etat {
  QPointer<QSoundEffect> effet;
  QElapsedTimer debut;
  int duree = 0;
};

LecteurQt::LecteurQt() : m_etat(std::make_unique<Etat>()) {}

LecteurQt::~LecteurQt() { delete m_etat->effet.data(); }

bool LecteurQt::EnCours() const {
  // Without a device Qt reports "playing" forever; the file's length is the real bound.
  return m_etat->effet && m_etat->effet->isPlaying() && m_etat->debut.isValid() &&
         m_etat->debut.elapsed() < m_etat->duree + kMargeFin;
}

bool LecteurQt::Charge(const QString& chemin) {
  if (!ExamineWav(chemin).valide) return false;
  QSoundEffect effet;
  effet.setSource(QUrl::fromLocalFile(chemin));
  Attends(&effet, &QSoundEffect::statusChanged, [&] { return effet.status() != QSoundEffect::Loading; },
          kAttenteChargement);
  return effet.status() == QSoundEffect::Ready;
}

bool LecteurQt::Joue(const QString& chemin, ModeSon mode) {
  if (mode == ModeSon::SynchroneSiLibre && EnCours()) return false;
  const InfoWav info = ExamineWav(chemin);
  if (!info.valide || !SortieAudioPresente()) return false;

  delete m_etat->effet.data();
  // Owned by the application so that it goes before Qt does, even if the player outlives it.
  auto* effet = new QSoundEffect(QMediaDevices::defaultAudioOutput(), QCoreApplication::instance());
  m_etat->effet = effet;
  m_etat->debut.invalidate();
  effet->setSource(QUrl::fromLocalFile(chemin));
  Attends(effet, &QSoundEffect::statusChanged, [effet] { return effet->status() != QSoundEffect::Loading; },
          kAttenteChargement);
  if (effet->status() != QSoundEffect::Ready) return false;
  effet->play();
  m_etat->duree = info.millisecondes;
  m_etat->debut.start();
  if (mode != ModeSon::Asynchrone) {
    Attends(effet, &QSoundEffect::playingChanged, [this] { return !EnCours(); }, info.millisecondes + kMargeFin);
  }
  return true;
}

LecteurSon& LecteurCourant() {
  auto& lecteur = Installe();
  if (!lecteur) lecteur = std::make_unique<LecteurQt>();
  return *lecteur;
}

void InstalleLecteurSon(std::unique_ptr<LecteurSon> lecteur) { Installe() = std::move(lecteur); }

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

void JoueSonDemarrage() {
  if (ReglagesCourants().SonActive != 1) return;
  LecteurCourant().Joue(QDir(DossierProgramme()).filePath(QLatin1String(kSonDemarrage)), ModeSon::Asynchrone);
}

}  // namespace tempora

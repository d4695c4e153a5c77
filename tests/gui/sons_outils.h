// What the sound tests share: a guard that turns a call that never returns into a failure, and the
// program's synthesised sounds written into a folder.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "synthese.h"

namespace tempora::essais {

// Ends the test program with a message when the scope it guards has not finished after `ms`
// milliseconds: an endless loop or an open() that never returns fails at once instead of hanging
// the run until its time-out.
class GardeContreBlocage {
 public:
  GardeContreBlocage(int ms, const char* quoi) : m_quoi(quoi) {
    m_veilleur = std::thread([this, ms] {
      std::unique_lock verrou(m_mutex);
      if (!m_signal.wait_for(verrou, std::chrono::milliseconds(ms), [this] { return m_fini; }))
        qFatal("Bloqué plus de %d ms : %s", ms, m_quoi);
    });
  }
  ~GardeContreBlocage() {
    {
      std::lock_guard verrou(m_mutex);
      m_fini = true;
    }
    m_signal.notify_all();
    m_veilleur.join();
  }
  GardeContreBlocage(const GardeContreBlocage&) = delete;
  GardeContreBlocage& operator=(const GardeContreBlocage&) = delete;

 private:
  const char* m_quoi;
  std::mutex m_mutex;
  std::condition_variable m_signal;
  bool m_fini = false;
  std::thread m_veilleur;
};

inline bool EcritOctets(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

inline QByteArray WavSynthetise(std::string_view nom) {
  const auto octets = SyntheseWav(nom);
  return QByteArray(reinterpret_cast<const char*>(octets.data()),
                    static_cast<qsizetype>(octets.size()));
}

// The seven sounds of the program, as the build makes them, in `dossier`.
inline bool EcritSonsDuProgramme(const QString& dossier) {
  for (std::string_view nom : SonsSynthetises())
    if (!EcritOctets(QDir(dossier).filePath(QString::fromUtf8(nom)), WavSynthetise(nom)))
      return false;
  return true;
}

}  // namespace tempora::essais

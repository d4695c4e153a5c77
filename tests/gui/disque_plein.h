// A real full file system for tests: a small tmpfs mounted on a temporary folder, then filled.
// Mounting needs root (CI runs as root); elsewhere the test says why it is skipped.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>

namespace tempora::essais {

class DisquePlein {
 public:
  DisquePlein() {
    if (!m_point.isValid()) {
      m_raison = QStringLiteral("no temporary folder to mount a file system on");
      return;
    }
    m_monte = ::mount("tmpfs", QFile::encodeName(m_point.path()).constData(), "tmpfs",
                      MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
    if (!m_monte) {
      m_raison = QStringLiteral(
                     "full-disk case not run: cannot mount a small tmpfs (%1); run as "
                     "root, as CI does")
                     .arg(qt_error_string(errno));
    }
  }
  ~DisquePlein() {
    if (m_monte) ::umount2(QFile::encodeName(m_point.path()).constData(), MNT_DETACH);
  }

  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;

  bool Monte() const { return m_monte; }
  // Why the file system is not there, for QSKIP.
  const QString& Raison() const { return m_raison; }
  QString Dossier() const { return m_point.path(); }
  QString Chemin(const QString& nom) const { return m_point.filePath(nom); }

  // Fills the file system with one file until not one byte more fits. False when it did not
  // fill up.
  bool Remplit() const {
    const int fd = ::open(QFile::encodeName(Chemin(QStringLiteral("remplissage"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    static const char kZeros[64 * 1024] = {};
    bool plein = false;
    for (std::size_t bloc = sizeof kZeros; bloc > 0; bloc /= 2) {
      ssize_t ecrits = 0;
      while ((ecrits = ::write(fd, kZeros, bloc)) > 0) {
      }
      plein = ecrits < 0 && errno == ENOSPC;
    }
    ::close(fd);
    return plein;
  }

 private:
  QTemporaryDir m_point;
  bool m_monte = false;
  QString m_raison;
};

}  // namespace tempora::essais

// Reading regular files without blocking, and replacing files through a temporary file.
#include "fichiers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace tempora {
namespace {

// Temporary files are "<target>.XXXXXX", X a letter or a digit, at least one of them a capital
// letter: random names nearly always have one (and ours always), while a name a user gives a
// copy ("Conjugue.ini.ancien") has none.
constexpr int kLongueurSuffixe = 6;
constexpr char kCapitales[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kCaracteresSuffixe[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

template <std::size_t N>
QLatin1Char AuHasard(const char (&caracteres)[N]) {
  return QLatin1Char(caracteres[QRandomGenerator::global()->bounded(static_cast<int>(N - 1))]);
}

QString CheminTemporaireAuHasard(const QString& cible) {
  QString chemin = cible + QLatin1Char('.') + AuHasard(kCapitales);
  for (int i = 1; i < kLongueurSuffixe; ++i) chemin += AuHasard(kCaracteresSuffixe);
  return chemin;
}

bool EstSuffixeTemporaire(QStringView suffixe) {
  if (suffixe.size() != kLongueurSuffixe) return false;
  bool capitale = false;
  for (QChar c : suffixe) {
    if (c.unicode() > 0x7F || !c.isLetterOrNumber()) return false;
    capitale |= c.isUpper();
  }
  return capitale;
}

// open() retried when a signal interrupts it.
int OuvreDescripteur(const QByteArray& chemin, int drapeaux, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(chemin.constData(), drapeaux | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

std::optional<QByteArray> LitFichierOrdinaire(const QString& chemin, qint64 maximum) {
  const QByteArray nom = QFile::encodeName(chemin);
  // A FIFO or a device is never opened: opening may wait, or act on the device.
  struct stat etat {};
  if (::stat(nom.constData(), &etat) != 0 || !S_ISREG(etat.st_mode)) return std::nullopt;
  // Non-blocking, and checked again once open, in case the name changed in between.
  const int fd = OuvreDescripteur(nom, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  QFile fichier;
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) ||
      !fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  QByteArray octets = fichier.read(maximum);
  if (fichier.error() != QFileDevice::NoError) return std::nullopt;
  return octets;
}

RemplacementFichier::RemplacementFichier(QString cible) : m_cible(std::move(cible)) {}

RemplacementFichier::~RemplacementFichier() { Supprime(); }

bool RemplacementFichier::Ouvre() {
  const QByteArray cible = QFile::encodeName(m_cible);
  struct stat etat {};
  const bool existe = ::lstat(cible.constData(), &etat) == 0;
  if (!existe && errno != ENOENT) return Echoue(QStringLiteral("accès au fichier"), errno);
  if (existe && S_ISLNK(etat.st_mode)) {
    m_raison = QStringLiteral("c'est un lien symbolique, qui n'est ni suivi ni remplacé");
    return false;
  }
  if (existe && S_ISDIR(etat.st_mode)) {
    m_raison = QStringLiteral("c'est un dossier");
    return false;
  }
  if (existe && !S_ISREG(etat.st_mode)) {
    m_raison = QStringLiteral("ce n'est pas un fichier ordinaire, il n'est pas remplacé");
    return false;
  }
  // Exclusive creation never follows a link that someone put there.
  for (int essai = 0; essai < 100 && m_descripteur < 0; ++essai) {
    m_temporaire = CheminTemporaireAuHasard(m_cible);
    m_descripteur = OuvreDescripteur(QFile::encodeName(m_temporaire),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0666);
    if (m_descripteur < 0 && errno != EEXIST) break;
  }
  if (m_descripteur < 0) {
    const int erreur = errno;
    m_temporaire.clear();
    return Echoue(QStringLiteral("création d'un fichier temporaire dans le dossier"), erreur);
  }
  // Held until the rename, so that a start-up clean-up leaves this file alone.
  ::flock(m_descripteur, LOCK_EX);
  if (existe) ::fchmod(m_descripteur, etat.st_mode & 07777);
  return true;
}

bool RemplacementFichier::Ecrit(const QByteArray& octets) {
  const char* debut = octets.constData();
  qint64 reste = octets.size();
  while (reste > 0) {
    const ssize_t ecrits = ::write(m_descripteur, debut, static_cast<size_t>(reste));
    if (ecrits < 0 && errno == EINTR) continue;
    if (ecrits <= 0) return Echoue(QStringLiteral("écriture"), ecrits < 0 ? errno : EIO);
    debut += ecrits;
    reste -= ecrits;
  }
  return true;
}

bool RemplacementFichier::Termine() {
  // Some file systems report a full disk only here.
  if (::fsync(m_descripteur) != 0 && errno != EINVAL) {
    return Echoue(QStringLiteral("écriture"), errno);
  }
  if (::rename(QFile::encodeName(m_temporaire).constData(),
               QFile::encodeName(m_cible).constData()) != 0) {
    return Echoue(QStringLiteral("remplacement du fichier"), errno);
  }
  ::close(m_descripteur);
  m_descripteur = -1;
  m_temporaire.clear();
  // The rename itself reaches the disk with its folder.
  const int dossier = OuvreDescripteur(QFile::encodeName(QFileInfo(m_cible).absolutePath()),
                                       O_RDONLY | O_DIRECTORY);
  if (dossier >= 0) {
    ::fsync(dossier);
    ::close(dossier);
  }
  return true;
}

void RemplacementFichier::Abandonne(const QString& raison) {
  m_raison = raison;
  Supprime();
}

bool RemplacementFichier::Echoue(const QString& etape, int erreur) {
  m_raison = etape + QStringLiteral(" : ") + qt_error_string(erreur);
  Supprime();
  return false;
}

void RemplacementFichier::Supprime() {
  if (!m_temporaire.isEmpty()) ::unlink(QFile::encodeName(m_temporaire).constData());
  m_temporaire.clear();
  if (m_descripteur >= 0) ::close(m_descripteur);
  m_descripteur = -1;
}

void SupprimeTemporairesAbandonnes(const QString& cible) {
  const QFileInfo infoCible(cible);
  const QString prefixe = infoCible.fileName() + QLatin1Char('.');
  const QDir dossier = infoCible.absoluteDir();
  const QStringList noms =
      dossier.entryList({prefixe + QString(kLongueurSuffixe, QLatin1Char('?'))},
                        QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
  for (const QString& nom : noms) {
    if (!nom.startsWith(prefixe) || !EstSuffixeTemporaire(QStringView(nom).mid(prefixe.size())))
      continue;
    const QByteArray chemin = QFile::encodeName(dossier.filePath(nom));
    const int fd = OuvreDescripteur(chemin, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) continue;
    struct stat etat {};
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(chemin.constData());
    }
    ::close(fd);
  }
}

}  // namespace tempora

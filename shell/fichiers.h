// Files read only when they are regular files, and files replaced whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tempora {

// The first `maximum` bytes of `chemin` when it names a regular file (directly or through a
// symbolic link); nullopt for anything else (absent, a folder, a FIFO, a device) and when it
// cannot be read. Never waits on a FIFO or a device.
std::optional<QByteArray> LitFichierOrdinaire(const QString& chemin, qint64 maximum);

// Replaces the file `cible` whole or not at all. The new content goes into a temporary file
// beside it, "<cible>.XXXXXX", which is put on disk and only then renamed over `cible`; whatever
// fails, `cible` stays as it was and the temporary file is removed. `cible` must be a regular file
// or absent: a symbolic link or a special file there is neither written through nor replaced.
class RemplacementFichier {
 public:
  explicit RemplacementFichier(QString cible);
  // A replacement not carried through removes its temporary file.
  ~RemplacementFichier();

  RemplacementFichier(const RemplacementFichier&) = delete;
  RemplacementFichier& operator=(const RemplacementFichier&) = delete;

  // Checks `cible` and creates the empty temporary file, with the permissions of the file it
  // replaces. False (see Raison) when either fails.
  bool Ouvre();
  // The temporary file, for a writer that opens it by its name (a PDF printer).
  // REQUIRES: Ouvre() succeeded.
  const QString& CheminTemporaire() const { return m_temporaire; }
  // Appends `octets` to the temporary file. REQUIRES: Ouvre() succeeded.
  bool Ecrit(const QByteArray& octets);
  // Puts the temporary file on disk and renames it over `cible`. False (see Raison) when either
  // fails; the temporary file is then removed.
  bool Termine();
  // Gives up: the temporary file is removed, with `raison` as what went wrong.
  void Abandonne(const QString& raison);

  // What failed and why, in words for the user ("écriture : No space left on device").
  const QString& Raison() const { return m_raison; }

 private:
  bool Echoue(const QString& etape, int erreur);
  void Supprime();

  QString m_cible;
  QString m_temporaire;
  int m_descripteur = -1;
  QString m_raison;
};

// Removes the temporary files that replacements of `cible` left behind when they were killed
// before their rename: "<cible>.XXXXXX" regular files of this user that no running replacement
// holds.
void SupprimeTemporairesAbandonnes(const QString& cible);

}  // namespace tempora

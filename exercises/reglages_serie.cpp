// The series settings and the verbs they draw from.
#include "reglages_serie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace tempora {

// Settings go back and forth between a ReglagesSerie and an INI file, and are then turned into the
// verbs of a series. Reading starts from the struct's defaults and replaces a number only when it
// passes its check. Writing stores the same nine keys, so a key renamed on one side alone would
// silently lose its setting. Drawing verbs takes either a built-in list or the teacher's file, and
// falls back to the common verbs with a message when that file gives nothing. No state is kept
// between calls.
QString CheminReglagesSerie() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("exercices.ini"));
}

ReglagesSerie LitReglagesSerie(const QString& chemin) {
  ReglagesSerie reglages;
  const QSettings fichier(chemin, QSettings::IniFormat);
  bool lu = false;
  // A missing key or a text that is not a number leaves lu false. The range is checked before the
  // cast, so no value outside kListesTirage becomes a ListeTirage.
  const int liste = fichier.value(QStringLiteral("series/liste")).toInt(&lu);
  if (lu && liste >= 0 && liste < static_cast<int>(kListesTirage.size())) {
    reglages.liste = static_cast<ListeTirage>(liste);
  }
  reglages.fichierListe = fichier.value(QStringLiteral("series/fichier")).toString();
  const int longueur = fichier.value(QStringLiteral("series/longueur")).toInt(&lu);
  // Only an exact entry counts: 10 is taken, 7 leaves the default 0.
  if (lu && std::find(kLongueursSerie.begin(), kLongueursSerie.end(), longueur) !=
                kLongueursSerie.end()) {
    reglages.longueur = longueur;
  }
  reglages.hoteServeur = fichier.value(QStringLiteral("registre/hote")).toString();
  const int port = fichier.value(QStringLiteral("registre/port")).toInt(&lu);
  // A port of 0 or 65536 is ignored and 5432 stays.
  if (lu && port > 0 && port < 65536) reglages.portServeur = port;
  reglages.baseServeur = fichier.value(QStringLiteral("registre/base")).toString();
  reglages.utilisateurServeur = fichier.value(QStringLiteral("registre/utilisateur")).toString();
  reglages.fichierMotDePasse = fichier.value(QStringLiteral("registre/fichierMotDePasse")).toString();
  reglages.empreinteCodeMaitre = fichier.value(QStringLiteral("maitre/empreinte")).toString();
  return reglages;
}

bool EcritReglagesSerie(const QString& chemin, const ReglagesSerie& reglages, QString* erreur) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QSettings fichier(chemin, QSettings::IniFormat);
  // The list is stored as its enumerator's number, so reordering ListeTirage would change what
  // existing files mean.
  fichier.setValue(QStringLiteral("series/liste"), static_cast<int>(reglages.liste));
  fichier.setValue(QStringLiteral("series/fichier"), reglages.fichierListe);
  fichier.setValue(QStringLiteral("series/longueur"), reglages.longueur);
  fichier.setValue(QStringLiteral("registre/hote"), reglages.hoteServeur);
  fichier.setValue(QStringLiteral("registre/port"), reglages.portServeur);
  fichier.setValue(QStringLiteral("registre/base"), reglages.baseServeur);
  fichier.setValue(QStringLiteral("registre/utilisateur"), reglages.utilisateurServeur);
  fichier.setValue(QStringLiteral("registre/fichierMotDePasse"), reglages.fichierMotDePasse);
  fichier.setValue(QStringLiteral("maitre/empreinte"), reglages.empreinteCodeMaitre);
  // QSettings may delay its writing. Forcing it here makes the status below tell whether these
  // values reached the file.
  fichier.sync();
  if (fichier.status() == QSettings::NoError) return true;
  if (erreur != nullptr) {
    *erreur = QStringLiteral("Les réglages des séries n'ont pu être enregistrés dans « %1 ».")
                  .arg(QDir::toNativeSeparators(chemin));
  }
  return false;
}

VerbesDeSerie VerbesATirer(const ReglagesSerie& reglages) {
  VerbesDeSerie tirage;
  if (reglages.liste != ListeTirage::Personnelle) {
    tirage.verbes = VerbesDeLaListe(reglages.liste);
    return tirage;
  }
  const QString nom = QDir::toNativeSeparators(reglages.fichierListe);
  QFile fichier(reglages.fichierListe);
  if (reglages.fichierListe.isEmpty() || !fichier.open(QIODevice::ReadOnly)) {
    tirage.message = QStringLiteral("La liste de verbes « %1 » ne peut être lue (%2) : les verbes "
                                    "courants sont proposés à la place.")
                         .arg(nom, reglages.fichierListe.isEmpty()
                                       ? QStringLiteral("aucun fichier choisi")
                                       : fichier.errorString());
    tirage.verbes = VerbesDeLaListe(ListeTirage::Courants);
    tirage.listeRemplacee = true;
    return tirage;
  }
  const QByteArray contenu = fichier.readAll();
  // The view borrows the bytes of contenu, which must stay alive while they are parsed.
  const ListeLue lue = LitListeVerbes(std::string_view(contenu.constData(), contenu.size()));
  tirage.message = QString::fromStdString(MessageLignesRefusees(nom.toStdString(), lue.refusees));
  // The text is appended so that the report on refused lines stays in front. A message can also
  // come with a list that was kept, so listeRemplacee, not the message, tells whether the common
  // verbs took over.
  if (lue.verbes.empty()) {
    tirage.message += QStringLiteral("La liste « %1 » ne contient aucun verbe utilisable : les "
                                     "verbes courants sont proposés à la place.")
                          .arg(nom);
    tirage.verbes = VerbesDeLaListe(ListeTirage::Courants);
    tirage.listeRemplacee = true;
    return tirage;
  }
  tirage.verbes = lue.verbes;
  return tirage;
}

}  // namespace tempora

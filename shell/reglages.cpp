// Program-wide settings, their defaults and the settings file.
#include "reglages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include "commun.h"
#include "fichiers.h"
#include "message.h"

#ifndef TEMPORA_DONNEES_RELATIVES
#define TEMPORA_DONNEES_RELATIVES "../share/tempora"
#endif

namespace tempora {

namespace {

const QString kNomFichier = QStringLiteral("Conjugue.ini");
constexpr int kNombreLignes = 23;
const QString kEnteteFormes = QStringLiteral("[Formes]");
constexpr int kLigneFormes = 23;
constexpr int kPremiereLigneWav = 12;
// Far more than 21 short lines means this is not our file; the first 64 KiB are plenty.
constexpr qint64 kTailleLue = 64 * 1024;

// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves undefined map to the matching C1
// controls.
constexpr std::array<char16_t, 32> kCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString& DossierImpose() {
  static QString dossier;
  return dossier;
}

QString Nombre(int valeur) {
  return (valeur < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
         QString::number(std::abs(valeur)) + QLatin1Char(' ');
}

// The forms as five digits: sentence type 0..3, feminine, passive, auxiliary 0..2, 1990 spelling.
QString LigneFormes(const ChoixFormes& formes) {
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(static_cast<int>(formes.phrase))
      .arg(formes.feminin ? 1 : 0)
      .arg(formes.passif ? 1 : 0)
      .arg(static_cast<int>(formes.auxiliaire))
      .arg(formes.rectifiee ? 1 : 0);
}

bool LitLigneFormes(const QString& ligne, ChoixFormes& formes) {
  const QStringList chiffres = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (chiffres.size() != 5) return false;
  std::array<int, 5> v{};
  const std::array<int, 5> maximum = {3, 1, 1, 2, 1};
  for (std::size_t i = 0; i < v.size(); ++i) {
    bool ok = false;
    v[i] = chiffres[static_cast<int>(i)].toInt(&ok);
    if (!ok || v[i] < 0 || v[i] > maximum[i]) return false;
  }
  formes.phrase = static_cast<TypePhrase>(v[0]);
  formes.feminin = v[1] == 1;
  formes.passif = v[2] == 1;
  formes.auxiliaire = static_cast<ChoixAuxiliaire>(v[3]);
  formes.rectifiee = v[4] == 1;
  return true;
}

bool LitNombre(const QString& ligne, int& valeur) {
  bool ok = false;
  const int v = ligne.trimmed().toInt(&ok);
  if (!ok || v < -32768 || v > 32767) return false;
  valeur = v;
  return true;
}

}  // namespace

Reglages& ReglagesCourants() {
  static Reglages reglages = ReglagesParDefaut();
  return reglages;
}

QString DossierExecutable() {
  return DossierImpose().isEmpty() ? QCoreApplication::applicationDirPath() : DossierImpose();
}

void DefinitDossierExecutable(const QString& dossier) { DossierImpose() = dossier; }

QString DossierProgramme() {
  const QDir executable(DossierExecutable());
  if (executable.exists(QLatin1String(kSonDemarrage))) return executable.path();
  const QString installe =
      QDir::cleanPath(executable.filePath(QStringLiteral(TEMPORA_DONNEES_RELATIVES)));
  if (QFileInfo(installe).isDir()) return installe;
  return executable.path();
}

QString CheminParDefaut(SlotSon slot) {
  return QDir::toNativeSeparators(
      DossierProgramme() + QLatin1Char('/') +
      QLatin1String(kFichiersParDefaut[static_cast<std::size_t>(slot) - 1]));
}

Reglages ReglagesParDefaut() {
  Reglages reglages;
  for (int i = 1; i <= kNombreSlots; ++i)
    reglages.Wav(static_cast<SlotSon>(i)) = CheminParDefaut(static_cast<SlotSon>(i));
  return reglages;
}

bool SonsParDefaut(const Reglages& reglages) {
  for (int i = 1; i <= kNombreSlots; ++i) {
    const auto slot = static_cast<SlotSon>(i);
    if (reglages.Wav(slot).compare(CheminParDefaut(slot), Qt::CaseInsensitive) != 0) return false;
  }
  return true;
}

QString CheminReglages() {
  const QString executable = DossierExecutable();
  if (QFileInfo(executable).isWritable()) return QDir(executable).filePath(kNomFichier);
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(kNomFichier);
}

QString DecodeReglages(const QByteArray& octets) {
  // A byte order mark, or the first "[" in UTF-16 or UTF-32, says it all.
  if (const auto encodage = QStringConverter::encodingForData(octets, u'[')) {
    QStringDecoder decodeur(*encodage, QStringConverter::Flag::Stateless);
    return decodeur(octets);
  }
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString texte = utf8(octets);
  // UTF-8 when it reads more characters beyond ASCII than it leaves bytes unread (a U+FFFD
  // written as such is no unread byte): one stray byte then spoils only its own line.
  qsizetype lus = 0;
  qsizetype illisibles = -octets.count("\xEF\xBF\xBD");
  for (QChar c : texte) {
    if (c == QChar::ReplacementCharacter) {
      ++illisibles;
    } else if (c.unicode() >= 0x80) {
      ++lus;
    }
  }
  if (illisibles <= 0 || lus > illisibles) return texte;
  QString windows1252;
  windows1252.reserve(octets.size());
  for (char c : octets) {
    const auto octet = static_cast<unsigned char>(c);
    windows1252 += (octet >= 0x80 && octet < 0xA0) ? QChar(kCp1252[octet - 0x80]) : QChar(octet);
  }
  return windows1252;
}

QByteArray EncodeReglages(const QString& texte) {
  QByteArray octets;
  octets.reserve(texte.size());
  for (QChar c : texte) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      octets += static_cast<char>(u);
      continue;
    }
    const auto* trouve = std::find(kCp1252.begin(), kCp1252.end(), u);
    if (trouve == kCp1252.end()) return texte.toUtf8();
    octets += static_cast<char>(0x80 + (trouve - kCp1252.begin()));
  }
  // Windows-1252 bytes that would be read as UTF-8 ("CafÃ©") are written as UTF-8.
  return DecodeReglages(octets) == texte ? octets : texte.toUtf8();
}

LectureReglages LitReglages(const QString& chemin, Reglages& reglages) {
  LectureReglages lecture;
  const Reglages defaut = ReglagesParDefaut();
  const std::optional<QByteArray> octets = LitFichierOrdinaire(chemin, kTailleLue);
  if (!octets) {
    const int nombreCouleurs = reglages.NombreCouleurs, tailleBase = reglages.TailleBase;
    reglages = defaut;
    reglages.NombreCouleurs = nombreCouleurs;
    reglages.TailleBase = tailleBase;
    return lecture;
  }
  lecture.trouve = true;
  const QStringList lignes = DecodeReglages(*octets).split(QLatin1Char('\n'));
  // Line n without its blanks around; empty when it holds a control character or an unreadable
  // byte, so that it takes its default.
  const auto ligne = [&lignes](int n) -> QString {
    if (n > lignes.size()) return {};
    const QString valeur = lignes[n - 1].trimmed();
    for (QChar c : valeur) {
      if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter) return {};
    }
    return valeur;
  };
  const auto remplace = [&lecture](int n) { lecture.lignesRemplacees.append(n); };

  if (!LitNombre(ligne(2), reglages.SonActive)) {
    reglages.SonActive = defaut.SonActive;
    remplace(2);
  }
  reglages.PoliceChoisie = ligne(4);
  if (reglages.PoliceChoisie.isEmpty()) {
    reglages.PoliceChoisie = defaut.PoliceChoisie;
    remplace(4);
  }
  if (!LitNombre(ligne(6), reglages.TaillePolice) || reglages.TaillePolice < 8 ||
      reglages.TaillePolice > 13) {
    reglages.TaillePolice = defaut.TaillePolice;
    remplace(6);
  }
  const QString infoBulle = ligne(8);
  reglages.InfoBulle = infoBulle != QLatin1String("0");
  if (infoBulle.isEmpty()) remplace(8);
  if (!LitNombre(ligne(10), reglages.CouleurChoisie) || reglages.CouleurChoisie < 0 ||
      reglages.CouleurChoisie > 2) {
    reglages.CouleurChoisie = defaut.CouleurChoisie;
    remplace(10);
  }
  for (int i = 0; i < kNombreSlots; ++i) {
    QString chemin = ligne(kPremiereLigneWav + i);
    if (chemin.isEmpty()) {
      chemin = defaut.FichiersWav[static_cast<std::size_t>(i)];
      remplace(kPremiereLigneWav + i);
    }
    reglages.FichiersWav[static_cast<std::size_t>(i)] = chemin;
  }
  // A file written before the forms existed stops at the sounds: plain forms, nothing replaced.
  reglages.Formes = defaut.Formes;
  if (ligne(kLigneFormes - 1) == kEnteteFormes &&
      !LitLigneFormes(ligne(kLigneFormes), reglages.Formes)) {
    reglages.Formes = defaut.Formes;
    remplace(kLigneFormes);
  }
  return lecture;
}

QStringList LignesReglages(const Reglages& r) {
  QStringList lignes = {
      QStringLiteral("[Son]"),         Nombre(r.SonActive),
      QStringLiteral("[Police]"),      r.PoliceChoisie,
      QStringLiteral("[Taille]"),      Nombre(r.TaillePolice),
      QStringLiteral("[Infobulle]"),   r.InfoBulle ? QStringLiteral("1") : QStringLiteral("0"),
      QStringLiteral("[Couleur]"),     Nombre(r.CouleurChoisie),
      QStringLiteral("[Fichiers WAV]")};
  for (const QString& chemin : r.FichiersWav) lignes << chemin;
  lignes << kEnteteFormes << LigneFormes(r.Formes);
  Q_ASSERT(lignes.size() == kNombreLignes);
  return lignes;
}

bool EcritReglages(const QString& chemin, const Reglages& reglages, QString* erreur) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  // Values with line breaks would shift every later line.
  QStringList lignes = LignesReglages(reglages);
  for (QString& l : lignes)
    l.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QByteArray contenu =
      EncodeReglages(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  RemplacementFichier fichier(chemin);
  const bool ok = fichier.Ouvre() && fichier.Ecrit(contenu) && fichier.Termine();
  if (!ok && erreur) *erreur = fichier.Raison();
  return ok;
}

LectureReglages ChargeReglagesProgramme() {
  Reglages& reglages = ReglagesCourants();
  QString chemin = CheminReglages();
  SupprimeTemporairesAbandonnes(chemin);
  // An installed copy may still find a file shipped beside it.
  const QString voisin = QDir(DossierExecutable()).filePath(kNomFichier);
  if (!QFileInfo::exists(chemin) && QFileInfo::exists(voisin)) chemin = voisin;
  return LitReglages(chemin, reglages);
}

bool EnregistreReglagesProgramme() {
  const QString chemin = CheminReglages();
  QString erreur;
  if (EcritReglages(chemin, ReglagesCourants(), &erreur)) return true;
  JoueSon(SlotSon::MessageErreur);
  MessageSysteme(IconeSysteme::Exclamation, kTitreProgramme,
                 QStringLiteral("Impossible d'enregistrer les options dans le fichier\n") +
                     QDir::toNativeSeparators(chemin) + QStringLiteral("\n(") + erreur +
                     QStringLiteral(")."));
  return false;
}

}  // namespace tempora

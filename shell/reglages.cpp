// Program-wide settings, their defaults and the settings file.
#include "reglages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <optional>
#include <variant>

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
// Far more than 23 short lines means this is not our file; the first 64 KiB are plenty.
constexpr qint64 kTailleLue = 64 * 1024;

// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves undefined map to the matching C1
// controls.
constexpr std::array<char16_t, 32> kCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The kinds of value a line holds.
struct Nombre {  // written " 1 " or "-1 ", within a 16-bit integer and the range
  int Reglages::*membre;
  int defaut, minimum, maximum;
};
struct Texte {  // any text but empty
  QString Reglages::*membre;
  const char* defaut;
};
struct Case {  // "1" or "0"; anything else but empty reads as checked
  bool Reglages::*membre;
  bool defaut;
};
struct Son {  // a WAV path; by default the slot's file in the program's folder
  SlotSon slot;
};
struct Formes {  // five digits; by default the plain forms
  ChoixFormes Reglages::*membre;
};

// One value of the file: its header (null within the sounds, which share one), and whether it
// came after the 21 lines of old, so that a file without its header reads it as its default,
// silently.
struct Cle {
  const char* entete;
  std::variant<Nombre, Texte, Case, Son, Formes> valeur;
  bool ajoutee = false;
};

constexpr std::array kCles = {
    Cle{"[Son]", Nombre{&Reglages::SonActive, 1, -32768, 32767}},
    Cle{"[Police]", Texte{&Reglages::PoliceChoisie, "Arial"}},
    Cle{"[Taille]", Nombre{&Reglages::TaillePolice, 13, kTaillePoliceMin, kTaillePoliceMax}},
    Cle{"[Infobulle]", Case{&Reglages::InfoBulle, true}},
    Cle{"[Couleur]", Nombre{&Reglages::CouleurChoisie, 1, 0, 2}},
    Cle{"[Fichiers WAV]", Son{SlotSon::AffichageLivre}},
    Cle{nullptr, Son{SlotSon::AffichageSons}},
    Cle{nullptr, Son{SlotSon::AffichageListe}},
    Cle{nullptr, Son{SlotSon::AffichageAPropos}},
    Cle{nullptr, Son{SlotSon::NouvelExercice}},
    Cle{nullptr, Son{SlotSon::ChangementTemps}},
    Cle{nullptr, Son{SlotSon::MessageErreur}},
    Cle{nullptr, Son{SlotSon::ReponseJuste}},
    Cle{nullptr, Son{SlotSon::ReponseFausse}},
    Cle{nullptr, Son{SlotSon::NouveauVerbe}},
    Cle{"[Formes]", Formes{&Reglages::Formes}, true},
};

QString& DossierImpose() {
  static QString dossier;
  return dossier;
}

QString EcritNombre(int valeur) {
  return (valeur < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
         QString::number(std::abs(valeur)) + QLatin1Char(' ');
}

// The forms as five digits: sentence type 0..3, feminine, passive, auxiliary 0..2, 1990 spelling.
QString EcritFormes(const ChoixFormes& formes) {
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(static_cast<int>(formes.phrase))
      .arg(formes.feminin ? 1 : 0)
      .arg(formes.passif ? 1 : 0)
      .arg(static_cast<int>(formes.auxiliaire))
      .arg(formes.rectifiee ? 1 : 0);
}

std::optional<ChoixFormes> LitFormes(const QString& ligne) {
  const QStringList chiffres = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (chiffres.size() != 5) return std::nullopt;
  std::array<int, 5> v{};
  const std::array<int, 5> maximum = {3, 1, 1, 2, 1};
  for (std::size_t i = 0; i < v.size(); ++i) {
    bool ok = false;
    v[i] = chiffres[static_cast<int>(i)].toInt(&ok);
    if (!ok || v[i] < 0 || v[i] > maximum[i]) return std::nullopt;
  }
  ChoixFormes formes;
  formes.phrase = static_cast<TypePhrase>(v[0]);
  formes.feminin = v[1] == 1;
  formes.passif = v[2] == 1;
  formes.auxiliaire = static_cast<ChoixAuxiliaire>(v[3]);
  formes.rectifiee = v[4] == 1;
  return formes;
}

std::optional<int> LitNombre(const QString& ligne, int minimum, int maximum) {
  bool ok = false;
  const int v = ligne.trimmed().toInt(&ok);
  if (!ok || v < minimum || v > maximum) return std::nullopt;
  return v;
}

template <class... F>
struct Selon : F... {
  using F::operator()...;
};

void PrendDefaut(const Cle& cle, Reglages& r) {
  std::visit(Selon{[&r](const Nombre& n) { r.*n.membre = n.defaut; },
                   [&r](const Texte& t) { r.*t.membre = QString::fromUtf8(t.defaut); },
                   [&r](const Case& c) { r.*c.membre = c.defaut; },
                   [&r](const Son& s) { r.Wav(s.slot) = CheminParDefaut(s.slot); },
                   [&r](const Formes& f) { r.*f.membre = ChoixFormes{}; }},
             cle.valeur);
}

// Takes the value of `ligne` (blanks around already gone); false, and `r` untouched, when it is
// not one.
bool LitValeur(const Cle& cle, const QString& ligne, Reglages& r) {
  if (ligne.isEmpty()) return false;
  return std::visit(Selon{[&](const Nombre& n) {
                            const std::optional<int> v = LitNombre(ligne, n.minimum, n.maximum);
                            if (v) r.*n.membre = *v;
                            return v.has_value();
                          },
                          [&](const Texte& t) {
                            r.*t.membre = ligne;
                            return true;
                          },
                          [&](const Case& c) {
                            r.*c.membre = ligne != QLatin1String("0");
                            return true;
                          },
                          [&](const Son& s) {
                            r.Wav(s.slot) = ligne;
                            return true;
                          },
                          [&](const Formes& f) {
                            const std::optional<ChoixFormes> formes = LitFormes(ligne);
                            if (formes) r.*f.membre = *formes;
                            return formes.has_value();
                          }},
                    cle.valeur);
}

QString EcritValeur(const Cle& cle, const Reglages& r) {
  return std::visit(
      Selon{[&r](const Nombre& n) { return EcritNombre(r.*n.membre); },
            [&r](const Texte& t) { return r.*t.membre; },
            [&r](const Case& c) { return r.*c.membre ? QStringLiteral("1") : QStringLiteral("0"); },
            [&r](const Son& s) { return r.Wav(s.slot); },
            [&r](const Formes& f) { return EcritFormes(r.*f.membre); }},
      cle.valeur);
}

}  // namespace

Reglages::Reglages() {
  for (const Cle& cle : kCles) PrendDefaut(cle, *this);
}

Reglages& ReglagesCourants() {
  static Reglages reglages;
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

Reglages ReglagesParDefaut() { return Reglages{}; }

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
  const std::optional<QByteArray> octets = LitFichierOrdinaire(chemin, kTailleLue);
  if (!octets) {
    for (const Cle& cle : kCles) PrendDefaut(cle, reglages);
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
  int n = 0;
  for (const Cle& cle : kCles) {
    if (cle.entete) ++n;
    ++n;
    // Headers are not checked, but for the lines a file of old does not have.
    if (cle.ajoutee && ligne(n - 1) != QLatin1String(cle.entete)) {
      PrendDefaut(cle, reglages);
    } else if (!LitValeur(cle, ligne(n), reglages)) {
      PrendDefaut(cle, reglages);
      lecture.lignesRemplacees.append(n);
    }
  }
  return lecture;
}

QStringList LignesReglages(const Reglages& r) {
  QStringList lignes;
  for (const Cle& cle : kCles) {
    if (cle.entete) lignes << QLatin1String(cle.entete);
    lignes << EcritValeur(cle, r);
  }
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

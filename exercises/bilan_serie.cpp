// Scoring a series and sorting its mistakes.
#include "bilan_serie.h"

namespace tempora {
namespace {

// Sorts a wrong answer by comparing it with the expected form, then counts right exercises and
// mistakes by kind. ClasseErreur tries its tests in a fixed order and the first that fits wins,
// with the stem as the last resort. It leans on accent stripping, which decomposes each letter
// ("é" becomes "e" and a combining mark) and drops the marks. BilanSerie compares no text for its
// counts by kind: it adds up the erreur already stored with each answer.
QString SansAccents(const QString& texte) {
  QString sans;
  for (const QChar c : texte.normalized(QString::NormalizationForm_D)) {
    if (c.category() != QChar::Mark_NonSpacing) sans += c;
  }
  return sans;
}

// Two participles that differ only by their agreement ("allé", "allées";
// "pris", "prise"): some form of each, less "e", "s" or "es", is the same.
bool MemeParticipe(const QString& a, const QString& b) {
  const auto bases = [](const QString& mot) {
    QStringList formes{mot};
    for (const QString& fin : {QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("es")}) {
      // An ending is cut only if at least two letters remain: "prise" also gives "pris", but "es"
      // stays whole.
      if (mot.size() > fin.size() + 1 && mot.endsWith(fin)) formes << mot.chopped(fin.size());
    }
    return formes;
  };
  const QStringList basesB = bases(b);
  for (const QString& base : bases(a)) {
    if (basesB.contains(base)) return true;
  }
  return false;
}

QStringList Mots(const QString& texte) { return texte.split(' ', Qt::SkipEmptyParts); }

}  // namespace

QString NomGenreErreur(GenreErreur genre) {
  switch (genre) {
    case GenreErreur::Terminaison:
      return QStringLiteral("terminaison");
    case GenreErreur::Accent:
      return QStringLiteral("accent");
    case GenreErreur::Auxiliaire:
      return QStringLiteral("auxiliaire");
    case GenreErreur::Accord:
      return QStringLiteral("accord");
    case GenreErreur::Radical:
      return QStringLiteral("radical");
  }
  return {};
}

std::optional<GenreErreur> ClasseErreur(const QString& donnee, const QString& attendue,
                                        bool compose) {
  if (donnee == attendue) return std::nullopt;
  if (!donnee.isEmpty() && SansAccents(donnee) == SansAccents(attendue)) {
    return GenreErreur::Accent;
  }
  const QStringList motsDonnes = Mots(donnee);
  const QStringList motsAttendus = Mots(attendue);
  if (compose && motsAttendus.size() >= 2 && motsDonnes.size() >= 2) {
    const bool participeJuste = MemeParticipe(motsDonnes.back(), motsAttendus.back());
    const QStringList debutDonne = motsDonnes.mid(0, motsDonnes.size() - 1);
    const QStringList debutAttendu = motsAttendus.mid(0, motsAttendus.size() - 1);
    // The participle already matches but for its agreement, so a difference before it is put down
    // to the auxiliary, even if the agreement is wrong too. With equal beginnings, only the
    // agreement is left.
    if (participeJuste && debutDonne != debutAttendu) return GenreErreur::Auxiliaire;
    if (participeJuste) return GenreErreur::Accord;
  }
  // The stretch where the two differ, between what they share at each end.
  qsizetype debut = 0;
  while (debut < donnee.size() && debut < attendue.size() && donnee[debut] == attendue[debut]) {
    ++debut;
  }
  qsizetype fin = 0;
  // Bounded by what debut left over, so that no letter is counted in both shared ends.
  while (fin < donnee.size() - debut && fin < attendue.size() - debut &&
         donnee[donnee.size() - 1 - fin] == attendue[attendue.size() - 1 - fin]) {
    ++fin;
  }
  const qsizetype ajoute = donnee.size() - debut - fin;
  // True when the two shared ends cover the whole expected form: "prendons" against "prenons"
  // gives debut 4, fin 3 and ajoute 1.
  const bool seulementAjoute = attendue.size() - debut - fin == 0;
  // Letters slipped in before a whole ending ("prendons") belong to the stem.
  if (seulementAjoute && fin >= 3) return GenreErreur::Radical;
  // "finit" against "finis" gives debut 4, and 4 >= 5 - 3, with one letter given in place of the
  // right one: an ending. The sizes are signed, so an expected form under three letters passes the
  // debut test. An empty answer goes on to the stem.
  if (!donnee.isEmpty() && debut >= attendue.size() - 3 && ajoute <= 3) {
    return GenreErreur::Terminaison;
  }
  return GenreErreur::Radical;
}

bool ExerciceJoue::Juste() const {
  for (const ReponseDonnee& reponse : reponses) {
    if (!reponse.Juste()) return false;
  }
  // An exercise without answers does not count as right.
  return !reponses.empty();
}

int BilanSerie::Score() const {
  int justes = 0;
  for (const ExerciceJoue& exercice : m_exercices) justes += exercice.Juste() ? 1 : 0;
  return justes;
}

std::array<int, kNombreGenresErreur> BilanSerie::ErreursParGenre() const {
  std::array<int, kNombreGenresErreur> erreurs{};
  for (const ExerciceJoue& exercice : m_exercices) {
    for (const ReponseDonnee& reponse : exercice.reponses) {
      // The enum value is the index, so kNombreGenresErreur must grow with GenreErreur or this
      // would write past the array.
      if (reponse.erreur) ++erreurs[static_cast<std::size_t>(*reponse.erreur)];
    }
  }
  return erreurs;
}

}  // namespace tempora

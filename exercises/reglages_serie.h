// How a class runs its series: the list the verbs are drawn from, the teacher's
// list file and the length of a series. Kept in exercices.ini in the user's
// configuration folder, apart from the program's fixed settings file.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "listes_tirage.h"

namespace tempora {

// Lengths a series can have; 0 is a series without end, the one a class that
// chose nothing keeps.
inline constexpr std::array<int, 4> kLongueursSerie = {0, 5, 10, 20};

struct ReglagesSerie {
  ListeTirage liste = kListeParDefaut;
  QString fichierListe;  // the teacher's list, for ListeTirage::Personnelle
  int longueur = 0;      // one of kLongueursSerie
  // A school's record server ([registre] in the file); no host: the SQLite file
  // of this machine. The password is never here (see MotDePasseServeur).
  QString hoteServeur;
  int portServeur = 5432;
  QString baseServeur;
  QString utilisateurServeur;
  QString fichierMotDePasse;
  // The teacher's code as EmpreinteCodeMaitre gives it; empty until set.
  QString empreinteCodeMaitre;

  bool operator==(const ReglagesSerie&) const = default;
};

// exercices.ini in the user's configuration folder.
QString CheminReglagesSerie();

// Values that are missing or out of range take their defaults.
ReglagesSerie LitReglagesSerie(const QString& chemin);
// False, with `erreur` set, when the file could not be written.
bool EcritReglagesSerie(const QString& chemin, const ReglagesSerie& reglages,
                        QString* erreur = nullptr);

struct VerbesDeSerie {
  std::vector<std::string> verbes;  // empty: the whole dictionary
  QString message;                  // what the teacher should be told, or empty
  bool listeRemplacee = false;      // the teacher's list gave nothing: common verbs instead
};

// The verbs a series draws from under `reglages`. A teacher's list is read
// again each time; when it cannot be read or keeps no verb the common verbs are
// drawn instead.
VerbesDeSerie VerbesATirer(const ReglagesSerie& reglages);

}  // namespace tempora

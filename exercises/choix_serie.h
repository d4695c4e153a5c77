// The set-up dialog's part for a class: which list the computer draws its verbs
// from, and how many exercises a series has.
#pragma once

#include <QWidget>
#include <functional>

#include "reglages_serie.h"

class QComboBox;

namespace tempora {

class ChoixSerie : public QWidget {
  Q_OBJECT

 public:
  // Asks for a list file and gives its path, or an empty text when cancelled.
  using ChoixFichier = std::function<QString(QWidget*)>;

  // Edits `reglages` as the pupil or the teacher chooses.
  ChoixSerie(ReglagesSerie& reglages, ChoixFichier choixFichier, QWidget* parent = nullptr);

  // Asks for the teacher's code; the teacher's own list is chosen only when it
  // answers true.
  void SetVerifieMaitre(std::function<bool(QWidget*)> verifie) { m_verifieMaitre = std::move(verifie); }

  QComboBox* Listes() const { return m_listes; }
  QComboBox* Longueurs() const { return m_longueurs; }

 private:
  // A teacher's list is asked for, read and checked when it is chosen; a list
  // that gives no verb keeps the former choice.
  void ChoisitListe(int index);

  ReglagesSerie& m_reglages;
  ChoixFichier m_choixFichier;
  std::function<bool(QWidget*)> m_verifieMaitre;
  QComboBox* m_listes;
  QComboBox* m_longueurs;
};

}  // namespace tempora

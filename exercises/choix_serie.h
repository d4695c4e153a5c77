// The set-up dialog's part for a class: which list the computer draws its verbs
// from, and how many exercises a series has.
#pragma once

#include <QWidget>
#include <functional>

#include "reglages_serie.h"

class QComboBox;
class QPushButton;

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
  void SetVerifieMaitre(std::function<bool(QWidget*)> verifie) {
    m_verifieMaitre = std::move(verifie);
  }

  // Opens the teacher's part (report, records, server); "Partie du maître..."
  // runs it once the teacher's code is given.
  void SetPartieMaitre(std::function<void(QWidget*)> partie) { m_partieMaitre = std::move(partie); }

  QComboBox* Listes() const { return m_listes; }
  QPushButton* BoutonMaitre() const { return m_maitre; }
  QComboBox* Longueurs() const { return m_longueurs; }

 private:
  // A teacher's list is asked for, read and checked when it is chosen; a list
  // that gives no verb keeps the former choice.
  void ChoisitListe(int index);

  ReglagesSerie& m_reglages;
  ChoixFichier m_choixFichier;
  std::function<bool(QWidget*)> m_verifieMaitre;
  std::function<void(QWidget*)> m_partieMaitre;
  QComboBox* m_listes;
  QComboBox* m_longueurs;
  QPushButton* m_maitre;
};

}  // namespace tempora

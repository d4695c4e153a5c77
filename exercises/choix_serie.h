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
  // Edits `reglages` as the pupil or the teacher chooses; the teacher's own
  // list and part are reached with the teacher's code that `reglages` keeps.
  explicit ChoixSerie(ReglagesSerie& reglages, QWidget* parent = nullptr);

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
  std::function<void(QWidget*)> m_partieMaitre;
  QComboBox* m_listes;
  QComboBox* m_longueurs;
  QPushButton* m_maitre;
};

}  // namespace tempora

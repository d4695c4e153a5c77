// The teacher's screen for a school's shared record server: host, port,
// database and user, a connection test, and an atomic save into the series
// settings. The password is never typed here.
#pragma once

#include <QDialog>

#include "reglages_serie.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tempora {

class ReglagesServeur : public QDialog {
  Q_OBJECT

 public:
  // On "Enregistrer" the fields go into `reglages` and, when `chemin` is not
  // empty, into that file; the dialog closes only once they are saved.
  ReglagesServeur(ReglagesSerie& reglages, QString chemin, QWidget* parent = nullptr);

  QLineEdit* Hote() const { return m_hote; }
  QSpinBox* Port() const { return m_port; }
  QLineEdit* Base() const { return m_base; }
  QLineEdit* Utilisateur() const { return m_utilisateur; }
  QLineEdit* FichierMotDePasse() const { return m_fichierMotDePasse; }
  QPushButton* BoutonTest() const { return m_test; }
  QPushButton* BoutonEnregistre() const { return m_enregistre; }
  // What the last test or save said.
  QLabel* Etat() const { return m_etat; }

  // Connects with the fields as they stand; true when the record is usable there.
  bool TesteConnexion();
  void Enregistre();

 private:
  ReglagesSerie Saisis() const;
  // The fields are incomplete: what is missing, or empty.
  QString Manque(const ReglagesSerie& reglages) const;
  void Dit(const QString& texte, bool echec);

  ReglagesSerie& m_reglages;
  QString m_chemin;
  QLineEdit* m_hote;
  QSpinBox* m_port;
  QLineEdit* m_base;
  QLineEdit* m_utilisateur;
  QLineEdit* m_fichierMotDePasse;
  QPushButton* m_test;
  QPushButton* m_enregistre;
  QLabel* m_etat;
};

}  // namespace tempora

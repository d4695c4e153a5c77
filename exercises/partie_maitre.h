// The teacher's part, reached with the teacher's code: the report on a pupil or
// on the class with its exports, deleting a pupil's record, and the shared
// server's settings.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "registre.h"
#include "reglages_serie.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tempora {

class CourbeProgres;

class PartieMaitre : public QDialog {
  Q_OBJECT

 public:
  // Opens the record `reglages` names (a school's server) or else the SQLite
  // file `fichierRegistre`. Server settings saved here go into `reglages` and
  // the file `cheminReglages` (none when empty).
  PartieMaitre(ReglagesSerie& reglages, QString fichierRegistre, QString cheminReglages,
               QWidget* parent = nullptr);

  QComboBox* Eleves() const { return m_eleves; }
  QLabel* Resume() const { return m_resume; }
  CourbeProgres* Courbe() const { return m_courbe; }
  QTreeWidget* Lignes() const { return m_lignes; }
  QPushButton* BoutonEfface() const { return m_efface; }
  const std::optional<RapportRegistre>& RapportAffiche() const { return m_rapport; }
  Registre& RegistreOuvert() { return m_registre; }

  // The pupil shown, or the class when empty.
  void Montre(const QString& eleve);
  void ExporteCsv();
  void ExportePdf();
  // Asks, naming the pupil, then deletes everything stored for them.
  void EffaceEleve();
  void OuvreServeur();

 private:
  void OuvreRegistre();
  void RemplitEleves(const QString& choisi);
  QString EleveChoisi() const;
  void Exporte(const QString& titre, const QString& extension, const QString& filtre,
               const std::function<QByteArray(const RapportRegistre&)>& format);

  ReglagesSerie& m_reglages;
  QString m_fichierRegistre;
  QString m_cheminReglages;
  Registre m_registre;
  std::optional<RapportRegistre> m_rapport;
  QComboBox* m_eleves;
  QLabel* m_lieu;
  QLabel* m_resume;
  CourbeProgres* m_courbe;
  QTreeWidget* m_lignes;
  QPushButton* m_csv;
  QPushButton* m_pdf;
  QPushButton* m_efface;
};

}  // namespace tempora

// The teacher's part.
#include "partie_maitre.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "commun.h"
#include "courbe_progres.h"
#include "export_rapport.h"
#include "message.h"
#include "reglages_serveur.h"
#include "sons.h"

namespace tempora {
namespace {

// Builds the teacher's dialog and keeps its widgets in step with one report. OuvreRegistre opens
// the local file or the shared server, then RemplitEleves lists the pupils and calls Montre, which
// reads a report into m_rapport and redraws the summary, curve and table from it. Both exports and
// the deletion question use that stored report, so they do nothing until Montre has succeeded. A
// deletion or new server settings run the same chain again.
const QString kTouteLaClasse = QStringLiteral("Toute la classe");

}  // namespace

// The dialog keeps a reference to `reglages`, so that object must outlive it. OuvreRegistre comes
// last because it writes into the labels, list and buttons created above it.
PartieMaitre::PartieMaitre(ReglagesSerie& reglages, QString fichierRegistre, QString cheminReglages,
                           QWidget* parent)
    : QDialog(parent),
      m_reglages(reglages),
      m_fichierRegistre(std::move(fichierRegistre)),
      m_cheminReglages(std::move(cheminReglages)) {
  setObjectName(QStringLiteral("PartieMaitre"));
  setWindowTitle(QStringLiteral("Partie du maître : bilan des élèves"));
  m_eleves = new QComboBox(this);
  m_eleves->setObjectName(QStringLiteral("ElevesBilan"));
  m_eleves->setMinimumContentsLength(20);
  m_lieu = new QLabel(this);
  m_lieu->setWordWrap(true);
  m_resume = new QLabel(this);
  m_resume->setObjectName(QStringLiteral("ResumeBilan"));
  m_resume->setWordWrap(true);
  m_courbe = new CourbeProgres(this);
  m_lignes = new QTreeWidget(this);
  m_lignes->setObjectName(QStringLiteral("LignesBilan"));
  m_lignes->setHeaderLabels({QStringLiteral("Rubrique"), QStringLiteral("Élément"),
                             QStringLiteral("Réussis"), QStringLiteral("Réussite"),
                             QStringLiteral("Erreurs")});
  m_lignes->setRootIsDecorated(false);
  m_lignes->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  m_csv = new QPushButton(QStringLiteral("Exporter en CSV..."), this);
  m_pdf = new QPushButton(QStringLiteral("Exporter en PDF..."), this);
  m_efface = new QPushButton(QStringLiteral("Effacer le registre de l'élève..."), this);
  m_efface->setObjectName(QStringLiteral("EffaceEleve"));
  auto* serveur = new QPushButton(QStringLiteral("Serveur partagé..."), this);
  auto* fermer = new QDialogButtonBox(QDialogButtonBox::Close, this);
  fermer->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));

  auto* haut = new QHBoxLayout;
  haut->addWidget(new QLabel(QStringLiteral("Bilan de :"), this));
  haut->addWidget(m_eleves, 1);
  haut->addWidget(m_efface);
  auto* bas = new QHBoxLayout;
  bas->addWidget(m_csv);
  bas->addWidget(m_pdf);
  bas->addWidget(serveur);
  bas->addStretch(1);
  bas->addWidget(fermer);
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(m_lieu);
  colonne->addLayout(haut);
  colonne->addWidget(m_resume);
  colonne->addWidget(m_courbe, 2);
  colonne->addWidget(m_lignes, 3);
  colonne->addLayout(bas);
  resize(640, 620);

  // Any change of the selected entry, by hand or by code, reloads the report, so RemplitEleves has
  // to silence this signal while it rebuilds the list.
  connect(m_eleves, &QComboBox::currentIndexChanged, this, [this] { Montre(EleveChoisi()); });
  connect(m_csv, &QPushButton::clicked, this, &PartieMaitre::ExporteCsv);
  connect(m_pdf, &QPushButton::clicked, this, &PartieMaitre::ExportePdf);
  connect(m_efface, &QPushButton::clicked, this, &PartieMaitre::EffaceEleve);
  connect(serveur, &QPushButton::clicked, this, &PartieMaitre::OuvreServeur);
  connect(fermer, &QDialogButtonBox::rejected, this, &QDialog::reject);

  OuvreRegistre();
}

// A non-empty host name selects the shared record, otherwise the local file is used. The result of
// the opening is not tested here: on failure the list of pupils stays empty and Montre shows the
// record's error in place of a summary.
void PartieMaitre::OuvreRegistre() {
  QString avertissement;
  if (m_reglages.hoteServeur.isEmpty()) {
    m_registre.OuvreFichier(m_fichierRegistre);
    m_lieu->setText(QStringLiteral("Registre de cet ordinateur : %1")
                        .arg(QDir::toNativeSeparators(m_fichierRegistre)));
  } else {
    const QString motDePasse = MotDePasseServeur(m_reglages.fichierMotDePasse, &avertissement);
    m_registre.OuvreServeur({m_reglages.hoteServeur, m_reglages.portServeur, m_reglages.baseServeur,
                             m_reglages.utilisateurServeur},
                            motDePasse);
    m_lieu->setText(QStringLiteral("Registre partagé : serveur %1, base %2")
                        .arg(m_reglages.hoteServeur, m_reglages.baseServeur));
  }
  // A refused password file does not stop the connection, which is tried with an empty password;
  // the warning joins the location text to say why.
  if (!avertissement.isEmpty()) m_lieu->setText(m_lieu->text() + QLatin1Char('\n') + avertissement);
  RemplitEleves({});
}

void PartieMaitre::RemplitEleves(const QString& choisi) {
  {
    // Clearing, filling and selecting could each fire currentIndexChanged and run the report's
    // queries again. Signals stay blocked for this inner scope, and the single call to Montre
    // after it loads the final choice once.
    const QSignalBlocker silence(m_eleves);
    m_eleves->clear();
    // This entry carries no data, so EleveChoisi returns an empty string for it, which stands for
    // the whole class. Pupils carry their name as data.
    m_eleves->addItem(kTouteLaClasse);
    for (const QString& nom : m_registre.Eleves()) m_eleves->addItem(nom, nom);
    // findData gives -1 for a name that is not listed; max turns that into 0, the class.
    const int index = choisi.isEmpty() ? 0 : m_eleves->findData(choisi);
    m_eleves->setCurrentIndex(std::max(0, index));
  }
  Montre(EleveChoisi());
}

QString PartieMaitre::EleveChoisi() const { return m_eleves->currentData().toString(); }

void PartieMaitre::Montre(const QString& eleve) {
  // A record that is not open and a query that fails both leave m_rapport empty, and that alone
  // then decides the buttons, the error text and the early return.
  m_rapport = m_registre.Ok() ? m_registre.Rapport(eleve) : std::nullopt;
  m_lignes->clear();
  m_efface->setEnabled(m_rapport.has_value() && !eleve.isEmpty());
  m_csv->setEnabled(m_rapport.has_value());
  m_pdf->setEnabled(m_rapport.has_value());
  if (!m_rapport) {
    m_resume->setText(m_registre.Erreur());
    m_resume->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_courbe->SetJours({});
    return;
  }
  m_resume->setStyleSheet({});
  m_resume->setText(QStringLiteral("%1 : %2 exercices, %3 réussis (%4).")
                        .arg(TitreRapport(*m_rapport))
                        .arg(m_rapport->ensemble.total)
                        .arg(m_rapport->ensemble.justes)
                        .arg(TexteTaux(m_rapport->ensemble)));
  m_courbe->SetJours(m_rapport->parJour);
  for (const LigneRapport& ligne : LignesRapport(*m_rapport)) {
    // Built with the tree as parent, the item is added to it and owned by it; the clear above
    // deletes those of the previous report.
    auto* element = new QTreeWidgetItem(m_lignes);
    element->setText(0, ligne.rubrique);
    element->setText(1, ligne.element);
    // The success count and the number of mistakes are each optional, and an absent one leaves its
    // columns blank. With 7 right out of 10, column 2 reads 7/10.
    if (ligne.reussite) {
      element->setText(
          2, QStringLiteral("%1/%2").arg(ligne.reussite->justes).arg(ligne.reussite->total));
      element->setText(3, TexteTaux(*ligne.reussite));
    }
    if (ligne.erreurs) element->setText(4, QString::number(*ligne.erreurs));
  }
}

// Shared by both exports: `format` turns the stored report into bytes, and runs only once a path
// has been chosen.
void PartieMaitre::Exporte(const QString& titre, const QString& extension, const QString& filtre,
                           const std::function<QByteArray(const RapportRegistre&)>& format) {
  if (!m_rapport) return;
  const QString nom =
      (m_rapport->eleve.isEmpty() ? QStringLiteral("bilan classe")
                                  : QStringLiteral("bilan %1").arg(m_rapport->eleve)) +
      extension;
  const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString chemin = QFileDialog::getSaveFileName(this, titre, QDir(dossier).filePath(nom), filtre);
  if (chemin.isEmpty()) return;
  // The extension is added when the chosen name lacks it: bilan becomes bilan.csv, while bilan.CSV
  // is kept because case is ignored.
  if (!chemin.endsWith(extension, Qt::CaseInsensitive)) chemin += extension;
  QString erreur;
  if (EcritFichierEntier(chemin, format(*m_rapport), &erreur)) {
    m_resume->setText(
        m_resume->text() +
        QStringLiteral("\nEnregistré dans « %1 ».").arg(QDir::toNativeSeparators(chemin)));
    return;
  }
  JoueSon(SlotSon::MessageErreur);
  MessageSysteme(IconeSysteme::Exclamation, titre, erreur, false, this);
}

void PartieMaitre::ExporteCsv() {
  Exporte(QStringLiteral("Exporter le bilan en CSV"), QStringLiteral(".csv"),
          QStringLiteral("Tableau CSV (*.csv)"), RapportEnCsv);
}

void PartieMaitre::ExportePdf() {
  Exporte(QStringLiteral("Exporter le bilan en PDF"), QStringLiteral(".pdf"),
          QStringLiteral("Document PDF (*.pdf)"), RapportEnPdf);
}

void PartieMaitre::EffaceEleve() {
  const QString eleve = EleveChoisi();
  // The class entry has an empty name and must not reach the deletion; the report supplies the
  // count quoted in the question.
  if (eleve.isEmpty() || !m_rapport) return;
  const QString question =
      QStringLiteral(
          "Effacer tout le registre de « %1 » ?\n%2 exercices enregistrés seront "
          "perdus ; cela ne peut être défait.")
          .arg(eleve)
          .arg(m_rapport->ensemble.total);
  if (MessageSysteme(IconeSysteme::Question, QStringLiteral("Effacer le registre d'un élève"),
                     question, true, this) != Reponse::Oui) {
    return;
  }
  if (!m_registre.EffaceEleve(eleve)) {
    JoueSon(SlotSon::MessageErreur);
    MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Effacer le registre d'un élève"),
                   m_registre.Erreur(), false, this);
    return;
  }
  RemplitEleves({});
}

void PartieMaitre::OuvreServeur() {
  ReglagesServeur reglages(m_reglages, m_cheminReglages, this);
  // Cancelling keeps the record already open. Accepting opens again from m_reglages, since the
  // host or the base may have changed.
  if (reglages.exec() == QDialog::Accepted) OuvreRegistre();
}

}  // namespace tempora

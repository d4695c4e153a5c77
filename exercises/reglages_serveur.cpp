// The shared server's settings.
#include "reglages_serveur.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "registre.h"

namespace tempora {

// The dialog edits the server part of a ReglagesSerie owned by the caller, which must outlive it
// because only a reference is held. Testing and saving both read the fields into a copy through
// Saisis and have Manque check it, so the caller's settings stay untouched until a save succeeds.
// Dit shows refusals and test results in one label. Cancelling just closes the dialog.
ReglagesServeur::ReglagesServeur(ReglagesSerie& reglages, QString chemin, QWidget* parent)
    : QDialog(parent), m_reglages(reglages), m_chemin(std::move(chemin)) {
  setObjectName(QStringLiteral("ReglagesServeur"));
  setWindowTitle(QStringLiteral("Serveur partagé du registre"));
  // Each field has the dialog as parent, so Qt deletes it with the dialog and the member pointers
  // own nothing.
  m_hote = new QLineEdit(m_reglages.hoteServeur, this);
  m_hote->setPlaceholderText(QStringLiteral("vide : le registre reste sur cet ordinateur"));
  m_port = new QSpinBox(this);
  // The range comes before the value: a new QSpinBox stops at 99 and would cut 5432 down to that.
  m_port->setRange(1, 65535);
  m_port->setValue(m_reglages.portServeur);
  m_base = new QLineEdit(m_reglages.baseServeur, this);
  m_utilisateur = new QLineEdit(m_reglages.utilisateurServeur, this);
  m_fichierMotDePasse = new QLineEdit(m_reglages.fichierMotDePasse, this);
  m_fichierMotDePasse->setPlaceholderText(QStringLiteral("facultatif"));

  auto* note = new QLabel(
      QStringLiteral("Le mot de passe n'est jamais enregistré par le programme. Il est lu dans "
                     "la variable d'environnement TEMPORA_PG_MOT_DE_PASSE ou, à défaut, sur la "
                     "première ligne du fichier indiqué ci-dessus, qui doit n'être lisible que "
                     "par vous (chmod 600)."),
      this);
  note->setWordWrap(true);
  m_etat = new QLabel(this);
  m_etat->setObjectName(QStringLiteral("EtatServeur"));
  m_etat->setWordWrap(true);
  m_etat->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* formulaire = new QFormLayout;
  formulaire->addRow(QStringLiteral("Serveur (nom ou adresse) :"), m_hote);
  formulaire->addRow(QStringLiteral("Port :"), m_port);
  formulaire->addRow(QStringLiteral("Base de données :"), m_base);
  formulaire->addRow(QStringLiteral("Utilisateur :"), m_utilisateur);
  formulaire->addRow(QStringLiteral("Fichier du mot de passe :"), m_fichierMotDePasse);

  auto* boutons = new QDialogButtonBox(this);
  m_test = boutons->addButton(QStringLiteral("Tester la connexion"), QDialogButtonBox::ActionRole);
  m_enregistre = boutons->addButton(QStringLiteral("Enregistrer"), QDialogButtonBox::AcceptRole);
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  connect(m_test, &QPushButton::clicked, this, &ReglagesServeur::TesteConnexion);
  // The click goes to Enregistre, which calls accept itself. Connecting the box's accepted signal
  // to accept would close the dialog even after a failed save.
  connect(m_enregistre, &QPushButton::clicked, this, &ReglagesServeur::Enregistre);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(formulaire);
  colonne->addWidget(note);
  colonne->addWidget(m_etat);
  colonne->addWidget(boutons);
  setMinimumWidth(520);
}

ReglagesSerie ReglagesServeur::Saisis() const {
  // Starting from the current settings keeps those without a field here, such as the list, the
  // series length and the teacher's code, when the whole struct is saved.
  ReglagesSerie reglages = m_reglages;
  // Trimming makes a host of blanks count as empty, which means no server.
  reglages.hoteServeur = m_hote->text().trimmed();
  reglages.portServeur = m_port->value();
  reglages.baseServeur = m_base->text().trimmed();
  reglages.utilisateurServeur = m_utilisateur->text().trimmed();
  reglages.fichierMotDePasse = m_fichierMotDePasse->text().trimmed();
  return reglages;
}

QString ReglagesServeur::Manque(const ReglagesSerie& reglages) const {
  // Without a host the other fields don't matter, so the form is complete. Otherwise the first gap
  // found is the one reported; the port needs no check because the spin box keeps it in range.
  if (reglages.hoteServeur.isEmpty()) return {};
  if (reglages.baseServeur.isEmpty())
    return QStringLiteral("Indiquez la base de données du serveur.");
  if (reglages.utilisateurServeur.isEmpty())
    return QStringLiteral("Indiquez l'utilisateur du serveur.");
  return {};
}

void ReglagesServeur::Dit(const QString& texte, bool echec) {
  m_etat->setStyleSheet(echec ? QStringLiteral("color: #b00000;")
                              : QStringLiteral("color: #006000;"));
  m_etat->setText(texte);
  // A long message must not squeeze the fields: the dialog grows to hold it.
  adjustSize();
}

bool ReglagesServeur::TesteConnexion() {
  const ReglagesSerie essai = Saisis();
  // Having no server is a valid choice, so the test succeeds without connecting.
  if (essai.hoteServeur.isEmpty()) {
    Dit(QStringLiteral("Aucun serveur n'est indiqué : le registre reste dans un fichier de cet "
                       "ordinateur."),
        false);
    return true;
  }
  if (const QString manque = Manque(essai); !manque.isEmpty()) {
    Dit(manque, true);
    return false;
  }
  QString erreur;
  // A password problem does not stop the test, since a PostgreSQL server can be set up to accept a
  // user without one. The reason is kept and added to the message only if the connection fails.
  const QString motDePasse = MotDePasseServeur(essai.fichierMotDePasse, &erreur);
  // The test opens its own local record from the typed values, so they can be tried before being
  // saved.
  Registre registre;
  if (!registre.OuvreServeur(
          {essai.hoteServeur, essai.portServeur, essai.baseServeur, essai.utilisateurServeur},
          motDePasse)) {
    QString texte = QStringLiteral(
                        "Le serveur « %1 » (port %2) ne répond pas ou refuse la "
                        "connexion.\n%3")
                        .arg(essai.hoteServeur)
                        .arg(essai.portServeur)
                        .arg(registre.Erreur());
    if (!erreur.isEmpty()) texte += QLatin1Char('\n') + erreur;
    Dit(texte, true);
    return false;
  }
  Dit(QStringLiteral("Connexion réussie : le registre de la base « %1 » est prêt (%2 élèves).")
          .arg(essai.baseServeur)
          .arg(registre.Eleves().size()),
      false);
  return true;
}

void ReglagesServeur::Enregistre() {
  const ReglagesSerie nouveaux = Saisis();
  if (const QString manque = Manque(nouveaux); !manque.isEmpty()) {
    Dit(manque, true);
    return;
  }
  QString erreur;
  // The file is written before the settings in memory change, so a failed write leaves both the
  // dialog open and the caller's values as they were. With an empty path the file is skipped and
  // only memory is updated.
  if (!m_chemin.isEmpty() && !EcritReglagesSerie(m_chemin, nouveaux, &erreur)) {
    Dit(erreur + QStringLiteral(" Rien n'a changé."), true);
    return;
  }
  // This assigns through the reference, so the caller sees the new values as soon as the dialog
  // closes.
  m_reglages = nouveaux;
  accept();
}

}  // namespace tempora

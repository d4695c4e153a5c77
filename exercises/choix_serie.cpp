// The list and length of a series, in the set-up dialog.
#include "choix_serie.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include "commun.h"
#include "message.h"
#include "questions_ecran.h"
#include "sons.h"

namespace tempora {
namespace {

// Two combo boxes write the user's choices straight into the caller's settings, and a button opens
// the teacher's part. The handlers hang on activated, which only a user's choice emits, so filling
// the boxes in the constructor changes no setting. The teacher's own list must pass the code, the
// choice of a file and a trial reading before it is kept; if one of these fails, the box goes back
// to the list in force. The settings are held by reference and must outlive the widget.
QString TexteLongueur(int longueur) {
  return longueur == 0 ? QStringLiteral("sans fin") : QStringLiteral("%1 exercices").arg(longueur);
}

}  // namespace

ChoixSerie::ChoixSerie(ReglagesSerie& reglages, QWidget* parent)
    : QWidget(parent), m_reglages(reglages) {
  setObjectName(QStringLiteral("ChoixSerie"));
  m_listes = new QComboBox(this);
  m_listes->setObjectName(QStringLiteral("ListesVerbes"));
  for (const DescriptionListe& liste : kListesTirage) {
    m_listes->addItem(
        QString::fromUtf8(liste.nom.data(), static_cast<qsizetype>(liste.nom.size())));
  }
  // Rows and ListeTirage values are taken as the same numbers, here and in ChoisitListe, so
  // kListesTirage must stay in the order of the enum.
  m_listes->setCurrentIndex(static_cast<int>(m_reglages.liste));
  if (m_reglages.liste == ListeTirage::Personnelle && !m_reglages.fichierListe.isEmpty()) {
    m_listes->setItemText(static_cast<int>(ListeTirage::Personnelle),
                          QFileInfo(m_reglages.fichierListe).fileName());
  }
  m_longueurs = new QComboBox(this);
  m_longueurs->setObjectName(QStringLiteral("LongueursSerie"));
  for (int longueur : kLongueursSerie) m_longueurs->addItem(TexteLongueur(longueur), longueur);
  // For a length that is not in kLongueursSerie, findData gives -1: the box shows no choice and
  // the setting stays until the user picks one.
  m_longueurs->setCurrentIndex(m_longueurs->findData(m_reglages.longueur));

  // The long list names must not push the labels out of the dialog.
  for (QComboBox* liste : {m_listes, m_longueurs}) {
    liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    liste->setMinimumContentsLength(10);
  }
  auto* formulaire = new QFormLayout(this);
  formulaire->setContentsMargins(0, 0, 0, 0);
  formulaire->addRow(QStringLiteral("Verbes tirés :"), m_listes);
  formulaire->addRow(QStringLiteral("Série :"), m_longueurs);
  m_maitre = new QPushButton(QStringLiteral("Partie du maître..."), this);
  m_maitre->setObjectName(QStringLiteral("PartieMaitre"));
  m_maitre->setToolTip(QStringLiteral(
      "Bilan des élèves, effacement d'un registre, serveur partagé (code du maître)"));
  formulaire->addRow(QString(), m_maitre);
  connect(m_maitre, &QPushButton::clicked, this, [this] {
    // The code is asked for only if a part has been set; otherwise the click does nothing.
    if (m_partieMaitre && DemandeCodeMaitre(window(), m_reglages)) m_partieMaitre(window());
  });

  connect(m_listes, &QComboBox::activated, this, &ChoixSerie::ChoisitListe);
  connect(m_longueurs, &QComboBox::activated, this,
          [this](int index) { m_reglages.longueur = m_longueurs->itemData(index).toInt(); });
}

void ChoixSerie::ChoisitListe(int index) {
  const auto liste = static_cast<ListeTirage>(index);
  if (liste != ListeTirage::Personnelle) {
    m_reglages.liste = liste;
    return;
  }
  const bool permis = DemandeCodeMaitre(window(), m_reglages);
  const QString chemin = permis ? DemandeFichierListe(window()) : QString();
  // Empty after a refused code as well as when no file is given. The box already shows the new row
  // by then, so it must be set back.
  if (chemin.isEmpty()) {
    const QSignalBlocker silence(m_listes);
    m_listes->setCurrentIndex(static_cast<int>(m_reglages.liste));
    return;
  }
  // The reading works on a copy, so a refused list leaves m_reglages untouched.
  ReglagesSerie essai = m_reglages;
  essai.liste = ListeTirage::Personnelle;
  essai.fichierListe = chemin;
  const VerbesDeSerie tirage = VerbesATirer(essai);
  if (!tirage.message.isEmpty()) {
    JoueSon(SlotSon::MessageErreur);
    MessageSysteme(IconeSysteme::Exclamation, QStringLiteral("Liste de verbes"), tirage.message,
                   false, window());
  }
  // A message alone does not refuse the list: without listeRemplacee it is shown and the list is
  // still kept. The row's text changes only on success, so a former personal list keeps its file
  // name.
  if (tirage.listeRemplacee) {
    const QSignalBlocker silence(m_listes);
    m_listes->setCurrentIndex(static_cast<int>(m_reglages.liste));
    return;
  }
  m_reglages = essai;
  m_listes->setItemText(index, QFileInfo(chemin).fileName());
}

}  // namespace tempora

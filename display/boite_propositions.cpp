// The proposals box: a frame of the program's message boxes, sentences, one button per verb.
#include "boite_propositions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "commun.h"
#include "dessin.h"

namespace tempora::affichage {
namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString Qt8(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// "(à l')imparfait de l'indicatif" without its article, in small letters.
QString NomTemps(Temps temps) {
  QString titre = Qt8(TitreDuTemps(temps));
  // The first character is rewritten in place, so the title must not be empty.
  titre[0] = titre[0].toLower();
  return titre;
}

// Indexed directly by person number: 1 gives "je", 4 gives "nous", and the empty slot 0 keeps the
// numbers aligned.
constexpr std::array<const char*, 7> kPronoms = {"", "je", "tu", "il", "nous", "vous", "ils"};

}  // namespace

// Accent and form matches each get their own sentence in list order, while near spellings are
// gathered and joined into a single sentence placed after them.
QString BoitePropositions::Texte(const QString& mot, const std::vector<Proposition>& propositions) {
  QStringList phrases;
  QStringList proches;
  bool forme = false;
  for (const Proposition& p : propositions) {
    switch (p.source) {
      case Proposition::Source::SansAccents:
        // Both arguments go in through one arg call, so a "%2" typed in `mot` is not taken for a
        // placeholder.
        phrases << QStringLiteral("« %1 » s'écrit « %2 ».").arg(mot, Qt8(p.verbe));
        break;
      case Proposition::Source::Forme:
        forme = true;
        // `lecture` is dereferenced here, so a Forme proposal must carry one.
        phrases << Qt8(PhraseLecture(mot.toStdString(), *p.lecture));
        break;
      case Proposition::Source::Orthographe:
        proches << Qt8(p.verbe);
        break;
    }
  }
  if (!proches.isEmpty()) {
    // Only when no earlier sentence has explained the word does this one open by saying that it is
    // not in the list.
    phrases << (phrases.isEmpty()
                    ? QStringLiteral("« %1 » n'est pas dans la liste des verbes. Des verbes qui "
                                     "s'écrivent presque pareil : %2.")
                          .arg(mot, proches.join(QStringLiteral(", ")))
                    : QStringLiteral("Des verbes qui s'écrivent presque pareil : %1.")
                          .arg(proches.join(QStringLiteral(", "))));
  }
  phrases << (forme ? QStringLiteral("Choisissez un verbe pour le voir conjugué, la forme "
                                     "surlignée dans la page.")
                    : QStringLiteral("Choisissez un verbe pour le voir conjugué."));
  return phrases.join(QLatin1Char('\n'));
}

QString BoitePropositions::Legende(const Proposition& p) {
  const QString verbe = Qt8(p.verbe);
  if (p.source != Proposition::Source::Forme || !p.lecture) return verbe;
  // A reading without a tense is the past participle, which has no person to name.
  if (!p.lecture->temps) return QStringLiteral("%1 (participe passé)").arg(verbe);
  const bool imperatif = Description(*p.lecture->temps).mode == Mode::Imperatif;
  // The imperative is written without a subject pronoun, so its person is named through
  // NomPersonne instead; any other mood needs a person from 0 to 6.
  const QString personne =
      imperatif ? Qt8(NomPersonne(p.lecture->personne))
                : QString::fromLatin1(kPronoms[static_cast<std::size_t>(p.lecture->personne)]);
  return QStringLiteral("%1 (%2, %3)").arg(verbe, NomTemps(*p.lecture->temps), personne);
}

BoitePropositions::BoitePropositions(const QString& mot, std::vector<Proposition> propositions,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_propositions(std::move(propositions)) {
  setObjectName(QStringLiteral("BoitePropositions"));
  setModal(true);
  // Cut before the sentences and buttons are built, so both cover the same proposals: of 11, the
  // first 8 stay.
  if (m_propositions.size() > kNombreMax) m_propositions.resize(kNombreMax);

  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(Px(300), Px(240), Px(300), Px(300));
  colonne->setSpacing(Px(150));

  auto* titre = new QLabel(kTitreProgramme, this);
  titre->setFont(PoliceInterface(9.75, true));
  QPalette bleu = titre->palette();
  bleu.setColor(QPalette::WindowText, QColor(kBleu));
  titre->setPalette(bleu);
  colonne->addWidget(titre);

  // Reads the member, since the parameter has been moved from.
  m_texte = new QLabel(Texte(mot, m_propositions), this);
  m_texte->setObjectName(QStringLiteral("Explication"));
  // Plain text keeps markup typed in `mot` from being interpreted.
  m_texte->setTextFormat(Qt::PlainText);
  m_texte->setWordWrap(true);
  m_texte->setFont(PoliceInterface(9));
  // With the width fixed, word wrap decides the height that adjustSize later fits.
  m_texte->setFixedWidth(Px(6000));
  colonne->addWidget(m_texte);

  for (std::size_t i = 0; i < m_propositions.size(); ++i) {
    auto* bouton = new QPushButton(Legende(m_propositions[i]), this);
    bouton->setFont(PoliceInterface(9, i == 0));
    bouton->setAutoDefault(true);
    if (i == 0) bouton->setDefault(true);
    connect(bouton, &QPushButton::clicked, this, [this, i] {
      // The index is stored before accept() ends the dialog, so Choix() is ready when exec()
      // returns.
      m_choix = static_cast<int>(i);
      accept();
    });
    colonne->addWidget(bouton);
    m_boutons.push_back(bouton);
  }

  auto* ligne = new QHBoxLayout;
  ligne->addStretch();
  m_annuler = new QPushButton(QStringLiteral("Annuler"), this);
  m_annuler->setFont(PoliceInterface(9));
  m_annuler->setAutoDefault(false);
  connect(m_annuler, &QPushButton::clicked, this, &QDialog::reject);
  ligne->addWidget(m_annuler);
  colonne->addLayout(ligne);

  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(fond);
  setAutoFillBackground(true);
  adjustSize();
  // Centring comes after adjustSize, once the box has its final size.
  CentreFenetre(*this);
  if (!m_boutons.empty()) m_boutons.front()->setFocus();
}

// The pointer aims into the box's own vector, so it must not outlive the box; cancelling leaves
// m_choix at -1, hence nullptr.
const Proposition* BoitePropositions::Choix() const {
  return m_choix < 0 ? nullptr : &m_propositions[static_cast<std::size_t>(m_choix)];
}

// The window is frameless, so its border has to be drawn here.
void BoitePropositions::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DessineBordure(p, rect(), 2);
}

}  // namespace tempora::affichage

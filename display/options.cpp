// The Options menu.
#include "options.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QRawFont>
#include <algorithm>

#include "attente.h"
#include "choix_sons.h"
#include "f_ressou.h"
#include "fenetre_principale.h"
#include "reglages.h"

namespace tempora::affichage {

namespace {
// Fills the Options menu, writes the user's choices into the shared settings and passes them to
// the window. The constructor creates the fixed entries and leaves the font submenu empty; Remplit
// must run once the settings are read, to add the fonts and set the first marks. Handlers receive
// the position of their entry, which serves as font index, size offset or theme number. Since a
// click toggles a checkable entry by itself, the handlers for fonts, sizes, themes and sound
// definitions set the marks again.
constexpr std::array<const char*, 3> kCouleurs = {"Neutre", "Couleur 1", "Couleur 2"};
// The letters a font must have to write French. Symbol and dingbat fonts, which say they cover
// Latin because they map its code points to their own signs, lack "œ".
constexpr std::array<char32_t, 4> kLettresFrancaises = {U'é', U'è', U'ç', U'œ'};
}  // namespace

// Keeps what stands before the first " [", or the whole name when there is none.
QString NomDeFamille(const QString& famille) { return famille.section(QStringLiteral(" ["), 0, 0); }

bool EcritLeFrancais(const QString& famille) {
  const QFont police(famille);
  // The family the system really draws ("Arial" may be drawn by its metric twin).
  const QString reelle = QFontInfo(police).family();
  if (!QFontDatabase::writingSystems(reelle).contains(QFontDatabase::Latin)) return false;
  // The font's own glyphs, without the fallback fonts that would draw a missing letter.
  const QRawFont brute = QRawFont::fromFont(police, QFontDatabase::Latin);
  // A font that gives no usable raw font cannot be checked for its letters, so it is refused.
  if (!brute.isValid()) return false;
  for (const char32_t lettre : kLettresFrancaises) {
    if (!brute.supportsCharacter(lettre)) return false;
  }
  return true;
}

std::vector<QString> PolicesProposees() {
  std::vector<QString> polices;
  for (const QString& famille : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(famille) || !EcritLeFrancais(famille)) continue;
    // A family that several foundries supply comes once per foundry ("C059 [urw]", "C059
    // [UKWN]"): it is offered once.
    const QString nom = NomDeFamille(famille);
    // The comparison uses the shortened name, so a second foundry neither appears nor counts
    // towards the limit of kMaxPolices.
    if (std::find(polices.begin(), polices.end(), nom) != polices.end()) continue;
    polices.push_back(nom);
    if (polices.size() == static_cast<std::size_t>(kMaxPolices)) break;
  }
  return polices;
}

MenuOptions::MenuOptions(FenetrePrincipale& fenetre) : QObject(&fenetre), m_fenetre(fenetre) {
  QMenu* menu = fenetre.MenuOptions();
  m_menuPolices = menu->addMenu(QStringLiteral("Police de caractères"));
  m_menuPolices->setObjectName(QStringLiteral("menuPolices"));
  m_menuTailles = menu->addMenu(QStringLiteral("Taille des caractères"));
  m_menuTailles->setObjectName(QStringLiteral("menuTailles"));
  // Entry i stands for the size kTaillePoliceMin + i, both ends of the range included.
  // ChoisitTaille does the same sum, and RafraichitCoches reads the size back from the entry's
  // text, which must therefore remain a plain number.
  for (int i = 0; i < kNombreTailles; ++i) {
    QAction* taille = m_menuTailles->addAction(QString::number(kTaillePoliceMin + i));
    taille->setCheckable(true);
    connect(taille, &QAction::triggered, this, [this, i] { ChoisitTaille(i); });
    m_tailles[static_cast<std::size_t>(i)] = taille;
  }
  menu->addSeparator();
  for (std::size_t i = 0; i < kCouleurs.size(); ++i) {
    QAction* couleur = menu->addAction(QString::fromUtf8(kCouleurs[i]));
    couleur->setCheckable(true);
    connect(couleur, &QAction::triggered, this, [this, i] { ChoisitCouleur(static_cast<int>(i)); });
    m_couleurs[i] = couleur;
  }
  menu->addSeparator();
  m_infoBulle = menu->addAction(QStringLiteral("Info-bulle visible"));
  m_infoBulle->setCheckable(true);
  m_infoBulle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  connect(m_infoBulle, &QAction::triggered, this, &MenuOptions::BasculeInfoBulle);
  menu->addSeparator();
  m_sonActive = menu->addAction(QStringLiteral("Son activé"));
  m_sonActive->setCheckable(true);
  connect(m_sonActive, &QAction::triggered, this, &MenuOptions::BasculeSon);
  m_definitionSons[0] = menu->addAction(QStringLiteral("Sons par défaut"));
  m_definitionSons[1] = menu->addAction(QStringLiteral("Sons définis pas l'utilisateur"));
  for (int i = 0; i < 2; ++i) {
    m_definitionSons[static_cast<std::size_t>(i)]->setCheckable(true);
    connect(m_definitionSons[static_cast<std::size_t>(i)], &QAction::triggered, this,
            [this, i] { ChoixSons(i); });
  }
  connect(menu, &QMenu::aboutToShow, this, &MenuOptions::RafraichitCoches);
}

void MenuOptions::Remplit() {
  const Reglages& reglages = ReglagesCourants();
  // Deleting an action also takes it out of the menu, so Remplit can run again without doubling
  // the fonts. The list is emptied with it, because each new handler keeps an index into
  // m_polices.
  for (QAction* ancienne : m_polices) delete ancienne;
  m_polices.clear();
  const std::vector<QString> polices = PolicesProposees();
  for (std::size_t i = 0; i < polices.size(); ++i) {
    QAction* police = m_menuPolices->addAction(polices[i]);
    police->setCheckable(true);
    connect(police, &QAction::triggered, this, [this, i] { ChoisitPolice(static_cast<int>(i)); });
    m_polices.push_back(police);
  }
  // Below kSeuilCouleurs colours only the first theme, "Neutre", can be chosen.
  const bool couleurs = reglages.NombreCouleurs >= kSeuilCouleurs;
  m_couleurs[1]->setEnabled(couleurs);
  m_couleurs[2]->setEnabled(couleurs);
  m_infoBulle->setChecked(reglages.InfoBulle);
  m_sonActive->setChecked(reglages.SonActive == 1);
  // RafraichitCoches does not touch these two marks; after this they change in ChoixSons.
  const bool parDefaut = SonsParDefaut(reglages);
  m_definitionSons[0]->setChecked(parDefaut);
  m_definitionSons[1]->setChecked(!parDefaut);
  RafraichitCoches();
}

void MenuOptions::RafraichitCoches() {
  const Reglages& reglages = ReglagesCourants();
  // A font name that the system replaces ("Arial" where only its metric twin is installed) has
  // no entry of its own: the entry of the font the page really uses is checked then.
  QString cochee = reglages.PoliceChoisie;
  // The replacement name is used for the mark only and the setting keeps its own. The foundry is
  // cut off because the entries are named without it; if the result is not in the menu either, no
  // font is checked.
  if (std::none_of(m_polices.begin(), m_polices.end(),
                   [&cochee](const QAction* police) { return police->text() == cochee; }))
    cochee = NomDeFamille(QFontInfo(m_fenetre.PoliceDeLaPage()).family());
  for (QAction* police : m_polices) police->setChecked(police->text() == cochee);
  const bool verbe = m_fenetre.VerbeAffiche();
  m_menuTailles->menuAction()->setEnabled(verbe);
  for (QAction* taille : m_tailles)
    taille->setChecked(verbe && taille->text().toInt() == reglages.TaillePolice);
  for (std::size_t i = 0; i < m_couleurs.size(); ++i)
    m_couleurs[i]->setChecked(static_cast<int>(i) == reglages.CouleurChoisie);
  m_infoBulle->setChecked(reglages.InfoBulle);
  m_sonActive->setChecked(reglages.SonActive == 1);
}

void MenuOptions::ChoisitPolice(int entree) {
  if (entree < 0 || entree >= static_cast<int>(m_polices.size())) return;
  Reglages& reglages = ReglagesCourants();
  // The setting takes the name that FixePolicePage returns, which need not be the text of the
  // entry.
  reglages.PoliceChoisie =
      m_fenetre.FixePolicePage(m_polices[static_cast<std::size_t>(entree)]->text());
  if (m_fenetre.VerbeAffiche())
    m_fenetre.ConjugueSurLaPage();
  else
    m_fenetre.RetourDepart();
  RafraichitCoches();
}

void MenuOptions::ChoisitTaille(int entree) {
  Reglages& reglages = ReglagesCourants();
  // There is no range check here: entree must lie between 0 and kNombreTailles - 1, as it does
  // from the menu's own entries.
  reglages.TaillePolice = kTaillePoliceMin + entree;
  m_fenetre.FixeTaillePage(reglages.TaillePolice);
  if (m_fenetre.VerbeAffiche()) m_fenetre.ConjugueSurLaPage();
  RafraichitCoches();
}

void MenuOptions::ChoisitCouleur(int entree) {
  Reglages& reglages = ReglagesCourants();
  // The marks are set before the early return below. The themes are in no exclusive group, so
  // clicking the current one has just unchecked it, and returning first would leave no theme
  // checked.
  for (std::size_t i = 0; i < m_couleurs.size(); ++i)
    m_couleurs[i]->setChecked(static_cast<int>(i) == entree);
  if (entree == reglages.CouleurChoisie) return;
  reglages.CouleurChoisie = entree;
  m_fenetre.ChangeTheme();
}

// Qt toggles the mark before it emits triggered, so isChecked already gives the new choice.
void MenuOptions::BasculeInfoBulle() { ReglagesCourants().InfoBulle = m_infoBulle->isChecked(); }

void MenuOptions::BasculeSon() {
  Reglages& reglages = ReglagesCourants();
  // The setting is a number, and the menu shows the sound as on for the value 1 alone.
  reglages.SonActive = m_sonActive->isChecked() ? 1 : 0;
}

void MenuOptions::ChoixSons(int entree) {
  if (entree == 0) {
    ChoisitSonsParDefaut();
  } else {
    OuvreChoixSons(&m_fenetre, FondTheme(ReglagesCourants().CouleurChoisie));
  }
  // Both marks are written from the entry chosen, since a click on the one already checked would
  // otherwise leave neither checked. A call from outside the menu gets the right marks in the same
  // way.
  m_definitionSons[0]->setChecked(entree == 0);
  m_definitionSons[1]->setChecked(entree != 0);
}

}  // namespace tempora::affichage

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
constexpr std::array<const char*, 3> kCouleurs = {"Neutre", "Couleur 1", "Couleur 2"};
// The letters a font must have to write French. Symbol and dingbat fonts, which say they cover
// Latin because they map its code points to their own signs, lack "œ".
constexpr std::array<char32_t, 4> kLettresFrancaises = {U'é', U'è', U'ç', U'œ'};
}  // namespace

QString NomDeFamille(const QString& famille) { return famille.section(QStringLiteral(" ["), 0, 0); }

bool EcritLeFrancais(const QString& famille) {
  const QFont police(famille);
  // The family the system really draws ("Arial" may be drawn by its metric twin).
  const QString reelle = QFontInfo(police).family();
  if (!QFontDatabase::writingSystems(reelle).contains(QFontDatabase::Latin)) return false;
  // The font's own glyphs, without the fallback fonts that would draw a missing letter.
  const QRawFont brute = QRawFont::fromFont(police, QFontDatabase::Latin);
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
    if (std::find(polices.begin(), polices.end(), nom) != polices.end()) continue;
    polices.push_back(nom);
    if (polices.size() == static_cast<std::size_t>(kMaxPolices)) break;
  }
  return polices;
}

MenuOptions::MenuOptions(FenetrePrincipale& fenetre) : QObject(&fenetre), m_fenetre(fenetre) {
  QMenu* menu = fenetre.MenuOptions();
  M_ChoixPolice = menu->addMenu(QStringLiteral("Police de caractères"));
  M_ChoixPolice->setObjectName(QStringLiteral("M_ChoixPolice"));
  M_ChoixTaillePolice = menu->addMenu(QStringLiteral("Taille des caractères"));
  M_ChoixTaillePolice->setObjectName(QStringLiteral("M_ChoixTaillePolice"));
  for (int i = 0; i < kNombreTailles; ++i) {
    QAction* taille = M_ChoixTaillePolice->addAction(QString::number(kTailleMin + i));
    taille->setCheckable(true);
    connect(taille, &QAction::triggered, this, [this, i] { ChoisitTaille(i); });
    M_TaillePolice[static_cast<std::size_t>(i)] = taille;
  }
  menu->addSeparator();
  for (std::size_t i = 0; i < kCouleurs.size(); ++i) {
    QAction* couleur = menu->addAction(QString::fromUtf8(kCouleurs[i]));
    couleur->setCheckable(true);
    connect(couleur, &QAction::triggered, this, [this, i] { ChoisitCouleur(static_cast<int>(i)); });
    M_Couleur[i] = couleur;
  }
  menu->addSeparator();
  M_Infobulle = menu->addAction(QStringLiteral("Info-bulle visible"));
  M_Infobulle->setCheckable(true);
  M_Infobulle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  connect(M_Infobulle, &QAction::triggered, this, &MenuOptions::BasculeInfoBulle);
  menu->addSeparator();
  M_SonActive = menu->addAction(QStringLiteral("Son activé"));
  M_SonActive->setCheckable(true);
  connect(M_SonActive, &QAction::triggered, this, &MenuOptions::BasculeSon);
  M_DefiniSons[0] = menu->addAction(QStringLiteral("Sons par défaut"));
  M_DefiniSons[1] = menu->addAction(QStringLiteral("Sons définis pas l'utilisateur"));
  for (int i = 0; i < 2; ++i) {
    M_DefiniSons[static_cast<std::size_t>(i)]->setCheckable(true);
    connect(M_DefiniSons[static_cast<std::size_t>(i)], &QAction::triggered, this,
            [this, i] { ChoixSons(i); });
  }
  connect(menu, &QMenu::aboutToShow, this, &MenuOptions::RafraichitCoches);
}

void MenuOptions::Remplit() {
  const Reglages& reglages = ReglagesCourants();
  for (QAction* ancienne : M_Police) delete ancienne;
  M_Police.clear();
  const std::vector<QString> polices = PolicesProposees();
  for (std::size_t i = 0; i < polices.size(); ++i) {
    QAction* police = M_ChoixPolice->addAction(polices[i]);
    police->setCheckable(true);
    connect(police, &QAction::triggered, this, [this, i] { ChoisitPolice(static_cast<int>(i)); });
    M_Police.push_back(police);
  }
  const bool couleurs = reglages.NombreCouleurs >= kSeuilCouleurs;
  M_Couleur[1]->setEnabled(couleurs);
  M_Couleur[2]->setEnabled(couleurs);
  M_Infobulle->setChecked(reglages.InfoBulle);
  M_SonActive->setChecked(reglages.SonActive == 1);
  const bool parDefaut = SonsParDefaut(reglages);
  M_DefiniSons[0]->setChecked(parDefaut);
  M_DefiniSons[1]->setChecked(!parDefaut);
  RafraichitCoches();
}

void MenuOptions::RafraichitCoches() {
  const Reglages& reglages = ReglagesCourants();
  // A font name that the system replaces ("Arial" where only its metric twin is installed) has
  // no entry of its own: the entry of the font the page really uses is checked then.
  QString cochee = reglages.PoliceChoisie;
  if (std::none_of(M_Police.begin(), M_Police.end(),
                   [&cochee](const QAction* police) { return police->text() == cochee; }))
    cochee = NomDeFamille(QFontInfo(m_fenetre.PoliceDeLaPage()).family());
  for (QAction* police : M_Police) police->setChecked(police->text() == cochee);
  const bool verbe = m_fenetre.VerbeAffiche();
  M_ChoixTaillePolice->menuAction()->setEnabled(verbe);
  for (QAction* taille : M_TaillePolice)
    taille->setChecked(verbe && taille->text().toInt() == reglages.TaillePolice);
  for (std::size_t i = 0; i < M_Couleur.size(); ++i)
    M_Couleur[i]->setChecked(static_cast<int>(i) == reglages.CouleurChoisie);
  M_Infobulle->setChecked(reglages.InfoBulle);
  M_SonActive->setChecked(reglages.SonActive == 1);
}

void MenuOptions::ChoisitPolice(int entree) {
  if (entree < 0 || entree >= static_cast<int>(M_Police.size())) return;
  Reglages& reglages = ReglagesCourants();
  reglages.PoliceChoisie =
      m_fenetre.FixePolicePage(M_Police[static_cast<std::size_t>(entree)]->text());
  if (m_fenetre.VerbeAffiche())
    m_fenetre.ConjugueSurLaPage();
  else
    m_fenetre.RetourDepart();
  RafraichitCoches();
}

void MenuOptions::ChoisitTaille(int entree) {
  Reglages& reglages = ReglagesCourants();
  reglages.TaillePolice = kTailleMin + entree;
  m_fenetre.FixeTaillePage(reglages.TaillePolice);
  if (m_fenetre.VerbeAffiche()) m_fenetre.ConjugueSurLaPage();
  RafraichitCoches();
}

void MenuOptions::ChoisitCouleur(int entree) {
  Reglages& reglages = ReglagesCourants();
  for (std::size_t i = 0; i < M_Couleur.size(); ++i)
    M_Couleur[i]->setChecked(static_cast<int>(i) == entree);
  if (entree == reglages.CouleurChoisie) return;
  reglages.CouleurChoisie = entree;
  m_fenetre.ChangeTheme();
}

void MenuOptions::BasculeInfoBulle() { ReglagesCourants().InfoBulle = M_Infobulle->isChecked(); }

void MenuOptions::BasculeSon() {
  Reglages& reglages = ReglagesCourants();
  reglages.SonActive = M_SonActive->isChecked() ? 1 : 0;
}

void MenuOptions::ChoixSons(int entree) {
  if (entree == 0) {
    ChoisitSonsParDefaut();
  } else {
    Sablier(1);
    OuvreChoixSons(&m_fenetre, FondTheme(ReglagesCourants().CouleurChoisie));
    Sablier(0);
  }
  M_DefiniSons[0]->setChecked(entree == 0);
  M_DefiniSons[1]->setChecked(entree != 0);
}

}  // namespace tempora::affichage

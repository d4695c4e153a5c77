// The verb-list window: letters, the verbs of a letter, OK / Annule / Aide.
#include "listverb.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <array>
#include <string>

#include "attente.h"
#include "bouton.h"
#include "commun.h"
#include "dessin.h"
#include "erreur.h"
#include "liste_verbes.h"
#include "message.h"
#include "sons.h"
#include "texte.h"

namespace tempora {
namespace {

// The letters whose accented initials the list also files under them.
struct InitialesLettre {
  char lettre;
  // Six places because "e" needs them all: three initials, each alone and after "s'". "o" fills
  // four and leaves two empty.
  std::array<std::string_view, 6> debuts;  // "" ends the list
};
constexpr InitialesLettre kInitialesAccentuees[] = {
    {'e', {"e", "é", "ê", "s'e", "s'é", "s'ê"}},
    {'o', {"o", "ô", "s'o", "s'ô", "", ""}},
};

// Geometry of the window, in pixels.
constexpr int kLargeur = 370;
constexpr int kHauteur = 430;
constexpr int kMarge = 20;
constexpr int kLargeurListe = kLargeur - 2 * kMarge;
constexpr int kLargeurBouton = 100;
constexpr int kHauteurBouton = 36;

constexpr double kTailleListes = 13.5;

// The list belongs to `parent`, which deletes it. Sorting stays off so that items keep the order
// they are added in, which is the order of the entry numbers. Uniform sizes let Qt measure one row
// instead of thousands.
QListWidget* NouvelleListe(QWidget* parent, const char* nom) {
  auto* liste = new QListWidget(parent);
  liste->setObjectName(QString::fromLatin1(nom));
  liste->setSelectionMode(QAbstractItemView::SingleSelection);
  liste->setSortingEnabled(false);
  liste->setUniformItemSizes(true);
  QFont police = PoliceInterface(kTailleListes);
  liste->setFont(police);
  QPalette palette = liste->palette();
  palette.setColor(QPalette::Base, QColor(kBlanc));
  palette.setColor(QPalette::Text, QColor(kRougeFonce));
  liste->setPalette(palette);
  return liste;
}

QLabel* NouvelleConsigne(QWidget* parent, const QString& texte, QWidget* compagnon, int haut) {
  auto* consigne = new QLabel(texte, parent);
  consigne->setFont(PoliceInterface(8.25, true));
  consigne->setGeometry(kMarge, haut, kLargeurListe, 18);
  // The buddy makes the letter after "&" in the text a keyboard shortcut that moves the focus to
  // that list. The last instruction has no list and passes null.
  if (compagnon != nullptr) consigne->setBuddy(compagnon);
  return consigne;
}

}  // namespace

// Letters in the table are matched by whole prefixes, so "s'é..." counts under 'e'. The other
// letters are compared after the reflexive pronoun is cut: "se laver" gives "laver" and is listed
// under 'l', not 's'.
bool CorrespondALettre(std::string_view entree, char lettre) {
  for (const InitialesLettre& initiales : kInitialesAccentuees) {
    if (initiales.lettre != lettre) continue;
    for (std::string_view debut : initiales.debuts) {
      // The unused places must be skipped, since every text begins with the empty string.
      if (!debut.empty() && CommencePar(entree, debut)) return true;
    }
    return false;
  }
  // The blank in "se " matters: "semer" keeps its full text and stays under 's'. The cut lengths,
  // 2 and 3, are those of the two prefixes.
  const std::string_view partie = CommencePar(entree, "s'")    ? entree.substr(2)
                                  : CommencePar(entree, "se ") ? entree.substr(3)
                                                               : entree;
  // This compares a single byte, so a UTF-8 accented initial, whose first byte is above 127, can't
  // match here. The emptiness test must come first because front() on an empty view is undefined.
  return !partie.empty() && partie.front() == lettre;
}

LISTVERB::LISTVERB(ModeListe mode, const QPixmap& fond, BandeAttente* attente,
                   ListeVerbes& liste, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_fond(fond), m_attente(attente), m_liste(liste) {
  const CurseurOccupe occupe;
  setObjectName(QStringLiteral("LISTVERB"));
  setWindowTitle(QStringLiteral("Liste des verbes"));
  setModal(true);
  setFixedSize(kLargeur, kHauteur);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  m_lettre = NouvelleListe(this, "Lettre");
  m_lettre->setGeometry(kMarge, 38, kLargeurListe, 110);
  m_afficheVerbe = NouvelleListe(this, "AfficheVerbe");
  m_afficheVerbe->setGeometry(kMarge, 180, kLargeurListe, 170);
  NouvelleConsigne(this, QStringLiteral("Choisir la première &lettre du verbe..."), m_lettre, 16);
  NouvelleConsigne(this, QStringLiteral("puis le &verbe dans la liste ci-dessous..."),
                   m_afficheVerbe, 158);
  NouvelleConsigne(this, QStringLiteral("puis OK."), nullptr, 352);

  const int hautBoutons = kHauteur - kHauteurBouton - 14;
  // The step is (330 - 100) / 2 = 115, so the buttons start at 20, 135 and 250, and the last one
  // ends at 350, exactly one margin from the right edge.
  const int pas = (kLargeurListe - kLargeurBouton) / 2;
  Bt_Annule = new BoutonImage(QStringLiteral("Annule"), this);
  Bt_Aide = new BoutonImage(QStringLiteral("Aide"), this);
  Bt_OK = new BoutonImage(QStringLiteral("OK"), this);
  Bt_Annule->setObjectName(QStringLiteral("Bt_Annule"));
  Bt_Aide->setObjectName(QStringLiteral("Bt_Aide"));
  Bt_OK->setObjectName(QStringLiteral("Bt_OK"));
  int gauche = kMarge;
  for (BoutonImage* bouton : {Bt_Annule, Bt_Aide, Bt_OK}) {
    bouton->setGeometry(gauche, hautBoutons, kLargeurBouton, kHauteurBouton);
    gauche += pas;
    // Each button shows the top-left part of the theme picture, raised.
    bouton->SetFond(m_fond);
    bouton->SetLargeurRelief(2);
    bouton->SetCouleurLegende(QColor(kRougeFonce));
  }
  // OK starts grey and disabled, matching m_okActif, which is false until a verb is selected.
  // ChoisitVerbe changes all three together.
  Bt_OK->SetCouleurLegende(QColor(kGris));
  Bt_OK->setEnabled(false);
  // The actions are tied to pressed, not clicked, so they run on mouse-down.
  connect(Bt_OK, &QAbstractButton::pressed, this, &LISTVERB::Confirme);
  connect(Bt_Annule, &QAbstractButton::pressed, this, &LISTVERB::Annule);
  connect(Bt_Aide, &QAbstractButton::pressed, this, &LISTVERB::Aide);

  JoueSon(SlotSon::AffichageListe);

  for (char lettre = 'a'; lettre <= 'z'; ++lettre) {
    m_lettre->addItem(QStringLiteral(" ") + QChar::fromLatin1(lettre));
  }
  connect(m_lettre, &QListWidget::itemSelectionChanged, this, &LISTVERB::ChoisitLettre);
  connect(m_afficheVerbe, &QListWidget::itemSelectionChanged, this, &LISTVERB::ChoisitVerbe);
  connect(m_afficheVerbe, &QListWidget::itemDoubleClicked, this, &LISTVERB::Confirme);

  if (m_attente != nullptr) m_attente->hide();
  // Hiding this button is also what forbids cancelling: Annule and Touche test isHidden(), which
  // reports this explicit hide even before the window itself is shown.
  if (m_mode == ModeListe::Exercice) Bt_Annule->hide();

  // Enter and Esc reach the window before the lists.
  m_lettre->installEventFilter(this);
  m_afficheVerbe->installEventFilter(this);
}

QString LISTVERB::TexteAide() {
  return QStringLiteral(
      "Pour trouver le verbe désiré dans les listes suivantes, choisir tout "
      "d'abord dans la  liste du haut la première lettre du verbe (faire "
      "défiler la liste et cliquer sur la lettre voulue).\n\n"
      "La liste des verbes trouvés s'affiche en-dessous : "
      "cliquer sur le verbe choisi puis \"OK\" ou double-cliquer sur celui-ci.\n\n"
      "Un petit moment est nécessaire pour afficher la conjugaison du verbe "
      "au présent de l'indicatif; il est ensuite possible de \"naviguer\" dans les "
      "différentes conjugaisons.\n\n"
      "Appuyer sur \"Annuler\" pour ne pas changer le verbe et sur \"Aide\" pour "
      "afficher ce message. ");
}

void LISTVERB::ChoisitLettre() {
  const QList<QListWidgetItem*> choix = m_lettre->selectedItems();
  if (choix.isEmpty()) return;
  const CurseurOccupe occupe;
  // The items read " a", " b" and so on, so the letter is the last character, not the first.
  const char lettre = choix.front()->text().back().toLatin1();
  try {
    // The range returned is narrower than the window loaded. For 'd', entries 1000 to 3999 are
    // loaded but only 1508 to 3305 are tested, and that range also holds the group's other
    // letters, which CorrespondALettre filters out.
    const Plage plage = m_liste.ChargeGroupe(GroupeDeLettre(std::string_view(&lettre, 1)));
    m_afficheVerbe->clear();
    QStringList verbes;
    for (int numero = plage.premier; numero <= plage.dernier; ++numero) {
      if (numero == kEntreeHorsOrdre) continue;
      const std::string_view entree = m_liste.Texte(numero);
      if (CorrespondALettre(entree, lettre)) {
        verbes << QString::fromUtf8(entree.data(), static_cast<qsizetype>(entree.size()));
      }
    }
    m_afficheVerbe->addItems(verbes);
  } catch (...) {
    // The exception is stopped here because a slot is called from Qt's event loop, which must not
    // be unwound by one.
    SignaleErreur();
    return;
  }
  m_afficheVerbe->scrollToTop();
}

void LISTVERB::ChoisitVerbe() {
  // An empty selection changes nothing: once a verb has been selected, OK stays active even if
  // another letter then replaces the list.
  if (m_afficheVerbe->selectedItems().isEmpty()) return;
  m_okActif = true;
  Bt_OK->setEnabled(true);
  Bt_OK->SetCouleurLegende(QColor(kRougeFonce));
}

void LISTVERB::Confirme() {
  if (!m_okActif) return;
  const QList<QListWidgetItem*> choix = m_afficheVerbe->selectedItems();
  // With OK active but no verb selected, as after a change of letter, the result is an empty
  // string. That differs from the absent result of a cancelled window.
  const QString verbe = choix.isEmpty() ? QString() : choix.front()->text();
  if (m_mode == ModeListe::Exercice && EstPronominal(verbe.toStdString())) {
    // Enter confirms too: the button shows it was pressed while the warning is up.
    Bt_OK->SetOccupe(true);
    MessageSysteme(IconeSysteme::Aucune, kNomProgramme,
                   QStringLiteral("Ne pas choisir un verbe à la forme pronominale (se ..., s'...) !"),
                   false, this);
    Bt_OK->SetOccupe(false);
    // Returning before LibereListe and accept keeps the window open with its list loaded, so
    // another verb can be picked.
    return;
  }
  // The result is stored before accept() ends the modal loop, because ChoisitDansListe reads it as
  // soon as exec() returns.
  m_resultat = verbe;
  m_liste.LibereListe();
  accept();
}

void LISTVERB::Annule() {
  // In exercise mode this returns at once. Otherwise m_resultat is left unset, which is how the
  // caller recognises a cancelled choice.
  if (Bt_Annule->isHidden()) return;
  m_liste.LibereListe();
  QDialog::reject();
}

void LISTVERB::Aide() {
  Bt_Aide->SetOccupe(true);
  AfficheMessage(QStringLiteral("Trouver le verbe désiré..."), TexteAide(),
                 {.placement = PlacementMessage::CoinEcran});
  Bt_Aide->SetOccupe(false);
}

// Enter and Esc count as handled even when they do nothing: Enter before a verb is chosen, or Esc
// in exercise mode, is swallowed instead of going on to the default handling.
bool LISTVERB::Touche(int touche) {
  switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m_okActif) Confirme();
      return true;
    case Qt::Key_Escape:
      if (!Bt_Annule->isHidden()) Annule();
      return true;
    default:
      return false;
  }
}

bool LISTVERB::eventFilter(QObject* objet, QEvent* evenement) {
  // Returning true keeps the key from the list that has the focus. Other keys, such as the arrows,
  // go through and still move the selection.
  if (evenement->type() == QEvent::KeyPress &&
      Touche(static_cast<QKeyEvent*>(evenement)->key())) {
    return true;
  }
  return QDialog::eventFilter(objet, evenement);
}

void LISTVERB::keyPressEvent(QKeyEvent* evenement) {
  // This covers keys that reach the dialog itself. Without it QDialog's own handling would run,
  // and Esc would close the window even in exercise mode.
  if (!Touche(evenement->key())) QDialog::keyPressEvent(evenement);
}

void LISTVERB::paintEvent(QPaintEvent* evenement) {
  if (m_fond.isNull()) {
    QDialog::paintEvent(evenement);
    return;
  }
  QPainter peintre(this);
  // The theme picture is drawn from the top-left corner, never stretched.
  peintre.fillRect(rect(), palette().window());
  // The picture may be smaller than the window, so the background filled in just before shows
  // wherever it does not reach.
  peintre.drawPixmap(0, 0, m_fond);
}

void LISTVERB::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  CentreFenetre(*this);
}

std::optional<QString> ChoisitDansListe(ModeListe mode, const QPixmap& fond,
                                        BandeAttente* attente, QWidget* parent) {
  if (attente != nullptr) attente->Patienter(false, QString());
  LISTVERB fenetre(mode, fond, attente, ListeVerbesCommune(), parent);
  fenetre.exec();
  // The return type is a value, so the result is copied out before `fenetre`, a local object, is
  // destroyed.
  return fenetre.Resultat();
}

}  // namespace tempora

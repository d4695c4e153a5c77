// The help index and the hardware note.
#include "aide.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "commun.h"
#include "message.h"

namespace tempora {

namespace {

// Root of the pages for QTextBrowser URLs; FeuilleDeStyle() reaches the same resource folder
// through QFile, which wants the ":/" form.
const QString kRacineAide = QStringLiteral("qrc:/aide/");
constexpr QSize kTailleAide{640, 560};

// The frame that the window manager puts around a window (title bar and borders), as it framed
// `fenetre`; before any window is framed, a usual title bar and thin borders.
QMargins CadreDe(const QWidget* fenetre) {
  if (fenetre != nullptr && fenetre->isVisible()) {
    const QRect dedans = fenetre->geometry();
    const QRect dehors = fenetre->frameGeometry();
    // Equal rectangles mean that no frame is known for the window, so the usual margins below are
    // used.
    if (dehors != dedans) {
      return {dedans.left() - dehors.left(), dedans.top() - dehors.top(),
              dehors.right() - dedans.right(), dehors.bottom() - dedans.bottom()};
    }
  }
  return {4, 28, 4, 4};
}

QString FeuilleDeStyle() {
  QFile fichier(QStringLiteral(":/aide/style.css"));
  // Without the style sheet the result is empty and the pages show unstyled.
  return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

}  // namespace

FenetreAide::FenetreAide(QWidget* parent)
    : QWidget(parent, Qt::Window), m_navigateur(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("FenetreAide"));
  setWindowTitle(QStringLiteral("Index de l'aide - ") + kNomProgramme);
  // Closing destroys the window, which resets the QPointer in AideOuverte(); OuvreAide() then
  // builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  m_navigateur->setObjectName(QStringLiteral("NavigateurAide"));
  // Must precede the first setSource(): a default style sheet applies only to HTML loaded after it
  // is set.
  m_navigateur->document()->setDefaultStyleSheet(FeuilleDeStyle());
  m_navigateur->setOpenExternalLinks(false);

  auto* sommaire = new QPushButton(QStringLiteral("&Sommaire"), this);
  auto* precedent = new QPushButton(QStringLiteral("&Précédent"), this);
  auto* suivant = new QPushButton(QStringLiteral("S&uivant"), this);
  auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
  // There is no history yet; the browser's two availability signals below switch these buttons on
  // and off from then on.
  precedent->setEnabled(false);
  suivant->setEnabled(false);
  connect(sommaire, &QPushButton::clicked, m_navigateur, &QTextBrowser::home);
  connect(precedent, &QPushButton::clicked, m_navigateur, &QTextBrowser::backward);
  connect(suivant, &QPushButton::clicked, m_navigateur, &QTextBrowser::forward);
  connect(fermer, &QPushButton::clicked, this, &QWidget::close);
  connect(m_navigateur, &QTextBrowser::backwardAvailable, precedent, &QWidget::setEnabled);
  connect(m_navigateur, &QTextBrowser::forwardAvailable, suivant, &QWidget::setEnabled);

  auto* boutons = new QHBoxLayout;
  boutons->addWidget(sommaire);
  boutons->addWidget(precedent);
  boutons->addWidget(suivant);
  boutons->addStretch();
  boutons->addWidget(fermer);
  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(boutons);
  colonne->addWidget(m_navigateur);
  resize(kTailleAide);
  // The first page loaded is the one home() returns to, so the index has to come before any
  // AffichePage().
  m_navigateur->setSource(QUrl(kRacineAide + QStringLiteral("index.html")));
}

void FenetreAide::AffichePage(const QString& page) {
  // `page` is a name relative to the help root, such as "index.html". The visit joins the history,
  // so "Précédent" leads back from it.
  m_navigateur->setSource(QUrl(kRacineAide + page));
}

namespace {
QPointer<FenetreAide>& AideOuverte() {
  // Holds the single help window without owning it, and turns null when that window is destroyed.
  static QPointer<FenetreAide> fenetre;
  return fenetre;
}

// Sizes the help window to fit the main window's screen, at most its usual size, and centres it
// there.
void PlaceAide(FenetreAide& fenetre) {
  // The parent may be a nested widget, so window() climbs to its top-level window. With no parent,
  // the primary screen and the usual frame margins serve instead.
  const QWidget* principale = fenetre.parentWidget() ? fenetre.parentWidget()->window() : nullptr;
  QScreen* ecran = principale != nullptr ? principale->screen() : QGuiApplication::primaryScreen();
  // With no screen, the window keeps the size its constructor gave it.
  if (ecran == nullptr) return;
  const QRect zone = ecran->availableGeometry();
  const QMargins cadre = CadreDe(principale);
  const QSize bords(cadre.left() + cadre.right(), cadre.top() + cadre.bottom());
  // Width and height are limited separately. On a free area of 1024 by 768 with the usual frame (8
  // wide, 32 high), 1016 by 736 remain, so the window keeps 640 by 560.
  fenetre.resize(kTailleAide.boundedTo(zone.size() - bords));
  // Same example: 648 by 592 with the frame, placed 188 from the left and 88 from the top. The
  // max() with 0 keeps the title bar on the screen when the window is larger than the area.
  const QSize dehors = fenetre.size() + bords;
  // move() places the frame's top-left corner.
  fenetre.move(zone.left() + std::max(0, (zone.width() - dehors.width()) / 2),
               zone.top() + std::max(0, (zone.height() - dehors.height()) / 2));
}
}  // namespace

void FermeAide() {
  if (AideOuverte()) AideOuverte()->close();
}

FenetreAide* OuvreAide(QWidget* parent) {
  // A reference, so that the assignment below reaches the shared pointer. `parent` and the
  // placement count only when the window is created; a window already open keeps its page, size
  // and place.
  QPointer<FenetreAide>& fenetre = AideOuverte();
  if (!fenetre) {
    fenetre = new FenetreAide(parent);
    // Centred on the screen of the main window, and all on it (a 1024 by 768 screen included).
    PlaceAide(*fenetre);
  }
  fenetre->show();
  // An open window may lie behind others, where show() alone would change nothing.
  fenetre->raise();
  fenetre->activateWindow();
  return fenetre;
}

QString TexteConfigurationMaterielle() {
  // The adjacent literals join into one string, so each piece must carry its own final space or
  // line break.
  return QStringLiteral(
      "Vous trouverez ci-dessous la configuration matérielle requise pour utiliser au mieux ce "
      "logiciel :\n"
      "\n"
      "- une carte graphique possédant au moins un affichage en 65000 couleurs (en dessous, les "
      "images sont "
      "de qualité inférieure, néanmoins ce logiciel fonctionne)\n"
      "\n"
      "- un affichage avec une résolution de 800 x 600 ou plus (sur un écran haute densité, "
      "le livre et les images suivent l'échelle du bureau et restent nets)\n"
      "\n"
      "- Linux avec un bureau X11 ou Wayland, et les bibliothèques Qt 6 et les polices "
      "Liberation (le paquet de Debian 12 ou ultérieur les installe avec le programme)\n"
      "\n"
      "- une carte son (facultative)\n"
      "\n"
      "- une imprimante (facultative), ou l'export en PDF\n"
      "\n"
      "- un ordinateur 64 bits qui fait tourner un bureau Linux actuel ; le programme lui-même "
      "occupe moins de 100 Mo de mémoire");
}

void AfficheConfigurationMaterielle() {
  AfficheMessage(QStringLiteral("Configuration matérielle"), TexteConfigurationMaterielle(),
                 {.placement = PlacementMessage::CoinEcran});
}

}  // namespace tempora

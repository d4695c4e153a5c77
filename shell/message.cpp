// The program's message box and the system message box.
#include "message.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "attente.h"
#include "bouton.h"
#include "commun.h"
#include "dessin.h"
#include "image_svg.h"

namespace tempora {

namespace {

// Design values of the box, in twips.
constexpr int kGaucheTitre = 960, kHautTitre = 480;
constexpr int kGaucheIcone = 360, kHautIcone = 240;
constexpr int kGaucheTexte = 300, kHautTexte = 1000, kLargeurTexte = 5355;
constexpr int kLargeurBouton = 1100, kHauteurBouton = 615;
constexpr int kMargeLargeur = 750, kMargeHauteur = 1300, kEcartBoutons = 400;
constexpr int kMargeCoin = 500;
constexpr int kDelaiFermeture = 200;  // ms

QPixmap IconeMessage(bool question) {
  // Drawn at the screen's device pixel ratio, so that it stays sharp on a high-DPI screen.
  const qreal ratio = RatioPixels();
  QPixmap image(QSize(32, 32) * ratio);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(kGris), 1));
  p.setBrush(QColor(0, 0, 160));
  // The half-pixel offsets put the one-pixel outline on whole pixels, from 1 to 31, inside the
  // 32-pixel image.
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  QFont police = PoliceInterface(14, true);
  // Replaces the sans-serif families but keeps the size and bold of the interface font, so the
  // symbol is drawn with serifs.
  police.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  p.setFont(police);
  p.setPen(QColor(kBlanc));
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter,
             question ? QStringLiteral("?") : QStringLiteral("i"));
  return image;
}

}  // namespace

F_MSG::F_MSG(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Et_Titre(new QLabel(this)),
      Et_Texte(new QLabel(this)),
      I_Reponse(new QLabel(this)),
      Bt_OK(new BoutonImage(QStringLiteral("OK"), this)),
      Bt_Annule(new BoutonImage(QStringLiteral("Non"), this)) {
  setObjectName(QStringLiteral("F_MSG"));
  setModal(true);
  setMouseTracking(true);
  Et_Titre->setObjectName(QStringLiteral("Et_Titre"));
  Et_Texte->setObjectName(QStringLiteral("Et_Texte"));
  I_Reponse->setObjectName(QStringLiteral("I_Reponse"));
  Bt_OK->setObjectName(QStringLiteral("Bt_OK"));
  Bt_Annule->setObjectName(QStringLiteral("Bt_Annule"));
  for (QLabel* etiquette : {Et_Titre, Et_Texte}) {
    etiquette->setTextFormat(Qt::PlainText);
    // The labels let the mouse through, so moves over the texts reach the box's own
    // mouseMoveEvent.
    etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  Et_Titre->move(Px(kGaucheTitre), Px(kHautTitre));
  QPalette bleu = Et_Titre->palette();
  bleu.setColor(QPalette::WindowText, QColor(kBleu));
  Et_Titre->setPalette(bleu);
  I_Reponse->setGeometry(Px(kGaucheIcone), Px(kHautIcone), 32, 32);
  Et_Texte->setWordWrap(true);
  for (BoutonImage* bouton : {Bt_OK, Bt_Annule}) {
    bouton->resize(Px(kLargeurBouton), Px(kHauteurBouton));
    bouton->SetContour(true);
    bouton->SetLargeurRelief(2);
  }
  Bt_Annule->hide();
  // Both buttons answer on the press, not the release. OK records its answer first; the other one
  // goes straight to closing and leaves m_reponse alone.
  connect(Bt_OK, &QAbstractButton::pressed, this, &F_MSG::ValideMessage);
  connect(Bt_Annule, &QAbstractButton::pressed, this, [this] { FermeMessage(Bt_Annule); });
  Minuterie1.setSingleShot(true);
  Minuterie1.setInterval(kDelaiFermeture);
  // Last step of closing: the busy cursor is dropped before done() ends exec(), and the dialog
  // result follows the answer already held in m_reponse.
  connect(&Minuterie1, &QTimer::timeout, this, [this] {
    m_sablierFermeture.reset();
    done(m_reponse == Reponse::Oui ? QDialog::Accepted : QDialog::Rejected);
  });
}

// Must run before the box is shown: it sets the fonts and texts first, measures them, then derives
// the size of the box and the place of the buttons. It also sets m_basTexte, which paintEvent
// needs.
void F_MSG::Prepare(const QString& titre, const QString& texte, const OptionsMessage& options) {
  const bool annuleVisible = options.avecNon;
  // Never shown (the box has no frame), but read by screen readers.
  setWindowTitle(titre);
  // Two separate options: question changes the captions and the title's size, while avecNon
  // decides whether the second button shows and which symbol the icon carries.
  if (options.question) {
    Bt_OK->setText(QStringLiteral("Oui"));
    Bt_Annule->setText(QStringLiteral("Non"));
    Bt_OK->SetLegendeGrasse(true);
    Bt_Annule->SetLegendeGrasse(true);
  }
  I_Reponse->setPixmap(IconeMessage(annuleVisible));

  Et_Texte->setFont(PoliceInterface(options.taille));
  QPalette palette = Et_Texte->palette();
  palette.setColor(QPalette::WindowText, options.couleur);
  Et_Texte->setPalette(palette);
  Et_Texte->setText(texte);
  // Only the horizontal part of the caller's alignment is kept; the text always starts at the top
  // of its area.
  Et_Texte->setAlignment((options.alignement & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  Et_Titre->setFont(PoliceInterface(options.question ? 8 : 9.75, true));
  Et_Titre->setText(titre);
  Et_Titre->adjustSize();

  // A width of 0 means the default: 5355 twips, or 357 pixels.
  const int largeurTexte = Px(options.largeurTwips != 0 ? options.largeurTwips : kLargeurTexte);
  // The height of wrapped text depends on its font and width, so this must follow setFont and
  // setText.
  const int hauteurTexte = Et_Texte->heightForWidth(largeurTexte);
  Et_Texte->setGeometry(Px(kGaucheTexte), Px(kHautTexte), largeurTexte, hauteurTexte);

  m_basTexte = Px(kHautTexte) + hauteurTexte;
  const int largeur = largeurTexte + Px(kMargeLargeur);
  const int hauteur = m_basTexte + Px(kMargeHauteur);
  setFixedSize(largeur, hauteur);
  const int hautBoutons = m_basTexte + Px(kEcartBoutons);
  const int largeurBouton = Px(kLargeurBouton);
  if (annuleVisible) {
    Bt_Annule->show();
    // Leaves one button's width free on each side: with the default text width the box is 407
    // pixels wide and a button 73, so OK sits at 261 and the other at 73.
    Bt_OK->move(largeur - 2 * largeurBouton, hautBoutons);
    Bt_Annule->move(largeurBouton, hautBoutons);
  } else {
    Bt_Annule->hide();
    Bt_OK->move((largeur - largeurBouton) / 2, hautBoutons);
  }

  // A title too long for the box is not cut off: the program's own title falls back to its short
  // name, any other is hidden and remains only as the window title.
  if (Et_Titre->x() + Et_Titre->width() > largeur) {
    if (titre == kTitreProgramme) {
      Et_Titre->setText(kNomProgramme);
      Et_Titre->adjustSize();
    } else {
      Et_Titre->hide();
    }
  }

  if (options.placement == PlacementMessage::CentreEcran) {
    CentreFenetre(*this);
  } else if (QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
    // The available area leaves out task bars and panels. QRect::right() is the last pixel inside,
    // hence the + 1: on an area 1920 wide from 0, a box of 407 with a 33-pixel margin goes to x =
    // 1480.
    const QRect zone = ecran->availableGeometry();
    move(zone.right() + 1 - largeur - Px(kMargeCoin), zone.bottom() + 1 - hauteur - Px(kMargeCoin));
  }
}

void F_MSG::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DessineBordure(p, rect(), 2);
  // The frame starts 10 pixels down and ends 17 below the text, which keeps it clear of the
  // buttons, placed 27 below the text.
  DessineCadre(p, Px(150), Px(150), width() - Px(300), m_basTexte + Px(100));
}

void F_MSG::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ValideMessage();
      break;
    case Qt::Key_Escape:
      // Escape answers only when there is a second button; a box with OK alone ignores it.
      if (Bt_Annule->isVisible()) FermeMessage(Bt_Annule);
      break;
    default:
      break;
  }
  // The key stops here and QDialog's handler is not called, as it would close the box on Escape
  // without the delay or the check above.
  event->accept();
}

void F_MSG::mouseMoveEvent(QMouseEvent* event) {
  m_sablierFermeture.reset();
  QDialog::mouseMoveEvent(event);
}

void F_MSG::ValideMessage() {
  m_reponse = Reponse::Oui;
  FermeMessage(Bt_OK);
}

// Closes in two steps: the box is frozen with its button held down, then the timer ends it 200 ms
// later. The answer must be recorded before this call.
void F_MSG::FermeMessage(BoutonImage* bouton) {
  // A closing already under way is not restarted, so the delay is not extended.
  if (Minuterie1.isActive()) return;
  m_sablierFermeture.emplace();
  // Disabling the box would raise it: it stays pressed until the box goes.
  bouton->SetOccupe(true);
  // From here the box takes no more clicks or keys while the timer runs.
  setEnabled(false);
  Minuterie1.start();
}

Reponse AfficheMessage(const QString& titre, const QString& texte, const OptionsMessage& options) {
  CurseurOccupe occupe;
  F_MSG boite(QApplication::activeWindow());
  boite.Prepare(titre, texte, options);
  // The busy cursor covers only the building of the box; it is released before the normal cursor
  // is set for as long as the user has to answer.
  occupe.Relache();
  const CurseurNormal normal;
  boite.exec();
  return boite.Resultat();
}

Reponse MessageSysteme(IconeSysteme icone, const QString& titre, const QString& texte, bool ouiNon,
                       QWidget* parent) {
  // Indexed by the numeric value of IconeSysteme, so this order must match the order of the
  // enumeration.
  static constexpr QMessageBox::Icon kIcones[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                  QMessageBox::Question, QMessageBox::Information,
                                                  QMessageBox::NoIcon};
  QMessageBox boite(kIcones[static_cast<int>(icone)], titre, texte,
                    ouiNon ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
  // Plain text keeps characters such as < in a message from being read as markup.
  boite.setTextFormat(Qt::PlainText);
  if (ouiNon) {
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    boite.setDefaultButton(QMessageBox::Yes);
    // Escape, or closing the window, therefore counts as No.
    boite.setEscapeButton(QMessageBox::No);
  }
  const CurseurNormal normal;
  const int resultat = boite.exec();
  // OK counts as Oui, so a box without a choice gives Oui.
  return resultat == QMessageBox::Yes || resultat == QMessageBox::Ok ? Reponse::Oui : Reponse::Non;
}

}  // namespace tempora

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
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  QFont police = PoliceInterface(14, true);
  police.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  p.setFont(police);
  p.setPen(QColor(kBlanc));
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter,
             question ? QStringLiteral("?") : QStringLiteral("i"));
  return image;
}

}  // namespace

BoiteMessage::BoiteMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_titre(new QLabel(this)),
      m_texte(new QLabel(this)),
      m_icone(new QLabel(this)),
      m_boutonOk(new BoutonImage(QStringLiteral("OK"), this)),
      m_boutonAnnule(new BoutonImage(QStringLiteral("Non"), this)) {
  setObjectName(QStringLiteral("boiteMessage"));
  setModal(true);
  setMouseTracking(true);
  m_titre->setObjectName(QStringLiteral("titre"));
  m_texte->setObjectName(QStringLiteral("texte"));
  m_icone->setObjectName(QStringLiteral("icone"));
  m_boutonOk->setObjectName(QStringLiteral("boutonOk"));
  m_boutonAnnule->setObjectName(QStringLiteral("boutonAnnule"));
  for (QLabel* etiquette : {m_titre, m_texte}) {
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  m_titre->move(Px(kGaucheTitre), Px(kHautTitre));
  QPalette bleu = m_titre->palette();
  bleu.setColor(QPalette::WindowText, QColor(kBleu));
  m_titre->setPalette(bleu);
  m_icone->setGeometry(Px(kGaucheIcone), Px(kHautIcone), 32, 32);
  m_texte->setWordWrap(true);
  for (BoutonImage* bouton : {m_boutonOk, m_boutonAnnule}) {
    bouton->resize(Px(kLargeurBouton), Px(kHauteurBouton));
    bouton->SetContour(true);
    bouton->SetLargeurRelief(2);
  }
  m_boutonAnnule->hide();
  connect(m_boutonOk, &QAbstractButton::pressed, this, &BoiteMessage::ValideMessage);
  connect(m_boutonAnnule, &QAbstractButton::pressed, this, [this] { FermeMessage(m_boutonAnnule); });
  Minuterie1.setSingleShot(true);
  Minuterie1.setInterval(kDelaiFermeture);
  connect(&Minuterie1, &QTimer::timeout, this, [this] {
    m_sablierFermeture.reset();
    done(m_reponse == Reponse::Oui ? QDialog::Accepted : QDialog::Rejected);
  });
}

void BoiteMessage::Prepare(const QString& titre, const QString& texte, const OptionsMessage& options) {
  const bool annuleVisible = options.avecNon;
  // Never shown (the box has no frame), but read by screen readers.
  setWindowTitle(titre);
  if (options.question) {
    m_boutonOk->setText(QStringLiteral("Oui"));
    m_boutonAnnule->setText(QStringLiteral("Non"));
    m_boutonOk->SetLegendeGrasse(true);
    m_boutonAnnule->SetLegendeGrasse(true);
  }
  m_icone->setPixmap(IconeMessage(annuleVisible));

  m_texte->setFont(PoliceInterface(options.taille));
  QPalette palette = m_texte->palette();
  palette.setColor(QPalette::WindowText, options.couleur);
  m_texte->setPalette(palette);
  m_texte->setText(texte);
  m_texte->setAlignment((options.alignement & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  m_titre->setFont(PoliceInterface(options.question ? 8 : 9.75, true));
  m_titre->setText(titre);
  m_titre->adjustSize();

  const int largeurTexte = Px(options.largeurTwips != 0 ? options.largeurTwips : kLargeurTexte);
  const int hauteurTexte = m_texte->heightForWidth(largeurTexte);
  m_texte->setGeometry(Px(kGaucheTexte), Px(kHautTexte), largeurTexte, hauteurTexte);

  m_basTexte = Px(kHautTexte) + hauteurTexte;
  const int largeur = largeurTexte + Px(kMargeLargeur);
  const int hauteur = m_basTexte + Px(kMargeHauteur);
  setFixedSize(largeur, hauteur);
  const int hautBoutons = m_basTexte + Px(kEcartBoutons);
  const int largeurBouton = Px(kLargeurBouton);
  if (annuleVisible) {
    m_boutonAnnule->show();
    m_boutonOk->move(largeur - 2 * largeurBouton, hautBoutons);
    m_boutonAnnule->move(largeurBouton, hautBoutons);
  } else {
    m_boutonAnnule->hide();
    m_boutonOk->move((largeur - largeurBouton) / 2, hautBoutons);
  }

  if (m_titre->x() + m_titre->width() > largeur) {
    if (titre == kTitreProgramme) {
      m_titre->setText(kNomProgramme);
      m_titre->adjustSize();
    } else {
      m_titre->hide();
    }
  }

  if (options.placement == PlacementMessage::CentreEcran) {
    CentreFenetre(*this);
  } else if (QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->availableGeometry();
    move(zone.right() + 1 - largeur - Px(kMargeCoin), zone.bottom() + 1 - hauteur - Px(kMargeCoin));
  }
}

void BoiteMessage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DessineBordure(p, rect(), 2);
  DessineCadre(p, Px(150), Px(150), width() - Px(300), m_basTexte + Px(100));
}

void BoiteMessage::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ValideMessage();
      break;
    case Qt::Key_Escape:
      if (m_boutonAnnule->isVisible()) FermeMessage(m_boutonAnnule);
      break;
    default:
      break;
  }
  event->accept();
}

void BoiteMessage::mouseMoveEvent(QMouseEvent* event) {
  m_sablierFermeture.reset();
  QDialog::mouseMoveEvent(event);
}

void BoiteMessage::ValideMessage() {
  m_reponse = Reponse::Oui;
  FermeMessage(m_boutonOk);
}

void BoiteMessage::FermeMessage(BoutonImage* bouton) {
  if (Minuterie1.isActive()) return;
  m_sablierFermeture.emplace();
  // Disabling the box would raise it: it stays pressed until the box goes.
  bouton->SetOccupe(true);
  setEnabled(false);
  Minuterie1.start();
}

Reponse AfficheMessage(const QString& titre, const QString& texte, const OptionsMessage& options) {
  CurseurOccupe occupe;
  BoiteMessage boite(QApplication::activeWindow());
  boite.Prepare(titre, texte, options);
  occupe.Relache();
  const CurseurNormal normal;
  boite.exec();
  return boite.Resultat();
}

Reponse MessageSysteme(IconeSysteme icone, const QString& titre, const QString& texte, bool ouiNon,
                       QWidget* parent) {
  static constexpr QMessageBox::Icon kIcones[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                  QMessageBox::Question, QMessageBox::Information,
                                                  QMessageBox::NoIcon};
  QMessageBox boite(kIcones[static_cast<int>(icone)], titre, texte,
                    ouiNon ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
  boite.setTextFormat(Qt::PlainText);
  if (ouiNon) {
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    boite.setDefaultButton(QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::No);
  }
  const CurseurNormal normal;
  const int resultat = boite.exec();
  return resultat == QMessageBox::Yes || resultat == QMessageBox::Ok ? Reponse::Oui : Reponse::Non;
}

}  // namespace tempora

// The accent bar.
#include "barre_accents.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace tempora {

// Builds one button for each letter of kLettres and sends a clicked letter to the current target
// box. SetCible gives the first target; after that the application's focus signal moves it, but
// only to a line edit with the same parent, so focus going elsewhere leaves the target as it was.
BarreAccents::BarreAccents(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BarreAccents"));
  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->setSpacing(2);
  for (const QChar lettre : kLettres) {
    auto* bouton = new QToolButton(this);
    bouton->setText(QString(lettre));
    bouton->setObjectName(QStringLiteral("Accent_") + lettre);
    // The box keeps the focus: the letter lands where the pupil was typing.
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setAutoRaise(false);
    connect(bouton, &QToolButton::clicked, this, [this, lettre] { Tape(lettre); });
    ligne->addWidget(bouton);
  }
  ligne->addStretch();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
    auto* boite = qobject_cast<QLineEdit*>(maintenant);
    // m_cible is a QPointer and reads null once its box is destroyed; the bar then follows nothing
    // until SetCible is called again.
    if (boite != nullptr && m_cible != nullptr && boite->parentWidget() == m_cible->parentWidget()) {
      m_cible = boite;
    }
  });
}

QAbstractButton* BarreAccents::Bouton(QChar lettre) const {
  return findChild<QAbstractButton*>(QStringLiteral("Accent_") + lettre);
}

void BarreAccents::resizeEvent(QResizeEvent* event) {
  for (QToolButton* bouton : findChildren<QToolButton*>()) {
    bouton->setFixedSize(height(), height());
  }
  QWidget::resizeEvent(event);
}

void BarreAccents::Tape(QChar lettre) {
  if (m_cible == nullptr || !m_cible->isVisible() || m_cible->isReadOnly()) return;
  // insert() puts the letter at the cursor and replaces any selected text.
  m_cible->insert(QString(lettre));
  m_cible->setFocus();
}

}  // namespace tempora

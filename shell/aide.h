// The help index window ("Index de l'aide", the program's own French help pages) and the hardware note.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace tempora {

class FenetreAide : public QWidget {
  Q_OBJECT

 public:
  explicit FenetreAide(QWidget* parent = nullptr);
  QTextBrowser* Navigateur() const { return m_navigateur; }
  void AffichePage(const QString& page);  // a file name of the help, e.g. "exercices.html"

 private:
  QTextBrowser* m_navigateur;
};

// Opens the help index (one window, raised when already open) and returns at once.
FenetreAide* OuvreAide(QWidget* parent = nullptr);
// Closes the help index when it is open.
void FermeAide();

// The hardware note of the menu "Configuration matérielle" (waits until it is closed).
void AfficheConfigurationMaterielle();
QString TexteConfigurationMaterielle();

}  // namespace tempora

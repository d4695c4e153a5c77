// The program's life around the main window: the start-up window and its colour question, the
// settings read before the window is shown, the start and activation sounds, the help entries and
// the quit sequence.
#pragma once

#include <QObject>
#include <memory>

namespace tempora::affichage {

class FenetrePrincipale;
class MenuOptions;
class MenuFormes;

class Programme : public QObject {
  Q_OBJECT

 public:
  Programme();
  ~Programme() override;

  // Start-up: the colour question, the start-up window, the settings, then the main window with its
  // closed book. A failure here goes to the error report.
  void Demarre();

  // The quit sequence (menu, button, pop-up entry, close box): after "Oui" the settings are written
  // and Termine is emitted; after "Non" the book reopens on an empty verb field.
  void Quitte();

  FenetrePrincipale* Fenetre() const { return m_fenetre.get(); }

 signals:
  // The user confirmed the end of the program; the application's loop should now end.
  void Termine();

 private:
  void ChargeFenetre();

  std::unique_ptr<FenetrePrincipale> m_fenetre;
  MenuOptions* m_options = nullptr;
  MenuFormes* m_formes = nullptr;
};

}  // namespace tempora::affichage

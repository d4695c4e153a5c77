// The printer as a page surface: text at a current position in twips, drawn on a QPrinter.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

#include "surface_page.h"

class QPrinter;

namespace tempora {

// One twip is 1/1440 inch.
inline constexpr double kTwipsParPouce = 1440.0;

// How a document ended.
struct FinDocument {
  enum class Issue {
    Imprime,             // on the printer, or whole in its file
    ProblemeImprimante,  // the printer refused it
    ProblemeFichier,     // its file could not be written: `chemin`, and `raison` in French
  };
  Issue issue = Issue::Imprime;
  QString chemin;
  QString raison;

  static FinDocument RefuseeParLImprimante() {
    return {Issue::ProblemeImprimante, QString(), QString()};
  }
  explicit operator bool() const { return issue == Issue::Imprime; }
};

// A sheet on a printer (or a PDF writer behind a QPrinter). Coordinates are
// twips from the top left corner of the printable area; the horizontal
// position is counted from a movable origin. A line advances by the point size
// of the font it ends with (a fifth more when underlined), so that a tense
// block (an empty line, an underlined title, six lines) fits the 1500-twip
// rows of the verb sheet.
//
// The sheet is spooled: text is measured against the printer at once but
// reaches it only when the document ends, so that an abandoned sheet never
// goes out, whatever the printer driver can cancel.
class Imprimante : public SurfacePage {
 public:
  explicit Imprimante(QPrinter& printer);
  // A sheet still open here is abandoned.
  ~Imprimante() override;

  Imprimante(const Imprimante&) = delete;
  Imprimante& operator=(const Imprimante&) = delete;

  // Opens a new document. False when the printer is not usable.
  bool Commence();
  // Ends the document: the sheet goes to the printer. A PDF is written to a
  // temporary file beside its own, checked whole, then renamed over it: on
  // failure a file of that name that was there is left as it was.
  FinDocument Termine();
  // Drops the document: nothing is printed.
  void Abandonne();
  bool Ouvert() const { return m_ouvert; }

  // Starts a new sheet: the position goes back to the top left corner.
  void NouvellePage();
  // Height of the printable area, in twips.
  int HauteurUtile() const;

  // Horizontal origin, in twips from the left edge of the printable area.
  void Origine(int twips) { m_origine = twips; }
  int Origine() const { return m_origine; }
  // Current position: x from the origin, y from the top.
  void PositionX(int twips) { m_x = twips; }
  void PositionY(int twips) { m_y = twips; }
  int PositionY() const;

  void TaillePolice(double points);
  void Gras(bool gras);
  void Souligne(bool souligne);
  void NomPolice(const QString& nom);
  const QFont& Police() const { return m_police; }

  // Width of `texte` in the current font, in twips.
  int LargeurTexte(std::string_view texte) const;

  // SurfacePage: one column is the average character width of the current font.
  void Ecrit(std::string_view texte) override;
  void Tab(int colonne) override;
  void FinLigne() override;
  void LigneVide() override;
  int PositionHorizontale() const override;
  int LargeurUtile() const override;

 private:
  double VersAppareil(double twips) const;
  double VersTwips(double appareil) const;
  double LargeurColonne() const;

  struct Trace {
    QPointF ligneDeBase;  // device units
    QFont police;
    QString texte;
    int page = 0;
  };

  QPrinter& m_printer;
  std::vector<Trace> m_traces;
  bool m_ouvert = false;
  int m_page = 0;
  QFont m_police;
  int m_origine = 0;
  double m_x = 0;
  double m_y = 0;
};

}  // namespace tempora

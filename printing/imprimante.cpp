// The printer page surface: twips in, device units out.
#include "imprimante.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <optional>

#include "fichiers.h"

namespace tempora {
namespace {

// Sans serif by default; Liberation Sans has Arial's metrics where Arial is missing.
QFont PoliceImprimante() {
  QFont police;
  police.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  police.setStyleHint(QFont::SansSerif);
  police.setPointSizeF(10);
  return police;
}

// Whether a PDF file ends as a complete one: its last cross-reference
// table, where "startxref" says it starts, within the file.
bool PdfComplet(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return false;
  const qint64 taille = fichier.size();
  // A file shorter than 1024 bytes is read from its start, since a negative offset would make
  // seek() fail.
  if (!fichier.seek(std::max<qint64>(0, taille - 1024))) return false;
  static const QRegularExpression kFin(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\s*$)"));
  // Latin-1 turns each byte into one character, so binary data in the tail cannot upset the match.
  const QRegularExpressionMatch fin = kFin.match(QString::fromLatin1(fichier.readAll()));
  if (!fin.hasMatch()) return false;
  const qint64 table = fin.captured(1).toLongLong();
  // The offset is checked against the size before the jump: in a file of 8000 bytes, an offset of
  // 9000 is refused at once.
  return table < taille && fichier.seek(table) && fichier.read(4) == "xref";
}

}  // namespace

// Keeps a reference to the printer, which must outlive this object. The document is still closed:
// until Commence() succeeds, Ecrit() moves the position but records nothing.
Imprimante::Imprimante(QPrinter& printer) : m_printer(printer), m_police(PoliceImprimante()) {}

Imprimante::~Imprimante() = default;

bool Imprimante::Commence() {
  // Traces and position start afresh, but the origin and the font stay as the previous sheet left
  // them, so a caller sets both itself.
  m_traces.clear();
  m_x = 0;
  m_y = 0;
  m_page = 0;
  m_ouvert = m_printer.isValid();
  return m_ouvert;
}

// Replays the traces spooled by Ecrit() through one QPainter, then for a PDF checks the temporary
// file before it takes the final name.
FinDocument Imprimante::Termine() {
  if (!m_ouvert) return FinDocument::RefuseeParLImprimante();
  // Closed before any step that can fail, so a second call is refused instead of sending an empty
  // sheet.
  m_ouvert = false;
  // Stays empty for a real printer, which then skips the temporary file steps.
  const QString cible =
      m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
  std::optional<RemplacementFichier> fichier;
  if (!cible.isEmpty()) {
    fichier.emplace(cible);
    if (!fichier->Ouvre()) {
      m_traces.clear();
      return {FinDocument::Issue::ProblemeFichier, cible, fichier->Raison()};
    }
    // Must come before painter.begin(), which starts the output under the name set at that time.
    m_printer.setOutputFileName(fichier->CheminTemporaire());
  }
  QPainter painter;
  bool fini = painter.begin(&m_printer);
  if (fini) {
    painter.setPen(Qt::black);
    int page = 0;
    for (const Trace& trace : m_traces) {
      // Catches up with the trace's page: going from page 0 to page 2 calls newPage() twice and
      // leaves page 1 blank. A failed newPage() ends the loop, and fini stays false for the rest
      // of the job.
      for (; page < trace.page && fini; ++page) fini = m_printer.newPage();
      painter.setFont(trace.police);
      painter.drawText(trace.ligneDeBase, trace.texte);
    }
    // Kept in its own variable so that end() runs even when fini is already false; the printer's
    // state is read after it.
    const bool ferme = painter.end();
    fini = fini && ferme && m_printer.printerState() != QPrinter::Error &&
           m_printer.printerState() != QPrinter::Aborted;
  }
  m_traces.clear();
  if (!fichier) return fini ? FinDocument() : FinDocument::RefuseeParLImprimante();

  // Gives the caller's printer its own file name back, on success as on failure.
  m_printer.setOutputFileName(cible);
  // The PDF writer does not report a failed write: a full disk shows as a cut file.
  if (!fini) {
    fichier->Abandonne(QStringLiteral("écriture du document PDF impossible"));
  } else if (!PdfComplet(fichier->CheminTemporaire())) {
    fichier->Abandonne(
        QStringLiteral("écriture incomplète du document PDF, le disque est peut-être plein"));
  } else if (fichier->Termine()) {
    return {};
  }
  return {FinDocument::Issue::ProblemeFichier, cible, fichier->Raison()};
}

void Imprimante::Abandonne() {
  // Nothing reaches the printer before Termine(), so dropping the traces is enough to cancel the
  // sheet.
  m_traces.clear();
  m_ouvert = false;
}

int Imprimante::PositionY() const { return qRound(m_y); }

void Imprimante::NouvellePage() {
  // Only counts the page; Termine() makes the real page break when it meets a trace on that page.
  // Origin and font carry over.
  ++m_page;
  m_x = 0;
  m_y = 0;
}

int Imprimante::HauteurUtile() const {
  return qRound(m_printer.pageLayout().paintRect(QPageLayout::Inch).height() * kTwipsParPouce);
}

void Imprimante::TaillePolice(double points) { m_police.setPointSizeF(points); }

void Imprimante::Gras(bool gras) { m_police.setBold(gras); }

void Imprimante::Souligne(bool souligne) { m_police.setUnderline(souligne); }

// Replaces the whole family list, the Liberation Sans fallback included.
void Imprimante::NomPolice(const QString& nom) { m_police.setFamilies({nom}); }

double Imprimante::VersAppareil(double twips) const {
  // At 600 dots per inch, 1440 twips give 600 device units and 720 give 300.
  return twips * m_printer.resolution() / kTwipsParPouce;
}

double Imprimante::VersTwips(double appareil) const {
  return appareil * kTwipsParPouce / m_printer.resolution();
}

double Imprimante::LargeurColonne() const {
  return VersTwips(QFontMetricsF(m_police, &m_printer).averageCharWidth());
}

int Imprimante::LargeurTexte(std::string_view texte) const {
  const QString qtexte = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  return qRound(VersTwips(QFontMetricsF(m_police, &m_printer).horizontalAdvance(qtexte)));
}

void Imprimante::Ecrit(std::string_view texte) {
  const QString qtexte = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  const QFontMetricsF mesures(m_police, &m_printer);
  // The trace takes its own copy of the font, so later calls to Gras() or TaillePolice() leave it
  // alone. drawText() wants a baseline, hence the ascent added to the top.
  if (m_ouvert && !qtexte.isEmpty()) {
    // The position is the top of the text, as on the screen page.
    m_traces.push_back(
        {QPointF(VersAppareil(m_origine + m_x), VersAppareil(m_y) + mesures.ascent()), m_police,
         qtexte, m_page});
  }
  m_x += VersTwips(mesures.horizontalAdvance(qtexte));
}

// Columns count from 1. With an average width of 100 twips, Tab(5) aims at 400: from 450 it first
// ends the line, from exactly 400 it stays on it.
void Imprimante::Tab(int colonne) {
  const double cible = (colonne - 1) * LargeurColonne();
  if (m_x > cible) FinLigne();
  m_x = cible;
}

void Imprimante::FinLigne() {
  // Lines are set solid; an underlined one takes a fifth more for its rule.
  const double interligne = m_police.underline() ? 1.2 : 1.0;
  m_x = 0;
  // A point is 20 twips: a 10-point line advances 200, an underlined 12-point one 288. No page
  // break happens here, so the caller watches the height.
  m_y += m_police.pointSizeF() * interligne * kTwipsParPouce / 72.0;
}

void Imprimante::LigneVide() { FinLigne(); }

int Imprimante::PositionHorizontale() const { return qRound(m_x); }

int Imprimante::LargeurUtile() const {
  const double largeur = m_printer.pageLayout().paintRect(QPageLayout::Inch).width();
  // Measured from the origin, not from the current x; EcritFeuille() sets the origin to 0 first to
  // get the full width.
  return qRound(largeur * kTwipsParPouce) - m_origine;
}

}  // namespace tempora

// The target that receives conjugation lines: the book page, the printer, or plain text.
#pragma once

#include <string_view>

namespace tempora {

// Text in lines with Tab columns. Columns count from 1 at the left edge; one
// column is the width of an average character of the surface's font.
class SurfacePage {
 public:
  virtual ~SurfacePage() = default;

  // Writes UTF-8 text at the current position, which moves behind it.
  virtual void Ecrit(std::string_view texte) = 0;
  // Moves to column `colonne` of the current line; when the position is already
  // past it, to that column of the next line.
  virtual void Tab(int colonne) = 0;
  // The next text starts at column 1 of the next line.
  virtual void FinLigne() = 0;
  // Ends the current line without writing anything on it.
  virtual void LigneVide() = 0;
  // Current horizontal position, in the surface's own unit (the same unit as
  // LargeurUtile).
  virtual int PositionHorizontale() const = 0;
  // Usable width of the surface; a line whose end lies at or beyond
  // LargeurUtile() - 1 does not fit.
  virtual int LargeurUtile() const = 0;
  // False when `texte`, written from the current position, would end where the
  // surface cannot hold it, however it may widen or condense its lines. A
  // surface that does not measure its text holds everything.
  virtual bool Tient(std::string_view texte) const {
    (void)texte;
    return true;
  }
};

}  // namespace tempora

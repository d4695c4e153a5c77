// A page surface made of monospace text lines: one column is one character.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "copie_par_mots.h"
#include "surface_page.h"
#include "texte.h"

namespace tempora {

namespace detail {

// Copies `n` bytes, sizeof(Mot) <= n <= 2 * sizeof(Mot); true when one of the bytes is not
// ASCII.
template <typename Mot>
bool CopieAscii(char* vers, const char* depuis, std::size_t n) {
  const auto [debut, fin] = CopieParMots<Mot>(vers, depuis, n);
  return ((debut | fin) & static_cast<Mot>(0x8080808080808080)) != 0;
}

// The same for n > 16, out of line: few pieces are that long.
bool CopieLongue(char* vers, const char* depuis, std::size_t n);

// Copies `n` bytes; true when one of them is not ASCII. The pieces of a line
// (a pronoun, a stem, an ending) are mostly under 16 bytes: overlapping
// fixed-size copies serve them in a few instructions, where memcpy would be a
// call, and tell on the way whether the characters need counting.
inline bool CopieCourte(char* vers, const char* depuis, std::size_t n) {
  if (n > 16) return CopieLongue(vers, depuis, n);
  if (n >= 8) return CopieAscii<std::uint64_t>(vers, depuis, n);
  if (n >= 4) return CopieAscii<std::uint32_t>(vers, depuis, n);
  if (n >= 2) return CopieAscii<std::uint16_t>(vers, depuis, n);
  if (n == 1) {
    *vers = *depuis;
    return static_cast<unsigned char>(*depuis) >= 0x80;
  }
  return false;
}

}  // namespace detail

// The writing end of a SurfaceTexte: where the next byte goes and how many
// characters stand on the open line. The page layout copies it into a local
// for the length of a tense: its fields then stay in registers, where the
// surface's own would be read again after every byte written (a char store
// may alias anything). Give it back with SurfaceTexte::Reprend.
class PlumeTexte {
 public:
  static constexpr int kLargeurIllimitee = INT_MAX;

  // Writes UTF-8 text at the current position.
  void Ecrit(std::string_view texte);
  // Pads with blanks so that the next character stands at `colonne`; a line
  // already past it continues at that column of a new line.
  void Tab(int colonne);
  void FinLigne();
  void LigneVide() { FinLigne(); }
  // Characters on the open line (0 at its start).
  int PositionHorizontale() const;
  int LargeurUtile() const { return m_largeurUtile; }
  // A character is a column: the text fits when it ends short of LargeurUtile() - 1.
  bool Tient(std::string_view texte) const;

 private:
  friend class SurfaceTexte;

  // Room behind m_fin for the fixed-size stores of the blanks.
  static constexpr std::size_t kMarge = 32;

  // Room for `n` more bytes behind m_curseur.
  void Reserve(std::size_t n) {
    if (n > static_cast<std::size_t>(m_fin - m_curseur)) [[unlikely]] Agrandit(n);
  }
  void Agrandit(std::size_t n) {
    const char* ancien = m_tampon->data();
    const auto ecrits = static_cast<std::size_t>(m_curseur - ancien);
    const auto debutLigne = static_cast<std::size_t>(m_debutLigne - ancien);
    const auto origine = static_cast<std::size_t>(m_origine - ancien);
    char* tampon = Agrandi(*m_tampon, ecrits + n + kMarge);
    m_curseur = tampon + ecrits;
    m_debutLigne = tampon + debutLigne;
    m_origine = tampon + origine;
    m_fin = tampon + m_tampon->size() - kMarge;
  }
  // Grows `tampon` to `taille` bytes at least; answers its new data. The pen's own address is
  // never handed out: the layout's local copy can then live in registers.
  static char* Agrandi(std::string& tampon, std::size_t taille);

  // m_tampon holds every ended line and its line feed, then the open line from
  // m_debutLigne up to m_curseur; m_fin stands kMarge bytes before its end.
  std::string* m_tampon = nullptr;
  char* m_curseur = nullptr;
  char* m_debutLigne = nullptr;
  char* m_fin = nullptr;
  // Unless m_horsAscii, the open line's characters are its bytes behind
  // m_origine: most pieces are ASCII, and the characters of a line are
  // counted only when a column is asked for behind one that is not (the last
  // piece of a row, a participle with its accent, is never counted).
  char* m_origine = nullptr;
  bool m_horsAscii = false;
  int m_largeurUtile = kLargeurIllimitee;
};

// Columns count characters (UTF-8 code points), not bytes.
//
// The lines of a tense are a few dozen short pieces, and tools write the
// whole dictionary page after page: all lines live in one buffer that keeps
// its size across Efface(), and pieces are copied without a library call.
// A line feed written inside a piece splits the line for Lignes() but not for
// the columns.
class SurfaceTexte final : public SurfacePage {
 public:
  static constexpr int kLargeurIllimitee = PlumeTexte::kLargeurIllimitee;

  // `octets`: room for the lines before the first growth.
  explicit SurfaceTexte(int largeurUtile = kLargeurIllimitee, std::size_t octets = 4096);
  // The pen points into the surface's own buffer.
  SurfaceTexte(const SurfaceTexte&) = delete;
  SurfaceTexte& operator=(const SurfaceTexte&) = delete;

  void Ecrit(std::string_view texte) override { m_plume.Ecrit(texte); }
  void Tab(int colonne) override { m_plume.Tab(colonne); }
  void FinLigne() override { m_plume.FinLigne(); }
  void LigneVide() override { m_plume.FinLigne(); }
  int PositionHorizontale() const override { return m_plume.PositionHorizontale(); }
  int LargeurUtile() const override { return m_plume.m_largeurUtile; }
  bool Tient(std::string_view texte) const override { return m_plume.Tient(texte); }

  void ChangeLargeurUtile(int largeur) { m_plume.m_largeurUtile = largeur; }
  // Forgets every line.
  void Efface();
  // Ends the open line when anything stands on it.
  void TermineLigne() {
    if (m_plume.m_curseur != m_plume.m_debutLigne) m_plume.FinLigne();
  }

  // The pen, to be given back once written with; the surface is not used meanwhile.
  PlumeTexte Plume() const { return m_plume; }
  void Reprend(const PlumeTexte& plume) { m_plume = plume; }

  // Every ended line with its line feed, then the open line.
  std::string_view Texte() const {
    return {m_tampon.data(), static_cast<std::size_t>(m_plume.m_curseur - m_tampon.data())};
  }
  // The ended lines, then the open line when anything stands on it.
  std::vector<std::string> Lignes() const;

 private:
  std::string m_tampon;
  PlumeTexte m_plume;
};

inline void PlumeTexte::Ecrit(std::string_view texte) {
  Reserve(texte.size());
  m_horsAscii |= detail::CopieCourte(m_curseur, texte.data(), texte.size());
  m_curseur += texte.size();
}

inline int PlumeTexte::PositionHorizontale() const {
  if (m_horsAscii) [[unlikely]] {
    return static_cast<int>(
        NombreCaracteres({m_debutLigne, static_cast<std::size_t>(m_curseur - m_debutLigne)}));
  }
  return static_cast<int>(m_curseur - m_origine);
}

inline void PlumeTexte::Tab(int colonne) {
  if (m_horsAscii) [[unlikely]] {
    m_origine = m_curseur - PositionHorizontale();
    m_horsAscii = false;
  }
  int blancs = colonne - 1 - PositionHorizontale();
  if (blancs < 0) [[unlikely]] {
    // Past the column, or a column left of the first.
    if (colonne < 1) colonne = 1;
    if (PositionHorizontale() > colonne - 1) FinLigne();
    blancs = colonne - 1 - PositionHorizontale();
  }
  const auto n = static_cast<std::size_t>(blancs);
  Reserve(n);
  if (n > kMarge) [[unlikely]] {
    std::memset(m_curseur, ' ', n);
  } else {
    // One store of kMarge blanks, of which the first n count: the margin holds the rest.
    static constexpr std::array<char, kMarge> kBlancs = [] {
      std::array<char, kMarge> blancs{};
      blancs.fill(' ');
      return blancs;
    }();
    std::memcpy(m_curseur, kBlancs.data(), kMarge);
  }
  m_curseur += n;
}

inline void PlumeTexte::FinLigne() {
  Reserve(1);
  *m_curseur++ = '\n';
  m_debutLigne = m_curseur;
  m_origine = m_curseur;
  m_horsAscii = false;
}

}  // namespace tempora

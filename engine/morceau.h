// A short text held in place: one piece of a conjugated form (a pronoun, an auxiliary, a verb).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "copie_par_mots.h"

namespace tempora {

// An ending of the models' tables, held in a fixed 16-byte slot with its length in the last
// byte: a piece takes it, or puts it behind a stem, with one 16-byte copy and no test of its
// length. The tables are made at compile time, where an ending too long to fit is refused.
class FinCourte {
 public:
  static constexpr std::size_t kBloc = 16;

  constexpr FinCourte() = default;
  consteval FinCourte(std::string_view texte) {  // NOLINT: an ending stands for its text
    if (texte.size() >= kBloc) throw "une terminaison tient en 15 octets";
    for (std::size_t i = 0; i < texte.size(); ++i) m_bloc[i] = texte[i];
    m_bloc[kBloc - 1] = static_cast<char>(texte.size());
  }
  consteval FinCourte(const char* texte) : FinCourte(std::string_view(texte)) {}  // NOLINT

  constexpr std::size_t size() const { return static_cast<std::uint8_t>(m_bloc[kBloc - 1]); }
  constexpr bool empty() const { return size() == 0; }
  constexpr std::string_view vue() const { return {m_bloc, size()}; }
  constexpr operator std::string_view() const { return vue(); }  // NOLINT
  // The whole slot, for the one fixed copy.
  constexpr const char* bloc() const { return m_bloc; }

 private:
  char m_bloc[kBloc] = {};
};

// The pieces of a form are a few letters long and are rewritten for every row of every tense:
// a whole dictionary run writes a few million of them. Held in place, a piece is written with
// a couple of word copies and no library call, and copying a form copies no heap text. A text
// longer than kEnPlace (which no piece of a dictionary verb reaches) moves to the heap, so
// nothing is ever cut.
class Morceau {
 public:
  static constexpr std::size_t kEnPlace = 47;

  Morceau() = default;
  Morceau(std::string_view texte) { assign(texte); }  // NOLINT: a piece stands for its text
  Morceau(const char* texte) { assign(texte); }       // NOLINT
  Morceau(const Morceau& autre) { assign(autre); }
  Morceau(Morceau&& autre) noexcept { Prend(autre); }
  Morceau& operator=(const Morceau& autre) { return assign(autre); }
  Morceau& operator=(Morceau&& autre) noexcept {
    if (this != &autre) Prend(autre);
    return *this;
  }
  Morceau& operator=(std::string_view texte) { return assign(texte); }
  Morceau& operator=(const char* texte) { return assign(std::string_view(texte)); }
  Morceau& operator=(const std::string& texte) { return assign(std::string_view(texte)); }
  Morceau& operator=(const FinCourte& fin) { return assign(fin); }

  const char* data() const { return Long() ? m_long->data() : m_bloc; }
  std::size_t size() const { return Long() ? m_long->size() : Taille(); }
  bool empty() const { return Taille() == 0 || (Long() && m_long->empty()); }
  std::string_view vue() const {
    return Long() ? std::string_view(*m_long) : std::string_view(m_bloc, Taille());
  }
  operator std::string_view() const { return vue(); }  // NOLINT: read as a text everywhere
  char back() const { return data()[size() - 1]; }

  bool starts_with(std::string_view debut) const { return vue().starts_with(debut); }
  bool ends_with(std::string_view fin) const { return vue().ends_with(fin); }

  // A heap text, once made, is kept for the next long one.
  void clear() { FixeTaille(0); }

  Morceau& assign(std::string_view texte) {
    if (texte.size() > kEnPlace) [[unlikely]] return AssigneLong(texte);
    Copie(m_bloc, texte.data(), texte.size());
    FixeTaille(texte.size());
    return *this;
  }
  Morceau& assign(const char* texte) { return assign(std::string_view(texte)); }
  // From another piece the whole block, length byte included, is one fixed-size copy: the
  // row writing copies pieces into pieces all the time. All is read before it is written, so
  // a piece may be given itself.
  Morceau& assign(const Morceau& autre) {
    if (autre.Long()) [[unlikely]] return assign(autre.vue());
    char bloc[kBloc];
    std::memcpy(bloc, autre.m_bloc, kBloc);
    std::memcpy(m_bloc, bloc, kBloc);
    return *this;
  }

  Morceau& assign(const FinCourte& fin) {
    std::memcpy(m_bloc, fin.bloc(), FinCourte::kBloc);
    FixeTaille(fin.size());
    return *this;
  }

  // While the text is on the heap, its length byte (kLong) is above kEnPlace: one test tells
  // both.
  Morceau& append(std::string_view texte) {
    if (Taille() + texte.size() > kEnPlace) [[unlikely]] return AjouteLong(texte);
    Copie(m_bloc + Taille(), texte.data(), texte.size());
    FixeTaille(Taille() + texte.size());
    return *this;
  }
  Morceau& append(const char* texte) { return append(std::string_view(texte)); }
  // A stem and its ending: one fixed 16-byte copy while the ending fits in it. The bytes are
  // read before they are written, so a piece may be appended to itself.
  Morceau& append(const Morceau& autre) {
    const std::size_t taille = Taille();
    const std::size_t ajout = autre.Taille();  // kLong, too big, for a heap text
    if (taille > kEnPlace - kAjoutFixe || ajout > kAjoutFixe) [[unlikely]] {
      return append(autre.vue());
    }
    char mot[kAjoutFixe];
    std::memcpy(mot, autre.m_bloc, kAjoutFixe);
    std::memcpy(m_bloc + taille, mot, kAjoutFixe);
    FixeTaille(taille + ajout);
    return *this;
  }
  Morceau& append(const FinCourte& fin) {
    const std::size_t taille = Taille();
    if (taille > kEnPlace - FinCourte::kBloc) [[unlikely]] return append(fin.vue());
    std::memcpy(m_bloc + taille, fin.bloc(), FinCourte::kBloc);
    FixeTaille(taille + fin.size());
    return *this;
  }
  Morceau& operator+=(std::string_view texte) { return append(texte); }

  void push_back(char c) {
    const std::size_t taille = Taille();
    if (taille >= kEnPlace) [[unlikely]] {
      AjouteLong(std::string_view(&c, 1));
      return;
    }
    m_bloc[taille] = c;
    FixeTaille(taille + 1);
  }

  void pop_back() {
    if (Long()) [[unlikely]] {
      m_long->pop_back();
    } else {
      FixeTaille(Taille() - 1);
    }
  }

  // Keeps the first `taille` bytes. REQUIRES: taille <= size().
  void resize(std::size_t taille) {
    if (Long()) [[unlikely]] {
      m_long->resize(taille);
    } else {
      FixeTaille(taille);
    }
  }

  // Puts `texte` in front. REQUIRES: `texte` does not stand in this piece.
  Morceau& prepend(std::string_view texte) {
    const std::size_t taille = Taille();
    if (taille + texte.size() > kEnPlace) [[unlikely]] return PrefixeLong(texte);
    Copie(m_bloc + texte.size(), m_bloc, taille);  // reads all before it writes
    Copie(m_bloc, texte.data(), texte.size());
    FixeTaille(taille + texte.size());
    return *this;
  }

  // Puts `texte` before byte `position`. REQUIRES: position <= size(), and `texte` does
  // not stand in this piece.
  Morceau& insert(std::size_t position, std::string_view texte) {
    if (position == 0) return prepend(texte);
    std::string tout(vue());
    tout.insert(position, texte);
    return assign(tout);
  }

  friend bool operator==(const Morceau& a, const Morceau& b) { return a.vue() == b.vue(); }
  friend bool operator==(const Morceau& a, std::string_view b) { return a.vue() == b; }
  friend bool operator==(const Morceau& a, const char* b) { return a.vue() == std::string_view(b); }
  friend std::string operator+(const Morceau& a, std::string_view b) {
    return std::string(a.vue()).append(b);
  }
  friend std::string operator+(const Morceau& a, const Morceau& b) { return a + b.vue(); }
  friend std::string operator+(const Morceau& a, const char* b) { return a + std::string_view(b); }
  friend std::string operator+(std::string_view a, const Morceau& b) {
    return std::string(a).append(b.vue());
  }
  friend std::ostream& operator<<(std::ostream& flux, const Morceau& morceau);

 private:
  // The text, then in the block's last byte its length.
  static constexpr std::size_t kBloc = kEnPlace + 1;
  static constexpr std::uint8_t kLong = 0xFF;  // the length byte while the text is in m_long
  static_assert(kEnPlace < kLong);
  static constexpr std::size_t kAjoutFixe = 16;
  static_assert(kAjoutFixe <= kEnPlace);

  std::size_t Taille() const { return static_cast<std::uint8_t>(m_bloc[kEnPlace]); }
  void FixeTaille(std::size_t taille) { m_bloc[kEnPlace] = static_cast<char>(taille); }
  bool Long() const { return Taille() == kLong; }

  // Up to 32 bytes by CopieParMots.
  static void Copie(char* vers, const char* depuis, std::size_t n) {
    if (n > 32) {
      std::memmove(vers, depuis, n);
    } else if (n >= 16) {
      CopieParMots<Mot16>(vers, depuis, n);
    } else if (n >= 8) {
      CopieParMots<std::uint64_t>(vers, depuis, n);
    } else if (n >= 4) {
      CopieParMots<std::uint32_t>(vers, depuis, n);
    } else if (n >= 2) {
      CopieParMots<std::uint16_t>(vers, depuis, n);
    } else if (n == 1) {
      *vers = *depuis;
    }
  }

  void Prend(Morceau& autre) noexcept {
    if (autre.Long()) m_long = std::move(autre.m_long);
    std::memcpy(m_bloc, autre.m_bloc, kBloc);
    autre.clear();
  }

  // The rare texts longer than kEnPlace, and whatever is added to them.
  Morceau& AssigneLong(std::string_view texte);
  Morceau& AjouteLong(std::string_view texte);
  Morceau& PrefixeLong(std::string_view texte);
  // Moves the text in place to the heap.
  void PasseAuLong();

  std::unique_ptr<std::string> m_long;  // the text while the length byte is kLong
  char m_bloc[kBloc] = {};
};

}  // namespace tempora

// The whole output of `tempora-conjugue --tous` (every entry, all seventeen tenses), pinned:
// its SHA-256 must be the one recorded, and a difference is shown line by line against the
// compressed reference beside this file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// SHA-256 of the reference, `gzip -dc tous.txt.gz | sha256sum`. Update it together with
// the reference, in a commit of its own that lists the forms that changed.
constexpr std::string_view kEmpreinte =
    "ed1e691634f05776384f1fb69ae21e81f7cc71faa1ab3671958427272a911bfd";
// TEMPORA_REFERENCES must be a string literal macro, because the compiler joins it to the file
// name as adjacent literals.
constexpr std::string_view kReference = TEMPORA_REFERENCES "/tous.txt.gz";

// FIPS 180-4, for one text held in memory.
std::string Sha256(std::string_view texte) {
  constexpr std::array<std::uint32_t, 64> k = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
      0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
      0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
      0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
      0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
      0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
      0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
      0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2};
  std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // n must stay between 1 and 31: a shift by 32 bits would be undefined. The calls below use 2 to
  // 25.
  const auto rotation = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };

  std::string message(texte);
  // Taken from texte, not from message, because the length written at the end must not count the
  // padding.
  const std::uint64_t bits = static_cast<std::uint64_t>(texte.size()) * 8;
  // Padding is one 0x80 byte, then zeros until 8 bytes are left in the block for the length. "abc"
  // takes 3 + 1 + 52 + 8 = 64 bytes, one block. With 56 letters the 0x80 byte already passes
  // position 56, so the zeros run on to 120 and the total is 128.
  message.push_back(static_cast<char>(0x80));
  while (message.size() % 64 != 56) message.push_back('\0');
  // Most significant byte first: for "abc", 24 bits, the last byte is 0x18 and the seven before it
  // are zero.
  for (int i = 7; i >= 0; --i) message.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));

  for (std::size_t bloc = 0; bloc < message.size(); bloc += 64) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i) {
      for (std::size_t j = 0; j < 4; ++j) {
        // Words are read big-endian, so "abc" starts with 0x61626380. Without the unsigned cast, a
        // byte above 0x7F could be sign-extended and overwrite the bits already placed.
        w[i] = (w[i] << 8) | static_cast<unsigned char>(message[bloc + 4 * i + j]);
      }
    }
    for (std::size_t i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotation(w[i - 15], 7) ^ rotation(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rotation(w[i - 2], 17) ^ rotation(w[i - 2], 19) ^ (w[i - 2] >> 10);
      // Each word depends on earlier ones, back to i - 16, so the loop must go upwards. Sums wrap
      // modulo 2^32, as the algorithm requires.
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = h;
    for (std::size_t i = 0; i < 64; ++i) {
      const std::uint32_t s1 = rotation(v[4], 6) ^ rotation(v[4], 11) ^ rotation(v[4], 25);
      const std::uint32_t choix = (v[4] & v[5]) ^ (~v[4] & v[6]);
      const std::uint32_t t1 = v[7] + s1 + choix + k[i] + w[i];
      const std::uint32_t s0 = rotation(v[0], 2) ^ rotation(v[0], 13) ^ rotation(v[0], 22);
      const std::uint32_t majorite = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      const std::uint32_t t2 = s0 + majorite;
      // The whole right-hand side is built from the old values before v is assigned, so the shift
      // needs no temporary copies.
      v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    // The block's result is added to the running state, which the next block starts from.
    for (std::size_t i = 0; i < 8; ++i) h[i] += v[i];
  }
  std::string hexa;
  for (std::uint32_t mot : h) {
    // Eight digits and the final NUL. The zero padding in the format keeps each word at eight
    // digits (0x1f gives 0000001f), so the result always has 64.
    char morceau[9];
    std::snprintf(morceau, sizeof morceau, "%08x", mot);
    hexa += morceau;
  }
  return hexa;
}

// Everything a command writes on its standard output, or "" when it cannot run.
std::string SortieDe(const std::string& commande) {
  std::string sortie;
  // popen goes through the shell, so a program that doesn't exist still gives a stream, only an
  // empty one. Standard error is not captured.
  FILE* flux = popen(commande.c_str(), "r");
  if (flux == nullptr) return sortie;
  std::array<char, 1 << 16> tampon;
  std::size_t lus = 0;
  while ((lus = std::fread(tampon.data(), 1, tampon.size(), flux)) > 0) sortie.append(tampon.data(), lus);
  pclose(flux);
  return sortie;
}

// Splits without copying: the views point into texte, which must outlive them. Empty lines are
// kept, but a final newline adds none: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string_view> Lignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    lignes.push_back(texte.substr(0, fin));
    // The last line has no newline and substr has already taken it whole. Going on would compute
    // npos + 1, which is 0, and loop forever.
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
  return lignes;
}

// The first lines that differ, each with its number and the verb it belongs to.
std::string Differences(std::string_view obtenu, std::string_view attendu) {
  const std::vector<std::string_view> a = Lignes(obtenu);
  const std::vector<std::string_view> b = Lignes(attendu);
  std::ostringstream rapport;
  std::string_view verbe;
  int montrees = 0;
  // Lines are compared by position, so one inserted line makes those after it differ as well; the
  // limit of 30 keeps the report readable.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && montrees < 30; ++i) {
    const std::string_view ligneA = i < a.size() ? a[i] : "<fin>";
    const std::string_view ligneB = i < b.size() ? b[i] : "<fin>";
    // The heading comes from the reference and is recorded before the comparison, so a heading
    // that itself differs is reported under its expected text.
    if (ligneB.starts_with("Verbe \"")) verbe = ligneB;
    if (ligneA == ligneB) continue;
    rapport << "ligne " << i + 1 << " (" << verbe << ")\n  attendu : " << ligneB
            << "\n  obtenu  : " << ligneA << '\n';
    ++montrees;
  }
  // Written even when the limit stopped the loop, so a difference in length is still reported.
  if (a.size() != b.size()) rapport << a.size() << " lignes au lieu de " << b.size() << '\n';
  return rapport.str();
}

TEST(SortieEntiere, TousEstLaSortieDeReference) {
  const std::string sortie = SortieDe(std::string("'") + TEMPORA_CONJUGUE + "' --tous");
  ASSERT_FALSE(sortie.empty());
  const std::string empreinte = Sha256(sortie);
  // The reference is unpacked only on a mismatch, to explain the failure; the verdict rests on the
  // hash alone.
  if (empreinte == kEmpreinte) return;
  const std::string reference = SortieDe("gzip -dc '" + std::string(kReference) + "'");
  ADD_FAILURE() << "SHA-256 " << empreinte << " au lieu de " << kEmpreinte << '\n'
                << (reference.empty() ? std::string("référence illisible : ").append(kReference)
                                      : Differences(sortie, reference));
}

// Ties the recorded hash to the compressed file, so that the differences shown by the test above
// are measured against the text the hash stands for.
TEST(SortieEntiere, LaReferenceCompresseeAEmpreinteAttendue) {
  const std::string reference = SortieDe("gzip -dc '" + std::string(kReference) + "'");
  ASSERT_FALSE(reference.empty()) << kReference;
  EXPECT_EQ(Sha256(reference), kEmpreinte);
}

// Checks Sha256 apart from the reference, so an error in the hash can be told from a change in the
// conjugations.
TEST(SortieEntiere, Sha256DesVecteursConnus) {
  EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Two blocks of padding.
  EXPECT_EQ(Sha256(std::string(56, 'a')),
            "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
}

}  // namespace

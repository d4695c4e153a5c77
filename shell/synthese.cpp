// The program's sounds, computed from sine partials, glides and filtered noise.
#include "synthese.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace tempora {

namespace {

// Samples per second, used both to turn seconds into sample counts and to fill the WAV header, so
// pitch and length stay right if it changes.
constexpr int kFrequence = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// The length is truncated to a whole number of samples: 0.08 s gives 1764 and 0.25 s gives 5512.
Signal Silence(double secondes) { return Signal(static_cast<std::size_t>(secondes * kFrequence), 0.0); }

// Adds `son` into `piste` starting at `debut` seconds.
void Mixe(Signal& piste, const Signal& son, double debut, double volume = 1.0) {
  // The track only ever grows, and overlapping sounds add up, so a sum may pass 1.0; EnWav brings
  // the peak back into range.
  const auto depart = static_cast<std::size_t>(debut * kFrequence);
  if (piste.size() < depart + son.size()) piste.resize(depart + son.size(), 0.0);
  for (std::size_t i = 0; i < son.size(); ++i) piste[depart + i] += volume * son[i];
}

// A bell-like tone: a few partials, quick attack, exponential decay.
Signal Cloche(double frequence, double duree, double amortissement) {
  // Pairs of frequency ratio and weight. The ratio also multiplies the decay below, so the higher
  // partials die away sooner than the fundamental.
  constexpr std::array<std::pair<double, double>, 4> kPartiels = {{{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.06}}};
  Signal s = Silence(duree);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kFrequence;
    // Rises from 0 to 1 over 4 ms, about 88 samples, so that the tone does not start with a click.
    const double attaque = std::min(1.0, t / 0.004);
    double v = 0;
    for (const auto& [rang, poids] : kPartiels) v += poids * std::sin(2 * kPi * frequence * rang * t) * std::exp(-amortissement * rang * t);
    s[i] = attaque * v;
  }
  return s;
}

// A tone whose frequency follows `glissement(t)`, with an envelope `enveloppe(t)`.
Signal Glisse(double duree, const std::function<double(double)>& glissement,
              const std::function<double(double)>& enveloppe, const std::function<double(double)>& forme) {
  Signal s = Silence(duree);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kFrequence;
    // The phase is summed sample by sample because the frequency moves: computing it as frequency
    // times t would make it jump with each change of pitch. It is never wrapped, so `forme` must
    // accept any growing angle.
    phase += 2 * kPi * glissement(t) / kFrequence;
    s[i] = enveloppe(t) * forme(phase);
  }
  return s;
}

// White noise from a fixed linear congruential generator, so every build gives the same files.
Signal Bruit(double duree) {
  Signal s = Silence(duree);
  std::uint32_t graine = 0x2545F491u;
  for (double& v : s) {
    // Unsigned 32-bit overflow wraps by definition, which is what keeps the sequence the same on
    // every platform.
    graine = graine * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, since the low bits of such a generator repeat quickly, and maps
    // them to -1.0 inclusive up to 1.0 exclusive.
    v = static_cast<double>(graine >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }
  return s;
}

// Equal temperament counted from A4 at 440 Hz: 12 gives 880 Hz, 3 gives about 523.25 Hz, and
// negative counts go below A4.
double Frequence(int demiTonsDepuisLa4) { return 440.0 * std::pow(2.0, demiTonsDepuisLa4 / 12.0); }

Signal Note() { return Cloche(Frequence(12), 0.45, 9.0); }  // A5

Signal Point() {
  return Glisse(
      0.08, [](double) { return 1320.0; }, [](double t) { return std::min(1.0, t / 0.002) * std::exp(-60 * t); },
      [](double ph) { return std::sin(ph); });
}

Signal Ressort() {
  // The pitch climbs from 180 to 600 Hz in the first quarter of a second, then stays around 600,
  // with a wobble of 60 Hz either way 16 times a second throughout.
  return Glisse(
      0.6, [](double t) { return 180.0 + 420.0 * std::min(1.0, t / 0.25) + 60.0 * std::sin(2 * kPi * 16 * t); },
      [](double t) { return std::min(1.0, t / 0.01) * std::exp(-5.5 * t); },
      [](double ph) { return std::sin(ph) + 0.2 * std::sin(2 * ph); });
}

Signal Bravo() {
  Signal piste;
  constexpr std::array<int, 4> kArpege = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (std::size_t i = 0; i < kArpege.size(); ++i) {
    const bool derniere = i + 1 == kArpege.size();
    // Notes start 90 ms apart and overlap. The last starts at 0.27 s and rings for 0.6 s, so the
    // whole lasts about 0.87 s.
    Mixe(piste, Cloche(Frequence(kArpege[i]), derniere ? 0.6 : 0.3, derniere ? 5.0 : 10.0), 0.09 * static_cast<double>(i));
  }
  return piste;
}

Signal Crapaud() {
  Signal piste;
  const auto coasse = Glisse(
      0.22, [](double t) { return 95.0 + 40.0 * t; },
      [](double t) {
        const double battement = 0.55 + 0.45 * std::sin(2 * kPi * 28 * t);
        // The second factor brings the croak down to zero over its last 50 ms. Its 0.22 must equal
        // the duration given to Glisse: a longer duration would turn the envelope negative.
        return std::min(1.0, t / 0.015) * std::min(1.0, (0.22 - t) / 0.05) * battement;
      },
      [](double ph) {
        // Folds the growing phase into 0 to 1, from which the next line makes a sawtooth running
        // from -1 to 1.
        const double p = std::fmod(ph, 2 * kPi) / (2 * kPi);
        return 0.6 * (2 * p - 1) + 0.4 * std::sin(3 * ph);
      });
  Mixe(piste, coasse, 0.0);
  // The second croak is quieter and starts 50 ms after the first has ended at 0.22 s.
  Mixe(piste, coasse, 0.27, 0.8);
  return piste;
}

Signal Papier() {
  Signal s = Bruit(0.35);
  // A first difference keeps the hiss and drops the rumble; crackles come from a jagged envelope.
  double precedent = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kFrequence;
    const double brut = s[i];
    const double aigu = brut - 0.85 * precedent;
    // Must hold the raw sample, not the filtered one: feeding `aigu` back would make a recursive
    // filter with another sound.
    precedent = brut;
    const double grain = 0.5 + 0.5 * std::abs(std::sin(2 * kPi * 23 * t) * std::sin(2 * kPi * 37 * t));
    s[i] = 0.45 * aigu * grain * std::min(1.0, t / 0.02) * std::exp(-6 * t);
  }
  return s;
}

Signal Demarre() {
  Signal piste;
  constexpr std::array<int, 4> kMontee = {-2, 3, 7, 10};  // G4 C5 E5 G5
  for (std::size_t i = 0; i < kMontee.size(); ++i) Mixe(piste, Cloche(Frequence(kMontee[i]), 0.5, 7.0), 0.12 * static_cast<double>(i), 0.7);
  // The closing chord enters at 0.55 s while the rising notes still ring; each voice has a low
  // volume because four of them add up.
  for (int n : {3, 7, 10, 15}) Mixe(piste, Cloche(Frequence(n), 0.9, 3.5), 0.55, 0.35);
  return piste;
}

// Bytes are written low first, as WAV requires, whatever the byte order of the machine.
void Ecrit16(std::vector<std::uint8_t>& o, std::uint16_t v) {
  o.push_back(static_cast<std::uint8_t>(v & 0xFF));
  o.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Ecrit32(std::vector<std::uint8_t>& o, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) o.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF));
}

void EcritTexte(std::vector<std::uint8_t>& o, std::string_view t) { o.insert(o.end(), t.begin(), t.end()); }

// Normalised to 70% of full scale, with a 5 ms fade-out so that no file ends in a click.
std::vector<std::uint8_t> EnWav(Signal s) {
  // 22050 / 200 gives 110 samples, or the whole signal if it is shorter. The last sample is
  // multiplied by 0; an empty signal skips the loop and its division.
  const std::size_t fondu = std::min<std::size_t>(s.size(), kFrequence / 200);
  for (std::size_t i = 0; i < fondu; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fondu);
  double crete = 0;
  for (double v : s) crete = std::max(crete, std::abs(v));
  // The peak is measured after the fade, and a silent signal gets gain 0 instead of a division by
  // zero. The largest sample becomes about 22937, well inside 16 bits.
  const double gain = crete > 0 ? 0.7 * 32767.0 / crete : 0.0;
  const auto octets = static_cast<std::uint32_t>(s.size() * 2);
  std::vector<std::uint8_t> o;
  o.reserve(44 + octets);
  EcritTexte(o, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8 is 36, plus the
  // samples.
  Ecrit32(o, 36 + octets);
  EcritTexte(o, "WAVEfmt ");
  Ecrit32(o, 16);
  Ecrit16(o, 1);  // PCM
  Ecrit16(o, 1);  // mono
  Ecrit32(o, kFrequence);
  Ecrit32(o, kFrequence * 2);
  Ecrit16(o, 2);
  Ecrit16(o, 16);
  EcritTexte(o, "data");
  Ecrit32(o, octets);
  // Going through int16_t keeps the two's complement bits of negative samples: -1 is written as FF
  // FF.
  for (double v : s) Ecrit16(o, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * gain))));
  return o;
}

struct Recette {
  std::string_view nom;
  Signal (*fabrique)();
};

constexpr std::array<Recette, 7> kRecettes = {{
    {"demarre.wav", Demarre},
    {"Note.wav", Note},
    {"Point.wav", Point},
    {"Ressort.wav", Ressort},
    {"Bravo.wav", Bravo},
    {"Crapaud.wav", Crapaud},
    {"Papier.wav", Papier},
}};

}  // namespace

std::vector<std::uint8_t> SyntheseWav(std::string_view nomFichier) {
  // The name must match exactly, case included, and the sound is computed afresh on each call.
  for (const Recette& r : kRecettes)
    if (r.nom == nomFichier) return EnWav(r.fabrique());
  return {};
}

std::vector<std::string_view> SonsSynthetises() {
  // The views point to string literals of kRecettes, so they stay valid after the call; the order
  // is that of the table.
  std::vector<std::string_view> noms;
  for (const Recette& r : kRecettes) noms.push_back(r.nom);
  return noms;
}

}  // namespace tempora

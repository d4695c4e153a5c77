// Synthesis of the program's own WAV files (16-bit mono PCM), shared by the build-time generator and the tests.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tempora {

// The seven sounds by file name: "demarre.wav", "Note.wav", "Point.wav", "Ressort.wav", "Bravo.wav",
// "Crapaud.wav", "Papier.wav". Returns the whole file; empty for any other name. Deterministic.
std::vector<std::uint8_t> SyntheseWav(std::string_view nomFichier);

// The names SyntheseWav knows.
std::vector<std::string_view> SonsSynthetises();

}  // namespace tempora

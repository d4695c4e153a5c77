// Build-time generator: writes the program's seven WAV files into the folder given as argument.
#include <cstdio>
#include <fstream>
#include <string>

#include "synthese.h"

// Takes the file names from SonsSynthetises() and writes the bytes SyntheseWav() returns for each
// into the folder, which must already exist. The first failed write ends the run with status 1,
// leaving earlier files in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : %s DOSSIER\n", argv[0]);
    return 2;
  }
  for (std::string_view nom : tempora::SonsSynthetises()) {
    const std::string chemin = std::string(argv[1]) + "/" + std::string(nom);
    const auto octets = tempora::SyntheseWav(nom);
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    if (!sortie) {
      std::fprintf(stderr, "écriture impossible : %s\n", chemin.c_str());
      return 1;
    }
  }
  return 0;
}

# Turns resources/verbes.txt into the constexpr verb list: cmake -DSOURCE=... -DCIBLE=... -P this.
file(STRINGS "${SOURCE}" lignes ENCODING UTF-8)
set(textes "")
set(debuts "0")
set(octets 0)
set(doublons "")
set(index "")
set(horsOrdre 0)
set(numero 0)
foreach(ligne IN LISTS lignes)
  if(ligne MATCHES "^#" OR ligne STREQUAL "")
    continue()
  endif()
  math(EXPR numero "${numero} + 1")
  set(marque "")
  if(ligne MATCHES "^([^\t]+)\t(.*)$")
    set(entree "${CMAKE_MATCH_1}")
    set(marque "${CMAKE_MATCH_2}")
  else()
    set(entree "${ligne}")
  endif()
  string(APPEND textes "    \"${entree}\"\n")
  string(LENGTH "${entree}" longueur)
  math(EXPR octets "${octets} + ${longueur}")
  string(APPEND debuts ", ${octets}")
  if(marque STREQUAL "=doublon")
    string(APPEND doublons "${numero}, ")
  elseif(marque STREQUAL "=hors-ordre")
    set(horsOrdre ${numero})
  elseif(NOT marque STREQUAL "")
    message(FATAL_ERROR "${SOURCE}: mark \"${marque}\" of entry ${numero} is unknown")
  endif()
  if(NOT marque STREQUAL "=doublon")
    # Sorted below by bytes: the text first, the tab (below every letter) ends it.
    list(APPEND index "${entree}\t${numero}")
  endif()
endforeach()
list(SORT index COMPARE STRING)
set(indexTexte "")
foreach(element IN LISTS index)
  string(REGEX MATCH "^([^\t]+)\t([0-9]+)$" _ "${element}")
  string(APPEND indexTexte "${CMAKE_MATCH_2}, ")
endforeach()
list(LENGTH index distinctes)

math(EXPR bornes "${numero} + 1")
# Offsets and numbers rather than pointers: the tables need no relocation when a program
# starts, so they stay read-only pages of the file, read only where they are used.
file(WRITE "${CIBLE}.tmp" "// The verb list as data, generated from resources/verbes.txt by genere_liste.cmake.
#pragma once

#include <array>
#include <cstdint>

namespace tempora::donnees {

// Every entry's bytes, one after another, in the list's order.
inline constexpr char kTextes[] =
${textes}    \"\";

// Entry number n is kTextes from kDebuts[n - 1] up to kDebuts[n].
inline constexpr std::array<std::uint32_t, ${bornes}> kDebuts = {${debuts}};

// Entries that repeat the one before them, by number.
inline constexpr std::array<int, 16> kDoublons = {${doublons}};

// The one entry out of alphabetical order.
inline constexpr int kHorsOrdre = ${horsOrdre};

// The number of every distinct entry, sorted by the entry's bytes, for the lookup.
inline constexpr std::array<std::uint16_t, ${distinctes}> kIndex = {${indexTexte}};

}  // namespace tempora::donnees
")
# Rewrite only on change, so that nothing rebuilds for nothing.
file(COPY_FILE "${CIBLE}.tmp" "${CIBLE}" ONLY_IF_DIFFERENT)
file(REMOVE "${CIBLE}.tmp")

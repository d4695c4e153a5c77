# Turns resources/verbes.txt into the constexpr verb list: cmake -DSOURCE=... -DCIBLE=... -P this.
file(STRINGS "${SOURCE}" lignes ENCODING UTF-8)
set(entrees "")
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
  string(APPEND entrees "    \"${entree}\",\n")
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
  string(APPEND indexTexte "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}},\n")
endforeach()
list(LENGTH index distinctes)

file(WRITE "${CIBLE}.tmp" "// The verb list as data, generated from resources/verbes.txt by genere_liste.cmake.
#pragma once

#include <array>
#include <string_view>

namespace tempora::donnees {

struct EntreeIndex {
  std::string_view texte;
  int numero;
};

// kEntrees[n - 1] is entry number n.
inline constexpr std::array<std::string_view, ${numero}> kEntrees = {{
${entrees}}};

// Entries that repeat the one before them, by number.
inline constexpr std::array<int, 16> kDoublons = {${doublons}};

// The one entry out of alphabetical order.
inline constexpr int kHorsOrdre = ${horsOrdre};

// Every distinct entry with its number, sorted by bytes, for the lookup.
inline constexpr std::array<EntreeIndex, ${distinctes}> kIndex = {{
${indexTexte}}};

}  // namespace tempora::donnees
")
# Rewrite only on change, so that nothing rebuilds for nothing.
file(COPY_FILE "${CIBLE}.tmp" "${CIBLE}" ONLY_IF_DIFFERENT)
file(REMOVE "${CIBLE}.tmp")

# Turns resources/exercices/verbes_courants.txt into a constexpr array:
# cmake -DSOURCE=... -DCIBLE=... -P this.
file(STRINGS "${SOURCE}" lignes ENCODING UTF-8)
set(entrees "")
set(nombre 0)
foreach(ligne IN LISTS lignes)
  string(STRIP "${ligne}" ligne)
  if(ligne MATCHES "^#" OR ligne STREQUAL "")
    continue()
  endif()
  string(APPEND entrees "    \"${ligne}\",\n")
  math(EXPR nombre "${nombre} + 1")
endforeach()
file(WRITE "${CIBLE}.tmp"
"// Generated from ${SOURCE}: do not edit.
#pragma once
#include <array>
#include <string_view>
namespace tempora {
inline constexpr std::array<std::string_view, ${nombre}> kVerbesCourants = {
${entrees}};
}  // namespace tempora
")
file(COPY_FILE "${CIBLE}.tmp" "${CIBLE}" ONLY_IF_DIFFERENT)
file(REMOVE "${CIBLE}.tmp")

# tarko_manifest(VAR NAME): sets VAR to the numbers of list NAME in resources/manifest.h, the one
# list of the carried pictures, sounds and icon sizes.
function(tarko_manifest var name)
  file(STRINGS ${PROJECT_SOURCE_DIR}/resources/manifest.h line REGEX "${name}\\{")
  string(REGEX MATCH "${name}\\{([0-9, ]+)\\}" match "${line}")
  if(NOT match)
    message(FATAL_ERROR "resources/manifest.h has no list ${name}")
  endif()
  string(REPLACE "," ";" numbers "${CMAKE_MATCH_1}")
  string(REPLACE " " "" numbers "${numbers}")
  set(${var} ${numbers} PARENT_SCOPE)
endfunction()

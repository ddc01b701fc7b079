# Writes the tour, its includes put in place, into a C++ source, so the
# monkey's routes need no file at run time. cmake -DTOUR=... -DOUT=... -P
set(_max_depth 8)

# _flatten(<out var> <file> <depth>): the file's text with every
# `include FILE` line replaced by that file's (flattened) text.
function(_flatten out file depth)
  if(depth GREATER _max_depth)
    message(FATAL_ERROR "${file}: includes nest deeper than ${_max_depth}")
  endif()
  file(READ "${file}" text)
  get_filename_component(dir "${file}" DIRECTORY)
  string(REGEX MATCHALL "(^|\n)[ \t]*include[ \t]+[^\n#]*" lines "${text}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n?[ \t]*include[ \t]+" "" name "${line}")
    string(STRIP "${name}" name)
    math(EXPR deeper "${depth} + 1")
    _flatten(inner "${dir}/${name}" ${deeper})
    string(REGEX REPLACE "^\n" "" bare "${line}")
    # The included text ends in a newline; the include line's own goes.
    string(REGEX REPLACE "\n$" "" inner "${inner}")
    string(REPLACE "${bare}" "${inner}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

_flatten(tour "${TOUR}" 0)
if(tour MATCHES "\\)tour\"")
  message(FATAL_ERROR "${TOUR}: the text holds the raw string's end marker")
endif()
set(content "// Made from ${TOUR} at build time.\n#include \"apps/tour_routes.h\"\n\nconst char* const kBuiltInTour = R\"tour(${tour})tour\";\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUT}" "${content}")
endif()

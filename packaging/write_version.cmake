# Writes OUT: the version from project() and, in a checkout, the commit it
# was built from ("-modified" when tracked files differ from it). The file
# is rewritten only when that changes, so a build without changes links nothing.
#   cmake -DSRC=... -DOUT=... -DVERSION=... [-DGIT=...] -P write_version.cmake
set(commit "")
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SRC} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    set(commit "")
  else()
    execute_process(COMMAND ${GIT} -C ${SRC} status --porcelain --untracked-files=no
      OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND NOT changes STREQUAL "")
      string(APPEND commit "-modified")
    endif()
  endif()
endif()
set(text "// Made at build time by packaging/write_version.cmake.
#include \"apps/version.h\"

const char* lagoonettaVersion() { return \"${VERSION}\"; }
const char* lagoonettaCommit() { return \"${commit}\"; }
")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")

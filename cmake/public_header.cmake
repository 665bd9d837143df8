# cmake -DIN=src/analysis/analyzer.h -DOUT=include/dralvex/analysis/analyzer.h
#       -DPUBLIC="analysis/analyzer.h;..." -P public_header.cmake
# Writes the installed form of a public header: its includes of a layer's
# header ("analysis/reading_sink.h") become "dralvex/analysis/reading_sink.h",
# so that -I PREFIX/include alone finds them and no folder of a user's own
# project can stand in for them. A public header that includes a header
# which is not installed fails here instead of in a user's build.
set(layers io lexicon analysis text render terminal app)
file(READ ${IN} text)
file(STRINGS ${IN} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
foreach(line ${includes})
  string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
  string(REGEX MATCH "^[^/]*" first "${header}")
  list(FIND layers "${first}" layer)
  list(FIND PUBLIC "${header}" public)
  if(NOT layer EQUAL -1 AND public EQUAL -1)
    message(FATAL_ERROR "${IN} includes ${header}, which is not installed: add it to DRALVEX_PUBLIC_HEADERS")
  endif()
endforeach()
string(REPLACE ";" "|" alternatives "${layers}")
string(REGEX REPLACE "(#[ \t]*include[ \t]*\")(${alternatives})/" "\\1dralvex/\\2/" text "${text}")
# Rewritten only when it changes, so what includes it is not rebuilt.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")

# cmake -DFOLDER=src/LAYER -DBELOW="io;lexicon" -DSTAMP=FILE [-DRECURSE=ON]
#       -P check_layer_includes.cmake
# Fails when a file of the layer includes a header of a layer above it,
# whether by the layer's name or by a path that climbs out of the folder
# (the compiler looks beside the including file first, so "../app/x.h"
# would reach any layer). The folders outside src/ that build code (python,
# bench, fuzz, tests) are checked the same way, with the layers they may
# use as BELOW; RECURSE takes their subfolders too.
set(layers io lexicon analysis text render terminal app)
get_filename_component(layer ${FOLDER} NAME)
set(patterns ${FOLDER}/*.h ${FOLDER}/*.hpp ${FOLDER}/*.cpp ${FOLDER}/*.cc)
if(RECURSE)
  file(GLOB_RECURSE files ${patterns})
else()
  file(GLOB files ${patterns})
endif()
set(faults "")
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]*" first "${header}")
    list(FIND layers "${first}" index)
    list(FIND BELOW "${first}" below)
    if(header MATCHES "(^|/)\\.\\.(/|$)" OR (NOT index EQUAL -1 AND below EQUAL -1 AND NOT first STREQUAL layer))
      string(APPEND faults "\n  ${file}: ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that ${layer} may not use (a higher layer, or a path with ..):${faults}")
endif()
file(TOUCH ${STAMP})

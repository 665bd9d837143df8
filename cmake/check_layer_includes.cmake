# cmake -DFOLDER=src/LAYER -DBELOW="io;lexicon" -DSTAMP=FILE -P check_layer_includes.cmake
# Fails when a file of the layer includes a header of a layer above it,
# whether by the layer's name or by a path that climbs out of the folder
# (the compiler looks beside the including file first, so "../app/x.h"
# would reach any layer).
set(layers io lexicon analysis text render terminal app)
get_filename_component(layer ${FOLDER} NAME)
file(GLOB files ${FOLDER}/*)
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
  message(FATAL_ERROR "Includes that reach above the ${layer} layer (a higher layer or a path with ..):${faults}")
endif()
file(TOUCH ${STAMP})

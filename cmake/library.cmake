# libdralvex, the library that is installed: the layers io, lexicon and
# analysis as one shared library with a SONAME, its public headers under
# include/dralvex/, a pkg-config file and a CMake package that gives
# dralvex::dralvex. The program links the static layers instead.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Compiled once more, as position-independent code, for the shared library
# and the Python module.
add_library(dralvex_objects OBJECT ${DRALVEX_IO_SOURCES} ${DRALVEX_LEXICON_SOURCES} ${DRALVEX_ANALYSIS_SOURCES})
set_target_properties(dralvex_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(dralvex_objects PUBLIC
  ${PROJECT_BINARY_DIR}/layers/io ${PROJECT_BINARY_DIR}/layers/lexicon ${PROJECT_BINARY_DIR}/layers/analysis)

# The table of corpus counts: the tool that counts is these objects with an
# empty table, run over the shipped lexicon, word classes and corpus. The
# table is compiled once more too, for the shared library and the module.
add_executable(count_corpus tools/count_corpus.cpp tools/no_corpus_counts.cpp $<TARGET_OBJECTS:dralvex_objects>)
target_include_directories(count_corpus PRIVATE
  ${PROJECT_BINARY_DIR}/layers/io ${PROJECT_BINARY_DIR}/layers/lexicon ${PROJECT_BINARY_DIR}/layers/analysis)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
add_custom_command(OUTPUT ${DRALVEX_CORPUS_COUNTS}
  COMMAND count_corpus ${PROJECT_SOURCE_DIR}/data/lexicon.lex ${PROJECT_SOURCE_DIR}/data/lexicon-grammar.tsv
    ${PROJECT_SOURCE_DIR}/data/corpus.txt ${DRALVEX_CORPUS_COUNTS}
  DEPENDS count_corpus ${PROJECT_SOURCE_DIR}/data/lexicon.lex ${PROJECT_SOURCE_DIR}/data/lexicon-grammar.tsv
    ${PROJECT_SOURCE_DIR}/data/corpus.txt
  COMMENT "Counting the corpus"
  VERBATIM)
# One target runs it, so the libraries that compile the table never run it
# twice at once.
add_custom_target(corpus_counts DEPENDS ${DRALVEX_CORPUS_COUNTS})
add_dependencies(dralvex_analysis corpus_counts)
add_library(dralvex_corpus_objects OBJECT ${DRALVEX_CORPUS_COUNTS})
set_target_properties(dralvex_corpus_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(dralvex_corpus_objects PRIVATE ${PROJECT_BINARY_DIR}/layers/analysis)
add_dependencies(dralvex_corpus_objects corpus_counts)

add_library(dralvex_shared SHARED $<TARGET_OBJECTS:dralvex_objects> $<TARGET_OBJECTS:dralvex_corpus_objects>)
set_target_properties(dralvex_shared PROPERTIES
  OUTPUT_NAME dralvex
  EXPORT_NAME dralvex
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
target_compile_features(dralvex_shared INTERFACE cxx_std_17)

# The public headers: the analyzer with what its readings hold, the
# analysis of a word that every format renders, the lexicon and its
# loading, the readers of text, and what those include.
set(DRALVEX_PUBLIC_HEADERS
  analysis/added_readings.h
  analysis/affix_index.h
  analysis/affix_tables.h
  analysis/analyzer.h
  analysis/context_rules.h
  analysis/corpus_counts.h
  analysis/english_tables.h
  analysis/entry_texts.h
  analysis/generator.h
  analysis/grammar_rules.h
  analysis/klingon_letters.h
  analysis/lexicon_walk.h
  analysis/readable_english.h
  analysis/reading_labels.h
  analysis/reading_sink.h
  analysis/result_kinds.h
  analysis/spelling_walk.h
  analysis/suggestion_memory.h
  analysis/suggestions.h
  analysis/word_analysis.h
  analysis/word_grammar.h
  analysis/word_places.h
  io/file_system.h
  io/page_block.h
  io/text_buffer.h
  io/utf8.h
  lexicon/builtin_vocabulary.h
  lexicon/lexicon.h
  lexicon/lexicon_entry.h
  lexicon/lexicon_grammar.h
  lexicon/load_result.h
  text/read_characters.h
  text/running_text.h
  text/word_splitter.h)

# Their installed form, in the build's include/dralvex/, is what users and
# the Python module compile against: the headers include each other as
# "dralvex/analysis/...", so PREFIX/include alone is the include path.
set(DRALVEX_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
set(installed_headers "")
foreach(header ${DRALVEX_PUBLIC_HEADERS} dralvex.h)
  set(out ${DRALVEX_INCLUDE_DIR}/dralvex/${header})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/src/${header} -DOUT=${out}
      "-DPUBLIC=${DRALVEX_PUBLIC_HEADERS}" -P ${PROJECT_SOURCE_DIR}/cmake/public_header.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/src/${header} ${PROJECT_SOURCE_DIR}/cmake/public_header.cmake
    VERBATIM)
  list(APPEND installed_headers ${out})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/dralvex/${folder})
endforeach()
add_custom_target(dralvex_headers ALL DEPENDS ${installed_headers})
add_dependencies(dralvex_shared dralvex_headers)
target_include_directories(dralvex_shared INTERFACE
  $<BUILD_INTERFACE:${DRALVEX_INCLUDE_DIR}>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS dralvex_shared EXPORT dralvexTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
set(DRALVEX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/dralvex)
install(EXPORT dralvexTargets NAMESPACE dralvex:: DESTINATION ${DRALVEX_CMAKE_DIR})
configure_package_config_file(cmake/dralvexConfig.cmake.in ${PROJECT_BINARY_DIR}/dralvexConfig.cmake
  INSTALL_DESTINATION ${DRALVEX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/dralvexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/dralvexConfig.cmake ${PROJECT_BINARY_DIR}/dralvexConfigVersion.cmake
  DESTINATION ${DRALVEX_CMAKE_DIR})

# The pkg-config file names its folders relative to its own place, so the
# installed tree can be moved.
file(RELATIVE_PATH DRALVEX_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" DRALVEX_PC_TO_PREFIX "${DRALVEX_PC_TO_PREFIX}")
configure_file(cmake/dralvex.pc.in ${PROJECT_BINARY_DIR}/dralvex.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dralvex.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Settings shared by every target of the project.
add_library(project_options INTERFACE)
# includes name their folder from the top: "app/services/...", "platform/mfc/..."
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(project_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
  _WIN32_WINNT=0x0A00 WINVER=0x0A00)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wno-unused-parameter
  -Wno-missing-field-initializers -Wno-cast-function-type)
# __FILE__ (in test failure messages) relative to the clone, so that a clone in another folder
# preprocesses to the same text and hits the compiler cache. Not where a precompiled header is used:
# there the compiler cache hashes every argument, and this one names the clone's folder.
target_compile_options(project_options INTERFACE
  "$<$<AND:$<COMPILE_LANGUAGE:C,CXX>,$<STREQUAL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS>,>,$<STREQUAL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS_REUSE_FROM>,>>:-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=>")
# Everything but system DLLs linked in: the executable runs on a bare Windows.
target_link_options(project_options INTERFACE -static)

# Precompiled headers pay off where many sources parse the same headers. A unity build parses them
# once per batch of sources already, so there only a target of many batches (MANY_BATCHES) gets
# them: for one or two batches, compiling the header costs more than it saves.
function(dapplin_precompile_headers target)
  cmake_parse_arguments(ARG "MANY_BATCHES" "REUSE_FROM" "" ${ARGN})
  if(CMAKE_UNITY_BUILD AND NOT ARG_MANY_BATCHES)
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# Test programs run through scripts/wine-test.sh, which keeps Wine's lingering helper processes
# away from the test runner's output pipe.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-test.sh ${CMAKE_CROSSCOMPILING_EMULATOR})

# The test sources of a folder whose tests sit in family folders, as the library's files do: every
# source below it but the showcase's, so that a test in a new family folder is built with no list to edit.
function(dapplin_family_test_sources var)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/showcase/")
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# A GoogleTest executable run by ctest through Wine, all of its cases in one process (a process
# start under Wine costs most of a second). PRECOMPILE names the headers of its layer that most of
# its sources include, compiled once into its precompiled header. SHARDS splits a long program into
# that many ctest tests (GoogleTest's own sharding), NAME/1 to NAME/N, which run side by side.
# Every test program runs in an isolated run of its own (display, Wine prefix and wineserver: see
# scripts/wine-test.sh), so no program's input or activation lands in another's windows, and they
# run side by side. Each counts as two processors (the program, its wineserver and its display keep
# about two cores busy): ctest -j N runs N/2 at once, so a loaded machine does not stretch the waits
# of input tests. Each run has a loopback network of its own too, so programs whose stand-in
# servers hold fixed ports (DNS on 53) run side by side.
function(dapplin_add_test_executable name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBRARIES;PRECOMPILE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE project_options gtest_main gmock ${ARG_LIBRARIES})
  target_link_options(${name} PRIVATE -mconsole)
  # A test's own code needs no speed: optimised lightly, it compiles in half the time of the
  # library's. What it tests is built as the program ships.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-Og>)
  # A fixture in an anonymous namespace is the rule in a test file; in a unity batch every file is
  # an included one, for which the compiler takes it for a header's type.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  dapplin_precompile_headers(${name} <windows.h> <gtest/gtest.h> <string> <vector> ${ARG_PRECOMPILE})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  set(tests)
  foreach(shard RANGE 1 ${ARG_SHARDS})
    if(ARG_SHARDS EQUAL 1)
      set(test ${name})
    else()
      set(test ${name}/${shard})
    endif()
    math(EXPR index "${shard} - 1")
    add_test(NAME ${test} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${test} PROPERTIES TIMEOUT 600 PROCESSORS 2
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    list(APPEND tests ${test})
  endforeach()
  # the ctest names of this program, for properties set beside it (locks, fixtures)
  set(${name}_TESTS ${tests} PARENT_SCOPE)
endfunction()

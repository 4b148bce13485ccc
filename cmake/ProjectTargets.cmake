# Settings shared by every target of the project.
add_library(project_options INTERFACE)
# includes name their folder from the top: "app/services/...", "platform/mfc/..."
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(project_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
  _WIN32_WINNT=0x0A00 WINVER=0x0A00)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wno-unused-parameter
  -Wno-missing-field-initializers -Wno-cast-function-type)
# Everything but system DLLs linked in: the executable runs on a bare Windows.
target_link_options(project_options INTERFACE -static)

# A GoogleTest executable run by ctest through Wine, all of its cases in one process (a process
# start under Wine costs most of a second). PRECOMPILE names the headers of its layer that most of
# its sources include, compiled once into its precompiled header.
function(dapplin_add_test_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;PRECOMPILE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE project_options gtest_main gmock ${ARG_LIBRARIES})
  target_link_options(${name} PRIVATE -mconsole)
  target_precompile_headers(${name} PRIVATE <windows.h> <gtest/gtest.h> <string> <vector> ${ARG_PRECOMPILE})
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

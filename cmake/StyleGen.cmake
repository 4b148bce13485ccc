# The skinned themes' style documents and PNG images are drawn by tools/stylegen at build time into
# STYLEGEN_DIR, with the resource-script fragment stylegen.rc that uilib.rc includes. Every file it
# writes is an output of the step, so a deleted image is drawn again; the list is asked of the
# generator when the project is configured, and a change to the generator configures anew.
include_guard(GLOBAL)
find_program(PYTHON3 python3 REQUIRED)
set(STYLEGEN_DIR ${CMAKE_BINARY_DIR}/stylegen CACHE INTERNAL "")
set(STYLEGEN_FRAGMENT ${STYLEGEN_DIR}/stylegen.rc CACHE INTERNAL "")
file(GLOB _stylegen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/stylegen/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_stylegen_sources})
execute_process(COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tools/stylegen/stylegen.py --list
  OUTPUT_VARIABLE _stylegen_names RESULT_VARIABLE _stylegen_result OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _stylegen_result EQUAL 0)
  message(FATAL_ERROR "tools/stylegen could not list its files")
endif()
string(REPLACE "\n" ";" _stylegen_names "${_stylegen_names}")
list(TRANSFORM _stylegen_names PREPEND ${STYLEGEN_DIR}/)
set(STYLEGEN_OUTPUTS ${_stylegen_names} CACHE INTERNAL "")
add_custom_command(OUTPUT ${STYLEGEN_OUTPUTS}
  COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tools/stylegen/stylegen.py ${STYLEGEN_DIR}
  DEPENDS ${_stylegen_sources}
  COMMENT "Drawing the skinned themes' style documents and images"
  VERBATIM)

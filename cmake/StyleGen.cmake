# The skinned themes' style documents and PNG images are drawn by tools/stylegen at build time into
# STYLEGEN_DIR, with the resource-script fragment stylegen.rc that uilib.rc includes.
include_guard(GLOBAL)
find_program(PYTHON3 python3 REQUIRED)
set(STYLEGEN_DIR ${CMAKE_BINARY_DIR}/stylegen CACHE INTERNAL "")
set(STYLEGEN_FRAGMENT ${STYLEGEN_DIR}/stylegen.rc CACHE INTERNAL "")
file(GLOB _stylegen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/stylegen/*.py)
add_custom_command(OUTPUT ${STYLEGEN_FRAGMENT}
  COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tools/stylegen/stylegen.py ${STYLEGEN_DIR}
  DEPENDS ${_stylegen_sources}
  COMMENT "Drawing the skinned themes' style documents and images"
  VERBATIM)

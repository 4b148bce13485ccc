# Images are drawn by us as SVG sources under resources/images; the build rasterises them into the
# PNG strips, bitmaps, icons and cursors that resource scripts embed. Every function writes into the
# calling folder's build directory (OUT may be a bare file name) and returns nothing: list the
# outputs in the resource script's OBJECT_DEPENDS so that the script is compiled after them.
include_guard(GLOBAL)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
find_program(PYTHON3 python3 REQUIRED)

# An icon file becomes a cursor file by its type word and, per image, the hot spot in place of the
# planes and bit-count words (the images themselves keep their own headers).
set(DAPPLIN_ICO_TO_CUR ${CMAKE_BINARY_DIR}/cmake/ico_to_cur.py CACHE INTERNAL "")
file(WRITE ${DAPPLIN_ICO_TO_CUR} [[
import struct, sys
path, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = bytearray(open(path, 'rb').read())
data[2:4] = struct.pack('<H', 2)
for i in range(struct.unpack('<H', data[4:6])[0]):
    data[10 + 16 * i:14 + 16 * i] = struct.pack('<HH', x, y)
open(path, 'wb').write(data)
]])

function(_dapplin_output_path out result)
  if(IS_ABSOLUTE "${out}")
    set(${result} "${out}" PARENT_SCOPE)
  else()
    set(${result} "${CMAKE_CURRENT_BINARY_DIR}/${out}" PARENT_SCOPE)
  endif()
endfunction()

# dapplin_svg_to_png(SVG OUT WIDTH HEIGHT): one picture; a wide SVG drawn as a row of images gives
# a strip directly.
function(dapplin_svg_to_png svg out width height)
  _dapplin_output_path("${out}" out)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${RSVG_CONVERT} -w ${width} -h ${height} -o "${out}" "${svg}"
    DEPENDS "${svg}" VERBATIM)
endfunction()

# dapplin_svgs_to_strip(OUT SIZE SVG...): each SVG drawn SIZE by SIZE, side by side, left to right.
function(dapplin_svgs_to_strip out size)
  _dapplin_output_path("${out}" out)
  set(cells)
  set(index 0)
  foreach(svg IN LISTS ARGN)
    set(cell "${out}.d/${index}.png")
    dapplin_svg_to_png("${svg}" "${cell}" ${size} ${size})
    list(APPEND cells "${cell}")
    math(EXPR index "${index} + 1")
  endforeach()
  add_custom_command(OUTPUT "${out}"
    COMMAND ${IMAGEMAGICK_CONVERT} ${cells} -background none +append "PNG32:${out}"
    DEPENDS ${cells} VERBATIM)
endfunction()

# dapplin_svg_to_bmp(SVG OUT WIDTH HEIGHT DEPTH [BACKGROUND colour]): DEPTH 32 keeps the alpha
# channel (straight, BI_RGB); 24, 8 and 4 are opaque over BACKGROUND (light grey 0xC0C0C0 by default,
# the colour bitmap strips treat as transparent). A palette bitmap with fewer colours than its depth
# allows may come out at a smaller depth, which loaders read the same way.
function(dapplin_svg_to_bmp svg out width height depth)
  cmake_parse_arguments(ARG "" "BACKGROUND" "" ${ARGN})
  if(NOT ARG_BACKGROUND)
    set(ARG_BACKGROUND "#c0c0c0")
  endif()
  _dapplin_output_path("${out}" out)
  if(depth EQUAL 32)
    set(conversion -define bmp3:alpha=true)
  elseif(depth EQUAL 24)
    set(conversion -background "${ARG_BACKGROUND}" -alpha remove -type TrueColor)
  elseif(depth EQUAL 8 OR depth EQUAL 4)
    math(EXPR colours "1 << ${depth}")
    set(conversion -background "${ARG_BACKGROUND}" -alpha remove +dither -colors ${colours} -type Palette)
  else()
    message(FATAL_ERROR "dapplin_svg_to_bmp: no bitmap of depth ${depth}")
  endif()
  dapplin_svg_to_png("${svg}" "${out}.png" ${width} ${height})
  add_custom_command(OUTPUT "${out}"
    COMMAND ${IMAGEMAGICK_CONVERT} "${out}.png" ${conversion} "BMP3:${out}"
    DEPENDS "${out}.png" VERBATIM)
endfunction()

# dapplin_svg_to_ico(SVG OUT SIZE...): one 32-bit image per size, each drawn from the SVG at that
# size rather than scaled from another.
function(dapplin_svg_to_ico svg out)
  _dapplin_output_path("${out}" out)
  set(images)
  foreach(size IN LISTS ARGN)
    set(image "${out}.d/${size}.png")
    dapplin_svg_to_png("${svg}" "${image}" ${size} ${size})
    list(APPEND images "${image}")
  endforeach()
  add_custom_command(OUTPUT "${out}"
    COMMAND ${IMAGEMAGICK_CONVERT} ${images} "ICO:${out}"
    DEPENDS ${images} VERBATIM)
endfunction()

# dapplin_svg_to_cur(SVG OUT SIZE HOTSPOT_X HOTSPOT_Y): a cursor of one SIZE by SIZE image; the hot
# spot is in pixels of that image.
function(dapplin_svg_to_cur svg out size hotspot_x hotspot_y)
  _dapplin_output_path("${out}" out)
  dapplin_svg_to_png("${svg}" "${out}.png" ${size} ${size})
  add_custom_command(OUTPUT "${out}"
    COMMAND ${IMAGEMAGICK_CONVERT} "${out}.png" "ICO:${out}"
    COMMAND ${PYTHON3} ${DAPPLIN_ICO_TO_CUR} "${out}" ${hotspot_x} ${hotspot_y}
    DEPENDS "${out}.png" ${DAPPLIN_ICO_TO_CUR} VERBATIM)
endfunction()

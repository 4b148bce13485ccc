# x86-64 Windows, tested where the machine cannot run 32-bit code. Debian's `wine` wrapper takes the
# 32-bit loader whenever it is installed, so the 64-bit loader is called by its path.
set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# Third-party libraries, built by scripts/build-deps.sh into the prefixes of CMAKE_PREFIX_PATH.
find_package(jsoncpp CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
# zlib goes into the executables, so that a plain Windows machine needs no zlib1.dll beside them.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)

# sqlite3.dll and libcurl.dll are loaded as modules at run time: only their headers are compiled
# against, and the DLLs are copied beside every executable.
find_path(SQLITE3_INCLUDE_DIR sqlite3.h REQUIRED)
find_path(CURL_INCLUDE_DIR curl/curl.h REQUIRED)
find_file(SQLITE3_DLL sqlite3.dll PATH_SUFFIXES bin REQUIRED)
find_file(CURL_DLL libcurl.dll PATH_SUFFIXES bin REQUIRED)
file(COPY ${SQLITE3_DLL} ${CURL_DLL} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

add_library(sqlite3_headers INTERFACE)
target_include_directories(sqlite3_headers INTERFACE ${SQLITE3_INCLUDE_DIR})
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers INTERFACE ${CURL_INCLUDE_DIR})
target_compile_definitions(curl_headers INTERFACE CURL_STATICLIB) # no dllimport decoration: entry points are bound by name

add_library(boost_regex INTERFACE)
target_include_directories(boost_regex SYSTEM INTERFACE ${DAPPLIN_BOOST_INCLUDE})

set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

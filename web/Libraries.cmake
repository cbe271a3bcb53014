# The libraries of the browser build, from the prefix that scripts/web_libs.sh
# builds out of Debian's source packages, under the names the desktop build's
# packages give them (the engine links PkgConfig::SDL2, SQLite::SQLite3,
# nlohmann_json::nlohmann_json and Threads::Threads).
set(TD_WEB_PREFIX ${CMAKE_BINARY_DIR}/libs/prefix CACHE PATH "Prefix of the browser build's libraries")
if(NOT EXISTS ${TD_WEB_PREFIX}/.stamp)
  message(FATAL_ERROR "no browser libraries in ${TD_WEB_PREFIX}: run scripts/web_libs.sh (make web does)")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${TD_WEB_PREFIX}/include/SDL2 ${TD_WEB_PREFIX}/include)
foreach(lib SDL2_ttf SDL2_mixer SDL2_image SDL2 harfbuzz freetype vorbisfile vorbis ogg)
  target_link_libraries(PkgConfig::SDL2 INTERFACE ${TD_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE ${TD_WEB_PREFIX}/include)
target_link_libraries(SQLite::SQLite3 INTERFACE ${TD_WEB_PREFIX}/lib/libsqlite3.a)

# No threads in the browser build (see docs/web.md).
add_library(Threads::Threads INTERFACE IMPORTED)

find_package(nlohmann_json 3.11 REQUIRED PATHS ${TD_WEB_PREFIX}/share/cmake NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

# C++ exceptions are part of the game's error handling.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# emscripten's libc++ has its coroutines under std::experimental still
# (engine/core/Coroutine.h), which its clang calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

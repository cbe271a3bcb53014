#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, FreeType, HarfBuzz,
# SDL2_ttf, Ogg, Vorbis, SDL2_mixer, SDL2_image, SQLite) for WebAssembly with
# Debian's emscripten, from Debian's source packages of the versions the
# desktop build links, into $WEB_LIBS/prefix (default build-web/libs/prefix).
#
# The sources come from the machine's own Debian archive through a private apt
# configuration under $WEB_LIBS/apt (the machine's apt set-up is only read).
# The prefix is rebuilt only when a library's version, this script or the
# compiler changes; otherwise the script returns at once.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WEB_LIBS=$(realpath -m "${WEB_LIBS:-$ROOT/build-web/libs}")
PREFIX=$WEB_LIBS/prefix
JOBS=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs  # emscripten's JavaScript tools need Debian's acorn

# source package <- the binary package the desktop build links
declare -A RUNTIME=(
  [libsdl2]=libsdl2-2.0-0 [freetype]=libfreetype6 [harfbuzz]=libharfbuzz0b
  [libsdl2-ttf]=libsdl2-ttf-2.0-0 [libogg]=libogg0 [libvorbis]=libvorbisfile3
  [libsdl2-mixer]=libsdl2-mixer-2.0-0 [libsdl2-image]=libsdl2-image-2.0-0 [sqlite3]=libsqlite3-0
)
ORDER=(libsdl2 freetype harfbuzz libsdl2-ttf libogg libvorbis libsdl2-mixer libsdl2-image sqlite3)

versions=()
for src in "${ORDER[@]}"; do
  v=$(dpkg-query -W -f='${source:Version}' "${RUNTIME[$src]}" 2>/dev/null) ||
    { echo "web_libs: ${RUNTIME[$src]} is not installed (run scripts/setup.sh)" >&2; exit 1; }
  versions+=("$src=$v")
done
stamp="$(printf '%s\n' "${versions[@]}")
emcc $(emcc --version | head -1)
script $(sha256sum "$0" | cut -d' ' -f1)"
if [ -f "$PREFIX/.stamp" ] && [ "$(cat "$PREFIX/.stamp")" = "$stamp" ]; then
  exit 0
fi
echo "web_libs: building the browser libraries into $PREFIX"
started=$SECONDS

# ---- sources, through a private apt configuration
APT=$WEB_LIBS/apt
SRC=$WEB_LIBS/src
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/parts" "$SRC"
python3 "$ROOT/scripts/web_sources.py" "$APT/parts/deb-src.sources"
: >"$APT/sources.list"
APT_OPTS=(-o "Dir::Etc::SourceList=$APT/sources.list" -o "Dir::Etc::SourceParts=$APT/parts"
  -o "Dir::State::Lists=$APT/lists" -o "Dir::Cache=$APT/cache" -o "APT::Sandbox::User=$(id -un)"
  -o "Debug::NoLocking=1" -qq)
apt-get "${APT_OPTS[@]}" update
dirs=()
for entry in "${versions[@]}"; do
  src=${entry%%=*} v=${entry#*=}
  upstream=${v#*:}
  upstream=${upstream%-*}
  dir=$SRC/$src-$upstream
  if [ ! -d "$dir" ]; then
    (cd "$SRC" && apt-get "${APT_OPTS[@]}" source --download-only "$src=$v" >/dev/null) || {
      echo "web_libs: apt has no source of $src $v; the version the archive has now is taken" >&2
      (cd "$SRC" && apt-get "${APT_OPTS[@]}" source --download-only "$src" >/dev/null)
    }
    dsc=$(ls -t "$SRC/${src}_"*.dsc | head -1)
    rm -rf "$dir"
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
  fi
  dirs+=("$dir")
done

rm -rf "$PREFIX" "$WEB_LIBS/build"
mkdir -p "$PREFIX/include" "$PREFIX/lib/pkgconfig" "$WEB_LIBS/build"
B=$WEB_LIBS/build
CFLAGS_WEB="-O2"
cmake_lib() {  # NAME SOURCE_DIR [cmake options...]
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$B/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$CFLAGS_WEB" -DCMAKE_CXX_FLAGS_RELEASE="$CFLAGS_WEB" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$B/$name.log" 2>&1 ||
    { tail -30 "$B/$name.log" >&2; exit 1; }
  cmake --build "$B/$name" -j"$JOBS" --target install >>"$B/$name.log" 2>&1 ||
    { tail -30 "$B/$name.log" >&2; exit 1; }
  echo "web_libs: $name built ($((SECONDS - started)) s so far)"
}

cmake_lib sdl2 "${dirs[0]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

cmake_lib freetype "${dirs[1]}" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE

# HarfBuzz as its single-file build, with FreeType and without threads.
hb=${dirs[2]}
mkdir -p "$B/harfbuzz" "$PREFIX/include/harfbuzz"
em++ $CFLAGS_WEB -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT \
  -I"$PREFIX/include/freetype2" -c "$hb/src/harfbuzz.cc" -o "$B/harfbuzz/harfbuzz.o"
emar rcs "$PREFIX/lib/libharfbuzz.a" "$B/harfbuzz/harfbuzz.o"
cp "$hb"/src/hb.h "$hb"/src/hb-*.h "$PREFIX/include/harfbuzz/"
echo "web_libs: harfbuzz built ($((SECONDS - started)) s so far)"

cmake_lib sdl2_ttf "${dirs[3]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

# Ogg and Vorbis (decoder and vorbisfile) compiled directly: their CMake
# type checks cannot run under emscripten.
c_lib() {  # LIBRARY OBJECT_DIR SOURCES... (compiled with $C_LIB_FLAGS)
  local lib=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  local objs=() f
  for f in "$@"; do
    emcc $CFLAGS_WEB $C_LIB_FLAGS -c "$f" -o "$dir/$(basename "$f" .c).o"
    objs+=("$dir/$(basename "$f" .c).o")
  done
  emar rcs "$PREFIX/lib/$lib" "${objs[@]}"
}
ogg=${dirs[4]}
mkdir -p "$PREFIX/include/ogg"
sed -e 's/@INCLUDE_INTTYPES_H@/0/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/0/' \
  -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
  -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' "$ogg/include/ogg/config_types.h.in" >"$PREFIX/include/ogg/config_types.h"
cp "$ogg/include/ogg/ogg.h" "$ogg/include/ogg/os_types.h" "$PREFIX/include/ogg/"
C_LIB_FLAGS="-I$PREFIX/include" c_lib libogg.a "$B/ogg" "$ogg/src/bitwise.c" "$ogg/src/framing.c"
vb=${dirs[5]}
mkdir -p "$PREFIX/include/vorbis"
cp "$vb"/include/vorbis/*.h "$PREFIX/include/vorbis/"
vorbis_sources=()
for f in mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0 mapping0 \
  registry codebook sharedbook lookup bitrate; do vorbis_sources+=("$vb/lib/$f.c"); done
C_LIB_FLAGS="-I$PREFIX/include -I$vb/lib" c_lib libvorbis.a "$B/vorbis" "${vorbis_sources[@]}"
C_LIB_FLAGS="-I$PREFIX/include -I$vb/lib" c_lib libvorbisfile.a "$B/vorbisfile" "$vb/lib/vorbisfile.c"
echo "web_libs: ogg and vorbis built ($((SECONDS - started)) s so far)"

# Sounds are WAV, music Ogg Vorbis: the mixer needs nothing else.
cmake_lib sdl2_mixer "${dirs[6]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON \
  -Dvorbisfile_LINK_LIBRARIES="$PREFIX/lib/libvorbis.a;$PREFIX/lib/libogg.a"

# PNG only, read by stb_image and written by miniz (both in the source).
img_off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do img_off+=("-DSDL2IMAGE_$f=OFF"); done
cmake_lib sdl2_image "${dirs[7]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${img_off[@]}"

# SQLite's Debian source is the full tree: its amalgamation is made with the
# host's tools, then compiled without threads (the browser build has none).
sq=${dirs[8]}
mkdir -p "$B/sqlite"
(cd "$B/sqlite" && "$sq/configure" --disable-tcl >/dev/null && make -j"$JOBS" sqlite3.c >/dev/null 2>&1) ||
  { echo "web_libs: cannot make SQLite's amalgamation (needs tclsh)" >&2; exit 1; }
emcc $CFLAGS_WEB -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
  -c "$B/sqlite/sqlite3.c" -o "$B/sqlite/sqlite3.o"
emar rcs "$PREFIX/lib/libsqlite3.a" "$B/sqlite/sqlite3.o"
cp "$B/sqlite/sqlite3.h" "$sq/src/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null || cp "$B/sqlite/sqlite3.h" "$PREFIX/include/"
echo "web_libs: sqlite built ($((SECONDS - started)) s so far)"

# nlohmann/json is header-only: the desktop build's own headers and CMake package.
cp -r /usr/include/nlohmann "$PREFIX/include/"
mkdir -p "$PREFIX/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"

printf '%s\n' "$stamp" >"$PREFIX/.stamp"
echo "web_libs: done in $((SECONDS - started)) s"

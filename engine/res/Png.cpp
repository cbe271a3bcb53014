/*
 * Moves pictures between PNG files and 32-bit ARGB surfaces, with one pair of functions compiled
 * per platform: through SDL_image in the browser, through libpng's png_image elsewhere. Both pairs
 * report failure by their return value and put the file name and the library's reason in `error`,
 * which a success leaves untouched. The libpng reader works in two steps, header first, so that a
 * surface of the right size exists before the pixels are decoded straight into it.
 */
#include "engine/res/Png.h"

#ifdef __EMSCRIPTEN__

// The browser build reads and writes PNG with SDL_image, which its
// libraries carry built on stb_image and miniz.
#include <SDL_image.h>

namespace engine {

SurfacePtr loadPng(const std::filesystem::path& file, std::string& error) {
    SurfacePtr raw(IMG_Load(file.string().c_str()));
    // A failed load skips the conversion, so the one test below covers both; IMG_GetError is
    // SDL_GetError under another name and gives either reason.
    SurfacePtr s(raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!s) error = "cannot read " + file.string() + ": " + IMG_GetError();
    return s;
}

bool savePng(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
    if (IMG_SavePNG(const_cast<SDL_Surface*>(&surface), file.string().c_str()) == 0) return true;
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
}

}  // namespace engine

#else

#include <png.h>

namespace engine {
namespace {

// ARGB8888 pixels as bytes in memory: blue first on little-endian machines.
constexpr png_uint_32 kArgbBytes = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

std::string reason(const png_image& image, const char* fallback) {
    return image.message[0] ? image.message : fallback;
}

}  // namespace

SurfacePtr loadPng(const std::filesystem::path& file, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
        error = "cannot read " + file.string() + ": " + reason(image, "not a PNG file");
        return nullptr;
    }
    // Set after the header is read, because that step fills in the file's own format; libpng then
    // converts to this one while decoding.
    image.format = kArgbBytes;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
    if (!s) {
        // Only this early exit has to free the read state: a failed begin and the finish call,
        // whatever its result, release it themselves.
        png_image_free(&image);
        error = std::string("cannot make a surface for ") + file.string() + ": " + SDL_GetError();
        return nullptr;
    }
    // The stride counts components, not bytes; at 8 bits a component the two are equal, so SDL's
    // pitch fits as it is.
    if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        error = "cannot read " + file.string() + ": " + reason(image, "damaged PNG data");
        return nullptr;
    }
    return s;
}

bool savePng(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
    // Owns the converted copy, if one is made, until the write is over; s points to it or to the
    // caller's surface.
    SurfacePtr converted;
    const SDL_Surface* s = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            error = std::string("cannot convert the picture: ") + SDL_GetError();
            return false;
        }
        s = converted.get();
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(s->w);
    image.height = static_cast<png_uint_32>(s->h);
    image.format = kArgbBytes;
    if (!png_image_write_to_file(&image, file.string().c_str(), 0, s->pixels, s->pitch, nullptr)) {
        error = "cannot write " + file.string() + ": " + reason(image, "write failed");
        return false;
    }
    return true;
}

}  // namespace engine

#endif

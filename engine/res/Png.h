#pragma once
// PNG files read into and written from 32-bit ARGB8888 surfaces (libpng's
// simplified interface, which keeps no state between calls: any thread may
// read or write one at a time; SDL_image in the browser build). The colours are taken as they are stored,
// alpha not premultiplied.
#include <filesystem>
#include <string>

#include "engine/core/SdlPtr.h"

namespace engine {

// Null, with the reason in `error`, when the file cannot be read as PNG.
SurfacePtr loadPng(const std::filesystem::path& file, std::string& error);
// Writes an ARGB8888 surface (any other format is converted first); false,
// with the reason in `error`, when it cannot.
bool savePng(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error);

}  // namespace engine

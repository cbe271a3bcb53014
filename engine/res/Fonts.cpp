#include "engine/res/Fonts.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> fontFile(const std::string& resource) {
    for (const char* ext : {".ttc", ".ttf", ".otf"}) {
        auto p = Resources::root() / (resource + ext);
        if (std::filesystem::exists(p)) return p;
    }
    return std::nullopt;
}

}  // namespace

Fonts::Fonts() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::line(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
        return;
    }
    initialised_ = true;
}

Fonts::~Fonts() {
    cache_.clear();
    if (initialised_) TTF_Quit();
}

TTF_Font* Fonts::get(std::string_view resource, int pixelSize, bool bold) {
    if (!initialised_ || pixelSize <= 0) return nullptr;
    auto key = std::make_tuple(std::string(resource), pixelSize, bold);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second.get();

    std::string name(resource);
    FontPtr font;
    bool styleBold = false;
    auto file = bold ? fontFile(name + "_bold") : std::nullopt;
    if (!file) {
        file = fontFile(name);
        styleBold = bold;
    }
    if (file) font.reset(TTF_OpenFontIndex(file->string().c_str(), pixelSize, 0));
    if (font) {
        if (styleBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    } else if (!cache_.contains(std::make_tuple(name, -1, false))) {
        Log::line("Fonts: cannot open \"" + name + "\"" + (file ? std::string(": ") + TTF_GetError() : ""));
        cache_.emplace(std::make_tuple(name, -1, false), nullptr);  // log a missing face once
    }
    TTF_Font* raw = font.get();
    cache_.emplace(std::move(key), std::move(font));
    return raw;
}

}  // namespace engine

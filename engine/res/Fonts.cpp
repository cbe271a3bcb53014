/*
 * Opens SDL_ttf faces on demand and caches them by name, language suffix, size and weight. get()
 * finds the file, asks faceIndex() which face of a collection suits the language and stamps the
 * entry with the current frame; endFrame() closes the least recently used faces beyond kKeep. The
 * cache owns the faces, so a pointer from get() must not be kept past endFrame().
 */
#include "engine/res/Fonts.h"

#include <algorithm>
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
    // SDL_ttf counts its users: each cache opens and closes the library once.
    if (TTF_Init() != 0) {
        Log::line(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
        return;
    }
    initialised_ = true;
}

Fonts::~Fonts() {
    // Faces have to be closed before TTF_Quit(), and the member itself would be destroyed only
    // after this body.
    cache_.clear();
    if (initialised_) TTF_Quit();
}

std::string_view Fonts::faceSuffix(std::string_view language) {
    auto is = [&](std::string_view tag) {
        // The tag must end the language or be followed by a hyphen: "ja" matches "ja-JP" but not
        // "jam".
        return language.substr(0, tag.size()) == tag && (language.size() == tag.size() || language[tag.size()] == '-');
    };
    if (is("ja")) return "JP";
    if (is("ko")) return "KR";
    // Longer tags are tested first, since "zh-Hant-HK" also matches "zh-Hant" and "zh".
    if (is("zh-HK") || is("zh-Hant-HK")) return "HK";
    if (is("zh-Hant") || is("zh-TW") || is("zh-MO")) return "TC";
    if (is("zh")) return "SC";
    return {};
}

int Fonts::faceIndex(const std::string& file, std::string_view language) {
    const std::string_view suffix = faceSuffix(language);
    if (suffix.empty() || !file.ends_with(".ttc")) return 0;
    auto key = std::make_pair(file, std::string(suffix));
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    int found = 0;
    FontPtr first(TTF_OpenFontIndex(file.c_str(), 12, 0));
    const long count = first ? TTF_FontFaces(first.get()) : 0;
    for (long i = 0; i < count; ++i) {
        // The face opened for the count is reused as face 0; the others are opened one at a time
        // and closed when passed over.
        FontPtr face(i == 0 ? std::move(first) : FontPtr(TTF_OpenFontIndex(file.c_str(), 12, i)));
        const char* family = face ? TTF_FontFaceFamilyName(face.get()) : nullptr;
        if (family && std::string_view(family).ends_with(" " + std::string(suffix))) {
            found = static_cast<int>(i);
            break;
        }
    }
    // An unsuccessful search is remembered too, as 0, so the collection is scanned once per
    // suffix.
    faces_.emplace(std::move(key), found);
    return found;
}

TTF_Font* Fonts::get(std::string_view resource, int pixelSize, bool bold, std::string_view language) {
    if (!initialised_ || pixelSize <= 0) return nullptr;
    std::string name(resource);
    const std::string suffix(faceSuffix(language));
    // Languages with the same suffix share their faces, and those without one use the plain name.
    const std::string id = name + (suffix.empty() ? "" : "#" + suffix);
    auto it = cache_.find(std::make_tuple(id, pixelSize, bold));
    if (it == cache_.end()) {
        // Size 0 is free to mark a missing face because smaller sizes than 1 are refused above.
        // The marker has no font, so endFrame() neither counts nor evicts it.
        const bool missing = cache_.contains(std::make_tuple(id, 0, false));
        Face face;
        bool styleBold = false;
        // A separate bold file is preferred; without one, the regular face is given SDL_ttf's bold
        // style.
        auto file = bold ? fontFile(name + "_bold") : std::nullopt;
        if (!file) {
            file = fontFile(name);
            styleBold = bold;
        }
        if (file && !missing) face.font.reset(TTF_OpenFontIndex(file->string().c_str(), pixelSize, faceIndex(file->string(), language)));
        if (face.font) {
            if (styleBold) TTF_SetFontStyle(face.font.get(), TTF_STYLE_BOLD);
        } else if (!missing) {
            Log::line("Fonts: cannot open \"" + name + "\"" + (file ? std::string(": ") + TTF_GetError() : ""));
            cache_.emplace(std::make_tuple(id, 0, false), Face{});  // log a missing face once
        }
        if (!face.font) return nullptr;
        it = cache_.emplace(std::make_tuple(id, pixelSize, bold), std::move(face)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.font.get();
}

std::size_t Fonts::openFaces() const {
    return static_cast<std::size_t>(std::count_if(cache_.begin(), cache_.end(), [](const auto& kv) { return kv.second.font != nullptr; }));
}

void Fonts::endFrame() {
    for (std::size_t open = openFaces(); open > kKeep; --open) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->second.font && (oldest == cache_.end() || it->second.lastUsed < oldest->second.lastUsed)) oldest = it;
        // More than kKeep faces are open here, so the search found one and oldest is not end().
        cache_.erase(oldest);
    }
    ++frame_;
}

}  // namespace engine

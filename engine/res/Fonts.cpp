/*
 * Opens font files through SDL_ttf and keeps the faces open, grouped by resource, language face
 * and boldness. get reuses an open face by changing its size, but only one not handed out since
 * the last endText, so one text can hold several sizes at once. The counter use_ marks these
 * spans: get stamps a face with it and endText moves it on. endFrame closes the faces unused
 * longest beyond kKeep, so a pointer from get must not be kept past the text it was fetched for.
 */
#include "engine/res/Fonts.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

// A collection wins over a single font of the same name, as .ttc is tried first.
std::optional<std::filesystem::path> fontFile(const std::string& resource) {
    for (const char* ext : {".ttc", ".ttf", ".otf"}) {
        auto p = Resources::root() / (resource + ext);
        if (std::filesystem::exists(p)) return p;
    }
    return std::nullopt;
}

}  // namespace

Fonts::Fonts() = default;

Fonts::~Fonts() {
    // The faces must be closed while the library is still running.
    cache_.clear();
    if (started_) trueType()->Quit();
}

// Runs on the first use of a font. A failure is remembered, so it is logged once and not tried
// again.
bool Fonts::start() {
    if (started_ || failed_) return started_;
    // SDL_ttf counts its users: each cache starts and quits the library once.
    const TrueType* ttf = trueType();
    if (!ttf || ttf->Init() != 0) {
        Log::line(std::string("Fonts: cannot start SDL_ttf: ") + SDL_GetError());
        failed_ = true;
        return false;
    }
    return started_ = true;
}

std::string_view Fonts::faceSuffix(std::string_view language) {
    // Matches whole subtags only: "ja" and "ja-JP" are Japanese, "jav" is not.
    auto is = [&](std::string_view tag) {
        return language.substr(0, tag.size()) == tag && (language.size() == tag.size() || language[tag.size()] == '-');
    };
    if (is("ja")) return "JP";
    if (is("ko")) return "KR";
    // The order matters, from narrow to wide: "zh-Hant-HK" would also match "zh-Hant", and every
    // Chinese tag matches "zh".
    if (is("zh-HK") || is("zh-Hant-HK")) return "HK";
    if (is("zh-Hant") || is("zh-TW") || is("zh-MO")) return "TC";
    if (is("zh")) return "SC";
    return {};
}

// Finds the language's face in a font collection by the end of its family name. Index 0 stands for
// other files, for languages without a suffix and for collections with no match.
int Fonts::faceIndex(const std::string& file, std::string_view language) {
    const std::string_view suffix = faceSuffix(language);
    if (suffix.empty() || !file.ends_with(".ttc")) return 0;
    auto key = std::make_pair(file, std::string(suffix));
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    const TrueType& ttf = *trueType();
    int found = 0;
    // Opened only to read names and closed again, so the size has no influence on the result.
    FontPtr first(ttf.OpenFontIndex(file.c_str(), 12, 0));
    const long count = first ? ttf.FontFaces(first.get()) : 0;
    for (long i = 0; i < count; ++i) {
        FontPtr face(i == 0 ? std::move(first) : FontPtr(ttf.OpenFontIndex(file.c_str(), 12, i)));
        const char* family = face ? ttf.FontFaceFamilyName(face.get()) : nullptr;
        // The space makes the suffix a whole last word: "Sans JP" matches "JP", "SansJP" does not.
        if (family && std::string_view(family).ends_with(" " + std::string(suffix))) {
            found = static_cast<int>(i);
            break;
        }
    }
    // A search that found nothing is stored as 0 too, so each pair of file and suffix is searched
    // once.
    faces_.emplace(std::move(key), found);
    return found;
}

TTF_Font* Fonts::get(std::string_view resource, int pixelSize, bool bold, std::string_view language) {
    if (pixelSize <= 0 || !start()) return nullptr;
    const TrueType& ttf = *trueType();
    std::string name(resource);
    const std::string suffix(faceSuffix(language));
    // The size is not part of the key: one list holds the faces of a font at all its sizes.
    auto key = std::make_pair(name + (suffix.empty() ? "" : "#" + suffix), bold);
    auto it = cache_.find(key);
    if (it != cache_.end() && it->second.empty()) return nullptr;  // missing
    if (it != cache_.end()) {
        std::vector<Face>& faces = it->second;
        Face* free = nullptr;  // the open face unused longest, when none is in use
        for (Face& f : faces) {
            if (f.size == pixelSize) {
                f.lastUsed = use_;
                return f.font.get();
            }
            // A face stamped with the current use_ may still be held by the text being drawn;
            // changing its size would alter that text.
            if (f.lastUsed < use_ && (!free || f.lastUsed < free->lastUsed)) free = &f;
        }
        // With no free face, or when the size cannot be set, a further face is opened below.
        if (free && ttf.SetFontSize(free->font.get(), pixelSize) == 0) {
            free->size = pixelSize;
            free->lastUsed = use_;
            return free->font.get();
        }
    }
    // A font's own bold file is preferred; without one, the regular file is opened and SDL_ttf
    // thickens it.
    bool styleBold = false;
    auto file = bold ? fontFile(name + "_bold") : std::nullopt;
    if (!file) {
        file = fontFile(name);
        styleBold = bold;
    }
    FontPtr font;
    if (file) font.reset(ttf.OpenFontIndex(file->string().c_str(), pixelSize, faceIndex(file->string(), language)));
    // Creates the list even when opening failed; left empty, it marks the font as missing for
    // later calls.
    std::vector<Face>& faces = cache_[key];
    if (!font) {
        Log::line("Fonts: cannot open \"" + name + "\"" + (file ? std::string(": ") + SDL_GetError() : ""));
        return nullptr;  // the empty list logs a missing face once
    }
    if (styleBold) ttf.SetFontStyle(font.get(), TTF_STYLE_BOLD);
    // The list may move its entries when it grows, but pointers handed out earlier point to the
    // fonts themselves and stay good.
    faces.push_back(Face{std::move(font), pixelSize, use_});
    return faces.back().font.get();
}

std::size_t Fonts::openFaces() const {
    std::size_t n = 0;
    for (const auto& kv : cache_) n += kv.second.size();
    return n;
}

// Frees the faces for a new size: those stamped 7 count as unused once use_ is 8.
void Fonts::endText() { ++use_; }

void Fonts::endFrame() {
    // Each round closes one face, the one with the oldest stamp in all lists. Empty lists offer no
    // candidate, so the marks for missing fonts stay.
    for (std::size_t open = openFaces(); open > kKeep; --open) {
        auto list = cache_.end();
        std::size_t oldest = 0;
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            for (std::size_t i = 0; i < it->second.size(); ++i)
                if (list == cache_.end() || it->second[i].lastUsed < list->second[oldest].lastUsed) {
                    list = it;
                    oldest = i;
                }
        list->second.erase(list->second.begin() + static_cast<std::ptrdiff_t>(oldest));
        if (list->second.empty()) cache_.erase(list);  // an empty list would read as missing
    }
    // Faces used in this frame may be given another size from the next one on.
    endText();
}

}  // namespace engine

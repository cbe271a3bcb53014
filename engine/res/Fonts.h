#pragma once
// Font faces by resource and pixel size. A resource "font/font_common" is the
// first of <asset root>/font/font_common.ttc, .ttf, .otf; its bold face is
// the file with "_bold" added, or the regular face drawn bold when there is
// none. A collection (several faces in one file) gives the face made for the
// text's language where one is (its family name ends in JP, KR, SC, TC or
// HK, as the pan-CJK families name them), else its first face. A missing
// resource is logged once and reads as null.
//
// An open CJK face holds a few megabytes, and fitted texts come in many
// sizes: endFrame() closes the faces used longest ago beyond kKeep, so a
// face from get() is good until the end of the frame.
#include <map>
#include <string>
#include <string_view>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/SdlPtr.h"

namespace engine {

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // language: a BCP 47 tag ("ja", "zh-Hans"); empty for any face.
    TTF_Font* get(std::string_view resource, int pixelSize, bool bold, std::string_view language = {});
    // Faces tried, in order, for characters the requested face lacks.
    void setFallbacks(std::vector<std::string> resources) { fallbacks_ = std::move(resources); }
    const std::vector<std::string>& fallbacks() const { return fallbacks_; }

    // Closes the least recently used faces beyond kKeep.
    void endFrame();
    std::size_t openFaces() const;
    static constexpr std::size_t kKeep = 16;

    // The family-name suffix of the collection face for a language ("SC" for "zh-Hans"); empty when none.
    static std::string_view faceSuffix(std::string_view language);

private:
    int faceIndex(const std::string& file, std::string_view language);

    struct Face {
        FontPtr font;  // null: the resource is missing (logged once)
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, bool>, Face, std::less<>> cache_;  // by resource#face suffix, size, bold
    std::uint64_t frame_ = 0;
    std::map<std::pair<std::string, std::string>, int, std::less<>> faces_;  // (file, suffix) -> face index
    std::vector<std::string> fallbacks_{"font/font_common", "font/font_hi"};
    bool initialised_ = false;
};

}  // namespace engine

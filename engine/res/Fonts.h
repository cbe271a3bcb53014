#pragma once
// Font faces by resource and pixel size. A resource "font/font_common" is the
// first of <asset root>/font/font_common.ttc, .ttf, .otf; its bold face is
// the file with "_bold" added, or the regular face drawn bold when there is
// none. A collection (several faces in one file) gives the face made for the
// text's language where one is (its family name ends in JP, KR, SC, TC or
// HK, as the pan-CJK families name them), else its first face. A missing
// resource is logged once and reads as null.
//
// Opening a face takes a millisecond or more (a CJK collection's tables are
// large), changing the size of an open one a few microseconds: a size not
// open is given by an open face of the same font that is not in use, set to
// that size. A face from get() is in use, at its size, until the next
// endText() or endFrame(). An open CJK face holds a few megabytes: endFrame()
// closes the faces used longest ago beyond kKeep.
#include <map>
#include <string>
#include <string_view>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/res/TrueType.h"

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

    // The faces handed out so far are no longer in use.
    void endText();
    // Closes the least recently used faces beyond kKeep; ends their use too.
    void endFrame();
    std::size_t openFaces() const;
    static constexpr std::size_t kKeep = 16;

    // The family-name suffix of the collection face for a language ("SC" for "zh-Hans"); empty when none.
    static std::string_view faceSuffix(std::string_view language);

private:
    int faceIndex(const std::string& file, std::string_view language);

    struct Face {
        FontPtr font;
        int size = 0;
        std::uint64_t lastUsed = 0;  // the use (see use_) it was last handed out in
    };
    // The open faces by resource#face suffix and bold; an empty list: the
    // resource is missing (logged once).
    std::map<std::pair<std::string, bool>, std::vector<Face>, std::less<>> cache_;
    std::uint64_t use_ = 1;  // counts the ends of uses
    std::map<std::pair<std::string, std::string>, int, std::less<>> faces_;  // (file, suffix) -> face index
    std::vector<std::string> fallbacks_{"font/font_common", "font/font_hi"};
    bool start();  // SDL_ttf loaded and started on the first face asked for; false when it cannot be
    bool started_ = false, failed_ = false;
};

}  // namespace engine

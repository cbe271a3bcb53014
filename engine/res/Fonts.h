#pragma once
// Font faces by resource and pixel size. A resource "font/font_common" is the
// first of <asset root>/font/font_common.ttc, .ttf, .otf (face 0); its bold
// face is the file with "_bold" added, or the regular face drawn bold when
// there is none. A missing resource is logged once and reads as null.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/SdlPtr.h"

namespace engine {

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* get(std::string_view resource, int pixelSize, bool bold);
    // Faces tried, in order, for characters the requested face lacks.
    void setFallbacks(std::vector<std::string> resources) { fallbacks_ = std::move(resources); }
    const std::vector<std::string>& fallbacks() const { return fallbacks_; }

private:
    std::map<std::tuple<std::string, int, bool>, FontPtr, std::less<>> cache_;
    std::vector<std::string> fallbacks_{"font/font_common", "font/font_hi"};
    bool initialised_ = false;
};

}  // namespace engine

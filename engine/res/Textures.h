#pragma once
// Sprite textures by name, each loaded once from <asset root>/sprites/<name>.png
// for one SDL renderer, with the picture kept as an ARGB8888 surface too (a
// software target copies from it directly). A sprite that cannot be loaded is
// logged once and reads as null from then on (the image then draws as a plain
// rectangle).
//
// decodeAhead() reads and decodes every sprite file on a thread of its own,
// so that a screen's first frame finds its pictures decoded; get() waits for
// the thread only for the sprite it asks for, which the thread takes next.
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/SdlPtr.h"

namespace engine {

class Textures {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* pixels = nullptr;  // null when it could not be kept
        int width = 0;
        int height = 0;
    };

    explicit Textures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    const Entry& get(std::string_view name);
    void decodeAhead();
    std::size_t loaded() const { return cache_.size(); }  // sprites asked for so far

private:
    struct Slot {
        TexturePtr owned;
        SurfacePtr pixels;
        Entry entry;
    };
    struct Decoded {
        SurfacePtr pixels;
        std::string error;
    };
    Decoded decoded(const std::string& name);  // from the thread, or read here
    void decodeAll(std::vector<std::string> names);

    SDL_Renderer* renderer_;
    std::map<std::string, Slot, std::less<>> cache_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> queue_;          // still to decode, the next at the back
    std::set<std::string> decoding_;          // on the thread now
    std::map<std::string, Decoded> ready_;    // decoded, not yet taken
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine

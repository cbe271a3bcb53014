#pragma once
// The picture both the start screen and the main screen's own splash show:
// the background, the emblem and the title.
namespace engine {
class Node;
}

namespace td {

struct SplashArt {
    // Full screen; it takes the touches meant for what loads behind it.
    static engine::Node& Background(engine::Node& parent);
    static engine::Node& Emblem(engine::Node& parent);
    // The title and the tagline, under an alpha group.
    static engine::Node& Title(engine::Node& parent);
};

}  // namespace td

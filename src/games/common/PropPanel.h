#pragma once
// The prop buttons of games 1 and 2 ("img_pros/item1..3": bomb, hammer,
// star), each with its highlight "img01" and its price: a video for the
// bomb, diamonds for the others.
#include <functional>

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

namespace td {

struct PropPanel {
    // Builds the panel under root at pos; a press on item id calls onProp(id).
    static engine::Node& Build(engine::Node& root, engine::Vec2 pos, const std::function<void(int)>& onProp);
};

}  // namespace td

#pragma once
// The upper half of the result dialogs of games 1 and 2: under the title
// (a Look::Dialog with kTitleKey), the score large and the record below it.
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Node;
}

namespace td {

struct ResultLayout {
    static constexpr const char* kTitleKey = "TXT_NO_70007";
    // Builds them on root (a dialog of `size`); score and record get their value texts.
    static void Scores(engine::Node& root, engine::Vec2 size, engine::NodeHandle& score, engine::NodeHandle& record);
};

}  // namespace td

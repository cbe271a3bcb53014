#pragma once
// The scene flattened in drawing order: drawing layers by sorting order
// (equal orders in tree order), each layer in tree order. Touch tests walk
// it backwards, so what draws on top takes the touch.
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class Node;

struct DrawItem {
    Node* node = nullptr;
    Affine world;       // local -> design coordinates
    float alpha = 1;    // product of the alpha groups above (and on) the node
    Rect clip;          // design-space clip rectangle (valid when clipped)
    bool clipped = false;
    bool raycasts = true;      // no alpha group above blocks touches
    bool interactable = true;  // no alpha group above switches interaction off
};

// Every node active in the hierarchy below (and including) root, in drawing order.
void buildDrawList(const Node& root, std::vector<DrawItem>& out);

}  // namespace engine

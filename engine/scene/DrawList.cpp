/*
 * Flattens a node tree into draw items. visit walks it depth first, handing world matrix, alpha,
 * clip and touch flags down to the children, and files each item in a layer. buildDrawList then
 * sorts the layers by order and joins them.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Layer {
    int order;
    std::vector<DrawItem> items;
};

struct Builder {
    std::vector<Layer> layers;  // kept between calls so that their storage is reused
    std::size_t used = 0;

    std::size_t newLayer(int order) {
        // push_back may move the layers in the middle of a walk, which is why visit passes a layer
        // by index and not by reference.
        if (used == layers.size()) layers.push_back({});
        layers[used].order = order;
        layers[used].items.clear();
        return used++;
    }

    void visit(const Node& n, const Affine& parentWorld, DrawItem inherited, std::size_t layer, bool isRoot) {
        // Leaves out the whole subtree, not just this node.
        if (!n.activeSelf()) return;
        DrawItem item = inherited;
        item.node = const_cast<Node*>(&n);
        item.world = parentWorld * n.localMatrix();
        if (const AlphaGroup* g = n.alphaGroup(); g && g->isActiveAndEnabled()) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
            item.alpha *= g->alpha();
            item.raycasts = item.raycasts && g->blocksRaycasts();
            item.interactable = item.interactable && g->interactable();
        }
        // The new layer also takes the node's descendants. The root is excepted because
        // buildDrawList has already made its layer.
        if (n.overrideSorting() && !isRoot) layer = newLayer(n.sortingOrder());
        layers[layer].items.push_back(item);
        // The node's own item keeps the clip from above; its rectangle clips only what lies below
        // it.
        DrawItem forChildren = item;
        if (n.clipChildren()) {
            Rect r = n.worldRect();
            forChildren.clip = item.clipped ? item.clip.intersect(r) : r;
            forChildren.clipped = true;
        }
        for (const auto& c : n.children()) visit(*c, item.world, forChildren, layer, false);
    }
};

}  // namespace

void buildDrawList(const Node& root, std::vector<DrawItem>& out) {
    out.clear();
    if (!root.activeInHierarchy()) return;
    thread_local Builder b;
    b.used = 0;
    b.newLayer(root.overrideSorting() ? root.sortingOrder() : 0);
    Affine parentWorld = root.parent() ? root.parent()->worldMatrix() : Affine{};
    b.visit(root, parentWorld, DrawItem{}, 0, true);
    // Layers were made in tree order; a stable sort keeps it among equal orders.
    std::vector<std::size_t> order(b.used);
    for (std::size_t i = 0; i < b.used; ++i) order[i] = i;
    // Layers made with orders 0, 5, 0 are joined as first, third, second.
    std::stable_sort(order.begin(), order.end(), [](std::size_t x, std::size_t y) { return b.layers[x].order < b.layers[y].order; });
    for (std::size_t i : order) out.insert(out.end(), b.layers[i].items.begin(), b.layers[i].items.end());
}

}  // namespace engine

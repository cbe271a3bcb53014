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
    std::vector<Layer> layers;

    void visit(const Node& n, const Affine& parentWorld, DrawItem inherited, std::size_t layer, bool isRoot) {
        if (!n.activeSelf()) return;
        DrawItem item = inherited;
        item.node = const_cast<Node*>(&n);
        item.world = parentWorld * n.localMatrix();
        if (const AlphaGroup* g = n.alphaGroup(); g && g->isActiveAndEnabled()) {
            item.alpha *= g->alpha();
            item.raycasts = item.raycasts && g->blocksRaycasts();
            item.interactable = item.interactable && g->interactable();
        }
        if (n.overrideSorting() && !isRoot) {
            layers.push_back({n.sortingOrder(), {}});
            layer = layers.size() - 1;
        }
        layers[layer].items.push_back(item);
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
    Builder b;
    b.layers.push_back({root.overrideSorting() ? root.sortingOrder() : 0, {}});
    Affine parentWorld = root.parent() ? root.parent()->worldMatrix() : Affine{};
    if (!root.activeInHierarchy()) return;
    b.visit(root, parentWorld, DrawItem{}, 0, true);
    // Layers were made in tree order; a stable sort keeps it among equal orders.
    std::stable_sort(b.layers.begin(), b.layers.end(), [](const Layer& x, const Layer& y) { return x.order < y.order; });
    for (Layer& l : b.layers) out.insert(out.end(), l.items.begin(), l.items.end());
}

}  // namespace engine

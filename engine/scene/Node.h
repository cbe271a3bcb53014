#pragma once
// A display object of the scene tree. A parent owns its children; everyone
// else refers to a node through a NodeHandle. Positions are in the parent's
// space (design units: x right, y up); the node's rectangle is `size` placed
// around its pivot (0..1 in each axis, centre by default).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace engine {

class Graphic;
class AlphaGroup;

class Node {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    NodeHandle handle() const { return NodeHandle(this); }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // ---- tree
    // Creates a child as the last sibling; awake() of behaviours added to it
    // runs as described on add().
    Node& addChild(std::string name);
    // Takes ownership of a detached node (one without a parent) as the last child.
    Node& adopt(std::unique_ptr<Node> child);
    Node* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isDescendantOf(const Node& ancestor) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped to the sibling range
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Moves this node under newParent (last sibling). keepWorld: the world
    // placement (position, rotation, scale) stays as it was; otherwise the
    // local values are kept and the node moves with its new parent. Refuses
    // (returns false) to move a node under itself or its own subtree.
    bool setParent(Node& newParent, bool keepWorld = true);

    // A direct or deeper child by path "a/b/c" (each part one level down).
    Node* find(std::string_view path) const;
    // The first node named `name` anywhere below this one (depth first, tree order).
    Node* findDescendant(std::string_view name) const;
    // As findDescendant, but only among nodes active in the hierarchy.
    Node* findActiveDescendant(std::string_view name) const;

    // ---- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // ---- placement
    Vec2 position() const { return position_; }  // relative to the parent's pivot
    void setPosition(Vec2 p) { position_ = p; }
    // The point in the parent's rectangle that anchoredPosition is measured
    // from (0..1 in each axis); the parent's centre by default.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; }
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 s) { scale_ = s; }
    void setScale(float s) { scale_ = {s, s}; }
    float rotation() const { return rotation_; }  // degrees, counter-clockwise
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }

    // ---- spaces (world space = design coordinates, origin at screen centre)
    Affine localMatrix() const { return Affine::trs(position_, rotation_, scale_); }
    Affine worldMatrix() const;
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 p);
    float worldRotation() const;
    Vec2 worldScale() const;
    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;
    // Screen points are design coordinates (the renderer maps pixels to them).
    Vec2 screenToLocal(Vec2 screen) const { return worldToLocal(screen); }
    // The node's rectangle in its own space: size around the pivot.
    Rect localRect() const;
    // Axis-aligned bounds of the rectangle in design coordinates.
    Rect worldRect() const;
    bool containsWorldPoint(Vec2 world) const;

    // ---- drawing layers
    // A node with its own sorting order starts a drawing layer: it and its
    // subtree draw (and take touches) above every layer of a lower order and
    // above the tree order of the layer it sits in. Equal orders keep tree order.
    void setSortingOrder(int order);
    void clearSortingOrder() { overrideSorting_ = false; }
    bool overrideSorting() const { return overrideSorting_; }
    int sortingOrder() const { return sortingOrder_; }
    // Children draw (and take touches) only inside this node's rectangle.
    void setClipChildren(bool clip) { clipChildren_ = clip; }
    bool clipChildren() const { return clipChildren_; }

    // ---- behaviours
    // Adds a behaviour. awake() runs at once when the node is active in the
    // hierarchy, after the screen builder returns when added during one (so
    // the builder can fill the behaviour's fields first), and otherwise when
    // the node first becomes active. onEnable() follows awake().
    template <class T, class... A>
    T& add(A&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->removed_) return t;
        return nullptr;
    }
    // The first T on this node or its ancestors.
    template <class T>
    T* getInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->get<T>()) return t;
        return nullptr;
    }
    // The first T on this node or below (depth first).
    template <class T>
    T* getInChildren() const {
        if (T* t = get<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->getInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    // Disables the behaviour (onDisable, onDestroy) at once and frees it at the end of the frame.
    void removeBehaviour(Behaviour& b);
    // The Image or Text drawn for this node (at most one per node).
    Graphic* graphic() const { return graphic_; }
    AlphaGroup* alphaGroup() const { return group_; }

    // ---- lifetime
    // Destroys this node and its subtree: handles read empty at once, the
    // nodes leave the tree (no look-up or touch finds them), onDisable and
    // onDestroy run, and the memory is freed by Scene::endFrame().
    void destroy();
    void destroyChildren();
    bool destroyed() const { return destroyed_; }

    // Frees every node and behaviour destroyed since the last sweep.
    static void sweepDestroyed();

private:
    friend class Behaviour;
    friend class AwakeHold;
    void attach(std::unique_ptr<Behaviour> b);
    void adoptAt(std::unique_ptr<Node> child, std::size_t index);
    std::unique_ptr<Node> detach();
    void markDestroyed();
    void hierarchyActivated();
    void hierarchyDeactivated();
    void awakeBehaviour(Behaviour& b);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    Graphic* graphic_ = nullptr;
    AlphaGroup* group_ = nullptr;
    Vec2 position_{};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    float rotation_ = 0;
    int sortingOrder_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool activeSelf_ = true;
    bool overrideSorting_ = false;
    bool clipChildren_ = false;
    bool destroyed_ = false;
};

template <class T>
T* NodeHandle::get() const {
    Node* n = get();
    return n ? n->get<T>() : nullptr;
}

}  // namespace engine

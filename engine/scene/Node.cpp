/*
 * Keeps the scene tree and drives the behaviour callbacks that follow from changes to it. Adding,
 * moving or switching a node ends in hierarchyActivated() or hierarchyDeactivated(), which walk
 * the subtree; awakeBehaviour() alone runs awake() and onEnable(). Destruction has two stages:
 * destroy() empties the handles, unlinks the subtree and runs the last callbacks, then
 * sweepDestroyed() frees the memory. Callbacks may call back into the tree, so flags are set
 * before each call and state is checked again after it. World placement is computed from the
 * parent chain on each request and never cached.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/AwakeHold.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/NodeSlots.h"

namespace engine {
namespace {

// Destroyed nodes and removed behaviours wait here until the end of the frame.
std::vector<std::unique_ptr<Node>>& nodeGraveyard() {
    static std::vector<std::unique_ptr<Node>> g;
    return g;
}
std::vector<std::unique_ptr<Behaviour>>& behaviourGraveyard() {
    static std::vector<std::unique_ptr<Behaviour>> g;
    return g;
}

// Lists a parent before its children, in sibling order. The pointers are raw, so callers that run
// callbacks either turn them into handles or rely on the graveyard to keep the nodes in memory.
void collectSubtree(Node& n, std::vector<Node*>& out) {
    out.push_back(&n);
    for (const auto& c : n.children()) collectSubtree(*c, out);
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {
    slot_ = NodeSlots::instance().acquire(this);
    // Read after acquire(), because a reused slot carries on with the generation its last owner
    // left behind.
    generation_ = NodeSlots::instance().generation(slot_);
}

Node::~Node() {
    // Children go first so that no child outlives its slot owner's parent link.
    children_.clear();
    behaviours_.clear();
    // A node freed without destroy(), such as a root dropped by its owner, still has its handles
    // emptied here, since release() retires the slot first.
    NodeSlots::instance().release(slot_);
}

// ---------------------------------------------------------------- tree

Node& Node::addChild(std::string name) { return adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::adopt(std::unique_ptr<Node> child) {
    Node& ref = *child;
    adoptAt(std::move(child), children_.size());
    return ref;
}

// An index past the end appends. The parent link is set before any callback runs, so
// activeInHierarchy() already sees the new ancestors.
void Node::adoptAt(std::unique_ptr<Node> child, std::size_t index) {
    Node* c = child.get();
    c->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), std::move(child));
    // A subtree joining a destroyed parent has its slots retired as well, and no activation
    // callbacks run for it.
    if (destroyed_) {
        c->markDestroyed();
        return;
    }
    // A detached node's behaviours came alive as a root of its own; joining an
    // inactive parent switches them off, joining an active one may switch them on.
    if (c->activeSelf_) {
        if (activeInHierarchy())
            c->hierarchyActivated();
        else
            c->hierarchyDeactivated();
    }
}

// Hands ownership to the caller and returns null for a root, which no parent owns. It runs no
// callbacks; callers deal with activity themselves.
std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken before the erase, which would otherwise free this node while its own
    // method is running.
    std::unique_ptr<Node> self = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    return self;
}

bool Node::isDescendantOf(const Node& ancestor) const {
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int from = siblingIndex();
    // Clamped to the last valid index, so -1 becomes 0 and 9 among four siblings becomes 3.
    int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == to) return;
    auto b = sib.begin();
    if (from < to)
        std::rotate(b + from, b + from + 1, b + to + 1);
    else
        std::rotate(b + to, b + from, b + from + 1);
}

void Node::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

bool Node::setParent(Node& newParent, bool keepWorld) {
    // Moving under itself or a descendant would make a cycle that the parent walks never leave.
    // Destroyed nodes are refused on either side.
    if (&newParent == this || newParent.isDescendantOf(*this) || newParent.destroyed_ || destroyed_) return false;
    // World matrix and activity must be read before detach(), as both depend on the old parent
    // chain.
    Affine world = worldMatrix();
    bool wasActive = activeInHierarchy();
    std::unique_ptr<Node> self = detach();
    if (!self) return false;  // a root that nobody can hand over
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    if (keepWorld) {
        // Solves parent * local = world for the local matrix, then splits it back into position,
        // rotation and scale.
        Affine local = newParent.worldMatrix().inverse() * world;
        position_ = {local.tx, local.ty};
        rotation_ = local.rotationDegrees();
        Vec2 s = local.scale();
        // A negative determinant means the local matrix mirrors; the flip is stored as a negative
        // y scale.
        float det = local.a * local.d - local.b * local.c;
        scale_ = {s.x, det < 0 ? -s.y : s.y};
    }
    // Callbacks run only when the effective activity changed, so a move between two active parents
    // disturbs no behaviour.
    bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive)
        hierarchyActivated();
    else if (wasActive && !nowActive)
        hierarchyDeactivated();
    return true;
}

// An empty path returns this node, and empty parts are skipped, so "a//b" equals "a/b". For "a/b"
// the first round looks for "a" and leaves "b"; the second finds no slash and leaves an empty
// path, which ends the loop. Where siblings share a name, the first one is followed without
// backtracking.
Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    while (cur && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

Node* Node::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* n = c->findDescendant(name)) return n;
    }
    return nullptr;
}

Node* Node::findActiveDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        // An inactive child hides its whole subtree, so no candidate needs a walk up its
        // ancestors.
        if (!c->activeSelf_) continue;
        if (c->name_ == name) return c.get();
        if (Node* n = c->findActiveDescendant(name)) return n;
    }
    return nullptr;
}

// ---------------------------------------------------------------- activity

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Under an inactive ancestor only the flag changes; it takes effect when that ancestor is
    // activated and its walk reaches this node.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (!parentActive) return;
    if (active)
        hierarchyActivated();
    else
        hierarchyDeactivated();
}

// Lifecycle calls may change the tree, so they walk a snapshot of handles and
// re-check each node before calling into it.
void Node::hierarchyActivated() {
    std::vector<Node*> nodes;
    collectSubtree(*this, nodes);
    std::vector<NodeHandle> handles(nodes.begin(), nodes.end());
    for (const NodeHandle& h : handles) {
        Node* n = h.get();
        if (!n || !n->activeInHierarchy()) continue;
        // The count is fixed up front because behaviours added by a callback are woken by attach()
        // itself. The handle is tested on every step, as a callback may destroy the node.
        std::size_t count = n->behaviours_.size();
        for (std::size_t i = 0; i < count && i < n->behaviours_.size() && h.get(); ++i) {
            Behaviour& b = *n->behaviours_[i];
            if (b.removed_ || !n->activeInHierarchy()) continue;
            n->awakeBehaviour(b);
        }
    }
}

void Node::hierarchyDeactivated() {
    std::vector<Node*> nodes;
    collectSubtree(*this, nodes);
    std::vector<NodeHandle> handles(nodes.begin(), nodes.end());
    for (const NodeHandle& h : handles) {
        Node* n = h.get();
        if (!n) continue;
        for (std::size_t i = 0; i < n->behaviours_.size() && h.get(); ++i) {
            Behaviour& b = *n->behaviours_[i];
            if (b.live_) {
                // Cleared before the call, so a callback that deactivates the node again does not
                // get a second onDisable().
                b.live_ = false;
                b.onDisable();
            }
        }
    }
}

// Safe to repeat: awoken_ limits awake() to once in a behaviour's life, while live_ pairs each
// onEnable() with one onDisable(). A disabled behaviour still gets awake().
void Node::awakeBehaviour(Behaviour& b) {
    if (b.removed_) return;
    if (AwakeHold::active()) {
        AwakeHold::hold(*this, b);  // the hold's end brings it alive
        return;
    }
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awake();
    }
    // Everything is tested again because awake() may have disabled or removed the behaviour, or
    // deactivated or destroyed the node.
    if (b.enabled_ && !b.live_ && !b.removed_ && !destroyed_ && activeInHierarchy()) {
        b.live_ = true;
        b.onEnable();
    }
}

// ---------------------------------------------------------------- placement

Vec2 Node::anchoredPosition() const {
    if (!parent_) return position_;
    // The anchor as an offset from the parent's pivot. With anchor (1, 0.5), parent pivot (0.5,
    // 0.5) and parent size 200 x 100 it is (100, 0), so position (90, 0) reads as (-10, 0).
    Vec2 ref{(anchor_.x - parent_->pivot_.x) * parent_->size_.x, (anchor_.y - parent_->pivot_.y) * parent_->size_.y};
    return position_ - ref;
}

void Node::setAnchoredPosition(Vec2 p) {
    if (!parent_) {
        position_ = p;
        return;
    }
    Vec2 ref{(anchor_.x - parent_->pivot_.x) * parent_->size_.x, (anchor_.y - parent_->pivot_.y) * parent_->size_.y};
    position_ = p + ref;
}

Affine Node::worldMatrix() const {
    Affine m = localMatrix();
    // Each ancestor multiplies from the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

// position_ is already in the parent's space, so the node's own rotation and scale play no part.
Vec2 Node::worldPosition() const { return parent_ ? parent_->localToWorld(position_) : position_; }

void Node::setWorldPosition(Vec2 p) { position_ = parent_ ? parent_->worldToLocal(p) : p; }

float Node::worldRotation() const { return worldMatrix().rotationDegrees(); }

Vec2 Node::worldScale() const { return worldMatrix().scale(); }

Vec2 Node::localToWorld(Vec2 local) const { return worldMatrix().apply(local); }

Vec2 Node::worldToLocal(Vec2 world) const { return worldMatrix().inverse().apply(world); }

Rect Node::localRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

Rect Node::worldRect() const {
    Affine m = worldMatrix();
    Rect r = localRect();
    // All four corners are needed because rotation can make any of them the extreme: a 100 x 100
    // square turned by 45 degrees has bounds of about 141 x 141.
    Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Tests in local space, so a rotated node is hit on its real rectangle and not on the wider bounds
// of worldRect().
bool Node::containsWorldPoint(Vec2 world) const { return localRect().contains(worldToLocal(world)); }

void Node::setSortingOrder(int order) {
    overrideSorting_ = true;
    sortingOrder_ = order;
}

// ---------------------------------------------------------------- behaviours

void Node::attach(std::unique_ptr<Behaviour> owned) {
    Behaviour& b = *owned;
    b.node_ = this;
    // The first graphic and the first alpha group are cached; later ones are attached but do not
    // replace them.
    if (auto* g = dynamic_cast<Graphic*>(&b); g && !graphic_) graphic_ = g;
    if (auto* a = dynamic_cast<AlphaGroup*>(&b); a && !group_) group_ = a;
    behaviours_.push_back(std::move(owned));
    // During a hold even a behaviour on an inactive node goes through, so that the hold gets to
    // record it.
    if (!destroyed_ && (AwakeHold::active() || activeInHierarchy())) awakeBehaviour(b);
}

void Node::removeBehaviour(Behaviour& b) {
    auto it = std::find_if(behaviours_.begin(), behaviours_.end(), [&](const auto& p) { return p.get() == &b; });
    if (it == behaviours_.end() || b.removed_ || destroyed_) return;
    // Set before the callbacks, so get() no longer finds the behaviour and a nested removal
    // returns early.
    b.removed_ = true;
    if (graphic_ == &b) graphic_ = nullptr;
    if (group_ == &b) group_ = nullptr;
    if (b.live_) {
        b.live_ = false;
        b.onDisable();
    }
    if (b.awoken_) b.onDestroy();
    // The callbacks above may have changed the list; find the entry again.
    it = std::find_if(behaviours_.begin(), behaviours_.end(), [&](const auto& p) { return p.get() == &b; });
    // Parked instead of freed, since the behaviour may be removing itself from one of its own
    // methods.
    behaviourGraveyard().push_back(std::move(*it));
    behaviours_.erase(it);
}

// ---------------------------------------------------------------- lifetime

void Node::markDestroyed() {
    std::vector<Node*> nodes;
    collectSubtree(*this, nodes);
    for (Node* n : nodes) {
        if (n->destroyed_) continue;
        n->destroyed_ = true;
        // Retiring empties every handle to the node at once, before destroy() runs any callback.
        NodeSlots::instance().retire(n->slot_);
    }
}

void Node::destroy() {
    if (destroyed_) return;
    // Collected before the callbacks, which may rearrange the tree; each node listed here still
    // gets its calls.
    std::vector<Node*> nodes;
    collectSubtree(*this, nodes);
    markDestroyed();
    // A root has no parent to detach from, so it stays with its owner, who frees it.
    if (std::unique_ptr<Node> self = detach()) nodeGraveyard().push_back(std::move(self));
    // The memory stays until the sweep, so the callbacks may still read their nodes.
    for (Node* n : nodes)
        for (std::size_t i = 0; i < n->behaviours_.size(); ++i) {
            Behaviour& b = *n->behaviours_[i];
            if (b.live_) {
                b.live_ = false;
                b.onDisable();
            }
        }
    // A second pass, so every onDisable() in the subtree has run before the first onDestroy().
    for (Node* n : nodes)
        for (std::size_t i = 0; i < n->behaviours_.size(); ++i) {
            Behaviour& b = *n->behaviours_[i];
            // A behaviour whose removal led to this destroy() is skipped, because
            // removeBehaviour() still makes that call itself.
            if (b.awoken_ && !b.removed_) b.onDestroy();
        }
}

void Node::destroyChildren() {
    // Handles are taken first because destroy() erases from children_, and a callback may destroy
    // a sibling that is still waiting.
    std::vector<NodeHandle> kids;
    for (const auto& c : children_) kids.emplace_back(c.get());
    for (const NodeHandle& h : kids)
        if (Node* n = h.get()) n->destroy();
}

void Node::sweepDestroyed() {
    // Freeing runs no user code, but a node may hold another destroyed node's
    // children; swap out first so that nothing is added while we free.
    while (!nodeGraveyard().empty() || !behaviourGraveyard().empty()) {
        // The locals own this round's batch and free it at the end of the loop body, behaviours
        // before nodes. Anything parked meanwhile is picked up by the next round.
        auto nodes = std::move(nodeGraveyard());
        auto behaviours = std::move(behaviourGraveyard());
        nodeGraveyard().clear();
        behaviourGraveyard().clear();
    }
}

}  // namespace engine

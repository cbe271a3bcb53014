/*
 * Drives one node tree through each frame and turns raw pointer positions into events on its
 * nodes. An update first advances background loads, then starts and updates a snapshot of the
 * active behaviours; endFrame() later frees what was destroyed, so raw pointers taken during a
 * frame stay readable until then. Pointer calls hit-test a freshly built draw list, pick receivers
 * by climbing from the hit node, and keep them as handles between calls, because handlers may
 * destroy nodes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/AwakeHold.h"
#include "engine/scene/Graphic.h"

namespace engine {
namespace {

// An inactive node cuts off its whole subtree. Parents come before children, which gives start()
// and update() their tree order.
void collectBehaviours(const Node& n, std::vector<Behaviour*>& out) {
    if (!n.activeSelf()) return;
    for (const auto& b : n.behaviours())
        if (b->enabled() && b->awoken()) out.push_back(b.get());
    for (const auto& c : n.children()) collectBehaviours(*c, out);
}

// The first node from n upwards with an active receiver taking this kind.
Node* receiverNode(Node* n, PointerKind kind) {
    for (; n; n = n->parent())
        for (const auto& b : n->behaviours())
            if (auto* r = dynamic_cast<PointerReceiver*>(b.get()); r && r->isActiveAndEnabled() && r->handles(kind)) return n;
    return nullptr;
}

void deliver(NodeHandle target, PointerKind kind, const PointerEvent& e) {
    Node* n = target.get();
    if (!n) return;
    // Collected before any call, since a handler may add or remove behaviours while the node's
    // list would be iterated.
    std::vector<PointerReceiver*> receivers;
    for (const auto& b : n->behaviours())
        if (auto* r = dynamic_cast<PointerReceiver*>(b.get()); r && r->isActiveAndEnabled() && r->handles(kind)) receivers.push_back(r);
    for (PointerReceiver* r : receivers) {
        // An earlier handler may have destroyed the node. Its handle then reads empty, while the
        // receiver's memory lasts until the sweep.
        if (!target.get() || !r->isActiveAndEnabled()) return;
        switch (kind) {
            case PointerKind::Down: r->onPointerDown(e); break;
            case PointerKind::Up: r->onPointerUp(e); break;
            case PointerKind::Click: r->onPointerClick(e); break;
            case PointerKind::BeginDrag: r->onBeginDrag(e); break;
            case PointerKind::Drag: r->onDrag(e); break;
            case PointerKind::EndDrag: r->onEndDrag(e); break;
        }
    }
}

}  // namespace

Scene::Scene() : root_(std::make_unique<Node>("root")) {
    root_->setSize(kDesignSize);
}

Scene::~Scene() {
    root_->destroy();
    root_.reset();
    Node::sweepDestroyed();
}

void Scene::update(float dt) {
    advanceLoads();
    frameBehaviours_.clear();
    collectBehaviours(*root_, frameBehaviours_);
    for (Behaviour* b : frameBehaviours_)
        if (!b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->start();
        }
    // A second pass, so every start() in the snapshot has run before the first update(). A
    // behaviour that was switched off meanwhile is skipped.
    for (Behaviour* b : frameBehaviours_)
        if (b->started_ && b->isActiveAndEnabled()) b->update(dt);
    frameBehaviours_.clear();
}

void Scene::endFrame() { Node::sweepDestroyed(); }

Node* Scene::findActive(std::string_view name) const {
    if (!root_->activeSelf()) return nullptr;
    if (root_->name() == name) return root_.get();
    return root_->findActiveDescendant(name);
}

// True means only that the node was found, even if none of its behaviours is enabled to get the
// message.
bool Scene::sendMessage(std::string_view object, std::string_view method, std::string_view arg) {
    Node* n = findActive(object);
    if (!n) return false;
    NodeHandle h(n);
    std::vector<Behaviour*> targets;
    for (const auto& b : n->behaviours()) targets.push_back(b.get());
    for (Behaviour* b : targets) {
        if (!h.get()) break;
        if (b->isActiveAndEnabled()) b->receiveMessage(method, arg);
    }
    return true;
}

// ---------------------------------------------------------------- pointer

void Scene::refreshDrawList() const { buildDrawList(*root_, drawList_); }

// The list is rebuilt in place on each call, and by hitTest() too, so the returned reference shows
// the latest build.
const std::vector<DrawItem>& Scene::drawList() const {
    refreshDrawList();
    return drawList_;
}

Node* Scene::hitTest(Vec2 p) const {
    refreshDrawList();
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
        const DrawItem& item = *it;
        const Graphic* g = item.node->graphic();
        if (!g || !g->raycastTarget() || !g->enabled() || !item.raycasts) continue;
        if (item.clipped && !item.clip.contains(p)) continue;
        // The point is taken into the node's own space, so rotation and scale need no special
        // case. With a centred 100 x 100 node at (100, 0) scaled by 2, p = (180, 0) becomes (40,
        // 0), inside -50..50: a hit.
        if (item.node->localRect().contains(item.world.inverse().apply(p))) return item.node;
    }
    return nullptr;
}

// Reads pointer_.last for the delta, so call it before last is moved to p.
PointerEvent Scene::makeEvent(Vec2 p, Node* target) const {
    PointerEvent e;
    e.position = p;
    e.pressPosition = pointer_.pressPosition;
    e.delta = p - pointer_.last;
    e.target = NodeHandle(target);
    e.dragging = pointer_.dragging;
    return e;
}

void Scene::pointerDown(Vec2 p) {
    // A second press without a release first finishes the earlier one, so its receivers still get
    // their up or end drag.
    if (pointer_.down) pointerUp(pointer_.last);
    Node* hit = hitTest(p);
    pointer_ = PointerState{};
    pointer_.down = true;
    pointer_.pressPosition = p;
    pointer_.last = p;
    pointer_.eligibleForClick = true;
    Node* press = receiverNode(hit, PointerKind::Down);
    // With no receiver for Down, one that takes only clicks is still remembered, so that the
    // release can click it.
    if (!press) press = receiverNode(hit, PointerKind::Click);
    pointer_.pressNode = NodeHandle(press);
    pointer_.dragNode = NodeHandle(receiverNode(hit, PointerKind::BeginDrag));
    deliver(pointer_.pressNode, PointerKind::Down, makeEvent(p, hit));
}

void Scene::pointerMove(Vec2 p) {
    if (!pointer_.down) return;
    PointerEvent e = makeEvent(p, nullptr);
    pointer_.last = p;
    // With the default threshold of 10, a press at (0, 0) moved to (6, 8) has length 10 and starts
    // the drag. This same move then also delivers the first Drag, after BeginDrag.
    if (!pointer_.dragging && pointer_.dragNode.get() && (p - pointer_.pressPosition).length() >= dragThreshold_) {
        pointer_.dragging = true;
        e.dragging = true;
        e.target = NodeHandle(hitTest(p));
        deliver(pointer_.dragNode, PointerKind::BeginDrag, e);
        // When one node is both pressed and dragged it stays pressed, and can still get its up and
        // click on release.
        if (pointer_.pressNode != pointer_.dragNode) {
            deliver(pointer_.pressNode, PointerKind::Up, e);
            pointer_.pressNode.reset();
            pointer_.eligibleForClick = false;
        }
    }
    if (pointer_.dragging) deliver(pointer_.dragNode, PointerKind::Drag, e);
}

void Scene::pointerUp(Vec2 p) {
    if (!pointer_.down) return;
    // A release at a new point counts as a move first, so it may itself start a drag.
    if (p != pointer_.last) pointerMove(p);
    Node* hit = hitTest(p);
    PointerEvent e = makeEvent(p, hit);
    // The state is copied and reset before any delivery, so handlers already see the pointer as
    // up.
    PointerState state = pointer_;
    pointer_ = PointerState{};
    pointer_.last = p;
    deliver(state.pressNode, PointerKind::Up, e);
    // The climb starts from the node under the release, so letting go over a child of the pressed
    // node still clicks if nothing nearer takes clicks. The handle is checked again because the up
    // handler may have destroyed the node.
    if (state.eligibleForClick && state.pressNode.get() && NodeHandle(receiverNode(hit, PointerKind::Click)) == state.pressNode)
        deliver(state.pressNode, PointerKind::Click, e);
    if (state.dragging) deliver(state.dragNode, PointerKind::EndDrag, e);
}

// ---------------------------------------------------------------- background loads

std::shared_ptr<Scene::Load> Scene::loadInBackground(Build build, Node& parent) {
    // Nothing is built here; the next advanceLoads() does it. The parent is held weakly and may be
    // gone by then.
    auto load = std::make_shared<Load>();
    load->build_ = std::move(build);
    load->parent_ = NodeHandle(parent);
    loads_.push_back(load);
    return load;
}

void Scene::advanceLoads() {
    auto loads = loads_;  // completion handlers may start further loads
    for (const auto& load : loads) {
        if (!load->built_) {
            Node* parent = load->parent_.get();
            Node* root = nullptr;
            if (parent) {
                AwakeHold hold;  // ends after the root was switched off: nothing of it wakes yet
                root = load->build_(*parent);
                if (root) root->setActive(false);
            }
            load->root_ = NodeHandle(root);
            load->built_ = true;
            // Also reached when the parent was destroyed before the build. The load completes with
            // no node and without waiting for allowActivation().
            if (!root) {  // nothing to activate
                load->done_ = true;
                load->completed.emit(load->root_);
            }
            continue;  // activation waits at least one frame
        }
        if (!load->done_ && load->allow_) {
            // Set before activation, so code woken by it already sees the load as done. If the
            // root was destroyed while waiting, completed still fires, with a handle that resolves
            // to null.
            load->done_ = true;
            if (Node* root = load->root_.get()) root->setActive(true);
            load->completed.emit(load->root_);
        }
    }
    // Built loads still waiting for allowActivation() stay listed for later frames.
    std::erase_if(loads_, [](const auto& l) { return l->done_; });
}

}  // namespace engine

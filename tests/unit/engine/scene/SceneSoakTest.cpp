// Random tree edits, touches and animations from a fixed seed, with the
// tree's invariants checked after every frame. Memory faults in deferred
// destruction or callbacks show up here (best run under the sanitizers).
#include <random>

#include "SceneFixture.h"
#include "engine/scene/Button.h"
#include "engine/tween/Tween.h"

namespace engine::testing {
namespace {

using SceneSoakTest = SceneTest;

// Walks the subtree and counts its nodes. Each node reached must not be destroyed, its handle must
// resolve back to it, and its children must name it as their parent.
void checkTree(const Node& n, int& count) {
    ++count;
    EXPECT_FALSE(n.destroyed());
    EXPECT_EQ(NodeHandle(n).get(), &n);
    for (const auto& c : n.children()) {
        EXPECT_EQ(c->parent(), &n);
        checkTree(*c, count);
    }
}

TEST_F(SceneSoakTest, RandomEditsKeepTheTreeAndHandlesConsistent) {
    // With a fixed seed a failing run can be repeated, at least with the same standard library.
    std::mt19937 rng(20261223);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Starts with the root, so the list is never empty and pick never gets 0, for which its range
    // would be invalid.
    std::vector<NodeHandle> handles{scene.root()};
    std::vector<NodeHandle> destroyed;
    // Dead handles stay in the list, so a random pick may miss. After eight misses the root
    // serves, which no operation here destroys.
    auto anyLive = [&]() -> Node* {
        for (int tries = 0; tries < 8; ++tries)
            if (Node* n = handles[static_cast<std::size_t>(pick(static_cast<int>(handles.size())))].get()) return n;
        return &scene.root();
    };
    for (int f = 0; f < 1000; ++f) {
        for (int op = 0; op < 8; ++op) {
            Node* n = anyLive();
            switch (pick(9)) {
                case 0:
                case 1: {
                    Node& c = box("n" + std::to_string(f), {static_cast<float>(pick(600) - 300), static_cast<float>(pick(1000) - 500)},
                                  {80, 80}, n);
                    NodeHandle h(c);
                    // A click destroys the very node whose button is raising it. The handle is
                    // captured by value, so the handler holds no reference to the node.
                    c.add<Button>().onClick.add([h] {
                        if (Node* m = h.get()) m->destroy();
                    });
                    handles.push_back(h);
                    break;
                }
                case 2:
                    if (n != &scene.root()) {
                        // The handle is taken while the node is still alive, to be checked after
                        // each later frame.
                        destroyed.emplace_back(n);
                        n->destroy();
                    }
                    break;
                case 3:
                    // The new parent may be the node itself or one of its descendants; setParent
                    // refuses that, and the result is ignored.
                    if (n != &scene.root()) n->setParent(*anyLive(), pick(2) == 0);
                    break;
                case 4:
                    if (n != &scene.root()) n->setActive(!n->activeSelf());
                    break;
                case 5:
                    // Durations run from 0 to 0.4 s, so a tween with no length is tried as well.
                    // The node may be gone by completion, hence the handle.
                    tween::moveBy(*n, {10, 0}, 0.1f * static_cast<float>(pick(5))).onComplete([h = NodeHandle(*n)] {
                        if (Node* m = h.get()) m->setSiblingIndex(0);
                    });
                    break;
                case 6: {
                    auto s = tween::sequence();
                    s.append(tween::scaleTo(*n, 1.5f, 0.2f)).appendCallback([h = NodeHandle(*n)] {
                        // The root can be picked for this sequence too, and the parent check keeps
                        // it from being destroyed.
                        if (Node* m = h.get(); m && m->parent()) m->destroy();
                    });
                    break;
                }
                case 7: {
                    Vec2 p{static_cast<float>(pick(720) - 360), static_cast<float>(pick(1280) - 640)};
                    scene.pointerDown(p);
                    // Moves by 0 to 39 units, so some gestures stay a tap and others may turn into
                    // a drag.
                    scene.pointerMove(p + Vec2{static_cast<float>(pick(40)), 0});
                    scene.pointerUp(p);
                    break;
                }
                case 8:
                    tween::kill(*n, pick(2) == 0);
                    break;
            }
        }
        // About one frame in four lasts 0.5 s, longer than any tween here, so whole animations
        // finish in a single step.
        frame(pick(4) == 0 ? 0.5f : 1.0f / 60);
        int count = 0;
        checkTree(scene.root(), count);
        // Goes through the handles of all earlier frames, so one that came alive again through a
        // reused slot would be caught.
        for (const NodeHandle& h : destroyed) EXPECT_EQ(h.get(), nullptr);
        // Stops at the first bad frame, since the following ones would only repeat the failure.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace engine::testing

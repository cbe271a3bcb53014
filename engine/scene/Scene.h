#pragma once
// The scene: a root node of the 720 x 1280 design space (origin at the
// screen centre, x right, y up), the per-frame behaviour calls, the single
// pointer's hit tests and event delivery, background screen loads and the
// end-of-frame sweep of destroyed nodes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/PointerReceiver.h"

namespace engine {

class Scene {
public:
    // The design space every screen is laid out in (the one definition).
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    static constexpr Vec2 kDesignSize{kDesignWidth, kDesignHeight};

    Scene();
    ~Scene();  // destroys the tree (onDisable / onDestroy run) and frees it
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // Runs start() of behaviours that have not started, then update(dt) of
    // every active and enabled behaviour, in tree order. Behaviours added
    // meanwhile start on the next frame. Background loads advance first.
    void update(float dt);
    // Frees what was destroyed during the frame.
    void endFrame();

    // The first node named `name` that is active in the hierarchy (tree order).
    Node* findActive(std::string_view name) const;
    // Calls receiveMessage(method, arg) on the behaviours of the first active
    // node named `object`; false when there is none.
    bool sendMessage(std::string_view object, std::string_view method, std::string_view arg);

    // ---- the single pointer, in design coordinates
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    bool pointerIsDown() const { return pointer_.down; }
    // Movement (design units) before a press turns into a drag.
    void setDragThreshold(float units) { dragThreshold_ = units; }
    // The topmost touch target at p: an active graphic with raycastTarget
    // whose rectangle (and clip) contains p, not under a group that blocks touches.
    Node* hitTest(Vec2 p) const;
    const std::vector<DrawItem>& drawList() const;

    // ---- background loads
    // Builds a subtree under parent over the next frame with `build` (which
    // returns its root, or null), the root held inactive; it becomes active
    // (awake, onEnable) on the first frame after both the build and
    // allowActivation. A screen resource: [](Node& p) { return Prefabs::instantiate(path, p); }.
    using Build = std::function<Node*(Node& parent)>;
    class Load {
    public:
        bool isDone() const { return done_; }       // built and activated
        bool isBuilt() const { return built_; }
        float progress() const { return done_ ? 1.0f : (built_ ? 0.9f : 0.0f); }
        void allowActivation() { allow_ = true; }
        NodeHandle root() const { return root_; }
        Event<NodeHandle> completed;

    private:
        friend class Scene;
        Build build_;
        NodeHandle parent_;
        NodeHandle root_;
        bool built_ = false;
        bool allow_ = false;
        bool done_ = false;
    };
    std::shared_ptr<Load> loadInBackground(Build build, Node& parent);

private:
    struct PointerState {
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 pressPosition{};
        Vec2 last{};
        NodeHandle pressNode;  // node carrying the press receiver
        NodeHandle dragNode;   // node carrying the drag receiver
    };
    PointerEvent makeEvent(Vec2 p, Node* target) const;
    void advanceLoads();
    void refreshDrawList() const;

    std::unique_ptr<Node> root_;
    PointerState pointer_;
    float dragThreshold_ = 10;
    std::vector<std::shared_ptr<Load>> loads_;
    std::vector<Behaviour*> frameBehaviours_;
    mutable std::vector<DrawItem> drawList_;
};

}  // namespace engine

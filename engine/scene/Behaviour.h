#pragma once
// A script or widget attached to a node. The scene calls awake() when the
// behaviour comes alive (see Node::add), onEnable()/onDisable() as its node
// enters or leaves the active hierarchy (or the behaviour is enabled or
// disabled), start() once before its first update(), update(dt) every frame
// while active and enabled, and onDestroy() when its node is destroyed.
// receiveMessage() takes named calls from outside (the host's answers).
#include <functional>
#include <string_view>

#include "engine/scene/NodeHandle.h"

namespace engine {

class Node;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Node& node() const { return *node_; }
    NodeHandle nodeHandle() const;
    // Wraps fn so that it runs only while this behaviour's node lives: for
    // tween, dialog and host callbacks that may outlive the screen.
    std::function<void()> guard(std::function<void()> fn) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    virtual void awake() {}
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void receiveMessage(std::string_view /*method*/, std::string_view /*arg*/) {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run without a matching onDisable
    bool removed_ = false;
};

}  // namespace engine

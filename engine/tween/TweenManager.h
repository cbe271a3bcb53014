#pragma once
// Owns every running tween. step(dt) advances them in creation order; tweens
// created during a step wait until the next one; killed and finished tweens
// are swept after the step. One manager serves the process.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/NodeHandle.h"

namespace engine {

class TweenCore;

class TweenManager {
public:
    static TweenManager& instance();

    void step(float dt);
    // Drops every tween without callbacks (tests, shutdown, leaving a screen).
    void clear();
    // Tweens that are running or waiting to start (not the children of sequences).
    std::size_t count() const;

    // ---- used by the Tween handles and factories
    std::uint64_t add(std::unique_ptr<TweenCore> t);
    TweenCore* find(std::uint64_t id) const;
    // Takes a top-level tween out of the manager (a sequence adopts it).
    std::unique_ptr<TweenCore> release(std::uint64_t id);
    int killTarget(NodeHandle target, bool complete);
    int killTag(const std::string& tag, bool complete);
    bool hasTarget(NodeHandle target) const;

private:
    TweenManager() = default;
    void sweep();

    std::vector<std::unique_ptr<TweenCore>> active_;
    std::vector<std::unique_ptr<TweenCore>> pending_;
    std::unordered_map<std::uint64_t, TweenCore*> byId_;
    std::uint64_t nextId_ = 0;
    int busy_ = 0;  // inside a step or a kill: removals wait for the sweep
};

}  // namespace engine

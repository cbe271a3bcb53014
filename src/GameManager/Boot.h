#pragma once
// How the game plugs into the application: the first object of the scene,
// "Main", carries the boot script; a normal start then builds the first
// screen, a bare start (test driver) opens none. The services that screens
// lean on are built in both cases.
#include <functional>

#include "engine/app/GameHooks.h"

namespace engine {
class Node;
}

namespace td {

class Boot final : public engine::GameHooks {
public:
    void boot(engine::Application& app, bool bare) override;

    // Builds the first screen under the scene root; set by the screen that
    // comes first (empty: a normal start shows an empty scene).
    static inline std::function<void(engine::Node& root)> firstScreen;
    // Adds the screen resources and builds the services under the scene root,
    // before any screen (empty: none).
    static inline std::function<void(engine::Node& root)> services;
};

}  // namespace td

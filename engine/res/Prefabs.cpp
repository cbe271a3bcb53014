/*
 * Keeps one process-wide table from resource path to builder function and runs a builder on
 * request. Both instantiate variants go through build, which looks the path up, opens an
 * AwakeHold, runs the builder and, for the inactive variant, switches the root off before the hold
 * ends.
 */
#include "engine/res/Prefabs.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/AwakeHold.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The static local is made on first use, so registrations from static objects in other source
// files work in any initialisation order.
std::map<std::string, Prefabs::Builder, std::less<>>& registry() {
    static std::map<std::string, Prefabs::Builder, std::less<>> r;
    return r;
}

}  // namespace

// Adding a path again replaces its earlier builder.
void Prefabs::add(std::string path, Builder builder) { registry()[std::move(path)] = std::move(builder); }

bool Prefabs::has(std::string_view path) { return registry().find(path) != registry().end(); }

std::vector<std::string> Prefabs::paths() {
    std::vector<std::string> out;
    for (const auto& [path, _] : registry()) out.push_back(path);
    return out;
}

Node* Prefabs::instantiate(std::string_view path, Node& parent) { return build(path, parent, true); }

Node* Prefabs::instantiateInactive(std::string_view path, Node& parent) { return build(path, parent, false); }

Node* Prefabs::build(std::string_view path, Node& parent, bool active) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Log::line("Prefabs: no resource " + std::string(path));
        return nullptr;
    }
    Builder builder = it->second;  // a copy: the builder may register others
    // The hold ends after an inactive root was switched off, so nothing of it wakes.
    AwakeHold hold;
    Node& root = builder(parent);
    if (!active) root.setActive(false);
    return &root;
}

}  // namespace engine

#include "engine/res/Prefabs.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::map<std::string, Prefabs::Builder, std::less<>>& registry() {
    static std::map<std::string, Prefabs::Builder, std::less<>> r;
    return r;
}

int buildDepth = 0;
std::vector<std::pair<NodeHandle, Behaviour*>> held;

}  // namespace

void Prefabs::add(std::string path, Builder builder) { registry()[std::move(path)] = std::move(builder); }

bool Prefabs::has(std::string_view path) { return registry().find(path) != registry().end(); }

std::vector<std::string> Prefabs::paths() {
    std::vector<std::string> out;
    for (const auto& [path, _] : registry()) out.push_back(path);
    return out;
}

bool Prefabs::building() { return buildDepth > 0; }

Node* Prefabs::instantiate(std::string_view path, Node& parent) { return build(path, parent, true); }

Node* Prefabs::instantiateInactive(std::string_view path, Node& parent) { return build(path, parent, false); }

Node* Prefabs::build(std::string_view path, Node& parent, bool active) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Log::line("Prefabs: no resource " + std::string(path));
        return nullptr;
    }
    Builder builder = it->second;  // a copy: the builder may register others
    ++buildDepth;
    Node* root = nullptr;
    try {
        root = &builder(parent);
    } catch (...) {
        --buildDepth;
        if (buildDepth == 0) releaseHeld();
        throw;
    }
    if (!active) root->setActive(false);
    --buildDepth;
    if (buildDepth == 0) releaseHeld();
    return root;
}

void Prefabs::holdAwake(Node& node, Behaviour& b) { held.emplace_back(NodeHandle(node), &b); }

void Prefabs::releaseHeld() {
    auto list = std::move(held);
    held.clear();
    for (auto& [handle, b] : list) {
        Node* n = handle.get();
        if (n && n->activeInHierarchy() && !n->destroyed()) n->awakeBehaviour(*b);
    }
}

}  // namespace engine

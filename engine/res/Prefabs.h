#pragma once
// Screen resources by path ("Prefabs/G001"): each is a builder function that
// creates its node tree under a parent and returns the tree's root. The game
// adds its builders explicitly at start (Prefabs::add), so that one place says
// which screens exist and no link order or flag decides it.
// Behaviours added during a build come alive (awake, onEnable) after the
// outermost build returns, so the builder can fill their fields first.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Prefabs {
public:
    using Builder = std::function<Node&(Node& parent)>;

    static void add(std::string path, Builder builder);
    static bool has(std::string_view path);
    // Builds the resource under parent; null (logged) when no builder has the path.
    static Node* instantiate(std::string_view path, Node& parent);
    // As instantiate, but the built root is left inactive: its behaviours
    // come alive when it is first activated.
    static Node* instantiateInactive(std::string_view path, Node& parent);
    static std::vector<std::string> paths();

private:
    static Node* build(std::string_view path, Node& parent, bool active);
};

}  // namespace engine

#pragma once
// The scene as the test driver prints it: one JSON object per node with
// "name", "active" (active in the hierarchy), "rect" ([x, y, w, h]: centre and
// size of the node's bounds in design coordinates), "text" (only for nodes
// that show one) and "children" (in tree order; destroyed nodes left out).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Node;

nlohmann::ordered_json nodeToJson(const Node& node);

// The text the node shows, when it carries a Text.
std::optional<std::string> shownText(const Node& node);

}  // namespace engine

#include "engine/automation/SceneJson.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {
// Hundredths are plenty for design units and keep float noise out of scripts
// that compare positions; whole values print as integers.
nlohmann::ordered_json coordinate(float v) {
    const double r = std::round(static_cast<double>(v) * 100.0) / 100.0;
    if (r == std::floor(r) && std::fabs(r) < 1e9) return static_cast<long long>(r);
    return r;
}
}  // namespace

std::optional<std::string> shownText(const Node& node) {
    if (const Text* t = node.get<Text>()) return t->text();
    return std::nullopt;
}

nlohmann::ordered_json nodeToJson(const Node& node) {
    const Rect r = node.worldRect();
    const Vec2 c = r.center();
    nlohmann::ordered_json j = {
        {"name", node.name()},
        {"active", node.activeInHierarchy()},
        {"rect", {coordinate(c.x), coordinate(c.y), coordinate(r.w), coordinate(r.h)}},
    };
    if (auto text = shownText(node)) j["text"] = *text;
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : node.children())
        if (!child->destroyed()) children.push_back(nodeToJson(*child));
    j["children"] = std::move(children);
    return j;
}

}  // namespace engine

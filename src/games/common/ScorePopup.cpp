/*
 * Copies a pop-up template beside the board, fills in the points and returns it; removing it is
 * left to the caller.
 */
#include "games/common/ScorePopup.h"

#include <string>

#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace td::ScorePopup {

engine::Node* Show(const engine::Node& cell, std::string_view templatePath, int points, int layer) {
    engine::Node* parent = cell.parent();
    // A parent without a parent of its own serves as the screen itself.
    engine::Node* screen = parent && parent->parent() ? parent->parent() : parent;
    if (!screen) return nullptr;
    engine::Node* popup = engine::Prefabs::instantiate(templatePath, *screen);
    if (!popup) return nullptr;
    popup->setWorldPosition(cell.worldPosition());
    popup->setSortingOrder(layer);
    const std::string text = "+" + std::to_string(points);
    // Only direct children are filled; a text nested deeper keeps the template's content.
    for (const auto& child : popup->children())
        if (auto* t = child->get<engine::Text>()) t->setText(text);
    return popup;
}

}  // namespace td::ScorePopup

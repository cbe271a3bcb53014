#pragma once
// The score pop-up of a board cell, shared by games 1 and 2: a copy of the
// pop-up template over the board at the cell's world position, drawn above
// the moving tiles. Every text of the template shows the points, both the
// label and the outline copies drawn around it, so that the outline always
// traces the digits it frames.
#include <string_view>

namespace engine {
class Node;
}

namespace td::ScorePopup {

// Under the cell's grandparent (the screen that holds the board); null when
// the cell has no parent or the template is missing.
engine::Node* Show(const engine::Node& cell, std::string_view templatePath, int points, int layer);

}  // namespace td::ScorePopup

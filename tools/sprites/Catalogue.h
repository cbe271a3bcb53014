#pragma once
// Every sprite the game ships: its name (file "sprites/<name>.png"), size, and
// whether it is drawn white or grey so that a view tints it with a palette colour.
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace sprites {

struct SpriteDef {
    std::string name;
    int width, height;
    bool tinted;
    std::string use;  // one line for the asset table
    std::function<void(Canvas&)> draw;
};

const std::vector<SpriteDef>& catalogue();

// The symbols drawn on game-3 end points; sprite "g3_sym_<name>".
const std::vector<std::string>& symbolNames();

Canvas render(const SpriteDef& def);

}  // namespace sprites

#pragma once
// A game-1 and a game-2 model side by side, drawing from the fixture's
// seeded random source (their runs need real draws: a scripted draw that
// always answers the lowest number never lets a new game-1 board settle).
#include "games/game1/M001.h"
#include "games/game2/M002.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {

class BothBoardsFixture : public ModelFixture {
protected:
    int drawRandom(int lo, int hi) { return random.range(lo, hi); }
    M001 game1{[this](int lo, int hi) { return drawRandom(lo, hi); }};
    M002 game2{[this](int lo, int hi) { return drawRandom(lo, hi); }};
};

}  // namespace td::test

/*
 * A value record compared member by member, with a template that shows its members to a visitor.
 */
#pragma once
// One game-3 checkpoint board.
#include <string>

namespace td {

struct TG00301 {
    int ID = 0;
    int Next = 0;
    int Level = 0;
    int G003 = 0;
    int Row = 0;
    int Col = 0;
    int Target = 0;
    std::string Maps;
    int Award = 0;

    bool operator==(const TG00301&) const = default;
};

// A member not listed here stays unseen by the visitor, though operator== still compares it.
template <class F>
void fields(TG00301& r, F&& f) {
    f("ID", r.ID);
    f("Next", r.Next);
    f("Level", r.Level);
    f("G003", r.G003);
    f("Row", r.Row);
    f("Col", r.Col);
    f("Target", r.Target);
    f("Maps", r.Maps);
    f("Award", r.Award);
}

}  // namespace td

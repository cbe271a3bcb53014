#pragma once
// The daily puzzle's board for one calendar day: `ID` is the date as the
// number yyyymmdd (20270101 for 1 January 2027); the board fields are those
// of a game-3 checkpoint (TG00301).
#include <string>

namespace td {

struct TDaily {
    int ID = 0;
    int Row = 0;
    int Col = 0;
    int Target = 0;
    std::string Maps;

    bool operator==(const TDaily&) const = default;
};

template <class F>
void fields(TDaily& r, F&& f) {
    f("ID", r.ID);
    f("Row", r.Row);
    f("Col", r.Col);
    f("Target", r.Target);
    f("Maps", r.Maps);
}

}  // namespace td

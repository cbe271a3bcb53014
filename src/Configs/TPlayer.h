#pragma once
// One player level: experience needed inside it and the level-up reward.

namespace td {

struct TPlayer {
    int ID = 0;
    int Lv = 0;
    int Exp = 0;
    int Item = 0;

    bool operator==(const TPlayer&) const = default;
};

template <class F>
void fields(TPlayer& r, F&& f) {
    f("ID", r.ID);
    f("Lv", r.Lv);
    f("Exp", r.Exp);
    f("Item", r.Item);
}

}  // namespace td

/*
 * Pairs each member with its name as text and passes both to a visitor, which can fill the record.
 */
#pragma once
// One game-3 chapter.
#include <string>

namespace td {

struct TG003 {
    int ID = 0;
    int Lv = 0;
    int Star = 0;
    int Count = 0;
    std::string Lang;

    bool operator==(const TG003&) const = default;
};

template <class F>
void fields(TG003& r, F&& f) {
    f("ID", r.ID);
    f("Lv", r.Lv);
    f("Star", r.Star);
    f("Count", r.Count);
    f("Lang", r.Lang);
}

}  // namespace td

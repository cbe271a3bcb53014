#pragma once
// One day of the seven-day sign-in calendar.
#include <string>

namespace td {

struct TActivity {
    int ID = 0;
    int Item = 0;
    std::string Desc;

    bool operator==(const TActivity&) const = default;
};

template <class F>
void fields(TActivity& r, F&& f) {
    f("ID", r.ID);
    f("Item", r.Item);
    f("Desc", r.Desc);
}

}  // namespace td

#pragma once
// One possible incoming number and its relative weight.

namespace td {

struct TLife {
    int ID = 0;
    int Number = 0;
    int Percent = 0;

    bool operator==(const TLife&) const = default;
};

template <class F>
void fields(TLife& r, F&& f) {
    f("ID", r.ID);
    f("Number", r.Number);
    f("Percent", r.Percent);
}

}  // namespace td

#pragma once
// One achievement; achievements of one type form a chain linked by Next (0 ends it).
#include <string>

namespace td {

struct TAchive {
    int ID = 0;
    int Type = 0;
    int Next = 0;
    int Value = 0;
    int Item = 0;
    std::string Title;
    std::string Desc;

    bool operator==(const TAchive&) const = default;
};

template <class F>
void fields(TAchive& r, F&& f) {
    f("ID", r.ID);
    f("Type", r.Type);
    f("Next", r.Next);
    f("Value", r.Value);
    f("Item", r.Item);
    f("Title", r.Title);
    f("Desc", r.Desc);
}

}  // namespace td

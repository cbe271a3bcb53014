#pragma once
// One daily task: target, reward and description key.
#include <string>

namespace td {

struct TTask {
    int ID = 0;
    int Value = 0;
    int Item = 0;
    std::string Desc;

    bool operator==(const TTask&) const = default;
};

template <class F>
void fields(TTask& r, F&& f) {
    f("ID", r.ID);
    f("Value", r.Value);
    f("Item", r.Item);
    f("Desc", r.Desc);
}

}  // namespace td

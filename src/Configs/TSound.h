#pragma once
// One named sound effect and the resource path of its clip.
#include <string>

namespace td {

struct TSound {
    std::string ID;
    int Type = 0;
    std::string Path;

    bool operator==(const TSound&) const = default;
};

template <class F>
void fields(TSound& r, F&& f) {
    f("ID", r.ID);
    f("Type", r.Type);
    f("Path", r.Path);
}

}  // namespace td

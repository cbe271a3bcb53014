#pragma once
// Whether a meta-game screen is one of the open dialogs (the calendar serves
// as a page and as the new-day window).
namespace engine {
class Node;
}

namespace td {

struct MetaDialogs {
    // Whether n is one of the open dialogs.
    static bool IsOpen(const engine::Node& n);
};

}  // namespace td

#pragma once
// Where a meta-game screen stands in the dialog stack. A screen that closes
// itself after a video closes only when it is the top dialog: the answer may
// come while another dialog is on top, and closing that one instead would
// break the stack's last-in-first-out order.
namespace engine {
class Node;
}

namespace td {

struct MetaDialogs {
    // Whether n is one of the open dialogs.
    static bool IsOpen(const engine::Node& n);
    // Closes the top dialog when it is n.
    static void CloseIfTop(const engine::Node& n);
};

}  // namespace td

#pragma once
// The combo badge of the falling-number boards: from the second merge after
// one move on, it pops up with the merge count and hides again.
namespace engine {
class Node;
}

namespace td {

struct ComboBadge {
    // Nothing below two merges. Otherwise the badge's "txt" shows count; it
    // shows at scale 0.5, grows to 1 over 0.2 s (OutBack), waits 0.5 s and hides.
    static void Play(engine::Node* badge, int count);
};

}  // namespace td

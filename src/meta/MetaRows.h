#pragma once
// Small helpers the meta-game rows share to show their state.
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace td {

struct MetaRows {
    // Entry i of colors on the image of h (keeping its alpha); nothing when i is out of range.
    static void Tint(const engine::NodeHandle& h, const std::vector<engine::Color>& colors, int i);
    static void SetText(const engine::NodeHandle& h, const std::string& text);
    // A new key for the label's localisation component.
    static void SetKey(const engine::NodeHandle& h, const std::string& key);
    static void SetFill(const engine::NodeHandle& h, float amount);
    // A state shown as entry i of colors on the image of h and a key on label.
    static void ShowState(const engine::NodeHandle& h, const engine::NodeHandle& label,
                          const std::vector<engine::Color>& colors, int i, const std::string& key);
    // A bar filled to value / target (full past the target, or with no
    // target) and its count "shown/target".
    static void ShowProgress(const engine::NodeHandle& bar, const engine::NodeHandle& count, int shown, int value,
                             int target);
    // A task's or achievement chain's status on its button: in progress
    // (entry 0 of colors, inProgressKey), claimable (1, "TXT_NO_20001") or
    // claimed (2, "TXT_NO_20004"); any other status changes nothing.
    static void ShowStatus(const engine::NodeHandle& button, const engine::NodeHandle& label,
                           const std::vector<engine::Color>& colors, int status, const std::string& inProgressKey);
};

}  // namespace td

/*
 * The badge text is written once at start, so later changes to rewardCount do not reach it.
 */
#include "platform/RewardButton.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace td {

void RewardButton::start() {
    engine::Node* second = node().child(1);
    if (!second) return;
    if (auto* t = second->getInChildren<engine::Text>()) t->setText("+" + std::to_string(rewardCount));
}

}  // namespace td

#pragma once
// The skins page: one entry per skin with its state icon (owned, in use,
// locked) and, for a skin on trial, the time the trial has left; tapping an
// entry uses the skin, or offers to unlock it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "meta/MetaPage.h"

namespace td {

class Skin final : public MetaPage {
public:
    static constexpr const char* kUnlockPrefab = "Prefabs/skinBuy";
    // The name of skin id (from 1), a localisation key.
    static const char* NameKey(int id);

    void start() override;
    void update(float dt) override;
    void onEnable() override;
    void onDestroy() override;

    void InitUI();
    void OnClickSkin(int id);  // skin number from 1

    std::vector<engine::NodeHandle> m_items;  // one entry per skin, each with a child "img_status"
    std::vector<std::string> m_sprites;       // state pictures: 0 owned, 1 in use, 2 locked

private:
    // The entries' state icons and labels (InitUI without restarting the wobble).
    void ShowStates();
    // Each entry's "time left" line: shown for a skin on trial, as days and
    // hours, or hours and minutes on its last day.
    void ShowTrials();
    engine::EventToken skinToken_ = 0;
    float sinceTrials_ = 0;
};

}  // namespace td

#pragma once
// The skins page: one entry per skin with its state icon (owned, in use,
// locked); tapping an entry uses the skin, or offers to unlock it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "meta/MetaPage.h"

namespace td {

class Skin final : public MetaPage {
public:
    static constexpr const char* kUnlockPrefab = "Prefabs/skinBuy";

    void start() override;
    void onEnable() override;
    void onDestroy() override;

    void InitUI();
    void OnClickSkin(int id);  // skin number from 1

    std::vector<engine::NodeHandle> m_items;  // one entry per skin, each with a child "img_status"
    std::vector<std::string> m_sprites;       // state pictures: 0 owned, 1 in use, 2 locked

private:
    // The entries' state icons and labels (InitUI without restarting the wobble).
    void ShowStates();
    engine::EventToken skinToken_ = 0;
};

}  // namespace td

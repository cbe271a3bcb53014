#pragma once
// The unlock dialog of a locked skin: its preview and price, buying it for
// diamonds, or trying it for a video.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class SkinUnLock final : public engine::Behaviour {
public:
    void Load(int skinID);
    void OnClickBuy();
    void OnClickVedio();
    void OnClickClose();
    void SetOnUnlockSuccess(std::function<void(int)> callfunc) { OnUnlockSuccess = std::move(callfunc); }

    std::vector<std::string> m_skins;  // one preview per skin
    engine::NodeHandle m_skinIcon;
    engine::NodeHandle m_skinPrice;
    int m_skinID = 1;
    std::array<int, 2> prices{0, 100};
    std::function<void(int)> OnUnlockSuccess;
};

}  // namespace td

#pragma once
// The prop advert prompt: offers the bomb prop for a video advert. Either
// button closes it after running its handler.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace td {

class G00106 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00106";

    void OnClickADS();
    void OnClickClose();

    std::function<void()> OnClickAdsHandle;
    std::function<void()> OnClickCloseHandle;
};

}  // namespace td

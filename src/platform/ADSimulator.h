#pragma once
// The advert simulator window of desktop runs: counts down five seconds,
// then closes and reports the advert as watched; its close button abandons.
#include <functional>

#include "engine/scene/NodeHandle.h"
#include "ui/AdvertWindow.h"

namespace td {

class ADSimulator : public AdvertWindow {
public:
    static constexpr const char* kPrefab = "Prefabs/ADSimulator";
    static constexpr const char* kInterstitialPrefab = "Prefabs/ADSimulator_interstitial";

    void SetCallbacks(std::function<void()> onFinish, std::function<void()> onCancel);
    void start() override;
    void update(float dt) override;
    // A window closed any other way (the back key) counts as abandoned.
    void onDestroy() override;
    void OnClickClose();

    engine::NodeHandle m_timer;
    int m_count = 5;

private:
    void showCount();
    void closeAndAnswer(bool watched);
    // The callback of the answer, taken out so that at most one runs, once.
    std::function<void()> take(bool watched);

    std::function<void()> onFinish_;
    std::function<void()> onCancel_;
    float elapsed_ = 0;
    bool answered_ = false;
};

}  // namespace td

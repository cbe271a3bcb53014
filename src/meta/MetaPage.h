#pragma once
// What the meta-game pages share: the way back to the game list (also on the
// back key while no dialog is open), the free-diamonds video and the wobble
// that draws the eye to its button. The wobble stops while the page is
// hidden, so a hidden page costs no redraws.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class MetaPage : public engine::Behaviour {
public:
    static constexpr int kVideoAward = 240;

    void update(float dt) override;
    void onDisable() override;
    void onDestroy() override;

    void OnClickAds();     // rewarded video: 240 diamonds and one watched video
    void OnClickReturn();  // back to the game list
    void OnRefreshAdsTimer(const std::string& timer, bool isWatch);
    void PlayAdsTipAni();
    void StopAdsTipsAni();

    engine::NodeHandle m_video;

protected:
    // From now on every AdsHandle event restarts the wobble.
    void ListenToAds();
    bool m_backKey = true;  // the back key runs OnClickReturn

private:
    engine::EventToken adsToken_ = 0;
};

}  // namespace td

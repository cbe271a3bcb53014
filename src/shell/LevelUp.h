#pragma once
// The level-up dialog: a level reached and the diamonds it pays, paid once
// when the dialog closes. OK pays and asks for an interstitial; closing it
// with the back key pays too. The reward waits in the profile until then
// (GM::PendingLevelRewards), so a dialog the process died with is offered
// again at the next start, and no reward is lost or paid twice.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class LevelUp : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/LevelUp";

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The level this dialog shows and pays; set before it is shown.
    void Load(int level) { m_level = level; }
    void InitUI();
    void OnClickOK();
    // Whether an open level-up dialog shows level.
    static bool IsOpenFor(int level);

    engine::NodeHandle m_img_cirlce;
    engine::NodeHandle m_txt_lv_value;
    engine::NodeHandle m_txt_awards;

private:
    // Pays the level's diamonds, once.
    void Settle();
    int m_level = 0;
    bool settled_ = false;
    engine::NodeHandle self_;  // this dialog as the stack knows it
};

}  // namespace td

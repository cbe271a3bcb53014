#pragma once
// The level-up dialog: the new level and the diamonds that level pays, paid
// once when the dialog closes. OK pays, resumes a game 2 paused for the
// dialog and asks for an interstitial; closing it with the back key pays and
// resumes too, so no reward is lost.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class LevelUp : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/LevelUp";

    void awake() override;
    void start() override;
    void onDestroy() override;

    void InitUI();
    void OnClickOK();

    engine::NodeHandle m_img_cirlce;
    engine::NodeHandle m_txt_lv_value;
    engine::NodeHandle m_txt_awards;

private:
    // Pays the level's diamonds and resumes game 2, once.
    void Settle();
    bool settled_ = false;
    engine::NodeHandle self_;  // this dialog as the stack knows it
};

}  // namespace td

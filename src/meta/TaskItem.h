#pragma once
// One daily task row: description, progress bar and count, reward, and a
// button that sends the player to play, claims the reward, or says it was
// claimed. Its button colours come from one of two lists by the skin.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "meta/ProgressRow.h"

namespace td {

class TaskItem final : public ProgressRow {
public:
    void start() override;
    void onDestroy() override;

    void BindDataToUI() override;
    void OnClickButton();
    void DoRefresh(int id);

    engine::NodeHandle img_pregress;
    engine::NodeHandle txt_desc;
    engine::NodeHandle button;
    engine::NodeHandle btn_txt;
    engine::NodeHandle txt_progress;
    engine::NodeHandle txt_awards;
    std::vector<engine::Color> m_colors;   // by state: 0 in progress, 1 claimable, 2 claimed
    std::vector<engine::Color> m_colors2;  // the same for skin 2
    int id = 0;

private:
    engine::EventToken refreshToken_ = 0;
};

}  // namespace td

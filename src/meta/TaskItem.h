#pragma once
// One daily task row: description, progress bar and count, reward, and a
// button that sends the player to play, claims the reward, or says it was
// claimed. Its button colours follow the skin.
#include "engine/core/Event.h"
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
    int id = 0;

private:
    engine::EventToken refreshToken_ = 0;
};

}  // namespace td

#pragma once
// One achievement chain row: the current tier's icon, title, description,
// progress and reward, and the claim button, receded and saying so while the
// tier is not reached. A claim pays the tier and offers the same amount
// again for a video.
#include <string>
#include <vector>

#include "engine/scene/NodeHandle.h"
#include "meta/ProgressRow.h"

namespace td {

class AchiveItem final : public ProgressRow {
public:
    // The button of a tier not reached yet: it cannot be claimed, so it does not say "Claim".
    static constexpr const char* kInProgressText = "TXT_NO_20005";
    void BindDataToUI() override;
    void OnClickButton();

    engine::NodeHandle img_progress;
    engine::NodeHandle txt_src;
    engine::NodeHandle txt_title;
    engine::NodeHandle txt_desc;
    engine::NodeHandle txt_awards;
    engine::NodeHandle m_btn_txt;
    engine::NodeHandle btn_get;
    engine::NodeHandle img_icon;
    int type = 0;                       // chain type 1 to 6
    std::vector<std::string> sprites;   // tier icons, first tier first
};

}  // namespace td

#pragma once
// A chapter of the game-3 selection list: its name, its stars, how far the
// player got (label and bar), and a lock while it is closed.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"
#include "ui/Look.h"

namespace td {

class G00305 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00305";
    static constexpr int STAR_WIDTH = 35;

    void Init(int id, int lv, int num, int maxnum, const std::string& desc);
    void SetIsUnLock(bool isUnlock);
    void SetLabel(int num);
    void SetProgress(float perc);
    void SetMaxNum(int max) { m_fullNum = max; }
    void SetDesc(const std::string& lang);
    void SetImgStar(int star);
    void OnClick();

    engine::NodeHandle Img_Star;
    engine::NodeHandle Img_bg;
    engine::NodeHandle Progress;
    engine::NodeHandle Desc;
    engine::NodeHandle Label;
    engine::NodeHandle txt_number;  // the chapter's number on its badge
    engine::NodeHandle img_lock;
    std::vector<Ink> colors;  // 0 unlocked, 1 locked
    int m_id = 0;
    int m_fullNum = 0;
    bool m_isActivity = true;
};

}  // namespace td

#pragma once
// A checkpoint button of the game-3 selection grid: its number, and the
// locked colour and a lock while it cannot be played yet; a solved one
// carries a check mark and the next one to play stands out in its own
// colour, so that the chapter's progress shows at a glance.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"
#include "ui/Look.h"

namespace td {

class G00300 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00300";

    void Init(int num, int idx, const std::string& k);
    void SetNumber(int num);
    void SetCheckpointStatus(bool isActivity);
    void UpdateUI();
    void OnClick();

    engine::NodeHandle m_text;
    engine::NodeHandle m_image;
    engine::NodeHandle img_lock;
    engine::NodeHandle img_done;  // the check mark of a solved checkpoint
    std::vector<Ink> m_colors;    // 0 open, 1 locked, 2 the next one to play
    int number = 0;
    int index = 0;
    std::string key;
    bool activity = false;
    bool solved = false;
};

}  // namespace td

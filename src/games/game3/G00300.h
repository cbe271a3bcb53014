#pragma once
// A checkpoint button of the game-3 selection grid: its number, and the
// locked colour and a lock while it cannot be played yet.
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
    std::vector<Ink> m_colors;  // 0 open, 1 locked
    int number = 0;
    int index = 0;
    std::string key;
    bool activity = false;
};

}  // namespace td

#pragma once
// A game-3 background cell: a tile under the cell, painted with the colour of
// the cell's line (or the empty colour) from the colour list of the player's
// skin; it paints itself again when the skin changes.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class G00304 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00304";
    // The tile leaves a gap to its neighbours, as a share of the cell.
    static constexpr float kGap = 0.06f;

    void awake() override;
    void onDestroy() override;

    void Init(int idx, int colorIdx);
    void SetColor(int colorIdx);
    void SetPosition(int idx);
    void SetPosition(int r, int c);
    void SetContentSize(float w, float h);

    engine::NodeHandle img_block;
    std::vector<engine::Color> colors;   // by colour number, skin 1
    std::vector<engine::Color> colors2;  // by colour number, skin 2
    int index = -1;
    int row = 0;
    int col = 0;
    int color = 0;
    float width = 0;
    float height = 0;

private:
    engine::EventToken skinToken_ = 0;
};

}  // namespace td

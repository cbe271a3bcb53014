#pragma once
// The achievements page: one row per achievement chain, with the rows'
// entrance each time the page is shown.
#include <vector>

#include "engine/scene/NodeHandle.h"
#include "meta/Entrance.h"
#include "meta/MetaPage.h"

namespace td {

class Achive final : public MetaPage {
public:
    void start() override;
    void onEnable() override;

    void EntranceAni();

    std::vector<engine::NodeHandle> m_items;  // the AchiveItem rows

private:
    Entrance entrance_;
};

}  // namespace td

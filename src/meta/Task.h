#pragma once
// The daily tasks page: one row per task, refreshed at every day change,
// with the rows' entrance each time the page is shown.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "meta/Entrance.h"
#include "meta/MetaPage.h"

namespace td {

class Task final : public MetaPage {
public:
    void start() override;
    void onEnable() override;
    void onDestroy() override;

    void Refresh();  // day change: every row shows its restarted task
    void EntranceAni();

    std::vector<engine::NodeHandle> items;  // the TaskItem rows

private:
    engine::EventToken dayToken_ = 0;
    Entrance entrance_;
};

}  // namespace td

/*
 * Rebinds the task rows when GlobalTimer raises RefreshHandle and plays their entrance at every
 * enable. The page keeps no progress itself; each row reads its own.
 */
#include "meta/Task.h"

#include "GameManager/GlobalTimer.h"
#include "engine/scene/Node.h"
#include "meta/TaskItem.h"

namespace td {

void Task::start() {
    dayToken_ = GlobalTimer::GetInstance().RefreshHandle.add([this] { Refresh(); });
    ListenToAds();
}

void Task::onEnable() { EntranceAni(); }

void Task::onDestroy() {
    GlobalTimer::GetInstance().RefreshHandle.remove(dayToken_);
    MetaPage::onDestroy();
}

void Task::Refresh() {
    for (const engine::NodeHandle& h : items)
        if (engine::Node* n = h.get())
            if (auto* item = n->get<TaskItem>()) item->BindDataToUI();
}

void Task::EntranceAni() {
    PlayAdsTipAni();
    // Each row keeps its home x, so only the height differs.
    entrance_.Play(items, [](engine::Vec2 home, const engine::Node&) { return engine::Vec2{home.x, -568}; });
}

}  // namespace td

// Screen resource of the daily tasks page: the free-diamonds offer and one
// row per task of the task table.
#include <string>

#include "Configs/Configs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "meta/MetaColors.h"
#include "meta/PageLook.h"
#include "meta/Screens.h"
#include "meta/Task.h"
#include "meta/TaskItem.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

// The id must be set before the row starts, because TaskItem::start binds at once and a row whose
// id is still 0 stays unbound.
Node& buildRow(Node& parent, const TTask& task, float y) {
    const Style& style = Style::get();
    const std::string id = std::to_string(task.ID);
    Node& row = PageLook::Card(parent, "task_" + id, {0, y}, {660, 150});
    auto& item = row.add<TaskItem>();
    item.id = task.ID;
    engine::Text& desc = Look::KeyLabel(row, "txt_desc", {-105, 36}, {410, 60}, task.Desc, style.type.body - 2, SkinRole::text, true);
    desc.setAlignment(engine::TextAlign::MiddleLeft);
    item.txt_desc = desc.node().handle();
    item.img_pregress = PageLook::Bar(row, "img_pregress", {-155, -30}, {310, 24}).handle();
    // Text for a task without progress, such as "0/5" for a target of 5; TaskItem::BindDataToUI
    // writes the real count.
    item.txt_progress =
        PageLook::Count(row, "txt_progress", {72, -30}, {124, 40}, "0/" + std::to_string(task.Value), style.type.caption)
            .node()
            .handle();
    item.txt_awards = PageLook::Reward(row, "txt_awards", {210, 38}, task.Item, style.type.caption + 2).node().handle();
    // Built with the first colours of skin 1; binding later passes the colours of the player's
    // current skin along with the task's status.
    item.button = PageLook::StateButton(row, "btn_task_" + id, {220, -28}, {176, 72}, MetaColors::StateButtons(1)[0],
                                        "TXT_NO_20002",
                                        Look::Call(row.handle(), &TaskItem::OnClickButton), item.btn_txt)
                      .handle();
    return row;
}

constexpr float kFirstRowY = 280;
// A row is 150 high, so a pitch of 166 leaves 16 between neighbours. Starting from 280, the rows
// are centred at 280, 114, -52 and so on; change the pitch together with the card height.
constexpr float kRowPitch = 166;

}  // namespace

Node& BuildTask(Node& parent) {
    Node& root = PageLook::Page(parent, "task", "TXT_NO_74000");
    auto& page = root.add<Task>();
    page.m_video = PageLook::VideoOffer(root, {0, 440}, root.handle()).handle();
    float y = kFirstRowY;
    // Rows follow the table's order, and items receives their handles in that same order, from top
    // to bottom.
    for (const TTask& task : Configs::TTasks) {
        page.items.push_back(buildRow(root, task, y).handle());
        y -= kRowPitch;
    }
    return root;
}

}  // namespace td

// Screen resource of the achievements page: the free-diamonds offer and one
// row per achievement chain.
#include <string>

#include "GameManager/Constant.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "meta/Achive.h"
#include "meta/AchiveItem.h"
#include "meta/MetaColors.h"
#include "meta/PageLook.h"
#include "meta/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

// Six rows run from 290 down to 290 - 5 * 156 = -490. The pitch leaves a gap of 6 between cards
// 150 high, so a taller card needs a larger pitch.
constexpr float kFirstRowY = 290;
constexpr float kRowPitch = 156;

// Builds the card and hands its parts to the AchiveItem as handles. The texts and the count set
// here are placeholders that BindDataToUI replaces with the chain's current tier.
Node& buildRow(Node& parent, int type, float y) {
    const Style& style = Style::get();
    const std::string name = std::to_string(type);
    Node& row = PageLook::Card(parent, "achive_" + name, {0, y}, {660, 150});
    auto& item = row.add<AchiveItem>();
    item.type = type;
    // The order matters: BindDataToUI takes the tier from the last two digits of the record's ID
    // and shows sprite tier - 1, so an ID ending in 03 shows medal_3.
    item.sprites = {"medal_1", "medal_2", "medal_3", "medal_4", "medal_5"};
    Node& icon = Look::Box(row, "img_icon", {-262, 0}, {100, 100}, engine::Color::white(), 0, item.sprites.front());
    Look::NoTouch(icon);
    item.img_icon = icon.handle();

    // Each label starts with the same placeholder key; the returned handle is what the row later
    // uses to set the real text.
    auto leftLabel = [&row](const char* field, engine::Vec2 pos, engine::Vec2 size, int fontSize, SkinRole role) {
        engine::Text& t = Look::KeyLabel(row, field, pos, size, "TXT_NO_10001", fontSize, role, true);
        t.setAlignment(engine::TextAlign::MiddleLeft);
        return t.node().handle();
    };
    // A description of two lines keeps clear of the bar below it.
    item.txt_title = leftLabel("txt_title", {-35, 50}, {344, 40}, style.type.body - 2, SkinRole::text);
    item.txt_desc = leftLabel("txt_desc", {-35, 4}, {344, 56}, style.type.caption - 4, SkinRole::textMuted);
    item.img_progress = PageLook::Bar(row, "img_progress", {-97, -52}, {220, 20}).handle();
    item.txt_src = PageLook::Count(row, "txt_src", {74, -52}, {116, 36}, "0/0", style.type.caption - 2).node().handle();
    item.txt_awards = PageLook::Reward(row, "txt_awards", {210, 38}, 0, style.type.caption + 2).node().handle();

    // The colour is only a starting one, as BindDataToUI chooses again by the current skin and the
    // tier's status. The click goes through the row's handle to its own AchiveItem, so each button
    // claims its own chain.
    item.btn_get = PageLook::StateButton(row, "btn_get_" + name, {222, -28}, {164, 68}, MetaColors::ChainButtons(1)[0],
                                         AchiveItem::kInProgressText,
                                         Look::Call(row.handle(), &AchiveItem::OnClickButton), item.m_btn_txt)
                       .handle();
    return row;
}

}  // namespace

Node& BuildAchive(Node& parent) {
    Node& root = PageLook::Page(parent, "achive", "TXT_NO_74001");
    auto& page = root.add<Achive>();
    page.m_video = PageLook::VideoOffer(root, {0, 440}, root.handle()).handle();
    const int types[] = {Constant::CONSATNT_ACHIVE_TYPE_1, Constant::CONSATNT_ACHIVE_TYPE_2, Constant::CONSATNT_ACHIVE_TYPE_3,
                         Constant::CONSATNT_ACHIVE_TYPE_4, Constant::CONSATNT_ACHIVE_TYPE_5, Constant::CONSATNT_ACHIVE_TYPE_6};
    float y = kFirstRowY;
    for (int type : types) {
        // Rows are stored in the order they are placed, from the first type at the top downwards.
        page.m_items.push_back(buildRow(root, type, y).handle());
        y -= kRowPitch;
    }
    return root;
}

}  // namespace td

// Screen resources of the sign-in calendar ("Prefabs/activity": seven day
// cells, the two claim buttons and the free-diamonds offer) and of its
// reward popup ("Prefabs/activityDialog").
#include <string>

#include "GameManager/GM.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "meta/Activity.h"
#include "meta/ActivityDialog.h"
#include "meta/MetaColors.h"
#include "meta/PageLook.h"
#include "meta/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::Vec2;

// Where the parts of a day cell sit: days 1 to 6 are upright cells, day 7 a wide one.
struct CellLayout {
    Vec2 size, desc, icon, button, finish;
};
constexpr CellLayout kCell{{200, 214}, {0, 84}, {0, 26}, {0, -77}, {68, 78}};
constexpr CellLayout kWideCell{{630, 160}, {-200, 0}, {10, 14}, {210, 0}, {286, 50}};

// Only the cell is returned, so its parts are reached later by the names given here. The ready
// rim, the lock and the finish mark start hidden.
Node& buildDay(Node& parent, int day, Vec2 pos, const CellLayout& at, const engine::Color& open,
               const engine::Color& receded, engine::NodeHandle page) {
    const Style& style = Style::get();
    const float r = style.radius.button;
    Node& cell = parent.addChild("day_" + std::to_string(day));
    cell.setPosition(pos);
    cell.setSize(at.size);
    // Added before the background, which covers its middle: 12 more in each direction leaves a rim
    // of 6 on every side, and the radius grows by the same 6 to keep the rim even round the
    // corners.
    Node& ready = Look::Box(cell, "img_ready", {0, 0}, {at.size.x + 12, at.size.y + 12}, SkinRole::accent, r + 6);
    Look::NoTouch(ready);
    ready.setActive(false);
    Look::NoTouch(Look::Box(cell, "shadow", {0, -5}, at.size, SkinRole::panelBorder, r));
    // Coloured by the calendar, by state; a tap claims a ready day and says why another cannot be.
    Node& bg = Look::Box(cell, "img_item_bg", {0, 0}, at.size, open, r);
    // The page is kept as a handle and looked up at each tap, so a tap after the page is gone does
    // nothing; a stored pointer could dangle.
    bg.add<engine::Button>().onClick.add([page, day] {
        if (Node* n = page.get())
            if (auto* cal = n->get<Activity>()) cal->OnClickDay(day);
    });

    engine::Text& desc = Look::KeyLabel(cell, "txt_desc01", at.desc, {180, 40}, "TXT_NO_33001", style.type.caption,
                                        SkinRole::text, true);
    desc.setWrap(false);
    Node& icon = Look::Box(cell, "img_icon", at.icon, {70, 70}, engine::Color::white(), 0, "icon_diamond");
    Look::NoTouch(icon);
    // A child of the icon, so its place counts from there: in an upright cell 26 - 52 = -26, which
    // puts its lower edge at -46, just above the button's upper edge at -77 + 27 = -50.
    Node& pill = Look::Box(icon, "img_bg", {0, -52}, {112, 40}, SkinRole::background, 20);
    Look::NoTouch(pill);
    Look::Label(pill, "txt_value", {0, 0}, {104, 38}, "0", style.type.caption, SkinRole::text, true).setWrap(false);

    Node& button = Look::Box(cell, "button", at.button, {190, 54}, receded, 27);  // coloured by the calendar, by state
    // Only the picture of a button: the tap belongs to img_item_bg, which fills the whole cell.
    Look::NoTouch(button);
    Look::KeyLabel(button, "txt", {0, 0}, {184, 52}, "TXT_NO_20001", style.type.caption - 2, SkinRole::textOnAccent, true)
        .setWrap(false);
    // A day still to come shows a lock instead of a label.
    Node& lock = Look::Box(button, "img_lock", {0, 0}, {34, 34}, SkinRole::textOnAccent, 0, "icon_lock");
    Look::NoTouch(lock);
    lock.setActive(false);

    // In an upright cell the mark reaches 68 + 28 = 96 across and 78 + 28 = 106 up, just inside
    // the half size of 100 by 107.
    Node& finish = Look::Box(cell, "img_finish", at.finish, {56, 56}, SkinRole::success, 28);
    Look::NoTouch(finish);
    Look::NoTouch(Look::Box(finish, "icon", {0, 0}, {38, 38}, SkinRole::textOnAccent, 0, "icon_check"));
    finish.setActive(false);
    return cell;
}

Node& claimButton(Node& root, const char* name, float x, Ink color, const char* icon, const char* key,
                  void (Activity::*onClick)()) {
    Node& b = Look::Button(root, name, {x, -430}, {310, 100}, color, icon, key, Look::Call(root.handle(), onClick));
    b.add<engine::AlphaGroup>();
    return b;
}

}  // namespace

// The frame comes first because Activity goes on its root; the return button, the video offer, the
// cells and the claim buttons all reach the component through that root's handle.
Node& BuildActivity(Node& parent) {
    const Style& style = Style::get();
    Node& root = PageLook::Page(parent, "activity", "TXT_NO_74002");
    auto& cal = root.add<Activity>();
    if (Node* back = root.find("header/btn_return")) cal.m_btn_return = back->handle();
    cal.m_video = PageLook::VideoOffer(root, {0, 438}, root.handle()).handle();
    Look::KeyLabel(root, "txt_tips", {0, 334}, {640, 48}, "TXT_NO_74021", style.type.caption, SkinRole::textMuted, true);

    // Entry 1 is the open cell's background and entry 2 below the claimed button's colour, both
    // for the skin in use at building time.
    const engine::Color open = MetaColors::DayCells(GM::GetInstance().SkinID())[1];
    const engine::Color receded = MetaColors::StateButtons(GM::GetInstance().SkinID())[2];
    for (int day = 1; day <= 7; ++day) {
        const bool wide = day == 7;
        // Day 5 gives (4 % 3 - 1) * 215 = 0 and y -34, the middle of the second row. Cells 200
        // wide stand 15 apart, and three columns span 2 * 215 + 200 = 630, the width of day 7.
        const Vec2 pos = wide ? Vec2{0, -246} : Vec2{((day - 1) % 3 - 1) * 215.0f, day <= 3 ? 196.0f : -34.0f};
        // Pushed in day order, so a day's cell is m_items[day - 1].
        cal.m_items.push_back(buildDay(root, day, pos, wide ? kWideCell : kCell, open, receded, root.handle()).handle());
    }
    claimButton(root, "btn_claim", -168, SkinRole::accent, "", "TXT_NO_20001", &Activity::OnClickNo);
    claimButton(root, "btn_claim_video", 168, SkinRole::success, "icon_video", "TXT_NO_74019", &Activity::OnClickVedio);
    return root;
}

Node& BuildActivityDialog(Node& parent) {
    const Style& style = Style::get();
    const Vec2 size{520, 600};
    Node& root = Look::Dialog(parent, "activityDialog", size, "TXT_NO_74020");
    auto& popup = root.add<ActivityDialog>();
    Node& circle = root.addChild("m_img_circle");
    circle.setPosition({0, 48});
    circle.setSize({320, 320});
    // Rays through the centre, clear of the title as they turn: they look the
    // same after half a turn.
    for (int i = 0; i < 6; ++i) {
        // Each bar sticks out on both sides of the centre, so six bars 30 degrees apart make
        // twelve rays; the last stands at 150, and 180 would repeat the first.
        Node& ray = Look::Box(circle, "ray_" + std::to_string(i), {0, 0}, {320, 26}, Ink(SkinRole::gold, 0.35f), 13);
        ray.setRotation(i * 30.0f);
        Look::NoTouch(ray);
    }
    popup.m_img_circle = circle.handle();
    // A child of the root, not of the circle, so the diamond stays still while the rays turn.
    Look::NoTouch(Look::Box(root, "img_icon", {0, 48}, {140, 140}, engine::Color::white(), 0, "icon_diamond"));
    popup.m_txt_awards =
        Look::Label(root, "m_txt_awards", {0, -84}, {300, 76}, "+0", style.type.title, SkinRole::text, true).node().handle();
    popup.m_txt_day =
        Look::KeyLabel(root, "m_txt_day", {0, -140}, {300, 40}, "TXT_NO_33001", style.type.body, SkinRole::textMuted, true)
            .node()
            .handle();
    // ActivityDialog::Load reads entry day - 1 and leaves the label's key alone for a day outside
    // the list.
    popup.m_languages = {"TXT_NO_33001", "TXT_NO_33002", "TXT_NO_33003", "TXT_NO_33004",
                         "TXT_NO_33005", "TXT_NO_33006", "TXT_NO_33007"};
    Look::Button(root, "m_button", {0, -226}, {280, style.button.height}, SkinRole::accent, "", "TXT_NO_70013",
                 Look::Call(root.handle(), &ActivityDialog::OnClickButton));
    return root;
}

}  // namespace td

// Screen resource of the daily puzzle's month: the month and the streak, the
// weekdays, six weeks of day cells, today's play button with what it pays
// (or the word that it is done), and the note that earlier days pay nothing.
#include <string>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "games/game3/G00306.h"
#include "games/game3/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

// Distances between cell centres. With cells of 86 this leaves gaps of 8 across and 10 down.
constexpr float kPitchX = 94;
constexpr float kPitchY = 96;
constexpr float kCell = 86;
constexpr float kWeekdaysY = 310;
constexpr float kFirstWeekY = 250;
// The weekday's index is added to this number, so the seven keys run from TXT_NO_73060 to
// TXT_NO_73066 and must stay in a row.
constexpr int kWeekdayKeys = 73060;  // short weekday names, Monday first

void buildDays(Node& root, G00306& view, const Style& style) {
    for (int i = 0; i < 7; ++i) {
        engine::Text& name = Look::KeyLabel(root, "weekday_" + std::to_string(i), {(i - 3) * kPitchX, kWeekdaysY},
                                            {kPitchX - 4, 40}, "TXT_NO_" + std::to_string(kWeekdayKeys + i),
                                            style.type.caption, SkinRole::textMuted, true);
        name.setWrap(false);
    }
    const engine::NodeHandle h = root.handle();
    // Six rows are needed: a month of 31 days that starts on a Sunday has 6 cells before it and
    // takes 37, more than five rows hold.
    for (int i = 0; i < G00306::kWeeks * 7; ++i) {
        // Column 3 is the centre at x 0, and i / 7 is the whole row number. Cell 9 is column 2 of
        // row 1, so it lies at x -94 and y 250 - 96 = 154.
        const engine::Vec2 at{(i % 7 - 3) * kPitchX, kFirstWeekY - static_cast<float>(i / 7) * kPitchY};
        // The cell knows only its index, not its day, so the same button serves every month. The
        // name day_x lasts until showDay gives the cell its day number.
        Node& cell = Look::Button(root, "day_x", at, {kCell, kCell}, SkinRole::surface, "", "", [h, i] {
            if (auto* v = h.get<G00306>()) v->OnClickCell(i);
        });
        // showDay fades and locks the cell through this group; without it a day that cannot be
        // played would look open.
        cell.add<engine::AlphaGroup>();
        Look::Label(cell, "txt", {0, 4}, {kCell - 10, 50}, "1", style.type.body, SkinRole::text, true).setWrap(false);
        Node& star = Look::Box(cell, "img_star", {26, -26}, {34, 34}, engine::Color::white(), 0, "star");
        Look::NoTouch(star);
        // Star and check share the corner, since showDay never shows both.
        Node& check = Look::Box(cell, "img_check", {26, -26}, {30, 30}, SkinRole::success, 0, "icon_check");
        Look::NoTouch(check);
        // The position in this list must equal the index i given to the click, because Refresh and
        // OnClickCell both count days from it.
        view.days.push_back(cell.handle());
    }
}

void buildToday(Node& root, G00306& view, const Style& style) {
    const engine::NodeHandle h = root.handle();
    Node& play = Look::Button(root, "btn_today", {0, -360}, {460, style.button.height}, SkinRole::accent, "icon_continue",
                              "TXT_NO_71008", Look::Call(h, &G00306::OnClickToday));
    // The tag is a child of the button, so it disappears with it once today is done.
    Node& tag = Look::Box(play, "reward", {200, 50}, {116, 48}, SkinRole::surface, 24);
    Look::NoTouch(tag);
    Look::NoTouch(Look::Box(tag, "icon_diamond", {-30, 0}, {38, 38}, engine::Color::white(), 0, "icon_diamond"));
    engine::Text& reward = Look::Label(tag, "txt_today_reward", {18, 0}, {62, 44}, "+0", style.type.caption, SkinRole::text, true);
    reward.setWrap(false);
    view.btn_today = play.handle();
    view.txt_reward = reward.node().handle();
    // Takes the button's exact place at y -360; Refresh shows one or the other.
    engine::Text& done = Look::KeyLabel(root, "txt_done", {0, -360}, {600, 90}, "TXT_NO_73015", style.type.body,
                                        SkinRole::text, true);
    view.txt_done = done.node().handle();
    Look::KeyLabel(root, "txt_past", {0, -460}, {600, 50}, "TXT_NO_73013", style.type.caption, SkinRole::textMuted, true);
}

}  // namespace

// Builds the month with empty or placeholder texts. Refresh fills them each time the view is
// enabled, and whoever opens the page sets OnPlay.
Node& BuildG00306(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G00306");
    root.setSize(engine::Scene::kDesignSize);
    auto& view = root.add<G00306>();
    engine::Text& month = Look::Label(root, "txt_month", {0, 430}, {600, 64}, "", style.type.heading, SkinRole::text, true);
    month.setWrap(false);
    view.txt_month = month.node().handle();
    engine::Text& streak = Look::Label(root, "txt_streak", {0, 372}, {600, 44}, "", style.type.body, SkinRole::textMuted, true);
    streak.setWrap(false);
    view.txt_streak = streak.node().handle();
    buildDays(root, view, style);
    buildToday(root, view, style);
    return root;
}

}  // namespace td

// Screen resource of the how-to-play page: a header with the return button
// and a scrolling list with one illustrated section per game.
#include <string>
#include <vector>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "shell/HowToPlay.h"
#include "shell/MiniBoards.h"
#include "shell/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::Vec2;

constexpr float kSectionWidth = 660;
// Holds the title, the picture and three rules; a change here has to be checked against the fixed
// offsets in section.
constexpr float kSectionHeight = 560;
constexpr float kGap = 28;
// The picture runs from about -10 to 170. The title's box above ends at 202 and the first rule's
// box below starts at -14, so there is little room for a taller one.
constexpr float kArtY = 80;  // centre of the picture in a section; it spans about 180 units

// A horizontal arrow from the back icon (180: to the right).
void arrow(Node& parent, Vec2 pos, float degrees, float size = 44) {
    Node& a = Look::Box(parent, "arrow", pos, {size, size}, SkinRole::textMuted, 0, "icon_back");
    a.setRotation(degrees);
    Look::NoTouch(a);
}

// A small chevron pointing down (0) or up (180).
void chevron(Node& parent, Vec2 pos, float degrees, float size) {
    Node& c = Look::Box(parent, "chevron", pos, {size, size}, SkinRole::textMuted, 0, "g3_sym_chevron");
    c.setRotation(degrees);
    Look::NoTouch(c);
}

// The incoming 1 hangs over the last tile of the row: both are at x = -20, as -200 + 2 * 90 = -20.
// The arrow then leads to the 3 that comes out.
void game1Art(Node& art) {
    MiniBoards::Plate(art, "plate", {-110, -40}, {290, 100});
    const int row[3] = {2, 2, 1};
    for (int i = 0; i < 3; ++i) MiniBoards::Game1Tile(art, "tile", {-200.0f + i * 90, -40}, 78, row[i]);
    MiniBoards::Game1Incoming(art, "incoming", {-20, 62}, 56, 1);
    chevron(art, {-20, 20}, 0, 30);
    arrow(art, {90, -40}, 180);
    MiniBoards::Game1Tile(art, "merged", {200, -40}, 100, 3);
}

// The tiles are children of the plate, so their places count from its centre. The shot 4 stands
// under the 4 of the top row, with the chevron pointing up between them, and the result on the
// right is 8.
void game2Art(Node& art) {
    Node& plate = MiniBoards::Plate(art, "plate", {-110, 10}, {290, 170});
    const std::pair<int, Vec2> tiles[] = {{16, {-92, 48}}, {4, {0, 48}}, {2, {92, 48}}, {8, {92, -22}}};
    for (const auto& [n, p] : tiles) MiniBoards::Game2Tile(plate, "tile", p, 66, n);
    chevron(plate, {0, 0}, 180, 24);
    MiniBoards::Game2Tile(plate, "shot", {0, -40}, 52, 4);
    Node& line = Look::Box(plate, "end_line", {0, -76}, {270, 6}, SkinRole::danger, 3);
    Look::NoTouch(line);
    arrow(art, {90, 10}, 180);
    MiniBoards::Game2Tile(art, "merged", {200, 10}, 100, 8);
}

// One set of lines serves both boards, so the order matters: the solved board on the right is
// built first, then joined is cleared and the same lines give the board on the left.
void game3Art(Node& art) {
    std::vector<MiniBoards::Line> lines{{1, {0, 1, 2, 5}}, {2, {4, 3, 6}}, {3, {7, 8}}};
    MiniBoards::Game3Board(art, "after", {170, 0}, 3, 3, 54, lines);
    for (auto& l : lines) l.joined = false;
    MiniBoards::Game3Board(art, "before", {-150, 0}, 3, 3, 54, lines);
    arrow(art, {10, 0}, 180);
}

void section(Node& content, int index, const std::string& titleKey, const std::vector<std::string>& ruleKeys,
             void (*art)(Node&)) {
    const Style& style = Style::get();
    // Counts down from the content's top edge. The centres come out at -308, -896 and -1484, so
    // the last section ends at -1764, one gap above the content's end at -1792.
    const float y = -(kGap + index * (kSectionHeight + kGap) + kSectionHeight / 2);
    Node& shadow = Look::Box(content, "shadow", {0, y - 5}, {kSectionWidth, kSectionHeight}, SkinRole::panelBorder,
                             style.radius.panel);
    Look::NoTouch(shadow);
    Node& card = Look::Box(content, "section_" + std::to_string(index + 1), {0, y}, {kSectionWidth, kSectionHeight},
                           SkinRole::panel, style.radius.panel);
    Look::KeyLabel(card, "title", {0, kSectionHeight / 2 - 48}, {kSectionWidth - 80, 60}, titleKey, style.type.heading,
                   SkinRole::text, true);
    Node& pic = card.addChild("art");
    pic.setPosition({0, kArtY});
    art(pic);
    // Rules are centred at -56, -144 and -232. The third box ends at -274, just inside the card's
    // edge at -280, so a fourth rule would need a taller section.
    float ly = -56;
    for (std::size_t i = 0; i < ruleKeys.size(); ++i) {
        // The text box reaches 42 above ly, so the bullet's centre lies 24 below its top, beside
        // the first line of the rule.
        Node& bullet = Look::Box(card, "bullet", {-290, ly + 18}, {14, 14}, SkinRole::accent, 7);
        Look::NoTouch(bullet);
        engine::Text& t = Look::KeyLabel(card, "rule_" + std::to_string(i + 1), {22, ly}, {580, 84}, ruleKeys[i],
                                         style.type.caption + 2, SkinRole::textMuted);
        // Keeps short and long rules starting at the same height, level with their bullets.
        t.setAlignment(engine::TextAlign::UpperLeft);
        ly -= 88;
    }
}

}  // namespace

Node& BuildHowToPlay(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("more");
    root.setSize(engine::Scene::kDesignSize);
    root.add<HowToPlay>();
    Node& bg = Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    Look::NoTouch(bg);

    const float barH = style.bars.topHeight;
    // Takes what the bar leaves: with a bar 100 high the view is 1180 high and centred at -50, so
    // it runs from -640 to 540, where the bar begins.
    Node& view = Look::Box(root, "view", {0, -barH / 2}, {720, 1280 - barH}, engine::Color::white().withAlpha(0));
    auto& scroll = view.add<engine::ScrollView>();
    Node& content = view.addChild("content");
    // A pivot on the top edge, placed at the view's top, makes the list open at its first section
    // and lets the sections count downwards.
    content.setPivot({0.5f, 1});
    content.setPosition({0, (1280 - barH) / 2});
    // The 3 is the number of section calls below; the extra gap is the space under the last one.
    content.setSize({720, kGap + 3 * (kSectionHeight + kGap)});
    scroll.setContent(content.handle());
    section(content, 0, "TXT_NO_71001", {"TXT_NO_71041", "TXT_NO_71042", "TXT_NO_71043"}, game1Art);
    section(content, 1, "TXT_NO_71002", {"TXT_NO_71044", "TXT_NO_71045", "TXT_NO_71046"}, game2Art);
    section(content, 2, "TXT_NO_71003", {"TXT_NO_71047", "TXT_NO_71048", "TXT_NO_71049"}, game3Art);

    Node& bar = Look::Box(root, "panel_top", {0, 640 - barH / 2}, {720, barH}, SkinRole::surface);
    // Bound to the root, as HowToPlay sits there and not on the bar.
    Look::Button(bar, "btn_return", {-300, 0}, {88, 88}, SkinRole::secondary, "icon_back", "",
                 Look::Call(root.handle(), &HowToPlay::OnClickReturn));
    Look::KeyLabel(bar, "title", {0, 0}, {440, 70}, "TXT_NO_71012", style.type.heading, SkinRole::text, true);
    return root;
}

}  // namespace td

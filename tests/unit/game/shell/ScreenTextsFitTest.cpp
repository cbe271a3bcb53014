// Every text of every screen resource, in every language column, drawn at
// its real size: after fitting, none may run out of its box or have a word
// broken in two; and where the screen has settled, the letters it draws may
// not touch a button (its own aside), lie under a picture drawn over them, or
// cross the edge of the panel, card or clipped area they sit in, at any
// moment of the screen's animations. Every screen the folders list
// (shell/AllScreens) is checked, so new ones are covered too.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Configs/Configs.h"
#include "Utils/Language.h"
#include "Utils/LanguageComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Button.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasure.h"
#include "shell/GameList.h"
#include "shell/MainScene.h"
#include "shell/PageView.h"
#include "ui/Toast.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

struct Column {
    const char* name;
    int language;
    std::string TLanguage::*column;  // read in place of English when set (a column no language selects)
};

// Texts that a screen puts on a label while it runs, besides the key the
// label is built with: (screen, the label's path in it ending with) -> keys.
// How a screen puts a text on one of its labels: as plain text, unless it
// has its own way (a toast grows with its message).
using Say = std::function<void(engine::Text& label, const std::string& text)>;
void setText(engine::Text& label, const std::string& text) { label.setText(text); }
void toastSays(engine::Text& label, const std::string& text) {
    for (engine::Node* n = &label.node(); n; n = n->parent())
        if (auto* toast = n->get<Toast>()) return toast->SetMessage(text);
}
struct ShownLater {
    const char* screen;
    const char* label;
    std::vector<std::string> keys;
    Say say = setText;
};
const std::vector<std::string> kToastMessages = {"TXT_NO_50001", "TXT_NO_50006", "TXT_NO_50016",
                                                 "TXT_NO_50017", "TXT_NO_50055", "TXT_NO_50056", "TXT_NO_50057", "TXT_NO_71005",
                                                 "TXT_NO_74029"};
// Every chapter's name, from the chapter table (loaded by the time a test asks).
std::vector<std::string> chapterNames() {
    std::vector<std::string> keys;
    for (const TG003& chapter : Configs::TG003) keys.push_back(chapter.Lang);
    return keys;
}
const std::vector<ShownLater>& shownLater() {
    static const std::vector<ShownLater> all = {
        {"Prefabs/G00103", "/m_tips01", {"TXT_NO_50043", "TXT_NO_50045", "TXT_NO_50046", "TXT_NO_50047"}},  // the lesson's hints
        {"Prefabs/G00103", "/m_mask/txt", {"TXT_NO_50049", "TXT_NO_50050"}},
        {"Prefabs/toast", "/toast/image/text", kToastMessages, toastSays},
        {"Prefabs/MainScene", "/tips_bg/txt_tips", {"TXT_NO_50040", "TXT_NO_50041", "TXT_NO_72001"}},  // the aimed prop's caption  // every message a toast gives
        // Game 3: chapter names on the selection title, the board and the chapter items; the victory video caption.
        {"Prefabs/G003", "/txt_title", chapterNames()},
        {"Prefabs/G00301", "/txt_chapter", chapterNames()},
        {"Prefabs/G00305", "/Desc", chapterNames()},
        {"Prefabs/G00303", "/btn_again/txt", {"TXT_NO_70006"}},
        // Meta-game rows and cells by state: claimed buttons, claimed days, skin states, the last day's name.
        {"Prefabs/task", "/btn_task_100101/txt", {"TXT_NO_20001", "TXT_NO_20004"}},
        {"Prefabs/achive", "/btn_get_1/txt", {"TXT_NO_20001", "TXT_NO_20004"}},
        {"Prefabs/activity", "/day_1/button/txt", {"TXT_NO_50006"}},
        {"Prefabs/activity", "/day_1/txt_desc01", {"TXT_NO_33007"}},
        {"Prefabs/skin", "/skin_1/txt_status", {"TXT_NO_74011", "TXT_NO_74013"}},
        {"Prefabs/skin", "/skin_2/txt_trial", {"TXT_NO_74027", "TXT_NO_74028"}},  // the time a trial has left
        {"Prefabs/activityDialog", "/m_txt_day", {"TXT_NO_33007"}},
    };
    return all;
}

// The animations of a settled screen run through within this time (the
// video button's wobble, the guide finger's swipe), sampled this often.
constexpr float kSettle = 3.5f;
constexpr float kCycle = 2.8f;
constexpr int kSampleFrames = 6;

// States a screen is brought into besides the one it opens in: (screen, what
// the state is, how to bring the screen there, and the texts a label of it
// shows there, each checked in turn: the label's path ending, the keys).
struct Situation {
    const char* screen;
    const char* what;
    std::function<void(engine::Node& screen)> bring;
    const char* label = nullptr;
    std::vector<std::string> keys;
    Say say = setText;
    float cycle = kCycle;  // how long its animations take to come round
};
// The main screen while a prop of game `game` is aimed: the game face shows
// with the buttons of the list slid away, and the prop overlay is up.
void aimProp(engine::Node& screen, int game) {
    GM::GetInstance().GameId(game);
    auto* main = screen.get<MainScene>();
    if (!main) return;
    if (GameList* list = main->Games()) list->ShowFace(true);
    main->DoPageOutAni();
    main->OnDoUseProps(false, {});
}
const std::vector<Situation> kSituations = {
    {"Prefabs/MainScene", "", nullptr},
    {"Prefabs/MainScene", "aiming a game-1 prop", [](engine::Node& s) { aimProp(s, 1); }, "/panel_handle/tips_bg/txt_tips",
     {"TXT_NO_50039", "TXT_NO_50040", "TXT_NO_50041"}},
    {"Prefabs/MainScene", "aiming a game-2 prop", [](engine::Node& s) { aimProp(s, 2); }, "/panel_handle/tips_bg/txt_tips",
     {"TXT_NO_50039", "TXT_NO_72001", "TXT_NO_50041"}},
    {"Prefabs/toast", "showing a message", nullptr, "/toast/image/text", kToastMessages, toastSays},
    {"Prefabs/MainScene", "on game 3's first checkpoint, with its guide hand",
     [](engine::Node& s) {
         if (auto* main = s.get<MainScene>()) main->Carousel()->ScrollToPage(2, nullptr, false);
         GlobalEventHandle::EmitClickPageButtonHandle("Game03", 30001);
     },
     nullptr, {}, setText, 8},
};


std::string pathOf(const engine::Node& n) {
    return n.parent() ? pathOf(*n.parent()) + "/" + n.name() : n.name();
}

std::string str(const engine::Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << " " << r.w << " x " << r.h << "]";
    return out.str();
}

// Design-space bounds of a local rectangle drawn with `world`.
engine::Rect bounds(const engine::Affine& world, const engine::Rect& r) {
    const engine::Vec2 corners[] = {world.apply({r.x, r.y}), world.apply({r.x + r.w, r.y}),
                                    world.apply({r.x, r.y + r.h}), world.apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const engine::Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The corners of a node's rectangle in design space (it may be turned).
std::array<engine::Vec2, 4> cornersOf(const engine::Node& n) {
    const engine::Rect r = n.localRect();
    const engine::Affine w = n.worldMatrix();
    return {w.apply({r.x, r.y}), w.apply({r.x + r.w, r.y}), w.apply({r.x + r.w, r.y + r.h}), w.apply({r.x, r.y + r.h})};
}

// Whether the box and the (convex) quad have more than a hairline in common:
// the box shrunk by half a unit on each side still meets the quad, tested on
// the box's axes and the quad's edge normals.
bool overlaps(const engine::Rect& box, const std::array<engine::Vec2, 4>& quad) {
    const engine::Vec2 b[4] = {{box.x + 0.5f, box.y + 0.5f}, {box.x + box.w - 0.5f, box.y + 0.5f},
                               {box.x + box.w - 0.5f, box.y + box.h - 0.5f}, {box.x + 0.5f, box.y + box.h - 0.5f}};
    std::vector<engine::Vec2> axes{{1, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 e = quad[(i + 1) % 4] - quad[i];
        axes.push_back({-e.y, e.x});
    }
    for (const engine::Vec2& a : axes) {
        auto span = [&](const engine::Vec2* p) {
            float lo = p[0].x * a.x + p[0].y * a.y, hi = lo;
            for (int i = 1; i < 4; ++i) lo = std::min(lo, p[i].x * a.x + p[i].y * a.y), hi = std::max(hi, p[i].x * a.x + p[i].y * a.y);
            return std::pair{lo, hi};
        };
        const auto [blo, bhi] = span(b);
        const auto [qlo, qhi] = span(quad.data());
        if (bhi <= qlo || qhi <= blo) return false;
    }
    return true;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

class ScreenTextsFitTest : public ShellFixture, public ::testing::WithParamInterface<Column> {
protected:
    ScreenTextsFitTest() : texts(renderer.sdl(), renderer.fonts()) {
        if (std::string TLanguage::*col = GetParam().column) {
            std::vector<TLanguage> rows;
            for (const TLanguage& row : Configs::TLanguages) {
                rows.push_back(row);
                rows.back().L_EN = row.*col;
            }
            Configs::Fill(Configs::TLanguages, rows);
        }
        Language::GetInstance().Set(GetParam().language);
        // Screens that size themselves to a text measure it as the design size draws it.
        engine::setTextMeasure([this](const engine::Text& t) {
            const engine::TextRenderer::Picture& pic = texts.render(t, 1.0f);
            return engine::TextExtent{pic.lines, static_cast<float>(pic.width), static_cast<float>(pic.height)};
        });
    }
    ~ScreenTextsFitTest() override { engine::setTextMeasure({}); }

    // "" when t fits its box, else what runs out. Fitting works in whole
    // pixels, so the text is drawn at the design size and at the size of the
    // default window (540 x 960).
    std::string overflow(const engine::Text& t) {
        std::ostringstream out;
        for (float scale : {1.0f, 0.75f}) {
            const engine::TextRenderer::Picture& pic = texts.render(t, scale);
            const engine::Vec2 box = t.node().size() * scale;
            if (!pic.overflows(box.x, box.y)) continue;
            out << "\"" << t.text() << "\" at " << pic.pixelSize << " px is " << pic.textWidth << " x " << pic.textHeight
                << " on " << pic.lines << " line(s) in " << box.x << " x " << box.y << (pic.cut ? ", a word broken" : "")
                << "; ";
        }
        return out.str();
    }

    // Checks the texts of node's subtree; returns the labels of `later` met on the way.
    void expectFits(engine::Node& node, const std::string& where, const std::vector<const ShownLater*>& later,
                    std::vector<const ShownLater*>& met) {
        const std::string path = where + "/" + node.name();
        if (auto* t = node.get<engine::Text>()) {
            const std::string built = t->text();
            if (!built.empty()) EXPECT_EQ(overflow(*t), "") << path;
            for (const ShownLater* l : later) {
                if (!path.ends_with(l->label)) continue;
                met.push_back(l);
                for (const std::string& key : l->keys) {
                    l->say(*t, Language::GetInstance().GetText(key));
                    EXPECT_EQ(overflow(*t), "") << path << " showing " << key;
                }
                t->setText(built);
            }
        }
        for (const auto& child : node.children()) expectFits(*child, path, later, met);
    }

    // Where the letters of t are drawn: the box of its picture's visible
    // pixels, placed in the node's rectangle as the renderer places it.
    std::optional<engine::Rect> inkOf(const engine::Text& t, const engine::Affine& world) {
        const engine::TextRenderer::Picture& pic = texts.render(t, 1.0f);
        if (!pic.pixels) return std::nullopt;
        auto cached = inks.find(pic.id);
        if (cached == inks.end()) {
            const SDL_Surface* s = pic.pixels;
            int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
            for (int y = 0; y < s->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    if ((row[x] >> 24) <= 0x40) continue;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
            std::optional<engine::Rect> box;
            if (x1 >= 0) box = engine::Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
            cached = inks.emplace(pic.id, box).first;
        }
        if (!cached->second) return std::nullopt;
        const engine::Rect px = *cached->second;
        const engine::Rect r = t.node().localRect();
        const float w = static_cast<float>(pic.width), h = static_cast<float>(pic.height);
        const int col = static_cast<int>(t.alignment()) % 3, row = static_cast<int>(t.alignment()) / 3;
        const float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
        const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
        return bounds(world, {x + px.x, y + h - px.y - px.h, px.w, px.h});
    }

    // What is wrong, at this moment, with where the texts of `screen` are
    // drawn: letters under a button drawn after them or running onto the edge
    // of one drawn before them (a label sits inside its button); words (keyed
    // texts) under a picture drawn over them, or crossed by one that moves
    // (a guide's hand); letters crossing the edge of the nearest panel or
    // clipped area around them. Each problem is kept once, with the other
    // node's rectangle when it was first seen.
    void findCrowding(const engine::Node& screen, std::map<std::string, std::string>& problems) {
        const std::vector<engine::DrawItem>& items = scene->drawList();
        std::map<const engine::Node*, std::size_t> order;
        for (std::size_t i = 0; i < items.size(); ++i) {
            order[items[i].node] = i;
            firstSeen.emplace(idOf(*items[i].node), items[i].node->worldRect());
        }
        auto moved = [&](const engine::Node& n) {
            auto it = firstSeen.find(idOf(n));
            return it != firstSeen.end() && !(it->second == n.worldRect());
        };
        // A picture that has moved since it was first seen while the nearest
        // node it shares with the text has not, moves over the text (a guide's
        // hand); the parts of a wobbling button move together.
        auto movesOver = [&](const engine::Node& picture, const engine::Node& text) {
            const engine::Node* common = text.parent();
            while (common && !picture.isDescendantOf(*common)) common = common->parent();
            return moved(picture) && (!common || !moved(*common));
        };
        auto visibleImage = [&](std::size_t i) {
            const auto* img = items[i].node->get<engine::Image>();
            return img && img->enabled() && img->alpha() * items[i].alpha > 0.05f;
        };
        for (std::size_t ti = 0; ti < items.size(); ++ti) {
            const engine::Node& tn = *items[ti].node;
            const auto* t = tn.get<engine::Text>();
            if (!t || !t->enabled() || t->text().empty() || t->alpha() * items[ti].alpha <= 0.05f) continue;
            if (!tn.isDescendantOf(screen) && &tn != &screen) continue;
            const std::optional<engine::Rect> ink = inkOf(*t, items[ti].world);
            if (!ink) continue;
            const std::string where = pathOf(tn) + " \"" + t->text() + "\"";
            auto note = [&](const std::string& what, const engine::Node& other, const engine::Rect& r) {
                problems.emplace(where + " " + what + " " + pathOf(other), "(ink " + str(*ink) + ", " + str(r) + ")");
            };
            const bool words = tn.get<LanguageComponent>() != nullptr;
            for (std::size_t gi = 0; gi < items.size(); ++gi) {
                const engine::Node& gn = *items[gi].node;
                if (&gn == &tn || tn.isDescendantOf(gn) || gn.isDescendantOf(tn)) continue;
                const engine::Rect r = gn.worldRect();
                if (!overlaps(*ink, cornersOf(gn))) continue;
                const bool after = gi > ti;
                if (gn.get<engine::Button>()) {
                    if (after) note("lies under button", gn, r);
                    else if (!inside(*ink, r)) note("runs onto the edge of button", gn, r);
                } else if (words && visibleImage(gi) && (r.w < 720 || r.h < 1280)) {
                    // A mask over the whole screen aside.
                    if (after) note("lies under", gn, r);
                    else if (movesOver(gn, tn)) note("is crossed by", gn, r);
                }
            }
            // The nearest panel around the text, and every clipped area above
            // it (a scrolling list's rows go out of view by design).
            bool framed = false;
            for (const engine::Node* a = tn.parent(); a && a != screen.parent(); a = a->parent()) {
                auto it = order.find(a);
                const bool panel = !framed && it != order.end() && visibleImage(it->second);
                const bool clips = a->clipChildren() && !a->get<engine::ScrollView>();
                if (!panel && !clips) continue;
                framed = framed || panel;
                const engine::Rect r = a->worldRect();
                if (overlaps(*ink, cornersOf(*a)) && !inside(*ink, r)) note("crosses the edge of", *a, r);
            }
        }
    }

    std::map<std::uint64_t, std::optional<engine::Rect>> inks;  // by picture id
    static std::uint64_t idOf(const engine::Node& n) { return (std::uint64_t{n.slot()} << 32) | n.generation(); }
    std::map<std::uint64_t, engine::Rect> firstSeen;  // where each node was first drawn, by idOf
    engine::Renderer renderer{720, 1280};
    engine::TextRenderer texts;
};

TEST_P(ScreenTextsFitTest, EveryTextOfEveryScreenFitsItsBox) {
    for (const std::string& path : engine::Prefabs::paths()) {
        SCOPED_TRACE(path);
        engine::Node* screen = engine::Prefabs::instantiate(path, root());
        ASSERT_NE(screen, nullptr);
        frames(1);  // keyed texts render as their screen starts
        std::vector<const ShownLater*> later, met;
        for (const ShownLater& l : shownLater())
            if (path == l.screen) later.push_back(&l);
        expectFits(*screen, path, later, met);
        for (const ShownLater* l : later)  // a renamed label must not drop out of the check
            EXPECT_NE(std::find(met.begin(), met.end(), l), met.end()) << "no label " << l->label;
        screen->destroy();
        frames(1);
    }
}

// Each screen alone, and the situations above, once the screen has settled,
// through a full cycle of its animations.
TEST_P(ScreenTextsFitTest, NoTextTouchesAButtonOrLiesUnderAPictureOrCrossesItsPanel) {
    const std::vector<std::string> paths = engine::Prefabs::paths();
    std::vector<Situation> cases;
    for (const std::string& path : paths)
        if (std::none_of(kSituations.begin(), kSituations.end(), [&](const Situation& s) { return s.screen == path; }))
            cases.push_back({path.c_str(), "", nullptr});
    cases.insert(cases.end(), kSituations.begin(), kSituations.end());
    for (const Situation& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (*c.what ? std::string(", ") + c.what : std::string()));
        engine::Node* built = engine::Prefabs::instantiate(c.screen, root());
        ASSERT_NE(built, nullptr);
        const engine::NodeHandle screen = built->handle();
        seconds(kSettle);
        // A passing screen (a banner, a notice) may have gone by itself.
        if (!screen.get()) continue;
        if (c.bring) {
            c.bring(*screen.get());
            seconds(0.5f);
        }
        std::map<std::string, std::string> problems;
        firstSeen.clear();
        auto sampleCycle = [&] {
            for (int f = 0; f <= static_cast<int>(c.cycle * 60) && screen.get(); f += kSampleFrames) {
                findCrowding(*screen.get(), problems);
                frames(kSampleFrames);
            }
        };
        engine::Text* label = nullptr;
        if (c.label) {
            std::vector<engine::Node*> all{screen.get()};
            for (std::size_t i = 0; i < all.size() && !label; ++i) {
                if (pathOf(*all[i]).ends_with(c.label)) label = all[i]->get<engine::Text>();
                for (const auto& child : all[i]->children()) all.push_back(child.get());
            }
            ASSERT_NE(label, nullptr) << "no label " << c.label;
        }
        if (!label) sampleCycle();
        for (const std::string& key : c.keys) {
            ASSERT_NE(screen.get(), nullptr) << "the screen went while its label was checked";
            c.say(*label, Language::GetInstance().GetText(key));
            sampleCycle();
        }
        for (const auto& [what, other] : problems) ADD_FAILURE() << what << " " << other;
        if (engine::Node* n = screen.get()) n->destroy();
        frames(1);
        GM::GetInstance().GameId(0);
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, ScreenTextsFitTest,
                         ::testing::Values(Column{"L_ZH_CN", Language::ZH_CN, nullptr}, Column{"L_ZH_TW", Language::ZH_TW, nullptr},
                                           Column{"L_EN", Language::EN, nullptr}, Column{"L_ID", Language::ID, nullptr},
                                           Column{"L_HI", Language::EN, &TLanguage::L_HI}, Column{"L_PT", Language::PT, nullptr},
                                           Column{"L_JP", Language::JP, nullptr}, Column{"L_RU", Language::RU, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace td::test

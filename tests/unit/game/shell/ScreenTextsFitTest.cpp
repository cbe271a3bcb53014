// Every text of every screen resource, in every language column, drawn at
// its real size: after fitting, none may run out of its box or have a word
// broken in two. Every screen the folders list (shell/AllScreens) is
// checked, so new ones are covered too.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Configs/Configs.h"
#include "Utils/Language.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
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
struct ShownLater {
    const char* screen;
    const char* label;
    std::vector<std::string> keys;
};
const std::vector<std::string> kChapterNames = {"TXT_NO_60301", "TXT_NO_60302", "TXT_NO_60303", "TXT_NO_60304",
                                                "TXT_NO_60305", "TXT_NO_60306", "TXT_NO_60307", "TXT_NO_60308",
                                                "TXT_NO_60309", "TXT_NO_60310"};
const std::vector<ShownLater> kShownLater = {
    {"Prefabs/G00103", "/m_tips01", {"TXT_NO_50043", "TXT_NO_50045", "TXT_NO_50046", "TXT_NO_50047"}},  // the lesson's hints
    {"Prefabs/G00103", "/m_mask/txt", {"TXT_NO_50049", "TXT_NO_50050"}},
    {"Prefabs/toast", "/toast/text", {"TXT_NO_50001"}},  // the purse cannot pay
    // Game 3: chapter names on the selection title, the board and the chapter items; the victory video caption.
    {"Prefabs/G003", "/txt_title", kChapterNames},
    {"Prefabs/G00301", "/txt_chapter", kChapterNames},
    {"Prefabs/G00305", "/Desc", kChapterNames},
    {"Prefabs/G00303", "/btn_again/txt", {"TXT_NO_70006"}},
    // Meta-game rows and cells by state: claimed buttons, claimed days, skin states, the last day's name.
    {"Prefabs/task", "/btn_task_100101/txt", {"TXT_NO_20001", "TXT_NO_20004"}},
    {"Prefabs/achive", "/btn_get_1/txt", {"TXT_NO_20004"}},
    {"Prefabs/activity", "/day_1/button/txt", {"TXT_NO_50006"}},
    {"Prefabs/activity", "/day_1/txt_desc01", {"TXT_NO_33007"}},
    {"Prefabs/skin", "/skin_1/txt_status", {"TXT_NO_74011", "TXT_NO_74013"}},
    {"Prefabs/activityDialog", "/m_txt_day", {"TXT_NO_33007"}},
};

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
    }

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
                    t->setText(Language::GetInstance().GetText(key));
                    EXPECT_EQ(overflow(*t), "") << path << " showing " << key;
                }
                t->setText(built);
            }
        }
        for (const auto& child : node.children()) expectFits(*child, path, later, met);
    }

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
        for (const ShownLater& l : kShownLater)
            if (path == l.screen) later.push_back(&l);
        expectFits(*screen, path, later, met);
        for (const ShownLater* l : later)  // a renamed label must not drop out of the check
            EXPECT_NE(std::find(met.begin(), met.end(), l), met.end()) << "no label " << l->label;
        screen->destroy();
        frames(1);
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

// What every meta-game page shares: the free-diamonds video, the way back to
// the game list and the purse in the header; the task and achievement rows'
// colours following the skin; the shop's two ways in.
#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Text.h"
#include "meta/MetaColors.h"
#include "meta/Shop.h"
#include "platform/AdsManager.h"
#include "unit/game/meta/MetaFixture.h"

namespace td::test {
namespace {

class PagesTest : public MetaFixture {};

// Both loops below run over this list, so a page added here must have a node "m_video", one
// "btn_return" and a purse label at "header/txt_diamond".
const char* const kPages[] = {"Prefabs/task", "Prefabs/achive", "Prefabs/activity", "Prefabs/skin", "Prefabs/shop"};

TEST_F(PagesTest, VideoPaysOnlyWhenWatchedAndOnlyOnceInOneSavedState) {
    for (const char* path : kPages) {
        SCOPED_TRACE(path);
        // The stores outlive a page: from the second pass on the purse still holds 240, so this
        // adds 0 - 240. Without it and the reset of the task counters, the exact totals below
        // would hold for the first page only.
        giveDiamonds(0);
        TaskData::GetInstance().Reset();
        engine::Node& page = open(path);
        // With no answer from the host, the test itself decides when the video counts as watched,
        // by calling OnJavaBack.
        host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Never);
        tap("m_video");
        frames(2);
        EXPECT_EQ(diamonds(), 0) << "a video not reported as watched pays nothing";
        expectOneSavedState(store, [&] { AdsManager::instance->OnJavaBack(); });
        // If this were paid too, the purse would read 480 and the task counter 2.
        AdsManager::instance->OnJavaBack();  // the host answering twice
        frames(40);
        EXPECT_EQ(diamonds(), 240);
        EXPECT_EQ(TaskData::GetInstance().Get(100105).value, 1);
        EXPECT_EQ(page.find("header/txt_diamond")->get<engine::Text>()->text(), "240");
        host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Instant);
        page.destroy();
        frames(1);
    }
}

TEST_F(PagesTest, ReturnButtonGoesBackToTheGameList) {
    std::vector<std::string> pages;
    GlobalEventHandle::OnClickPageButtonHandle.add([&](const std::string& name, int value) {
        pages.push_back(name + ":" + std::to_string(value));
    });
    for (const char* path : kPages) {
        SCOPED_TRACE(path);
        engine::Node& page = open(path);
        tap("btn_return");
        page.destroy();
        frames(1);
    }
    // One entry per page, five in all, so a tap that raises no event fails here just as one that
    // raises two.
    EXPECT_EQ(pages, std::vector<std::string>(std::size(kPages), "main:0"));
}

TEST_F(PagesTest, ProgressRowsTakeTheColoursOfASkinChosenWhileTheyAreShown) {
    struct Case {
        const char* page;
        const char* button;
        std::vector<engine::Color> (*colors)(int skin);
    };
    for (const Case& c : {Case{"Prefabs/task", "btn_task_100101", &MetaColors::StateButtons},
                          Case{"Prefabs/achive", "btn_get_1", &MetaColors::ChainButtons}}) {
        SCOPED_TRACE(c.page);
        GM::GetInstance().SetLocalSkinID(1);
        engine::Node& page = open(c.page);
        // The same image is read before and after the change of skin, so the row has to be
        // recoloured in place; a rebuilt row would not do.
        const engine::Image& button = *page.findDescendant(c.button)->get<engine::Image>();
        EXPECT_EQ(button.color(), c.colors(1)[0]);  // in progress
        GM::GetInstance().SetLocalSkinID(2);
        // No frame runs in between: the new colour must be set before SetLocalSkinID returns.
        EXPECT_EQ(button.color(), c.colors(2)[0]);
        page.destroy();
        frames(1);
        GM::GetInstance().SetLocalSkinID(1);  // a destroyed row is no longer told
    }
}

TEST_F(PagesTest, ShopOpenedEitherWayIsTheSamePageWithItsType) {
    engine::Node& page = open("Prefabs/shop");
    Shop& shop = *page.get<Shop>();
    // Type 2 goes first, so the second message to the same open page must replace a type already
    // set.
    for (auto [arg, type] : {std::pair{"2", 2}, std::pair{"1", 1}}) {
        for (const auto& b : page.behaviours()) b->receiveMessage("Type", arg);
        EXPECT_EQ(shop.Type(), type);
    }
}

}  // namespace
}  // namespace td::test

// A store that can no longer save used to go unnoticed: the player went on
// playing and lost everything at the next start.
#include "Utils/Language.h"
#include "engine/scene/Node.h"
#include "shell/ShellServices.h"
#include "ui/SaveNotice.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

class SaveNoticeTest : public ShellFixture {
protected:
    SaveNoticeTest() { InstallShellServices(root()); }
    std::string noticeText() { return Language::GetInstance().GetText(SaveNotice::kTextKey); }
};

TEST_F(SaveNoticeTest, PlayerIsToldOnceWhenProgressCannotBeSaved) {
    frames(3);
    EXPECT_EQ(find("confirm"), nullptr);

    store.saves = false;  // a full disk, say, in the middle of play
    frames(2);
    ASSERT_NE(find("confirm"), nullptr);
    EXPECT_EQ(textOf("m_txt_content"), noticeText());
    EXPECT_NE(noticeText(), SaveNotice::kTextKey);

    tap("m_btn_confirm");
    frames(30);
    EXPECT_EQ(find("confirm"), nullptr);
    frames(30);
    EXPECT_EQ(find("confirm"), nullptr);
}

}  // namespace
}  // namespace td::test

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

// The store file deleted or replaced under the game was written again from
// the session without a word to the player, who could only wonder.
TEST_F(SaveNoticeTest, PlayerIsToldNothingWasLostEachTimeTheFileIsWrittenAgain) {
    const std::string told = Language::GetInstance().GetText(SaveNotice::kRewrittenTextKey);
    EXPECT_NE(told, SaveNotice::kRewrittenTextKey);
    for (std::uint64_t rewrites = 1; rewrites <= 2; ++rewrites) {
        SCOPED_TRACE(rewrites);
        store.rewritten = rewrites;
        frames(2);
        ASSERT_NE(find("confirm"), nullptr);
        EXPECT_EQ(textOf("m_txt_content"), told);
        tap("m_btn_confirm");
        frames(30);
        EXPECT_EQ(find("confirm"), nullptr);
    }
}

}  // namespace
}  // namespace td::test

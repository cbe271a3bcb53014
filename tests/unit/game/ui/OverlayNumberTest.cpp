// The rolling counter: per-frame steps, jumps down, the large-number format.
#include "ui/OverlayNumber.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

class OverlayNumberTest : public ShellFixture {
protected:
    OverlayNumberTest() {
        engine::Node& n = root().addChild("counter");
        text = &n.add<engine::Text>();
        counter = &n.add<OverlayNumber>();
        counter->m_formatString = "{0:0,00}";
    }
    engine::Text* text = nullptr;
    OverlayNumber* counter = nullptr;
};

TEST_F(OverlayNumberTest, CountsTowardsTheTargetInAtMostThirtyFrames) {
    struct Case {
        int from, to, firstShown, framesToArrive;
    };
    // A gap of 300 moves by 10 a frame for 30 frames. A gap of 31 starts with 2: fifteen such
    // steps reach 30 and the sixteenth stops on 31. A drop of 300 also goes by 10, but a drop of 5
    // lands at once.
    for (const Case& c : {Case{100, 105, 101, 5}, Case{105, 100, 100, 1}, Case{0, 300, 10, 30}, Case{0, 31, 2, 16},
                          Case{400, 100, 390, 30}}) {
        counter->SetStartNumber(c.from);
        counter->setNum(c.to);
        counter->Step();
        EXPECT_EQ(counter->StartNumber(), c.firstShown) << c.from << " -> " << c.to;
        // The step above already counts as one; the bound of 100 ends the loop for a counter that
        // never arrives.
        int n = 1;
        while (counter->StartNumber() != c.to && n < 100) {
            counter->Step();
            ++n;
        }
        EXPECT_EQ(n, c.framesToArrive) << c.from << " -> " << c.to;
    }
}

TEST_F(OverlayNumberTest, ShowsGroupedThousandsAndResetsToZero) {
    counter->SetStartNumber(990);
    counter->setNum(1020);
    // 40 frames leave room to spare for a gap of 30.
    frames(40);
    EXPECT_EQ(text->text(), "1,020");
    counter->Reset();
    EXPECT_EQ(text->text(), "0");
}

}  // namespace
}  // namespace td::test

/*
 * Queues key and pointer events on an Input and checks what beginFrame() makes of them. Events
 * count from the next beginFrame(), and a key's release is forgotten at the one after.
 */
#include "engine/app/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, KeyReleaseHoldsForExactlyTheNextFrame) {
    Input in;
    in.queueKey(kBackKeyCode, true);
    in.beginFrame();
    EXPECT_TRUE(in.keyPressedThisFrame(kBackKeyCode));
    EXPECT_TRUE(in.keyDown(kBackKeyCode));
    EXPECT_FALSE(in.keyReleasedThisFrame(kBackKeyCode));

    in.queueKey(kBackKeyCode, false);
    in.beginFrame();
    EXPECT_TRUE(in.keyReleasedThisFrame(kBackKeyCode));
    EXPECT_FALSE(in.keyDown(kBackKeyCode));

    in.beginFrame();
    EXPECT_FALSE(in.keyReleasedThisFrame(kBackKeyCode));
}

// The key is up before and after, so comparing its state between frames would miss the tap; the
// release has to come from the queued events.
TEST(Input, PressAndReleaseBetweenTwoFramesStillCountAsARelease) {
    Input in;
    in.queueKey(kBackKeyCode, true);
    in.queueKey(kBackKeyCode, false);
    in.beginFrame();
    EXPECT_TRUE(in.keyReleasedThisFrame(kBackKeyCode));
    EXPECT_FALSE(in.keyDown(kBackKeyCode));
    EXPECT_FALSE(in.keyReleasedThisFrame('a'));
}

TEST(Input, PointerInputIsHandedOutOnceInOrder) {
    Input in;
    in.queuePointer(PointerPhase::Down, 1, 2);
    in.queuePointer(PointerPhase::Up, 3, 4);
    auto first = in.beginFrame();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].phase, PointerPhase::Down);
    EXPECT_EQ(first[1].x, 3);
    // The first call emptied the queue, so no event is handled twice.
    EXPECT_TRUE(in.beginFrame().empty());
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "tavimore/display/support/ActionBarScene.h"

// The bar draws steady frames from what it built: no allocation at rest nor
// while the knob is held and the track's arrows scroll under it.
TEST(ActionBarSteadyFrame, RestingAndDraggedFramesAllocateNothing) {
    displaytest::ActionBarScene s;
    s.platform->recordingRenderer().setRecording(false);
    s.fillWithActions();
    s.engine->addFrameListener([&](double dt) { s.clock.advanceTime(dt); });
    s.platform->advanceFrames(3, 1.0 / 60);
    long before = tavimore::test::allocationCount();
    s.platform->advanceFrames(10, 1.0 / 60);
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);

    s.down(-80, 10);
    s.platform->advanceFrames(3, 1.0 / 60);
    ASSERT_TRUE(s.bar->sliderDragged());
    const double ratio = s.bar->sliderBackground()->offsetRatio();
    before = tavimore::test::allocationCount();
    s.platform->advanceFrames(10, 1.0 / 60);
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
    EXPECT_NE(s.bar->sliderBackground()->offsetRatio(), ratio);
}

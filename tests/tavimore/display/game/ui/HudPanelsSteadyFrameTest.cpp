/*
 * Draws three side panels until they settle, then checks that ten more frames with the pulse
 * advancing make no allocation and leave the contents valid.
 */
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/support/HudPanelScene.h"
#include "tavimore/display/support/MidGamePanels.h"

namespace {

// Filled, drawn until settled, then ten frames with the pulse moving:
// nothing allocated, nothing rebatched.
template <typename Panel, typename Fill>
void expectSteadyFrames(const Fill& fill) {
    displaytest::HudPanelScene<Panel> s;
    // Recording is off before the first draw, so recorded draws cannot add to the count.
    s.renderer().setRecording(false);
    fill(*s.panel);
    s.platform->advanceFrames(3, 1.0 / 60);
    ASSERT_TRUE(s.panel->contentsValid());
    auto& pulse = tavimore::display::game::tween::PulseTween::instance();
    // The count is a running total, so only the difference matters; set-up, filling and the
    // settling frames all fall before it.
    const long before = tavimore::test::allocationCount();
    for (int i = 0; i < 10; ++i) {
        pulse.advanceTime(0.1);
        s.platform->advanceFrame(1.0 / 60);
    }
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
    EXPECT_TRUE(s.panel->contentsValid());
}

}  // namespace

TEST(HudPanelsSteadyFrame, TheShipsPanelAndTheTracksAllocateNothing) {
    expectSteadyFrames<displaytest::ShipsPanelDisplay>([](auto& p) { displaytest::fillShips(p); });
    expectSteadyFrames<displaytest::ResearchTrackDisplay>([](auto& p) { displaytest::fillResearch(p); });
    expectSteadyFrames<displaytest::TechnologyTrackDisplay>([](auto& p) { displaytest::fillTechnologies(p); });
}

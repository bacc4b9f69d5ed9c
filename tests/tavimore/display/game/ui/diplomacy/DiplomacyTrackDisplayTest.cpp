/*
 * Drives a diplomacy track panel inside a scene and checks it from outside, through its accessors,
 * hit tests and counts of drawn triangles. Each test builds its own scene, so slots, button states
 * and listeners do not carry over. Within a test the calls build on one another: slots are added
 * before their positions are read, and frames are run where drawing or pointer input has to take
 * effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/support/HudPanelScene.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::ui::diplomacy::DiplomacyTrackDisplay;
using tavimore::model::Species;

namespace {

using Scene = displaytest::HudPanelScene<DiplomacyTrackDisplay>;

// Gathers the slot positions in index order so that a whole row is compared at once, its length
// included. Exact equality works because the expected positions are whole numbers.
std::vector<double> xs(const DiplomacyTrackDisplay& panel) {
    std::vector<double> out;
    for (int i = 0; i < panel.diplomacyDisplayCount(); ++i) {
        out.push_back(panel.diplomacyDisplayAt(i)->x());
    }
    return out;
}

}  // namespace

TEST(DiplomacyTrackDisplay, ThePlateHasItsStatedExtent) {
    Scene scene;
    // The reveal button's line and icon stand inside its box.
    const auto skin = scene.panel->revealButton()->panelButtonSkin();
    // Passing the skin as its own target space gives local bounds, so x = 0 means that nothing
    // sticks out to the left of the box.
    EXPECT_DOUBLE_EQ(skin->getBounds(skin.get()).x, 0);
    EXPECT_DOUBLE_EQ(skin->getBounds(skin.get()).height, 88);
    auto bounds = scene.panel->backgroundDisplay()->polygon()->getBounds();
    EXPECT_NEAR(bounds->width, 395.75, 1e-9);
    EXPECT_NEAR(bounds->height, 113.14, 1e-9);
    EXPECT_EQ(scene.panel->titleTextField()->text(), "DIPLOMACY");
}

TEST(DiplomacyTrackDisplay, FourSlotsSpreadAndAFifthTightensTheRow) {
    Scene scene;
    auto& panel = *scene.panel;
    panel.addDiplomacyDisplay(true, true);
    panel.addDiplomacyDisplay(true, false, true);
    panel.addDiplomacyDisplay(true, true, false, Species::Vedeviz());
    panel.addDiplomacyDisplay(false, true);
    // Four slots start at 20 and step by 80. A slot is 66 wide, which leaves gaps of 14.
    EXPECT_EQ(xs(panel), (std::vector<double>{20, 100, 180, 260}));
    panel.addDiplomacyDisplay(true, true);
    // The fifth slot moves the ones already placed: the start drops to 3 and the step to 69, so
    // the gaps shrink to 3 and the last slot ends at 279 + 66 = 345, inside the 395.75 plate.
    EXPECT_EQ(xs(panel), (std::vector<double>{3, 72, 141, 210, 279}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(panel.diplomacyDisplayAt(i)->y(), 75);
        // Slots let touches through to the panel. The point (60, 40) hit in the last test lies
        // over the first slot and still has to return the panel.
        EXPECT_FALSE(panel.diplomacyDisplayAt(i)->touchable());
    }
    EXPECT_NE(panel.diplomacyDisplayAt(2)->ambassadorImage(), nullptr);
    EXPECT_EQ(panel.diplomacyDisplayAt(2)->ambassadorImage()->texture(),
              scene.art->texture("ui/species/ambassadors/vedeviz"));
    // The sixth slot is refused with an error, and the count below shows that the refusal leaves
    // the row as it was.
    EXPECT_ERROR(panel.addDiplomacyDisplay(true, true), runtime::error::Error, "maximum of 5 displays are supported");
    EXPECT_EQ(panel.diplomacyDisplayCount(), 5);

    EXPECT_EQ(panel.diplomacyDisplayAt(1)->vpText()->text(), "1-4");
    panel.setDiplomacyDisplayVPAt(1, 3);
    EXPECT_EQ(panel.diplomacyDisplayAt(1)->vpText()->text(), "3");
    // Leaving out the value takes the known number away again, so the badge returns to its range.
    panel.setDiplomacyDisplayVPAt(1);
    EXPECT_EQ(panel.diplomacyDisplayAt(1)->vpText()->text(), "1-4");

    panel.removeAllDiplomacyDisplays();
    EXPECT_EQ(panel.diplomacyDisplayCount(), 0);
    scene.frame();
}

TEST(DiplomacyTrackDisplay, FreeAmbassadorsAndTheButtonsDots) {
    Scene scene;
    auto& panel = *scene.panel;
    EXPECT_TRUE(panel.dotImage(0)->visible());
    EXPECT_TRUE(panel.dotImage(1)->visible());
    panel.setFreeAmbassadorCount(2);
    EXPECT_DOUBLE_EQ(panel.ambassadorIcon(0)->alpha(), 1);
    EXPECT_DOUBLE_EQ(panel.ambassadorIcon(1)->alpha(), 1);
    EXPECT_DOUBLE_EQ(panel.ambassadorIcon(2)->alpha(), 0.5);
    EXPECT_TRUE(panel.revealButtonEnabled());
    EXPECT_TRUE(panel.dotImage(0)->visible());
    // The reveal button is switched on explicitly first, so the disabled state below comes from
    // the count of 0 and not from an earlier setting.
    panel.setRevealButtonEnabled(true);
    panel.setFreeAmbassadorCount(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(panel.ambassadorIcon(i)->alpha(), 0.5);
    }
    EXPECT_FALSE(panel.revealButtonEnabled());
    EXPECT_FALSE(panel.dotImage(0)->visible());

    panel.setProposeButtonEnabled(false);
    EXPECT_FALSE(panel.dotImage(1)->visible());
    panel.setProposeButtonEnabled(true);
    EXPECT_TRUE(panel.proposeButtonEnabled());
    // Switching the button back on does not bring its dot back: once gone, the dot stays hidden
    // through a later enable.
    EXPECT_FALSE(panel.dotImage(1)->visible());
}

TEST(DiplomacyTrackDisplay, ProposeRaisesItsEventOnlyWhileEnabled) {
    Scene scene;
    auto& panel = *scene.panel;
    int heard = 0;
    panel.addNoticeListener(DiplomacyTrackDisplay::PROPOSE_TRIGGERED_EVENT,
                            [&heard](engine::notice::Notice&) { ++heard; });
    auto tap = [&] {
        // The box is measured in root coordinates because the pointer calls take stage positions.
        // Press and release get a frame each, so they are handled as two separate steps.
        const auto box = panel.proposeButton()->getBounds(scene.root.get());
        scene.platform->pointerDown(1, box.x + box.width / 2, box.y + box.height / 2);
        scene.frame();
        scene.platform->pointerUp(1, box.x + box.width / 2, box.y + box.height / 2);
        scene.frame();
    };
    tap();
    EXPECT_EQ(heard, 1);
    panel.setProposeButtonEnabled(false);
    tap();
    EXPECT_EQ(heard, 1);
    // Built without the disabled look.
    EXPECT_DOUBLE_EQ(panel.proposeButton()->panelButtonSkin()->alpha(), 1);
}

TEST(DiplomacyTrackDisplay, CollapsedOnlyThePlateAndTheShowButtonDraw) {
    Scene scene;
    auto& panel = *scene.panel;
    panel.addDiplomacyDisplay(true, true, true);
    panel.addDiplomacyDisplay(true, true);
    scene.frame();
    const int open = scene.triangles();
    panel.setHidden(true);
    scene.frame();
    const int collapsed = scene.triangles();
    EXPECT_LT(collapsed, open);
    // The slots stay in place while collapsed and draw again when expanded.
    EXPECT_EQ(xs(panel), (std::vector<double>{20, 100}));
    const auto show = panel.showButton()->getBounds(&panel);
    EXPECT_EQ(panel.hitTest({show.x + show.width / 2, show.y + show.height / 2}, true), panel.showButton().get());
    // Measured while collapsed and used again after expanding: the same point must miss the hide
    // button now and hit it later.
    const auto hide = panel.hideButton()->getBounds(&panel);
    EXPECT_NE(panel.hitTest({hide.x + hide.width / 2, hide.y + hide.height / 2}, true), panel.hideButton().get());
    panel.setHidden(false);
    scene.frame();
    EXPECT_EQ(scene.triangles(), open);
    EXPECT_EQ(panel.hitTest({hide.x + hide.width / 2, hide.y + hide.height / 2}, true), panel.hideButton().get());
    // A touch on the plate is the panel's, off it nothing's.
    EXPECT_EQ(panel.hitTest({60, 40}, true), &panel);
    // y = 150 lies below the plate's height of 113.14.
    EXPECT_EQ(panel.hitTest({60, 150}, true), nullptr);
}

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/game/ui/diplomacy/components/DiplomacyDisplay.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/HudArt.h"

using displaytest::batchedQuads;
using engine::render::BlendMode;
using tavimore::display::game::ui::diplomacy::components::DiplomacyDisplay;

namespace {

struct Slots {
    std::shared_ptr<engine::assets::AssetStore> art = displaytest::hudArt();
    std::shared_ptr<DiplomacyDisplay> slot(bool ambassadorOutline, bool vpOutline) const {
        return std::make_shared<DiplomacyDisplay>(
            art->texture("ui/thin_edge"), ambassadorOutline ? art->texture("ui/diplomacy/outline/ambassador") : nullptr,
            vpOutline ? art->texture("ui/diplomacy/outline/vp") : nullptr, art->font("tavimore_23pt"),
            art->font("tavimore_18pt"));
    }
};

}  // namespace

// A new slot with both outlines: the line and both outlines at 0.5, all additive.
TEST(DiplomacyDisplay, ANewSlotShowsItsOutlinesFaintly) {
    Slots s;
    auto slot = s.slot(true, true);
    slot->validateContents();
    const auto quads = batchedQuads(*slot->batch());
    ASSERT_EQ(quads.size(), 3u + 2);
    for (const auto& q : quads) {
        EXPECT_EQ(q.mode, BlendMode::Add);
        EXPECT_NEAR(q.alpha, 0.5, 0.01);
    }
    // The line reaches 4 beyond the box on each side; the outlines sit in their corners.
    EXPECT_EQ(quads[0].left, -4);
    EXPECT_EQ(quads[2].right, 70);
    EXPECT_EQ(quads[3].right, 66);
    EXPECT_EQ(quads[3].bottom, 52);
    EXPECT_EQ(quads[4].left, 0);
    EXPECT_EQ(quads[4].top, 0);
}

// A badge: "1-4" until setVP, then the value; it hides the VP outline and
// brightens the line; none brings the outline back and the line to 0.5; a
// second badge replaces the first and shows "1-4" again.
TEST(DiplomacyDisplay, TheBadgeAndItsValue) {
    Slots s;
    auto slot = s.slot(true, true);
    slot->setVP(3);  // no badge: nothing
    EXPECT_EQ(slot->vpText(), nullptr);
    slot->setVpImage(s.art->texture("ui/diplomacy/vp"));
    EXPECT_EQ(slot->vpText()->text(), "1-4");
    EXPECT_FALSE(slot->vpOutline()->visible());
    EXPECT_TRUE(slot->ambassadorOutline()->visible());
    EXPECT_EQ(slot->lineImage()->alpha(), 1);
    struct Case {
        int vp;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{-1, "1-4"}, {0, "0"}, {3, "3"}}) {
        slot->setVP(c.vp);
        EXPECT_EQ(slot->vpText()->text(), c.text);
    }
    slot->validateContents();
    EXPECT_GT(displaytest::countQuads(*slot->batch(), BlendMode::Normal), 1);
    slot->setVpImage(s.art->texture("ui/diplomacy/vp"));
    EXPECT_EQ(slot->vpText()->text(), "1-4");
    EXPECT_EQ(slot->numChildren(), 5);
    slot->setVpImage(nullptr);
    EXPECT_EQ(slot->vpImage(), nullptr);
    EXPECT_TRUE(slot->vpOutline()->visible());
    EXPECT_EQ(slot->lineImage()->alpha(), 0.5);
    slot->validateContents();
    EXPECT_EQ(displaytest::countQuads(*slot->batch(), BlendMode::Normal), 0);

    // Without outlines a badge still shows.
    auto bare = s.slot(false, false);
    bare->setVpImage(s.art->texture("ui/diplomacy/vp"));
    bare->validateContents();
    EXPECT_EQ(displaytest::countQuads(*bare->batch(), BlendMode::Add), 3);
    EXPECT_GT(displaytest::countQuads(*bare->batch(), BlendMode::Normal), 1);
}

// An ambassador at the bottom right with the small marker "1" at the bottom
// left; none takes them off and brings the outline back.
TEST(DiplomacyDisplay, TheAmbassadorAndItsMarker) {
    Slots s;
    auto slot = s.slot(true, false);
    slot->setAmbassadorImage(s.art->texture("ui/species/ambassadors/zadur"), s.art->texture("ui/vp"));
    EXPECT_FALSE(slot->ambassadorOutline()->visible());
    EXPECT_EQ(slot->smallVpText()->text(), "1");
    EXPECT_EQ(slot->lineImage()->alpha(), 1);
    const auto amb = slot->ambassadorImage()->getBounds(slot.get());
    EXPECT_EQ(amb.x + amb.width, 66);
    EXPECT_EQ(amb.y + amb.height, 52);
    const auto marker = slot->smallVpImage()->getBounds(slot.get());
    EXPECT_EQ(marker.x, 0);
    EXPECT_EQ(marker.y + marker.height, 52);
    slot->setAmbassadorImage(nullptr, nullptr);
    EXPECT_EQ(slot->ambassadorImage(), nullptr);
    EXPECT_EQ(slot->smallVpImage(), nullptr);
    EXPECT_TRUE(slot->ambassadorOutline()->visible());
    EXPECT_EQ(slot->lineImage()->alpha(), 0.5);
}

// 66 × 52 whatever it shows; pivoted at its bottom left as the track does.
TEST(DiplomacyDisplay, FixedBounds) {
    Slots s;
    auto slot = s.slot(true, true);
    slot->setAmbassadorImage(s.art->texture("ui/species/ambassadors/zadur"), s.art->texture("ui/vp"));
    slot->setPivotY(DiplomacyDisplay::HEIGHT);
    slot->setPosition(20, 75);
    auto own = slot->getBounds(slot.get());
    EXPECT_EQ(own.width, 66);
    EXPECT_EQ(own.height, 52);
    auto parent = slot->getBounds(slot->parent());
    EXPECT_EQ(parent.x, 20);
    EXPECT_EQ(parent.y, 23);
    EXPECT_EQ(parent.width, 66);
}

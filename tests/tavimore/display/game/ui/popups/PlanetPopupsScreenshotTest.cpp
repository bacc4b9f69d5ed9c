/*
 * Builds a fixed set of planet and orbital popups, then checks them in two ways: by the recorded
 * log of draw calls, and by comparing a captured scene with a stored reference picture. Both tests
 * get their popups from one builder, so they cover the same states; the positions that come with
 * the popups matter to the scene test alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/ColonizeOrbitalPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonizeWhitePlanetPopupDisplay.h"
#include "tavimore/display/game/ui/popups/OrbitalInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::ui::PopupDisplay;
using tavimore::display::game::ui::popups::ColonizeOrbitalPopupDisplay;
using tavimore::display::game::ui::popups::ColonizeWhitePlanetPopupDisplay;
using tavimore::display::game::ui::popups::OrbitalInfoPopupDisplay;
using tavimore::display::game::ui::popups::PlanetInfoPopupDisplay;
using tavimore::model::ResourceType;

namespace {

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

struct Placed {
    std::shared_ptr<PopupDisplay> popup;
    double x, y;
};

// The positions form two columns with gaps of 10. Information popups are 487 by 327, so the left
// column steps 10, 347, 684; the right one starts at 10 + 487 + 10 = 507, and a colonization popup
// 427 high puts the next at 447. A popup that changes size needs new positions here.
std::vector<Placed> planetPopups() {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto money = std::make_shared<PlanetInfoPopupDisplay>(ResourceType::Money(), 57, assets, texts);
    money->setPopulationAt(0, true, true);
    money->setPopulationAt(1, false, false);
    auto orbital = std::make_shared<OrbitalInfoPopupDisplay>(true, assets, texts);
    auto universal = std::make_shared<PlanetInfoPopupDisplay>(nullptr, 118, assets, texts);
    universal->setPopulationAt(0, false, false);
    auto white = std::make_shared<ColonizeWhitePlanetPopupDisplay>(118, true, false, true, assets, texts);
    white->setPopulationAt(0, false, false);
    auto colonizeOrbital = std::make_shared<ColonizeOrbitalPopupDisplay>(57, true, true, assets, texts);
    colonizeOrbital->setPopulationAt(0, true, false);
    return {{money, 10, 10}, {orbital, 10, 347}, {universal, 10, 684}, {white, 507, 10}, {colonizeOrbital, 507, 447}};
}

}  // namespace

TEST(PlanetPopupsDrawing, EachPopupDrawsItsFrameFirstInAFewCalls) {
    for (const Placed& p : planetPopups()) {
        enginetest::RecordedFrame frame(500, 440);
        frame.draw(*p.popup);
        const auto log = frame.renderer.drawLog();
        ASSERT_FALSE(log.empty());
        // rfind from position 0 can match only at the very start, so this tests a prefix and
        // leaves the rest of the entry open.
        EXPECT_EQ(log.front().rfind("draw GLOW_PANEL_BG", 0), 0u) << log.front();
        EXPECT_LE(log.size(), 16u);
    }
}

// Look at tests/tavimore/display/reference/planet_popups.png: a money
// planet with a standard colony and an empty advanced place; a populated
// orbital; a universal planet with one empty advanced place; the white
// planet's colonization (science unavailable) with the same name as its
// information popup; the orbital's colonization (materials never offered).
TEST(PlanetPopupsScreenshot, PlanetOrbitalAndColonizationPopups) {
    // The same gap closes the far edges: 507 + 487 + 10 = 1004 and 684 + 327 + 10 = 1021.
    enginetest::PixelScene scene(1004, 1021, kClear);
    // The skip returns from the test, so nothing below uses a scene that is not available.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    const auto placed = planetPopups();
    for (const Placed& p : placed) {
        p.popup->setPosition(p.x, p.y);
        scene.root->addChild(p.popup);
    }
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "planet_popups", 8, 60, kReferences));
}

/*
 * Draws the exploration and discovery popups filled with sample content, first into a recorder
 * that logs draw calls and then into a pixel scene compared with a reference picture. Both tests
 * take their popups from the same three builders, so a change to a builder alters the picture and
 * the call counts together. The pixel test skips itself where its scene is not available.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/DiscoveryPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DoubleExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExplorePopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/population/PopulationType.h"

using tavimore::display::game::ui::popups::DiscoveryPopupDisplay;
using tavimore::display::game::ui::popups::DoubleExplorePopupDisplay;
using tavimore::display::game::ui::popups::ExplorePopupDisplay;
using tavimore::model::ResourceType;
using tavimore::model::board::HexDirection;
using tavimore::model::population::PopulationType;

namespace {

// Shows wherever no popup covers the scene, so another value would shift all that background
// against the reference picture.
constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

// A sector with its three planets, as many as the constructor was told. The mix is deliberate in
// effect: a planet with two population types, one with a single type, and one with no resource
// type at all, passed as nullptr. Active wormholes on three sides and each kind of mark complete
// it.
std::shared_ptr<ExplorePopupDisplay> singleExplore() {
    auto popup = std::make_shared<ExplorePopupDisplay>(204, 3, displaytest::popupAssets(), displaytest::popupTexts());
    popup->addPlanet(ResourceType::Money(), *PopulationType::Normal(), PopulationType::Advanced());
    popup->addPlanet(ResourceType::Science(), *PopulationType::Normal());
    popup->addPlanet(nullptr, *PopulationType::Advanced());
    for (const auto& d : {HexDirection::Forward(), HexDirection::BackwardRight(), HexDirection::BackwardLeft()}) {
        popup->addWormholeImage(*d)->setActive(true);
    }
    popup->setVictoryPoints(2);
    popup->setDiscoveryVisible(true);
    popup->setAncientCount(2);
    return popup;
}

// The left sector gets its two planets. The right one is built for 0 planets, so no planet may be
// added to it. The artifact mark is shown on the left and the discovery mark on the right, which
// keeps the two sectors distinguishable in the picture.
std::shared_ptr<DoubleExplorePopupDisplay> doubleExplore() {
    auto popup = std::make_shared<DoubleExplorePopupDisplay>(107, 2, 236, 0, displaytest::popupAssets(),
                                                             displaytest::popupTexts());
    popup->addLeftHexPlanet(ResourceType::Materials(), *PopulationType::Normal(), PopulationType::Normal());
    popup->addLeftHexPlanet(ResourceType::Money(), *PopulationType::Advanced());
    popup->addLeftHexWormholeImage(*HexDirection::Forward())->setActive(true);
    popup->addLeftHexWormholeImage(*HexDirection::Backward())->setActive(true);
    popup->setLeftHexVictoryPoints(2);
    popup->setLeftHexArtifactVisible(true);
    // A sector without planets: only its nebula, marks and wormholes.
    popup->addRightHexWormholeImage(*HexDirection::ForwardRight())->setActive(true);
    popup->addRightHexWormholeImage(*HexDirection::BackwardLeft())->setActive(true);
    popup->setRightHexVictoryPoints(1);
    popup->setRightHexDiscoveryVisible(true);
    return popup;
}

// The icon is a texture name looked up in the popup assets, and the text is the bonus's caption.
// The state of the bonus button is set last, once the popup exists.
std::shared_ptr<DiscoveryPopupDisplay> discovery(const char* text, const char* icon, bool bonusEnabled) {
    auto assets = displaytest::popupAssets();
    auto image = std::make_shared<engine::displaylist::Image>(assets->texture(icon));
    // Additive blending: black parts of the icon add nothing to the panel behind it.
    image->setBlendMode(engine::render::BlendMode::Add);
    auto popup = std::make_shared<DiscoveryPopupDisplay>(text, image, assets, displaytest::popupTexts());
    popup->setBonusEnabled(bonusEnabled);
    return popup;
}

}  // namespace

// The frame's fill comes first, then everything else: no popup asks for
// more than a handful of draw calls.
TEST(ExplorePopupsDrawing, EachPopupDrawsItsFrameFirstInAFewCalls) {
    displaytest::stillClocks();
    struct Case {
        const char* name;
        std::shared_ptr<tavimore::display::game::ui::PopupDisplay> popup;
    };
    // One sample of each popup, all built before the first is drawn. The name serves to tell
    // failures apart.
    const Case cases[] = {{"single", singleExplore()},
                          {"double", doubleExplore()},
                          {"discovery", discovery("Cruiser", "ui/popup/discovery/ships/terran/02", false)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each popup, so that neither the first entry nor the count includes
        // calls of the one before.
        enginetest::RecordedFrame frame(800, 500);
        frame.draw(*c.popup);
        const auto log = frame.renderer.drawLog();
        // Must stop here when nothing was drawn, because front() on an empty log is undefined.
        ASSERT_FALSE(log.empty());
        // rfind with position 0 can match at the very start alone, so this is a prefix test; the
        // rest of the entry is free to differ.
        EXPECT_EQ(log.front().rfind("draw GLOW_PANEL_BG", 0), 0u) << log.front();
        EXPECT_LE(log.size(), 24u);
    }
}

// Look at tests/tavimore/display/reference/explore_popups.png: the two
// sectors (the right one without planets) with keep left, keep right and
// reject; the single sector with keep and reject; the discovery's choice
// with its bonus on offer and with the bonus disabled.
TEST(ExplorePopupsScreenshot, TheExplorationPopups) {
    // Large enough for four popups that do not overlap. Boxes begin 4 before their position: the
    // double one covers x 6 to 718 and the single one 724 to 1121, while the lower row begins at y
    // 456, below the double's end at 438.
    enginetest::PixelScene scene(1130, 740, kClear);
    // Tested before any popup is built, so a machine without a usable scene reports a skip with
    // the reason and not a failure.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto both = doubleExplore();
    both->setPosition(10, 10);
    scene.root->addChild(both);
    auto single = singleExplore();
    single->setPosition(728, 10);
    scene.root->addChild(single);
    auto offer = discovery("Cruiser", "ui/popup/discovery/ships/terran/02", true);
    offer->setPosition(10, 460);
    scene.root->addChild(offer);
    // A longer caption and another icon than the first, so the picture covers a second text length
    // as well as the disabled look.
    auto refused = discovery("Cheapest technology", "ui/popup/discovery/technologies/frame", false);
    refused->setPosition(372, 460);
    scene.root->addChild(refused);
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "explore_popups", 8, 60, kReferences));
}

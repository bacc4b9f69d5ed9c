#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/support/MidGameBoard.h"

using tavimore::display::game::board::HexSize;
using tavimore::display::game::tween::ColonizationShipsTween;
using tavimore::display::game::tween::PlanetTransitionTween;

namespace {

// The middle of a 6-seat board in its fourth round at one size, every
// layer of the set on the game's own art, scaled to fit: the centre and
// four rings of cells around it.
engine::texture::Bitmap drawMidGame(enginetest::PixelScene& scene, const HexSize& size, double scale) {
    PlanetTransitionTween& surfaces = PlanetTransitionTween::instance();
    surfaces.advanceTime(PlanetTransitionTween::DURATION - surfaces.time() + 3.7);
    ColonizationShipsTween& ships = ColonizationShipsTween::instance();
    ships.advanceTime(ColonizationShipsTween::DURATION - ships.time() + 1);

    displaytest::SectorCatalogue catalogue;
    displaytest::BoardLayerSet set(size, displaytest::gameArt(), displaytest::gameTexts());
    displaytest::MidGame().fill(set, catalogue);
    set.odds->validateContents();
    runtime::geom::Point centre;
    set.hexes->getHexCenter(0, 0, centre);
    set.root->setScale(scale);
    set.root->setPosition(320 - centre.x * scale, 415 - centre.y * scale);
    scene.root->addChild(set.root);
    engine::texture::Bitmap drawn = scene.capture();
    scene.root->removeChild(set.root);
    set.dispose();
    return drawn;
}

}  // namespace

// Look at tests/tavimore/display/reference/board_normal.png and board_small.png.
TEST(BoardScreenshot, AMidGameBoardAtBothSizes) {
    enginetest::PixelScene scene(640, 720, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    EXPECT_TRUE(enginetest::matchesReference(drawMidGame(scene, *HexSize::Normal(), 0.3), "board_normal", 8, 64,
                                             "tavimore/display/reference"));
    EXPECT_TRUE(enginetest::matchesReference(drawMidGame(scene, *HexSize::Small(), 0.3 * 150 / 80), "board_small", 8,
                                             64, "tavimore/display/reference"));
}

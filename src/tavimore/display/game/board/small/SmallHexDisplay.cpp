/*
 * Supplies the reduced parts of a hex tile, filling the same base::HexDisplay hooks as the normal
 * tile with small fleet, planet and corner drawings. The constructor passes on the small hex size
 * and then starts the tile's set-up. Some corner marks have textures of their own with a -small
 * suffix, while others reuse the normal artwork with a scale below 1. Offsets are tuned for this
 * size, so they are not simply the normal ones halved.
 */
#include "tavimore/display/game/board/small/SmallHexDisplay.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/small/fleet/SmallFleetDisplay.h"
#include "tavimore/display/game/board/small/planet/SmallDoublePopulationPlanetDisplay.h"
#include "tavimore/display/game/board/small/planet/SmallOrbitalDisplay.h"
#include "tavimore/display/game/board/small/planet/SmallSinglePopulationPlanetDisplay.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::board::small {

ORVIK_DEFINE_CLASS(SmallHexDisplay, "com.veltrane.display.game.board.small::SmallHexDisplay", base::HexDisplay)

using base::fleet::FleetDisplay;

SmallHexDisplay::SmallHexDisplay(int32_t uniqueID, int32_t planetCount,
                                 std::shared_ptr<const engine::assets::AssetStore> assetManager)
    : HexDisplay(*HexSize::Small(), uniqueID, planetCount, std::move(assetManager)) {
    // Called from here so that virtual calls made during set-up find this class's create
    // overrides, which are out of reach while the base constructor is running.
    initializeTile();
}

std::shared_ptr<FleetDisplay> SmallHexDisplay::createAncientFleetDisplay() {
    return std::make_shared<fleet::SmallFleetDisplay>(SPECIAL_FLEET_COLOR,
                                                      BoardTextures::texture(assets(), "board/fleet/fleet_count"),
                                                      BoardTextures::family(assets(), "board/fleet/digits/", 10));
}

std::shared_ptr<FleetDisplay> SmallHexDisplay::createGCDSFleetDisplay() { return createAncientFleetDisplay(); }

// A badge in the species' colour: the small board shows no ship type.
std::shared_ptr<FleetDisplay> SmallHexDisplay::createFleetDisplay(const model::Species& species,
                                                                  const std::shared_ptr<model::ship::ShipType>&) {
    // The ship type parameter is left unnamed because the badge has no use for it: only the
    // colour, the count background and the ten digits are passed on.
    return std::make_shared<fleet::SmallFleetDisplay>(species.color,
                                                      BoardTextures::texture(assets(), "board/fleet/fleet_count"),
                                                      BoardTextures::family(assets(), "board/fleet/digits/", 10));
}

std::shared_ptr<base::planet::PlanetDisplay> SmallHexDisplay::createPlanet(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
    const std::shared_ptr<model::population::PopulationType>& secondSpot) {
    // Without a second spot the planet gets the one-spot drawing; past this test secondSpot is
    // known to be non-null and can be dereferenced.
    if (!secondSpot) {
        return std::make_shared<planet::SmallSinglePopulationPlanetDisplay>(type, firstSpot, random(), assets());
    }
    return std::make_shared<planet::SmallDoublePopulationPlanetDisplay>(type, firstSpot, *secondSpot, random(),
                                                                        assets());
}

std::shared_ptr<base::planet::PlanetDisplay> SmallHexDisplay::createOrbital() {
    return std::make_shared<planet::SmallOrbitalDisplay>(random(), assets());
}

SmallHexDisplay::DiscoveryCorner SmallHexDisplay::createDiscovery() {
    const double w = size().width;
    DiscoveryCorner corner;
    corner.frame = cornerImage("board/frame_top-left-small", Pivot::TopLeft, w / 4 - 10, 0);
    const double fw = corner.frame->texture()->width();
    const double fh = corner.frame->texture()->height();
    // The offsets -12 and +2 add up to the frame's own -10, so the mark is exactly centred across
    // the frame and 1 below its middle. With a tile 200 wide and a frame 30 wide, the frame starts
    // at 40 and the mark is at x = 55.
    corner.discovery = cornerImage("board/discovery-small", Pivot::Centre, w / 4 - 12 + fw / 2 + 2, fh / 2 + 1, 0.85);
    return corner;
}

SmallHexDisplay::InfluenceCorner SmallHexDisplay::createInfluence() {
    const double w = size().width;
    const double h = size().height;
    InfluenceCorner corner;
    corner.frame = cornerImage("board/frame_bottom-left-small", Pivot::BottomLeft, w / 4 - 10, h);
    const double fw = corner.frame->texture()->width();
    const double fh = corner.frame->texture()->height();
    // This is the normal background texture at 0.8 scale, centred 1 left of the frame's middle.
    // The symbol below uses the same scale, which keeps the two in proportion.
    corner.background = cornerImage("board/influence/background", Pivot::Centre, w / 4 - 11 + fw / 2, h - fh / 2, 0.8);
    corner.background->setColor(model::Species::Rerudo()->color);
    const std::string symbol = INFLUENCE_SYMBOL_TEXTURES + model::Species::TerranAlliance()->name;
    corner.symbol = cornerImage(symbol.c_str(), Pivot::Centre, corner.background->x(), corner.background->y(), 0.8);
    corner.symbol->setAlpha(0.99999);
    // Here the indicator starts 9 left of the frame and hangs half a unit below the tile's height.
    corner.change = cornerImage("board/influence/indicator-small", Pivot::BottomLeft, w / 4 - 19, h + 0.5);
    return corner;
}

SmallHexDisplay::VictoryPointCorner SmallHexDisplay::createVP() {
    const double w = size().width;
    const double h = size().height;
    VictoryPointCorner corner;
    corner.frame = cornerImage("board/frame_bottom-right-small", Pivot::BottomRight, 3 * w / 4 + 10, h);
    const double fw = corner.frame->texture()->width();
    const double fh = corner.frame->texture()->height();
    // The badge sits 2 right of the frame's middle: with a tile 200 wide and a frame 30 wide, the
    // frame ends at 160 and the badge is centred at 147.
    corner.background = cornerImage("board/vp", Pivot::Centre, 3 * w / 4 + 12 - fw / 2, h - fh / 2, 0.75);
    corner.digitTextures = BoardTextures::family(assets(), "board/vp_digits/", 5);
    corner.digit = std::make_shared<engine::displaylist::Image>(corner.digitTextures[4]);
    corner.digit->setPivotX(corner.digitTextures[4]->width() / 2);
    corner.digit->setPivotY(corner.digitTextures[4]->height() / 2);
    corner.digit->setPosition(corner.background->x(), corner.background->y());
    // The digit is built directly rather than through cornerImage, so its scale has to be set by
    // hand to match the badge's 0.75.
    corner.digit->setScale(0.75);
    corner.digit->setColor(0x000000);
    corner.artifact = cornerImage("board/artifact-small", Pivot::Centre, 3 * w / 4 - 14, h - fh - 1);
    corner.monolith = cornerImage("board/monolith-small", Pivot::BottomLeft, 3 * w / 4 - 14, h - fh);
    // Stores the middle of the monolith's bottom edge, which rests on the top of the frame. The
    // image's x is its left edge, so half the scaled width is added while y is kept.
    corner.monolithLocation.setTo(
        corner.monolith->x() + corner.monolith->texture()->width() * corner.monolith->scaleX() / 2,
        corner.monolith->y());
    return corner;
}

std::shared_ptr<components::WormholeImage> SmallHexDisplay::createWormhole() {
    auto wormhole = std::make_shared<components::WormholeImage>(BoardTextures::texture(assets(), "board/wormhole"));
    // The texture is the one the normal tile uses; there is no small version, so the image is
    // shrunk instead.
    wormhole->setScale(0.8);
    return wormhole;
}

}  // namespace tavimore::display::game::board::small

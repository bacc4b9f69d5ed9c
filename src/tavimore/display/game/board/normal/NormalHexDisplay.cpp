/*
 * Supplies the normal-sized parts of a hex tile whose shared behaviour lives in base::HexDisplay.
 * The constructor hands the normal hex size to the base and then starts the tile's set-up, while
 * the create methods override the base's hooks and return finished parts as shared pointers or
 * corner structs. Each corner is laid out from the tile's size and from the measured size of its
 * own frame texture, so the frame has to be created before the marks that sit on it.
 */
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/base/planet/DoublePopulationPlanetDisplay.h"
#include "tavimore/display/game/board/base/planet/OrbitalDisplay.h"
#include "tavimore/display/game/board/base/planet/SinglePopulationPlanetDisplay.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::board::normal {

ORVIK_DEFINE_CLASS(NormalHexDisplay, "com.veltrane.display.game.board.normal::NormalHexDisplay", base::HexDisplay)

using base::fleet::FleetDisplay;

NormalHexDisplay::NormalHexDisplay(int32_t uniqueID, int32_t planetCount,
                                   std::shared_ptr<const engine::assets::AssetStore> assetManager)
    : HexDisplay(*HexSize::Normal(), uniqueID, planetCount, std::move(assetManager)) {
    // This runs in the derived constructor because virtual calls made while the base is still
    // being constructed would not reach the create overrides of this class.
    initializeTile();
}

std::shared_ptr<FleetDisplay> NormalHexDisplay::createAncientFleetDisplay() {
    // There is no ship type to pass for this marker, hence the nullptr, and its icons are a family
    // of two under special/ rather than a species' four.
    return std::make_shared<FleetDisplay>(SPECIAL_FLEET_COLOR,
                                          BoardTextures::texture(assets(), "board/fleet/fleet_marker"),
                                          BoardTextures::texture(assets(), "board/fleet/fleet_count"), nullptr,
                                          BoardTextures::family(assets(), "board/fleet/special/", 2),
                                          BoardTextures::family(assets(), "board/fleet/digits/", 10));
}

// The same marker: the hex display then selects the defence's icon.
std::shared_ptr<FleetDisplay> NormalHexDisplay::createGCDSFleetDisplay() { return createAncientFleetDisplay(); }

std::shared_ptr<FleetDisplay> NormalHexDisplay::createFleetDisplay(
    const model::Species& species, const std::shared_ptr<model::ship::ShipType>& shipType) {
    // species.name is appended to the path as it stands, so the name itself selects the icon
    // family and must match the asset naming. The count digits are the same ten that the ancient
    // marker uses.
    return std::make_shared<FleetDisplay>(species.color, BoardTextures::texture(assets(), "board/fleet/fleet_marker"),
                                          BoardTextures::texture(assets(), "board/fleet/fleet_count"), shipType,
                                          BoardTextures::family(assets(), "board/fleet/" + species.name, 4),
                                          BoardTextures::family(assets(), "board/fleet/digits/", 10));
}

std::shared_ptr<base::planet::PlanetDisplay> NormalHexDisplay::createPlanet(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
    const std::shared_ptr<model::population::PopulationType>& secondSpot) {
    // A null secondSpot means a planet with one population spot. The test must come first, since
    // the two-spot display below dereferences the pointer.
    if (!secondSpot) {
        return std::make_shared<base::planet::SinglePopulationPlanetDisplay>(type, firstSpot, random(), assets());
    }
    return std::make_shared<base::planet::DoublePopulationPlanetDisplay>(type, firstSpot, *secondSpot, random(),
                                                                         assets());
}

std::shared_ptr<base::planet::PlanetDisplay> NormalHexDisplay::createOrbital() {
    return std::make_shared<base::planet::OrbitalDisplay>(random(), assets());
}

NormalHexDisplay::DiscoveryCorner NormalHexDisplay::createDiscovery() {
    const double w = size().width;
    DiscoveryCorner corner;
    corner.frame = cornerImage("board/frame_top-left", Pivot::TopLeft, w / 4 - 20, 0);
    const double fw = corner.frame->texture()->width();
    const double fh = corner.frame->texture()->height();
    // The mark is centred on the frame, 2 to the right of its middle. With a tile 400 wide and a
    // frame 60 by 40, the frame starts at x = 80 and the mark lands at (112, 20).
    corner.discovery = cornerImage("board/discovery", Pivot::Centre, w / 4 - 20 + fw / 2 + 2, fh / 2);
    return corner;
}

NormalHexDisplay::InfluenceCorner NormalHexDisplay::createInfluence() {
    const double w = size().width;
    const double h = size().height;
    InfluenceCorner corner;
    corner.frame = cornerImage("board/frame_bottom-left", Pivot::BottomLeft, w / 4 - 20, h);
    const double fw = corner.frame->texture()->width();
    const double fh = corner.frame->texture()->height();
    // Centred on the frame's height and 1 right of its middle: the first terms repeat the frame's
    // own x, so a change to one offset needs the same change in the other.
    corner.background = cornerImage("board/influence/background", Pivot::Centre, w / 4 - 20 + fw / 2 + 1, h - fh / 2);
    corner.background->setColor(model::Species::Rerudo()->color);
    const std::string symbol = INFLUENCE_SYMBOL_TEXTURES + model::Species::TerranAlliance()->name;
    // The symbol takes its position from the background, so the background must exist by now and
    // moving it carries the symbol along.
    corner.symbol = cornerImage(symbol.c_str(), Pivot::Centre, corner.background->x(), corner.background->y());
    corner.symbol->setAlpha(0.99999);
    // The indicator's bottom-left corner lies 11 left of the frame's left edge and 1 below the
    // tile's height, so it pokes out past the frame.
    corner.change = cornerImage("board/influence/indicator", Pivot::BottomLeft, w / 4 - 31, h + 1);
    return corner;
}

NormalHexDisplay::VictoryPointCorner NormalHexDisplay::createVP() {
    const double w = size().width;
    const double h = size().height;
    VictoryPointCorner corner;
    corner.frame = cornerImage("board/frame_bottom-right", Pivot::BottomRight, 3 * w / 4 + 20, h);
    const double fw = corner.frame->texture()->width();
    const double fh = corner.frame->texture()->height();
    corner.background = cornerImage("board/vp", Pivot::Centre, 3 * w / 4 + 20 - fw / 2, h - fh / 2);
    corner.digitTextures = BoardTextures::family(assets(), "board/vp_digits/", 5);
    // The digit starts on the last of the five textures. Its pivot is worked out once from that
    // texture, so centring holds for the others as long as they have the same size.
    corner.digit = std::make_shared<engine::displaylist::Image>(corner.digitTextures[4]);
    corner.digit->setPivotX(corner.digitTextures[4]->width() / 2);
    corner.digit->setPivotY(corner.digitTextures[4]->height() / 2);
    corner.digit->setPosition(corner.background->x(), corner.background->y());
    corner.digit->setColor(0x000000);
    corner.artifact = cornerImage("board/artifact", Pivot::Centre, 3 * w / 4 - 18, h - fh);
    corner.monolith = cornerImage("board/monolith", Pivot::BottomLeft, 3 * w / 4 - 22, h - fh);
    // The monolith is pivoted at its bottom-left, so half its scaled width is added to reach the
    // middle of its bottom edge. At x = 278, with a texture 40 wide at scale 1, the stored x is
    // 298.
    corner.monolithLocation.setTo(
        corner.monolith->x() + corner.monolith->texture()->width() * corner.monolith->scaleX() / 2,
        corner.monolith->y());
    return corner;
}

std::shared_ptr<components::WormholeImage> NormalHexDisplay::createWormhole() {
    return std::make_shared<components::WormholeImage>(BoardTextures::texture(assets(), "board/wormhole"));
}

}  // namespace tavimore::display::game::board::normal

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"
#include "tavimore/display/game/board/small/SmallHexDisplay.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/support/BoardTiles.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::board::base::HexDisplay;
using tavimore::display::game::board::normal::NormalHexDisplay;
using tavimore::display::game::board::small::SmallHexDisplay;
using tavimore::display::game::tween::ColonizationShipsTween;
using tavimore::display::game::tween::PlanetTransitionTween;
using tavimore::model::ResourceType;
using tavimore::model::Species;
using tavimore::model::board::HexDirection;
using tavimore::model::population::PopulationType;
using tavimore::model::ship::ShipType;

namespace {

// A sector in play: a money planet with two places (one colonized), a
// science planet with an advanced place, a universal planet, an orbital,
// the Terran and the Zadur fleets, two ancients, a lit and a dimmed
// wormhole, an owner, the artifact and 3 victory points.
void fill(HexDisplay& hex) {
    const auto& normal = *PopulationType::Normal();
    auto money = hex.addPlanet(ResourceType::Money(), normal, PopulationType::Normal());
    money->setPopulationAt(0, true);
    hex.addPlanet(ResourceType::Science(), *PopulationType::Advanced());
    auto universal = hex.addPlanet(nullptr, normal, PopulationType::Advanced());
    universal->setColonyShipTypeAt(0, ResourceType::Materials());
    hex.addOrbital()->setPopulationAt(0, true);
    hex.addFleetDisplay(*Species::TerranRepublic(), ShipType::Cruiser(), 2);
    hex.addFleetDisplay(*Species::Zadur(), ShipType::Interceptor(), 12);
    hex.setAncientFleet(2);
    hex.addWormholeImage(*HexDirection::Forward())->setActive(true);
    hex.addWormholeImage(*HexDirection::BackwardLeft())->setActive(false);
    hex.setInfluenceSymbol(Species::TerranRepublic());
    hex.setArtifactVisible(true);
    hex.setVictoryPoints(3);
}

// The tile's six sides as the hex grid draws the rim of the explored board:
// edge lines reaching 4 units past each corner, additive.
std::shared_ptr<engine::displaylist::Sprite> outline(const HexDisplay& hex, const engine::assets::AssetStore& assets) {
    auto sides = std::make_shared<engine::displaylist::Sprite>();
    const auto& size = hex.size();
    for (const auto& direction : HexDirection::all()) {
        auto edge = std::make_shared<engine::ui::ThreeSliceImage>(assets.texture("board/hex_edge"), 6, 2);
        edge->setWidth(size.edgeLength + 8);
        edge->setPivotX(4);
        edge->setPivotY(5.5);
        const auto& corner = size.offsets[static_cast<size_t>(direction->index())];
        edge->setPosition(hex.x() + size.width / 2 + corner.x, hex.y() + size.height / 2 + corner.y);
        edge->setRotation(direction->angle);
        edge->setBlendMode(engine::render::BlendMode::Add);
        sides->addChild(edge);
    }
    return sides;
}

}  // namespace

// Look at tests/tavimore/display/reference/sector_tile.png: the sector at
// the normal size (left) and the small size (right), batched as the board
// draws them, on the game's own art.
TEST(SectorTileScreenshot, OneSectorAtBothSizes) {
    enginetest::PixelScene scene(520, 300, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = std::make_shared<engine::assets::AssetStore>();
    assets->loadAtlas(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/Game.atlas");
    // The shared clocks at known values.
    PlanetTransitionTween& surfaces = PlanetTransitionTween::instance();
    surfaces.advanceTime(PlanetTransitionTween::DURATION - surfaces.time() + 3.7);
    ColonizationShipsTween& ships = ColonizationShipsTween::instance();
    ships.advanceTime(ColonizationShipsTween::DURATION - ships.time() + 1);

    auto tiles = std::make_shared<displaytest::BoardTiles>();
    auto big = std::make_shared<NormalHexDisplay>(221, 4, assets);
    fill(*big);
    big->setPosition(20, 20);
    tiles->addChild(big);
    auto small = std::make_shared<SmallHexDisplay>(221, 4, assets);
    fill(*small);
    small->setPosition(350, 80);
    tiles->addChild(small);
    scene.root->addChild(tiles);
    scene.root->addChild(outline(*big, *assets));
    scene.root->addChild(outline(*small, *assets));

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "sector_tile", 8, 24, "tavimore/display/reference"));
}

/*
 * Checks a hex tile at its two sizes: where planets, orbital and fleets stand, how the generator
 * decides their looks, which errors callers get, and how the content is split over batches. The
 * sector number and planet count seed a generator that first shuffles twelve spots and then
 * supplies draws to each planet and the orbital as they are added, so the order of the add calls
 * is part of the result. Several tests rely on this by building a twin with the same seed or the
 * same calls and comparing. Batch contents are read after validateContents, while tiles with
 * batching disabled are drawn into a recorded frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/support/RenderTestSupport.h"
#include "orvik/random/Random.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/base/planet/DoublePopulationPlanetDisplay.h"
#include "tavimore/display/game/board/base/planet/OrbitalDisplay.h"
#include "tavimore/display/game/board/base/planet/SinglePopulationPlanetDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"
#include "tavimore/display/game/board/small/SmallHexDisplay.h"
#include "tavimore/display/game/board/small/fleet/SmallFleetDisplay.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/BoardAssets.h"
#include "tavimore/display/support/SectorTiles.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/ship/ShipType.h"

using engine::render::BlendMode;
using orvik::random::Random;
using runtime::geom::Point;
using tavimore::display::components::MultiQuadBatchDisplayObjectContainer;
using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::base::HexDisplay;
using tavimore::display::game::board::base::planet::DoublePopulationPlanetDisplay;
using tavimore::display::game::board::base::planet::OrbitalDisplay;
using tavimore::display::game::board::base::planet::PlanetDisplay;
using tavimore::display::game::board::base::planet::SinglePopulationPlanetDisplay;
using tavimore::display::game::board::normal::NormalHexDisplay;
using tavimore::display::game::board::small::SmallHexDisplay;
using tavimore::display::game::board::small::fleet::SmallFleetDisplay;
using tavimore::model::ResourceType;
using tavimore::model::Species;
using tavimore::model::board::HexDirection;
using tavimore::model::population::PopulationType;
using tavimore::model::ship::ShipType;

namespace {

// Only notices raised inside change are counted. The listener refers to the local n and therefore
// has to go before the function returns.
int invalidations(MultiQuadBatchDisplayObjectContainer& display, const std::function<void()>& change) {
    int n = 0;
    auto id = display.addNoticeListener(MultiQuadBatchDisplayObjectContainer::CONTENTS_INVALIDATED_EVENT,
                                        [&](engine::notice::Notice&) { ++n; });
    change();
    display.removeNoticeListener(id);
    return n;
}

// The place of a spot in the size's tables: 0 … 5 a corner spot, 6 … 11 a side spot.
int spotIndex(const HexSize& size, const Point& spot) {
    // Coordinates are compared exactly, so this finds a spot only if the tile hands back an offset
    // of the same size's table unrounded. A match in primaryOffsets[2] gives 2, one in
    // secondaryOffsets[2] gives 8, and a point in neither table gives -1.
    for (int i = 0; i < 6; ++i) {
        if (size.primaryOffsets[static_cast<size_t>(i)].x == spot.x &&
            size.primaryOffsets[static_cast<size_t>(i)].y == spot.y)
            return i;
        if (size.secondaryOffsets[static_cast<size_t>(i)].x == spot.x &&
            size.secondaryOffsets[static_cast<size_t>(i)].y == spot.y)
            return 6 + i;
    }
    return -1;
}

// The shuffle as the foundation library states it, on spot numbers: from the
// end, swap i − 1 with (next unsigned mod i).
std::vector<int> shuffledFromLast(int first, Random& random) {
    // The list starts in descending order, for first = 6 as 11, 10, 9, 8, 7, 6. If the first
    // number drawn is 8, then 8 mod 6 = 2 swaps the last entry with the third: 11, 10, 6, 8, 7, 9.
    // The loop ends at i = 2, so five numbers are used; a sixth would shift everything drawn later
    // from the same generator. The generator comes in by reference so that the caller goes on
    // where this stops.
    std::vector<int> list;
    for (int i = 5; i >= 0; --i) list.push_back(first + i);
    for (size_t i = list.size(); i >= 2; --i) std::swap(list[i - 1], list[random.nextUnsignedInteger() % i]);
    return list;
}

// A tile without art of its own: every hook is the base's.
class BareHexDisplay : public HexDisplay {
public:
    // Two planets are allowed, so that addPlanet gets past the planet limit and reaches the
    // missing hook.
    BareHexDisplay(std::shared_ptr<const engine::assets::AssetStore> assets)
        : HexDisplay(*HexSize::Normal(), 101, 2, std::move(assets)) {}
    // Setting up the tile is kept out of the constructor: the test can build the object first and
    // then catch the error that the first hook raises.
    void initialize() { initializeTile(); }
};

// Holds the art and the two population types that the tests share. The normal type is kept as an
// object because a planet needs one, the advanced type as a pointer because addPlanets passes
// either it or null.
class HexDisplays : public ::testing::Test {
protected:
    std::shared_ptr<const engine::assets::AssetStore> assets = displaytest::boardAssets();
    const PopulationType& normal = *PopulationType::Normal();
    const std::shared_ptr<PopulationType>& advanced = PopulationType::Advanced();

    // The planets argument only reserves spots and sets the limit; the tile has no planet until
    // addPlanet is called. Batching is switched off before anything is added, so that later
    // children take over the setting.
    template <class Tile>
    std::shared_ptr<Tile> tile(int32_t id, int32_t planets, bool batchingDisabled = false) {
        auto t = std::make_shared<Tile>(id, planets, assets);
        t->setBatchingDisabled(batchingDisabled);
        return t;
    }
    // Doubles and singles in turn, of the three resources and the universal.
    void addPlanets(HexDisplay& hex, int32_t count) {
        // The null entry is the universal planet. A count of 5 gives a Money double, a universal
        // single, a Science double, a Materials single and a Money double again.
        const std::shared_ptr<ResourceType> types[] = {ResourceType::Money(), nullptr, ResourceType::Science(),
                                                       ResourceType::Materials()};
        for (int32_t i = 0; i < count; ++i) {
            hex.addPlanet(types[i % 4], normal, i % 2 == 0 ? advanced : nullptr);
        }
    }
};

}  // namespace

// Builds the same sector at both sizes and compares spot numbers rather than coordinates, since
// the offsets themselves differ with the size. Both tiles get their content in the same order,
// because the looks come from consecutive draws of the generator.
TEST_F(HexDisplays, TheTwoSizesPutEverythingOnCorrespondingSpots) {
    for (int32_t id : {1, 104, 221, 318}) {
        for (int32_t planets = 0; planets <= 5; ++planets) {
            SCOPED_TRACE(std::to_string(id) + " with " + std::to_string(planets));
            auto big = tile<NormalHexDisplay>(id, planets, true);
            auto small = tile<SmallHexDisplay>(id, planets);
            addPlanets(*big, planets);
            addPlanets(*small, planets);
            big->addOrbital();
            small->addOrbital();
            const std::shared_ptr<Species> species[] = {Species::Duduz(), Species::TerranUnion(), Species::Zadur()};
            for (const auto& s : species) {
                big->addFleetDisplay(*s, ShipType::Cruiser(), 2);
                small->addFleetDisplay(*s, ShipType::Cruiser(), 2);
            }
            for (int32_t i = 0; i < planets; ++i) {
                // A result of -1 is ruled out first. Otherwise two offsets missing from their
                // tables would compare as equal below.
                const int spot = spotIndex(*HexSize::Normal(), big->planetOffset(i));
                EXPECT_GE(spot, 0);
                EXPECT_LT(spot, 6) << "planets stand on corner spots";
                EXPECT_EQ(spotIndex(*HexSize::Small(), small->planetOffset(i)), spot);
                // The planet's centre on its spot.
                const auto& planet = *big->getPlanetDisplayAt(i);
                EXPECT_NEAR(planet.x(), 150 + big->planetOffset(i).x, 1e-9);
                // Both sizes drew the same looks.
                const auto& twin = *small->getPlanetDisplayAt(i);
                EXPECT_EQ(planet.transitionOffset(), twin.transitionOffset());
                EXPECT_EQ(planet.orbitImage()->rotation(), twin.orbitImage()->rotation());
                // The sign alone tells whether the image is mirrored; the amount of scaling is
                // left out of the comparison.
                EXPECT_EQ(std::signbit(planet.bottomPlanetImage()->scaleX()),
                          std::signbit(twin.bottomPlanetImage()->scaleX()));
            }
            EXPECT_LT(spotIndex(*HexSize::Normal(), big->orbitalOffset()), 6);
            EXPECT_EQ(spotIndex(*HexSize::Normal(), big->orbitalOffset()),
                      spotIndex(*HexSize::Small(), small->orbitalOffset()));
            EXPECT_EQ(big->getOrbital()->transitionOffset(), small->getOrbital()->transitionOffset());
            for (const auto& s : species) {
                EXPECT_EQ(spotIndex(*HexSize::Normal(), big->fleetOffset(*s)),
                          spotIndex(*HexSize::Small(), small->fleetOffset(*s)));
            }
            // Of twelve spots one is held for the orbital, one for each planet and one for each of
            // the three fleets, so five planets leave 3 free on both tiles.
            EXPECT_EQ(big->freeSpotCount(), small->freeSpotCount());
        }
    }
}

// Repeats the tile's use of the generator step by step on a second one with the same seed. Any
// draw added, dropped or moved in the tile changes the look of existing sectors, and this
// comparison shows it.
TEST_F(HexDisplays, TheGeneratorLaysOutSpotsThenDrawsForEachPlanetInTurn) {
    const int32_t id = 207, planets = 2;
    // The seed here is 2277 XOR 3 = 2278.
    Random twin((11 * id) ^ (planets + 1));
    // The side spots are shuffled first and the corner spots appended, which leaves corners at
    // indexes 6 … 11. Since spots are taken from the end, the corners go first.
    std::vector<int> free = shuffledFromLast(6, twin);
    for (int spot : shuffledFromLast(0, twin)) free.push_back(spot);

    auto hex = tile<NormalHexDisplay>(id, planets);
    // Planets take the last spots, the orbital the next, fleets from the end of the rest.
    EXPECT_EQ(spotIndex(*HexSize::Normal(), hex->planetOffset(0)), free[11]);
    EXPECT_EQ(spotIndex(*HexSize::Normal(), hex->planetOffset(1)), free[10]);
    EXPECT_EQ(spotIndex(*HexSize::Normal(), hex->orbitalOffset()), free[9]);
    EXPECT_EQ(spotIndex(*HexSize::Normal(), hex->nextFreeOffset()), free[8]);

    // Then six draws for a double planet, four for a single one and four for the orbital.
    auto first = hex->addPlanet(ResourceType::Money(), normal, advanced);
    auto second = hex->addPlanet(ResourceType::Science(), normal);
    auto orbital = hex->addOrbital();
    // The twins share one generator and have to be built in the order in which the tile added its
    // own. The second planet and the orbital match only if the ones before them used exactly as
    // many draws as on the tile.
    DoublePopulationPlanetDisplay firstTwin(ResourceType::Money(), normal, *advanced, twin, *assets);
    SinglePopulationPlanetDisplay secondTwin(ResourceType::Science(), normal, twin, *assets);
    OrbitalDisplay orbitalTwin(twin, *assets);
    EXPECT_EQ(first->transitionOffset(), firstTwin.transitionOffset());
    EXPECT_EQ(first->orbitImage()->rotation(), firstTwin.orbitImage()->rotation());
    EXPECT_EQ(first->orbitImage()->texture(), firstTwin.orbitImage()->texture());
    EXPECT_EQ(second->transitionOffset(), secondTwin.transitionOffset());
    EXPECT_EQ(second->orbitImage()->rotation(), secondTwin.orbitImage()->rotation());
    EXPECT_EQ(orbital->transitionOffset(), orbitalTwin.transitionOffset());
    EXPECT_EQ(orbital->colonyShipImage(0)->angleOffset(), orbitalTwin.colonyShipImage(0)->angleOffset());
}

// The orbital's corner is held back from the start, even on a tile that never gets one. That is
// why an empty tile offers 11 spots to fleets and not 12.
TEST_F(HexDisplays, FreeSpotsForFleets) {
    for (int32_t planets = 0; planets <= 5; ++planets) {
        SCOPED_TRACE(planets);
        auto hex = tile<SmallHexDisplay>(305, planets);
        EXPECT_EQ(hex->reservedPlanetSpots(), planets);
        EXPECT_EQ(hex->freeSpotCount(), 11 - planets);
        EXPECT_LT(spotIndex(*HexSize::Small(), hex->orbitalOffset()), 6);
    }
    // With five planets and the orbital on the corners, fleets get the six side spots.
    auto full = tile<NormalHexDisplay>(305, 5);
    // Six species fill the six side spots one by one. nextFreeOffset is asked before each marker
    // is added, because afterwards it would tell of the following spot.
    for (const auto& s : {Species::Duduz(), Species::Vedeviz(), Species::Rerudo(), Species::Zidevarad(),
                          Species::Zadur(), Species::Dazero()}) {
        EXPECT_GE(spotIndex(*HexSize::Normal(), full->nextFreeOffset()), 6);
        full->addFleetDisplay(*s, nullptr, 1);
    }
    EXPECT_EQ(full->fleetCount(), 6);
    EXPECT_ERROR(full->addFleetDisplay(*Species::TerranRepublic(), nullptr, 1), runtime::error::Error,
                 "no free spots left on this hex");
    // Asking for the next spot fails just as adding does; there is no null or zero offset to test
    // for.
    EXPECT_ERROR(full->nextFreeOffset(), runtime::error::Error, "no free spots left on this hex");
}

// Checks both the type and the text of the errors: ArgumentError for bad arguments and missing
// art, RangeError for an index or digit out of range, and the plain Error for a full tile or a
// missing hook.
TEST_F(HexDisplays, ErrorsOfCallers) {
    for (int32_t planets : {-1, 6}) {
        EXPECT_ERROR(NormalHexDisplay(1, planets, assets), runtime::error::ArgumentError,
                     "planet count must be between [0, 5]");
    }
    EXPECT_ERROR(SmallHexDisplay(1, 2, nullptr), runtime::error::ArgumentError, "assetManager must not be null");
    // Checked before the generator is seeded ((11 × 0) XOR 0 would be a refused seed).
    EXPECT_ERROR(SmallHexDisplay(0, -1, assets), runtime::error::ArgumentError, "planet count must be between [0, 5]");
    // Missing art is named at once, not met at draw time.
    auto empty = std::make_shared<engine::assets::AssetStore>();
    // Sector 101 belongs to nebula group 1, hence the name pattern in the message. The nebula is
    // looked up while the tile is built, so the constructor itself fails.
    EXPECT_ERROR(NormalHexDisplay(101, 2, empty), runtime::error::ArgumentError,
                 "0 textures named board/nebula/1*, at least 1 needed");
    auto partial = std::make_shared<engine::assets::AssetStore>();
    auto atlas = displaytest::boardAtlas();
    atlas->removeRegion("board/wormhole");
    partial->addAtlas("board", atlas);
    // Building this tile succeeds without the wormhole art, which is looked up only when a
    // wormhole is added. The failed call then leaves no wormhole registered for the direction.
    auto withoutWormholes = std::make_shared<SmallHexDisplay>(101, 2, partial);
    EXPECT_ERROR(withoutWormholes->addWormholeImage(*HexDirection::Forward()), runtime::error::ArgumentError,
                 "no texture named board/wormhole");
    EXPECT_FALSE(withoutWormholes->getWormholeImage(*HexDirection::Forward()));

    auto five = tile<NormalHexDisplay>(226, 5);
    addPlanets(*five, 5);
    EXPECT_ERROR(five->addPlanet(ResourceType::Money(), normal), runtime::error::Error,
                 "planet limit for this hex exceeded (max. planets: 5)");
    // The refused sixth planet has not been counted.
    EXPECT_EQ(five->planetCount(), 5);
    auto none = tile<SmallHexDisplay>(207, 0);
    EXPECT_ERROR(none->addPlanet(nullptr, normal), runtime::error::Error,
                 "planet limit for this hex exceeded (max. planets: 0)");
    // The orbital does not depend on planets: a tile with a planet limit of 0 still takes one.
    none->addOrbital();
    EXPECT_ERROR(none->addOrbital(), runtime::error::Error, "orbital limit for this hex exceeded (max. orbitals: 1)");
    none->addWormholeImage(*HexDirection::Forward());
    EXPECT_ERROR(none->addWormholeImage(*HexDirection::Forward()), runtime::error::ArgumentError,
                 "wormhole for direction Forward already added");
    // Victory points are shown as a single digit, so 10 is refused instead of being cut to 9 as a
    // fleet count would be to 99.
    EXPECT_ERROR(none->setVictoryPoints(10), runtime::error::RangeError, "no victory point digit for 10");
    EXPECT_ERROR(none->getPlanetDisplayAt(0), runtime::error::RangeError, "no planet 0 on this hex");

    auto bare = std::make_shared<BareHexDisplay>(assets);
    // Building the bare tile raised nothing; the error comes from the first hook that
    // initializeTile needs.
    EXPECT_ERROR(bare->initialize(), runtime::error::Error, "abstract method");
    EXPECT_ERROR(bare->addPlanet(nullptr, normal), runtime::error::Error, "abstract method");
    EXPECT_ERROR(bare->addOrbital(), runtime::error::Error, "abstract method");
    EXPECT_ERROR(bare->addFleetDisplay(*Species::Duduz(), nullptr, 1), runtime::error::Error, "abstract method");
    EXPECT_ERROR(bare->setAncientFleet(1), runtime::error::Error, "abstract method");
    EXPECT_ERROR(bare->setGCDSFleet(), runtime::error::Error, "abstract method");
    EXPECT_ERROR(bare->addWormholeImage(*HexDirection::Backward()), runtime::error::Error, "abstract method");
}

// Children can leave by their own removeFromParent, without a call on the tile. The tile has to
// notice this, since it keeps its own record of spots, markers, orbital and wormholes.
TEST_F(HexDisplays, ARemovedMarkerGivesItsSpotToTheNextOne) {
    auto hex = tile<NormalHexDisplay>(203, 3);
    hex->addFleetDisplay(*Species::Duduz(), ShipType::Interceptor(), 1);
    auto leaving = hex->addFleetDisplay(*Species::Rerudo(), ShipType::Dreadnought(), 4);
    // Read before the marker leaves, while the tile still knows an offset for this species.
    const Point spot = hex->fleetOffset(*Species::Rerudo());
    const int32_t free = hex->freeSpotCount();
    leaving->removeFromParent();
    EXPECT_FALSE(hex->getFleetDisplay(*Species::Rerudo()));
    EXPECT_EQ(hex->freeSpotCount(), free + 1);
    EXPECT_EQ(hex->fleetCount(), 1);
    // A freed spot is the next one handed out, so the new species lands exactly where the old one
    // stood.
    hex->addFleetDisplay(*Species::Dazero(), ShipType::Cruiser(), 2);
    EXPECT_EQ(hex->fleetOffset(*Species::Dazero()).x, spot.x);
    EXPECT_EQ(hex->fleetOffset(*Species::Dazero()).y, spot.y);
    // Markers stand on whole units, centred on their spots.
    const auto marker = hex->getFleetDisplay(*Species::Dazero());
    // The sum is cut towards zero, not rounded: a spot at 150 + 12.7 would put the marker at 162.
    EXPECT_EQ(marker->x(), std::trunc(150 + spot.x));
    EXPECT_EQ(marker->pivotX(), 22);  // the 44-wide box of marker and badge
    EXPECT_EQ(marker->count(), 2);
    EXPECT_EQ(marker->shipIconIndex(), 1);
    // The orbital and the wormholes are forgotten when they leave, too.
    auto orbital = hex->addOrbital();
    orbital->removeFromParent();
    EXPECT_FALSE(hex->getOrbital());
    // With a limit of one orbital, this second call succeeds only because the tile has let go of
    // the first. The same holds for the wormhole below, which would otherwise be refused as
    // already added.
    hex->addOrbital();
    hex->addWormholeImage(*HexDirection::BackwardLeft())->removeFromParent();
    EXPECT_FALSE(hex->getWormholeImage(*HexDirection::BackwardLeft()));
    hex->addWormholeImage(*HexDirection::BackwardLeft());
}

// Two tiles with the same number and planet count agree on spots and nebula. A different planet
// count changes the seed, from 2244 XOR 4 = 2240 to 2244 XOR 3 = 2247, and with it the spots,
// while the nebula follows the sector number alone.
TEST_F(HexDisplays, TheSectorNumberAndPlanetCountFixTheLook) {
    auto a = tile<NormalHexDisplay>(204, 3);
    auto b = tile<NormalHexDisplay>(204, 3);
    auto other = tile<NormalHexDisplay>(204, 2);
    std::vector<int> spotsA, spotsB, spotsOther;
    // Only two planets are compared, as the third tile has no offset for a third one. The next
    // free spot serves as a further value.
    for (int32_t i = 0; i < 2; ++i) {
        spotsA.push_back(spotIndex(*HexSize::Normal(), a->planetOffset(i)));
        spotsB.push_back(spotIndex(*HexSize::Normal(), b->planetOffset(i)));
        spotsOther.push_back(spotIndex(*HexSize::Normal(), other->planetOffset(i)));
    }
    spotsA.push_back(spotIndex(*HexSize::Normal(), a->nextFreeOffset()));
    spotsB.push_back(spotIndex(*HexSize::Normal(), b->nextFreeOffset()));
    spotsOther.push_back(spotIndex(*HexSize::Normal(), other->nextFreeOffset()));
    EXPECT_EQ(spotsA, spotsB);
    EXPECT_NE(spotsA, spotsOther);
    EXPECT_EQ(a->nebulaImage()->texture(), b->nebulaImage()->texture());
    EXPECT_EQ(a->nebulaImage()->texture(), other->nebulaImage()->texture());
}

TEST_F(HexDisplays, TheNebulaOfTheSectorsGroup) {
    struct Case {
        int32_t id;
        const char* texture;
        bool turned;
    };
    // In these cases the group is the number divided by 100 and the image the number mod 4: 221
    // gives group 2 and image 1, 304 gives group 3 and image 0. Turned nebulas are mirrored and
    // rotated by a quarter turn, which gives more looks from the same images.
    for (const Case& c : {Case{1, "board/nebula/0/01", false}, Case{102, "board/nebula/1/02", false},
                          Case{105, "board/nebula/1/01", true}, Case{221, "board/nebula/2/01", true},
                          Case{304, "board/nebula/3/00", true}, Case{303, "board/nebula/3/03", false}}) {
        SCOPED_TRACE(c.id);
        auto hex = tile<NormalHexDisplay>(c.id, 1);
        const auto& nebula = *hex->nebulaImage();
        EXPECT_EQ(nebula.texture(), assets->texture(c.texture));
        // Being the first child puts the nebula beneath everything else on the tile.
        EXPECT_EQ(hex->getChildAt(0).get(), &nebula);
        EXPECT_EQ(nebula.blendMode(), BlendMode::Add);
        // The texture is 40 wide and the edge 150 long, so the width is 1.9 × 150 = 285. The
        // absolute value is needed because a mirrored nebula has a negative scale.
        EXPECT_NEAR(std::fabs(nebula.scaleX()) * 40, 285, 1e-9);  // 1.9 edge lengths wide
        EXPECT_EQ(nebula.scaleX() < 0, c.turned);
        EXPECT_EQ(nebula.rotation(), c.turned ? std::numbers::pi / 2 : 0);
        EXPECT_EQ(nebula.x(), 150);
    }
}

// The tile holds at most one special fleet. Ancients and the GCDS replace each other in the same
// place, and a count of 0 clears whichever is there.
TEST_F(HexDisplays, TheSpecialFleetStandsInTheMiddle) {
    auto hex = tile<NormalHexDisplay>(101, 2);
    hex->validateContents();
    const int32_t children = hex->numChildren();
    // Clearing a fleet that is not there must not invalidate the tile, or the batches would be
    // rebuilt for nothing.
    EXPECT_EQ(invalidations(*hex, [&] { hex->setAncientFleet(0); }), 0);
    hex->setAncientFleet(2);
    hex->setAncientFleet(3);
    // The second call changed the count from 2 to 3 without adding another child.
    EXPECT_EQ(hex->numChildren(), children + 1);
    ASSERT_TRUE(hex->specialFleet());
    EXPECT_EQ(hex->specialFleet()->count(), 3);
    EXPECT_EQ(hex->specialFleet()->shipIconIndex(), 0);
    EXPECT_EQ(hex->specialFleet()->color(), 0xFFE900u);
    EXPECT_EQ(hex->specialFleet()->x(), 150);
    EXPECT_EQ(hex->specialFleet()->y(), std::trunc(HexSize::Normal()->height / 2));
    hex->setGCDSFleet();
    EXPECT_EQ(hex->numChildren(), children + 1);
    EXPECT_EQ(hex->specialFleet()->shipIconIndex(), 1);
    EXPECT_EQ(hex->specialFleet()->count(), 1);
    EXPECT_TRUE(hex->isSpecialFleetForLocation(150, HexSize::Normal()->height / 2));
    hex->setAncientFleet(0);
    EXPECT_FALSE(hex->specialFleet());
    EXPECT_EQ(hex->numChildren(), children);

    // On the small board the ancients and the defence look alike.
    auto small = tile<SmallHexDisplay>(1, 3);
    // The GCDS shows a count of 1, so the ancients are given 1 as well; with another count the
    // digits would differ. The small marker has no ship icon, which was the only other difference.
    small->setGCDSFleet();
    small->validateContents();
    auto gcds = displaytest::batchedQuads(*small->batch());
    EXPECT_TRUE(std::dynamic_pointer_cast<SmallFleetDisplay>(small->specialFleet()));
    small->setAncientFleet(1);
    small->validateContents();
    auto ancients = displaytest::batchedQuads(*small->batch());
    EXPECT_TRUE(std::dynamic_pointer_cast<SmallFleetDisplay>(small->specialFleet()));
    ASSERT_EQ(gcds.size(), ancients.size());
    for (size_t i = 0; i < gcds.size(); ++i) {
        EXPECT_EQ(gcds[i].color, ancients[i].color);
        EXPECT_EQ(gcds[i].left, ancients[i].left);
        EXPECT_EQ(gcds[i].top, ancients[i].top);
    }
}

// The indexes into the UI quads follow the order in which the corner marks are drawn. Changing
// that order, or adding a mark in between, means changing the indexes here too.
TEST_F(HexDisplays, CornerMarks) {
    auto hex = tile<NormalHexDisplay>(105, 3);
    // At first only the victory points show, at 1.
    hex->validateContents();
    auto ui = displaytest::batchedQuads(*hex->uiLayerBatch());
    // The later wormhole count in the batch test relies on these three quads as well.
    EXPECT_EQ(ui.size(), 3u);
    EXPECT_EQ(hex->victoryPoints(), 1);
    EXPECT_EQ(hex->victoryPointDigitImage()->texture(), assets->texture("board/vp_digits/01"));
    EXPECT_EQ(hex->victoryPointDigitImage()->color(), 0x000000u);
    // Clearing an owner that is not there changes nothing.
    EXPECT_EQ(invalidations(*hex, [&] { hex->setInfluenceSymbol(nullptr); }), 0);
    EXPECT_EQ(invalidations(*hex, [&] { hex->setDiscoveryVisible(false); }), 0);
    EXPECT_GE(invalidations(*hex, [&] { hex->setInfluenceSymbol(Species::Zadur()); }), 1);
    hex->setDiscoveryVisible(true);
    hex->setArtifactVisible(true);
    hex->setMonolithVisible(true);
    hex->setInfluenceChangeFrameVisible(true);
    hex->setVictoryPoints(3);
    hex->validateContents();
    ui = displaytest::batchedQuads(*hex->uiLayerBatch());
    // Stops the test on a different count, since the lines below read entries up to index 8.
    ASSERT_EQ(ui.size(), 11u);
    // The influence disc takes the owner's colour; its symbol the owner's drawing.
    EXPECT_EQ(ui[3].color, Species::Zadur()->color);
    EXPECT_EQ(ui[4].width(), 18);
    EXPECT_EQ(hex->victoryPointDigitImage()->texture(), assets->texture("board/vp_digits/03"));
    // The digit is centred on the disc, the monolith's foot is its bottom centre.
    EXPECT_NEAR(ui[8].centreX(), ui[7].centreX(), 1e-4);
    const double w = 300, h = HexSize::Normal()->height;
    // For the 300-wide tile this is 225 - 22 + 6 = 209.
    EXPECT_EQ(hex->monolithLocation().x, 3 * w / 4 - 22 + 6);
    EXPECT_EQ(hex->monolithLocation().y, h - 30);
    // Frames reach out from the ends of the top and bottom sides.
    // (Batched positions are single floats.)
    EXPECT_NEAR(ui[0].left, w / 4 - 20, 1e-4);
    EXPECT_NEAR(ui[6].right, 3 * w / 4 + 20, 1e-4);
    EXPECT_NEAR(ui[6].bottom, h, 1e-4);
}

// Points are given in the tile's own coordinates, while the offsets count from its centre. Half
// the width, 150, and about half the height, 129.9 or 130, are therefore added to each offset.
TEST_F(HexDisplays, HitTestsFindPlanetsOrbitalAndMarkers) {
    auto hex = tile<NormalHexDisplay>(224, 3);
    addPlanets(*hex, 2);
    hex->addOrbital();
    hex->addFleetDisplay(*Species::Vedeviz(), ShipType::Interceptor(), 3);
    hex->setAncientFleet(1);
    const Point spot = hex->planetOffset(1);
    EXPECT_EQ(hex->planetIndexForLocation(150 + spot.x, 129.9 + spot.y), 1);
    EXPECT_TRUE(hex->isOrbitalForLocation(150 + hex->orbitalOffset().x, 130 + hex->orbitalOffset().y));
    EXPECT_EQ(hex->fleetSpeciesForLocation(150 + hex->fleetOffset(*Species::Vedeviz()).x,
                                           130 + hex->fleetOffset(*Species::Vedeviz()).y),
              Species::Vedeviz());
    // One unit off the centre still hits: the marker's whole area counts, not just its anchor.
    EXPECT_TRUE(hex->isSpecialFleetForLocation(151, 131));
    // The far left corner holds nothing.
    EXPECT_EQ(hex->planetIndexForLocation(1, 130), -1);
    EXPECT_FALSE(hex->isOrbitalForLocation(1, 130));
    EXPECT_FALSE(hex->fleetSpeciesForLocation(1, 130));
    EXPECT_FALSE(hex->isSpecialFleetForLocation(1, 130));
    auto empty = tile<SmallHexDisplay>(224, 0);
    // Close to the middle of the 160-wide tile, where a special fleet would stand. With nothing
    // added the answers are -1, false or a null species, and none of the calls raises an error.
    EXPECT_EQ(empty->planetIndexForLocation(80, 70), -1);
    EXPECT_FALSE(empty->isOrbitalForLocation(80, 70));
    EXPECT_FALSE(empty->fleetSpeciesForLocation(80, 70));
    EXPECT_FALSE(empty->isSpecialFleetForLocation(80, 70));
}

// Checks the placement through the image's matrix, so position, pivot and rotation are tested
// together and not one by one.
TEST_F(HexDisplays, WormholesHangInwardsFromTheirSides) {
    for (const auto& size : HexSize::all()) {
        std::shared_ptr<HexDisplay> hex;
        if (size == HexSize::Normal()) {
            hex = tile<NormalHexDisplay>(201, 2);
        } else {
            hex = tile<SmallHexDisplay>(201, 2);
        }
        for (const auto& direction : HexDirection::all()) {
            SCOPED_TRACE(size->value() + " " + direction->value());
            auto wormhole = hex->addWormholeImage(*direction);
            EXPECT_EQ(wormhole->blendMode(), BlendMode::Add);
            const auto& m = wormhole->transformationMatrix();
            // Maps a point of the image into the tile and then moves the origin to the tile's
            // centre, which is where the corner offsets count from.
            auto at = [&](double x, double y) {
                return Point(m.a * x + m.c * y + m.tx - size->width / 2, m.b * x + m.d * y + m.ty - size->height / 2);
            };
            // The top edge's middle lies on the middle of the side facing the direction.
            const size_t i = static_cast<size_t>(direction->index());
            const Point& c0 = size->offsets[i];
            // The remainder closes the ring: the side with index 5 runs from corner 5 back to
            // corner 0.
            const Point& c1 = size->offsets[(i + 1) % 6];
            // The wormhole image is 52 × 18, so (26, 0) is the middle of its top edge and (26, 18)
            // the middle of its bottom edge.
            const Point top = at(26, 0);
            EXPECT_NEAR(top.x, (c0.x + c1.x) / 2, 1e-9);
            EXPECT_NEAR(top.y, (c0.y + c1.y) / 2, 1e-9);
            // Its bottom edge lies inside, closer to the centre.
            const Point bottom = at(26, 18);
            EXPECT_LT(std::hypot(bottom.x, bottom.y), std::hypot(top.x, top.y));
        }
    }
}

// Counts quads by blend mode in the base, upper and UI batches. A change in how many images a
// planet, an orbital or a marker consists of shows up in these sums.
TEST_F(HexDisplays, StillContentGoesToThreeBatches) {
    auto hex = tile<NormalHexDisplay>(229, 3);
    auto above = hex->addPlanet(ResourceType::Money(), normal, advanced);
    hex->addPlanet(ResourceType::Science(), normal);
    hex->addOrbital();
    hex->addFleetDisplay(*Species::Duduz(), ShipType::Cruiser(), 12);
    hex->setAncientFleet(1);
    hex->addWormholeImage(*HexDirection::Forward());
    // An inactive wormhole is not hidden: it stays in the UI batch, but dimmed and in normal
    // blending.
    hex->addWormholeImage(*HexDirection::Backward())->setActive(false);
    above->setRenderAboveOverlay(true);
    hex->validateContents();
    // Base: the nebula, the single planet's ring and mark and the orbital's (additive),
    // markers and silhouettes (normal), the single planet's mask (multiply).
    EXPECT_EQ(displaytest::countQuads(*hex->batch(), BlendMode::Add), 1 + 2 + 2);
    // Five quads for the species marker with the two digits of 12, four for the ancients' marker
    // with one digit, and two silhouettes.
    EXPECT_EQ(displaytest::countQuads(*hex->batch(), BlendMode::Normal), 5 + 4 + 2);
    EXPECT_EQ(displaytest::countQuads(*hex->batch(), BlendMode::Multiply), 1);
    // Upper: the planet shown above the overlay.
    EXPECT_EQ(displaytest::countQuads(*hex->upperLayerBatch(), BlendMode::Add), 3);
    EXPECT_EQ(displaytest::countQuads(*hex->upperLayerBatch(), BlendMode::Normal), 1);
    EXPECT_EQ(displaytest::countQuads(*hex->upperLayerBatch(), BlendMode::Multiply), 1);
    // UI: the active wormhole additive; the dimmed one and the corner marks normal.
    const auto ui = displaytest::batchedQuads(*hex->uiLayerBatch());
    EXPECT_EQ(displaytest::countQuads(*hex->uiLayerBatch(), BlendMode::Add), 1);
    // The dimmed wormhole and the three quads a new tile shows for its victory points.
    EXPECT_EQ(displaytest::countQuads(*hex->uiLayerBatch(), BlendMode::Normal), 1 + 3);
    for (const auto& q : ui) {
        // The width of 52 picks out the wormhole among the quads in normal blending; the corner
        // marks keep their own alpha.
        if (q.mode == BlendMode::Normal && q.width() == 52) {
            EXPECT_NEAR(q.alpha, 0.333, 0.002);
        }
    }
    // Moving the planet back below the overlay re-sorts it on the next validation.
    EXPECT_GE(invalidations(*hex, [&] { above->setRenderAboveOverlay(false); }), 1);
    // The upper batch is already empty before the next validation, so the planet is not left
    // showing above the overlay in the meantime.
    EXPECT_TRUE(hex->upperLayerBatch()->isEmpty());
    hex->validateContents();
    EXPECT_TRUE(hex->upperLayerBatch()->isEmpty());
    // The masks of both planets are now in the base batch, where only the single planet's was
    // before.
    EXPECT_EQ(displaytest::countQuads(*hex->batch(), BlendMode::Multiply), 2);
}

// Draws the planets directly through a render state, choosing by flags those below the overlay,
// those above it, or both. One of the three planets is set above.
TEST_F(HexDisplays, PlanetsAreDrawnByTheirOverlaySide) {
    auto hex = tile<NormalHexDisplay>(229, 3);
    hex->addPlanet(ResourceType::Money(), normal, advanced)->setRenderAboveOverlay(true);
    hex->addPlanet(ResourceType::Science(), normal);
    hex->addPlanet(ResourceType::Materials(), normal);
    hex->addOrbital()->setColonyShipTypeAt(0, ResourceType::Money());
    // Counts planets by their masks: a planet has one, drawn with multiply between images of other
    // blend modes, so it forms a draw of its own. Each call uses a new recorder and starts from
    // zero.
    auto masks = [&](bool below, bool above) {
        engine::render::RecordingRenderer renderer;
        engine::render::RenderState state(renderer);
        renderer.beginFrame(300, 300, {0, 0, 300, 300}, 0);
        state.nextFrame(300, 300, {0, 0, 300, 300});
        hex->renderPlanets(state, 1, below, above);
        // Quads are collected until the blend mode changes or the batch is finished. Without this
        // call the last run would not be recorded.
        state.finishQuadBatch();
        int n = 0;
        for (const auto& d : renderer.draws()) n += d.blendMode == BlendMode::Multiply ? 1 : 0;
        return n;
    };
    EXPECT_EQ(masks(true, true), 3);
    EXPECT_EQ(masks(true, false), 2);
    EXPECT_EQ(masks(false, true), 1);
    EXPECT_EQ(masks(false, false), 0);

    // One run of the moving half at a time: all surfaces, then all masks, then the ships.
    engine::render::RecordingRenderer renderer;
    engine::render::RenderState state(renderer);
    renderer.beginFrame(300, 300, {0, 0, 300, 300}, 0);
    state.nextFrame(300, 300, {0, 0, 300, 300});
    // Going through all planets once per part puts images of the same blend mode next to each
    // other. Three planets then need three draws in all, instead of several draws per planet.
    for (auto part : {PlanetDisplay::MovingPart::Surfaces, PlanetDisplay::MovingPart::Masks,
                      PlanetDisplay::MovingPart::ColonyShips}) {
        hex->renderPlanetParts(state, 1, true, true, part);
    }
    state.finishQuadBatch();
    ASSERT_EQ(renderer.draws().size(), 3u);
    EXPECT_EQ(renderer.draws()[0].blendMode, BlendMode::Add);
    EXPECT_EQ(renderer.draws()[1].blendMode, BlendMode::Multiply);
    // Three masks of two triangles each.
    EXPECT_EQ(renderer.draws()[1].triangles, 6);
    // The single quad is the Money ship set on the orbital above.
    EXPECT_EQ(renderer.draws()[2].triangles, 2);
}

// With batching disabled the tile draws its children itself and leaves its batches empty; with
// batching on it is the other way round.
TEST_F(HexDisplays, AStandAloneTileDrawsItsChildrenAndBatchesNothing) {
    auto hex = tile<NormalHexDisplay>(211, 3, true);
    addPlanets(*hex, 3);
    hex->addOrbital();
    hex->addFleetDisplay(*Species::TerranAlliance(), ShipType::Dreadnought(), 1);
    enginetest::RecordedFrame frame(300, 300);
    frame.draw(*hex);
    EXPECT_GT(frame.renderer.draws().size(), 3u);
    EXPECT_EQ(frame.renderer.draws()[0].blendMode, BlendMode::Add);  // the nebula first
    EXPECT_TRUE(hex->batch()->isEmpty());
    EXPECT_TRUE(hex->uiLayerBatch()->isEmpty());
    // Batching was disabled on the tile before these children were added, so the tile has to pass
    // the setting on as it adds them.
    EXPECT_TRUE(hex->getOrbital()->batchingDisabled());
    EXPECT_TRUE(hex->getPlanetDisplayAt(2)->batchingDisabled());
    // Batched, the tile draws nothing by itself: its layer draws the batches.
    auto batched = tile<NormalHexDisplay>(211, 3);
    addPlanets(*batched, 3);
    enginetest::RecordedFrame other(300, 300);
    other.draw(*batched);
    EXPECT_TRUE(other.renderer.draws().empty());
    // Drawing a batched tile puts nothing on the frame, yet it brings the contents up to date, so
    // that its batches are ready for the layer.
    EXPECT_TRUE(batched->contentsValid());
}

// The bounds come from the hexagon's size and not from the children, so a wormhole on the edge
// does not widen them. Layout and placement can rely on a fixed 160-wide box.
TEST_F(HexDisplays, BoundsAreTheHexagonsBox) {
    auto hex = tile<SmallHexDisplay>(208, 0);
    hex->addWormholeImage(*HexDirection::Forward());
    auto parent = std::make_shared<engine::displaylist::Sprite>();
    parent->addChild(hex);
    hex->setPosition(40, 30);
    const auto own = hex->getBounds(hex.get());
    EXPECT_EQ(own.x, 0);
    EXPECT_EQ(own.width, 160);
    EXPECT_NEAR(own.height, HexSize::Small()->height, 1e-9);
    // In the parent's space the same box is only moved by the tile's position.
    const auto placed = hex->getBounds(parent.get());
    EXPECT_EQ(placed.x, 40);
    EXPECT_EQ(placed.y, 30);
    hex->dispose();
    // Disposing drops the batches, so the getter returns null afterwards and callers must not go
    // on using it.
    EXPECT_FALSE(hex->upperLayerBatch());
}

// A broad run over real sector data: it asks for no exact pictures, only that each sector can be
// built, validated and drawn at both sizes and as a stand-alone tile.
TEST_F(HexDisplays, EverySectorOfTheCatalogueDrawsAtBothSizes) {
    tavimore::model::board::sector::SectorFactory factory;
    int32_t sectors = 0;
    for (const auto& gameType : {tavimore::model::GameType::Standard(), tavimore::model::GameType::Supernova()}) {
        const auto catalogue = factory.sectorsForGameType(gameType);
        for (const auto& sector : *catalogue) {
            // Names the sector in a failure message, which the loop would otherwise leave out.
            SCOPED_TRACE(sector->sectorNumber());
            ++sectors;
            // The two fleets cover a one-digit and a two-digit count on each tile.
            const std::vector<displaytest::SectorFleet> fleets{{Species::Duduz(), ShipType::Cruiser(), 2},
                                                               {Species::TerranFederation(), ShipType::Starbase(), 11}};
            auto big = displaytest::tileOf<NormalHexDisplay>(*sector, assets, false, fleets);
            auto small = displaytest::tileOf<SmallHexDisplay>(*sector, assets, false, fleets);
            auto alone = displaytest::tileOf<NormalHexDisplay>(*sector, assets, true, fleets);
            EXPECT_EQ(big->planetCount(), sector->planets()->size());
            for (const auto& hex :
                 {std::static_pointer_cast<HexDisplay>(big), std::static_pointer_cast<HexDisplay>(small)}) {
                hex->validateContents();
                EXPECT_FALSE(hex->batch()->isEmpty());
                // The frame of 320 × 280 leaves room for the 300-wide tile. Nothing is expected in
                // it from a batched tile; the draw only has to run without an error.
                enginetest::RecordedFrame frame(320, 280);
                frame.draw(*hex);
            }
            enginetest::RecordedFrame frame(320, 280);
            frame.draw(*alone);
            EXPECT_FALSE(frame.renderer.draws().empty());
        }
    }
    // Keeps the test from passing on an empty catalogue, where the loop body would not run at all.
    // The counter runs over both game types, so a sector found in both counts twice.
    EXPECT_GT(sectors, 40);
}

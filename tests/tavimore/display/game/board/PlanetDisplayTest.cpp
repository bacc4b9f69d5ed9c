/*
 * Checks the planet displays of the board: the cross-fading surface, the ring with its population
 * marks, the colony ships, and the split into a still half kept in a batch and a moving half drawn
 * per frame. The random look is verified with a twin generator of the same seed, which repeats the
 * draws in the expected order and must then be in step with the one the constructor used. Other
 * tests count the invalidation notices a setter causes, starting from validated contents, or
 * record a frame and compare its blend modes and triangles. The surface phase comes from one
 * shared tween plus an offset of each display's own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "engine/support/RenderTestSupport.h"
#include "orvik/random/Random.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/base/planet/DoublePopulationPlanetDisplay.h"
#include "tavimore/display/game/board/base/planet/OrbitalDisplay.h"
#include "tavimore/display/game/board/base/planet/SinglePopulationPlanetDisplay.h"
#include "tavimore/display/game/board/small/planet/SmallDoublePopulationPlanetDisplay.h"
#include "tavimore/display/game/board/small/planet/SmallOrbitalDisplay.h"
#include "tavimore/display/game/board/small/planet/SmallSinglePopulationPlanetDisplay.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/BoardAssets.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/population/PopulationType.h"

using engine::render::BlendMode;
using orvik::random::Random;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchDisplayObjectContainer;
using tavimore::display::components::MultiQuadBatchIndex;
using tavimore::display::game::board::BoardTextures;
using tavimore::display::game::board::base::planet::DoublePopulationPlanetDisplay;
using tavimore::display::game::board::base::planet::OrbitalDisplay;
using tavimore::display::game::board::base::planet::PlanetDisplay;
using tavimore::display::game::board::base::planet::SinglePopulationPlanetDisplay;
using tavimore::display::game::board::small::planet::SmallDoublePopulationPlanetDisplay;
using tavimore::display::game::board::small::planet::SmallOrbitalDisplay;
using tavimore::display::game::board::small::planet::SmallSinglePopulationPlanetDisplay;
using tavimore::display::game::tween::PlanetTransitionTween;
using tavimore::model::ResourceType;
using tavimore::model::population::PopulationType;

namespace {

constexpr double kPi = std::numbers::pi;

// Reaches the protected closest-angle rule without making a display.
struct Angles : PlanetDisplay {
    using PlanetDisplay::findClosestIndex;
};

// Counts the notices sent while change runs. The listener captures the local counter by reference,
// so it is removed before the function returns.
int invalidations(MultiQuadBatchDisplayObjectContainer& display, const std::function<void()>& change) {
    int n = 0;
    auto id = display.addNoticeListener(MultiQuadBatchDisplayObjectContainer::CONTENTS_INVALIDATED_EVENT,
                                        [&](engine::notice::Notice&) { ++n; });
    change();
    display.removeNoticeListener(id);
    return n;
}

// Where a mark's centre lies, as a bearing from the ring's centre.
double markBearing(const PlanetDisplay& planet, int32_t index) {
    // Takes the centre of the mark's texture through the mark's matrix and measures it from the
    // ring's position. With y pointing down, atan2(x, -y) is 0 straight up and grows clockwise: a
    // mark to the right lies at π/2. Adding 4π before the remainder keeps the result in [0, 2π).
    const auto& mark = *planet.populationImage(index);
    const runtime::geom::Matrix& m = mark.transformationMatrix();
    const double px = mark.texture()->width() / 2, py = mark.texture()->height() / 2;
    const double x = m.a * px + m.c * py + m.tx - planet.orbitImage()->x();
    const double y = m.b * px + m.d * py + m.ty - planet.orbitImage()->y();
    return std::fmod(std::atan2(x, -y) + 4 * kPi, 2 * kPi);
}

// fmod keeps the sign of its first argument, so one full turn is added and the remainder taken
// again: −π/2 becomes 3π/2, and 5π/2 becomes π/2.
double wrap(double angle) { return std::fmod(std::fmod(angle, 2 * kPi) + 2 * kPi, 2 * kPi); }

// gtest builds the fixture anew for each test, while the two population types are references to
// shared objects.
class PlanetDisplays : public ::testing::Test {
protected:
    std::shared_ptr<engine::assets::AssetStore> assets = displaytest::boardAssets();
    const PopulationType& normal = *PopulationType::Normal();
    const PopulationType& advanced = *PopulationType::Advanced();
};

}  // namespace

TEST_F(PlanetDisplays, TheCrossFadeOfTheSurfaceFrames) {
    Random random(3);
    SinglePopulationPlanetDisplay planet(ResourceType::Money(), normal, random, *assets);
    const auto& frames = planet.planetTextures();
    ASSERT_EQ(frames.size(), 4u);
    // One unit of progress is one frame, so the loop is as long as the list of frames.
    EXPECT_EQ(planet.maxTransitionProgress(), 4);
    // Built on frame 0, the upper image already on frame 1 at alpha 0.
    EXPECT_EQ(planet.bottomPlanetImage()->texture(), frames[0]);
    EXPECT_EQ(planet.topPlanetImage()->texture(), frames[1]);
    EXPECT_EQ(planet.topPlanetImage()->alpha(), 0);
    struct Case {
        double value;
        size_t lower, upper;
        double fade;
    };
    // A tween value of 0.95 with an offset of 0.3 is 4.1 frames: 0.1 into the loop.
    for (const Case& c : {Case{4 * 0.95 + 0.3, 0, 1, 0.1}, Case{3.5, 3, 0, 0.5}, Case{-0.5, 3, 0, 0.5},
                          Case{2, 2, 3, 0}, Case{-9, 3, 0, 0}, Case{0.1, 0, 1, 0.1}}) {
        SCOPED_TRACE(c.value);
        planet.setTransitionProgress(c.value);
        EXPECT_EQ(planet.bottomPlanetImage()->texture(), frames[c.lower]);
        EXPECT_EQ(planet.topPlanetImage()->texture(), frames[c.upper]);
        EXPECT_NEAR(planet.bottomPlanetImage()->alpha(), 1 - c.fade, 1e-9);
        EXPECT_NEAR(planet.topPlanetImage()->alpha(), c.fade, 1e-9);
        EXPECT_GE(planet.transitionProgress(), 0);
        EXPECT_LT(planet.transitionProgress(), 4);
        // Frames swap without re-measuring: every frame at frame 0's size.
        EXPECT_EQ(planet.bottomPlanetImage()->vertexPosition(3).x, 32);
    }
}

TEST_F(PlanetDisplays, EachFrameDrawsTheSurfaceAtItsOwnPhaseOfTheSharedClock) {
    Random random(11);
    DoublePopulationPlanetDisplay planet(ResourceType::Science(), normal, advanced, random, *assets);
    PlanetTransitionTween& tween = PlanetTransitionTween::instance();
    // The tween is shared and keeps its time between tests, so the step is reckoned from where it
    // stands now: the rest of the running cycle plus 0.95 of another.
    tween.advanceTime(PlanetTransitionTween::DURATION - tween.time() + 0.95 * PlanetTransitionTween::DURATION);
    enginetest::RecordedFrame frame(200, 200);
    frame.draw(planet);
    // The expected value is computed from the tween's own reading, scaled to 4 frames and shifted
    // by the offset. The remainder matters, since near the end of a cycle the sum easily passes 4.
    EXPECT_NEAR(planet.transitionProgress(), std::fmod(4 * tween.planetTransition() + planet.transitionOffset(), 4),
                1e-9);
    EXPECT_GT(planet.transitionOffset(), 0);
    EXPECT_LT(planet.transitionOffset(), 4);
}

TEST_F(PlanetDisplays, TheClosestAngleTakesTheLaterEntryOnTies) {
    // 2 is equally far from both entries, and the later one wins.
    const double pair[] = {1, 3};
    EXPECT_EQ(Angles::findClosestIndex(2, pair), 1);
    EXPECT_EQ(Angles::findClosestIndex(0.9, pair), 0);
    // Values below the first entry fall to index 0.
    EXPECT_EQ(Angles::findClosestIndex(0, DoublePopulationPlanetDisplay::ANGLES), 0);
    EXPECT_EQ(Angles::findClosestIndex(0, SmallDoublePopulationPlanetDisplay::ANGLES), 0);
    EXPECT_EQ(Angles::findClosestIndex(kPi, DoublePopulationPlanetDisplay::ANGLES), 9);
    // 60° takes every draw below 90°, 120° those up to 150°, 180° the rest.
    EXPECT_EQ(Angles::findClosestIndex(kPi / 2 - 1e-9, SmallDoublePopulationPlanetDisplay::ANGLES), 0);
    EXPECT_EQ(Angles::findClosestIndex(kPi / 2 + 1e-9, SmallDoublePopulationPlanetDisplay::ANGLES), 1);
    EXPECT_EQ(Angles::findClosestIndex(5 * kPi / 6 + 1e-9, SmallDoublePopulationPlanetDisplay::ANGLES), 2);
    ASSERT_EQ(DoublePopulationPlanetDisplay::ANGLES.size(), 10u);
    // Entries 0 and 8 stand at 45° and 165°, which fits steps of 15°: 45 + 8 × 15 = 165.
    EXPECT_NEAR(DoublePopulationPlanetDisplay::ANGLES[0], kPi / 4, 1e-15);
    EXPECT_NEAR(DoublePopulationPlanetDisplay::ANGLES[8], 11 * kPi / 12, 1e-15);
}

// The draws of a double display, in order, from a twin of its generator.
TEST_F(PlanetDisplays, ADoubleDisplayTakesSixDrawsInTheStatedOrder) {
    bool sawMirroredRing = false, sawPlainRing = false;
    // Forty seeds, so that both plain and mirrored rings turn up; the two flags are checked at the
    // end, as otherwise one branch of the bearing check could go unused.
    for (double seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed), twin(seed);
        DoublePopulationPlanetDisplay planet(nullptr, normal, advanced, random, *assets);
        // The order of the twin's draws is the rule under test: ring angle, surface phase, surface
        // mirroring, ship angle, ring mirroring, rotation. Swapping two of them in the constructor
        // would change the look that a given seed produces.
        const int32_t k =
            Angles::findClosestIndex(twin.nextNumberInRange(0, kPi), DoublePopulationPlanetDisplay::ANGLES);
        const double phase = twin.nextNumberInRange(0, 4);
        const bool mirrored = twin.nextUnsignedInteger() % 2 == 1;
        const double shipAngle = twin.nextNumberInRange(0, kPi);
        const bool ringMirrored = twin.nextUnsignedInteger() % 2 == 1;
        const double rotation = twin.nextNumber() * 2 * kPi;
        EXPECT_EQ(random.nextUnsignedInteger(), twin.nextUnsignedInteger());  // six draws, no more

        // Ring textures and ANGLES run in parallel: index k picks both the picture and the angle
        // between its two places, so the two lists have to keep the same order.
        EXPECT_EQ(planet.orbitImage()->texture(),
                  BoardTextures::family(*assets, "board/planet/orbit/normal")[static_cast<size_t>(k)]);
        EXPECT_EQ(planet.transitionOffset(), phase);
        EXPECT_EQ(planet.bottomPlanetImage()->scaleX(), mirrored ? -1 : 1);
        EXPECT_EQ(planet.topPlanetImage()->scaleX(), mirrored ? -1 : 1);
        EXPECT_EQ(planet.colonyShipImage(0)->angleOffset(), shipAngle);
        // The second ship stands opposite the first, half a turn on, and takes no draw of its own.
        EXPECT_EQ(planet.colonyShipImage(1)->angleOffset(), shipAngle + kPi);
        EXPECT_EQ(planet.orbitImage()->scaleX(), ringMirrored ? -1 : 1);
        EXPECT_EQ(planet.orbitImage()->rotation(), rotation);
        // The marks stand on the ring at r and r + α, or r − α on a mirrored ring.
        const double alpha = DoublePopulationPlanetDisplay::ANGLES[static_cast<size_t>(k)];
        EXPECT_NEAR(markBearing(planet, 0), wrap(rotation), 1e-9);
        // Mirroring the ring flips the direction in which its second place lies, so the mark has
        // to follow. With a rotation of 0.5 and α = π/2 the mirrored bearing is −1.07, wrapped to
        // 5.21.
        EXPECT_NEAR(markBearing(planet, 1), wrap(ringMirrored ? rotation - alpha : rotation + alpha), 1e-9);
        (ringMirrored ? sawMirroredRing : sawPlainRing) = true;
        // The universal planet's frames; each mark on its place type's empty texture.
        EXPECT_EQ(planet.planetTextures()[0], assets->texture("board/planet/universal/00"));
        EXPECT_EQ(planet.populationImage(0)->texture(), assets->texture("board/planet/orbit/population/normal_empty"));
        EXPECT_EQ(planet.populationImage(1)->texture(),
                  assets->texture("board/planet/orbit/population/advanced_empty"));
    }
    EXPECT_TRUE(sawMirroredRing);
    EXPECT_TRUE(sawPlainRing);
}

TEST_F(PlanetDisplays, SingleAndOrbitalDisplaysTakeFourDraws) {
    // What differs between the four displays: the scale of the surface, the distance of the mark
    // from the ring's centre, the distance of a ship from the planet's centre in its own pixels,
    // and the scale of the ship.
    struct Kind {
        const char* name;
        std::function<std::shared_ptr<PlanetDisplay>(Random&)> make;
        double scale, markRadius, lift, shipScale;
    };
    const std::vector<Kind> kinds{
        {"single",
         [&](Random& r) {
             return std::make_shared<SinglePopulationPlanetDisplay>(ResourceType::Materials(), advanced, r, *assets);
         },
         0.85, 26, 8, 1},
        {"orbital", [&](Random& r) { return std::make_shared<OrbitalDisplay>(r, *assets); }, 0.85, 26, 8, 1},
        {"small single",
         [&](Random& r) {
             return std::make_shared<SmallSinglePopulationPlanetDisplay>(ResourceType::Money(), normal, r, *assets);
         },
         0.6, 13, 4, 0.8},
        {"small orbital", [&](Random& r) { return std::make_shared<SmallOrbitalDisplay>(r, *assets); }, 0.6, 13, 4,
         0.8},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Random random(17), twin(17);
        auto planet = kind.make(random);
        // Two draws fewer than a double display: with one place there is neither an angle between
        // places to choose nor a mirrored ring. The remaining four keep their order.
        const double phase = twin.nextNumberInRange(0, 4);
        const bool mirrored = twin.nextUnsignedInteger() % 2 == 1;
        const double shipAngle = twin.nextNumberInRange(0, kPi);
        const double rotation = twin.nextNumber() * 2 * kPi;
        EXPECT_EQ(random.nextUnsignedInteger(), twin.nextUnsignedInteger());
        EXPECT_EQ(planet->transitionOffset(), phase);
        // Mirroring shows in the sign of scaleX alone; the vertical scale stays positive.
        EXPECT_EQ(planet->bottomPlanetImage()->scaleX(), (mirrored ? -1 : 1) * kind.scale);
        EXPECT_EQ(planet->bottomPlanetImage()->scaleY(), kind.scale);
        EXPECT_EQ(planet->colonyShipImage(1)->angleOffset(), shipAngle + kPi);
        EXPECT_EQ(planet->orbitImage()->scaleX(), 1);
        EXPECT_EQ(planet->orbitImage()->rotation(), rotation);
        ASSERT_EQ(planet->populationMarkCount(), 1);
        // The mark turns by the same angle as the ring. As its pivot lies off its centre, this
        // rotation also carries it round to its place on the ring.
        EXPECT_EQ(planet->populationImage(0)->rotation(), rotation);
        // The mark's pivot sits the mark radius below its centre (ring height / 2 − inset).
        const auto& mark = *planet->populationImage(0);
        EXPECT_EQ(mark.pivotY() - mark.texture()->height() / 2, kind.markRadius);
        // Ships stand `lift` of their own pixels out from the planet's centre.
        const auto& ship = *planet->colonyShipImage(0);
        // The pivot is in unscaled pixels, so at the small size a lift of 4 comes to 4 × 0.8 = 3.2
        // units on the display.
        EXPECT_EQ(ship.pivotY(), ship.texture()->height() + kind.lift);
        EXPECT_EQ(ship.scaleX(), kind.shipScale);
    }
    // The orbital has no mask and always a normal place.
    Random random(2);
    OrbitalDisplay orbital(random, *assets);
    EXPECT_FALSE(orbital.maskImage());
    EXPECT_EQ(orbital.populationImage(0)->texture(), assets->texture("board/planet/orbit/population/normal_empty"));
    EXPECT_EQ(orbital.planetTextures()[0], assets->texture("board/planet/orbital/00"));
}

TEST_F(PlanetDisplays, ColonyShipsShowTheChosenResource) {
    Random random(5);
    DoublePopulationPlanetDisplay planet(ResourceType::Money(), normal, normal, random, *assets);
    // True as long as at least one ship shows: below, clearing ship 1 leaves it true because of
    // ship 0, and clearing that one too makes it false. A null type hides a ship.
    EXPECT_FALSE(planet.hasColonyShips());
    planet.setColonyShipTypeAt(0, ResourceType::Science());
    planet.setColonyShipTypeAt(1, ResourceType::Materials());
    EXPECT_EQ(planet.colonyShipImage(0)->color(), ResourceType::Science()->color);
    EXPECT_EQ(planet.colonyShipImage(1)->color(), ResourceType::Materials()->color);
    planet.setColonyShipTypeAt(1, nullptr);
    EXPECT_TRUE(planet.hasColonyShips());
    planet.setColonyShipTypeAt(0, nullptr);
    EXPECT_FALSE(planet.hasColonyShips());
    // Both sides of the valid range, since the index is signed.
    for (int32_t index : {2, -1}) {
        EXPECT_ERROR(planet.setColonyShipTypeAt(index, ResourceType::Money()), runtime::error::ArgumentError,
                     "only indexes 0 and 1 are valid");
    }
    // Ships are drawn every frame: showing one rebuilds nothing.
    planet.validateContents();
    EXPECT_EQ(invalidations(planet, [&] { planet.setColonyShipTypeAt(0, ResourceType::Money()); }), 0);
}

TEST_F(PlanetDisplays, PopulationMarksAndTheirErrors) {
    Random random(5);
    DoublePopulationPlanetDisplay twoPlaces(ResourceType::Money(), normal, advanced, random, *assets);
    SinglePopulationPlanetDisplay onePlace(ResourceType::Money(), normal, random, *assets);
    SmallOrbitalDisplay orbital(random, *assets);
    // The wording follows the number of places, not the size of the display: a display with a
    // single place speaks of small planets even on the normal board.
    EXPECT_ERROR(twoPlaces.setPopulationAt(2, true), runtime::error::ArgumentError,
                 "only two populations available for normal planets");
    EXPECT_ERROR(twoPlaces.setPopulationAt(-1, true), runtime::error::ArgumentError,
                 "only two populations available for normal planets");
    EXPECT_ERROR(onePlace.setPopulationAt(1, true), runtime::error::ArgumentError,
                 "only one population available for small planets");
    // The index is checked whatever the value, so clearing a place that does not exist fails as
    // well.
    EXPECT_ERROR(orbital.setPopulationAt(1, false), runtime::error::ArgumentError,
                 "only one population available for small planets");

    twoPlaces.validateContents();
    // The first call changes the mark and sends one notice; repeating it changes nothing and must
    // not send another.
    EXPECT_EQ(invalidations(twoPlaces,
                            [&] {
                                twoPlaces.setPopulationAt(1, true);
                                twoPlaces.setPopulationAt(1, true);
                            }),
              1);
    // The colonized texture belongs to the place's own type, and the other mark stays as it was.
    EXPECT_EQ(twoPlaces.populationImage(1)->texture(),
              assets->texture("board/planet/orbit/population/advanced_colonized"));
    EXPECT_EQ(twoPlaces.populationImage(0)->texture(), assets->texture("board/planet/orbit/population/normal_empty"));
    // A mark keeps the size of its empty texture.
    EXPECT_EQ(twoPlaces.populationImage(1)->vertexPosition(3).x, 14);
    // Validated again, so that the zero below speaks for a mark that was already empty and not for
    // a rebuild still pending from the change above.
    twoPlaces.validateContents();
    EXPECT_EQ(invalidations(twoPlaces, [&] { twoPlaces.setPopulationAt(0, false); }), 0);
    // The small displays take their marks from a texture set of their own.
    orbital.setPopulationAt(0, true);
    EXPECT_EQ(orbital.populationImage(0)->texture(),
              assets->texture("board/planet/small_orbit/population/normal_colonized"));
}

TEST_F(PlanetDisplays, TheOverlayFlagInvalidatesOnlyOnAChange) {
    Random random(8);
    SmallDoublePopulationPlanetDisplay planet(ResourceType::Materials(), normal, normal, random, *assets);
    planet.validateContents();
    // One notice means the flag did change: a new display starts below the overlay. The two
    // properties are opposite views of one state, so setting above to true afterwards is no
    // change.
    EXPECT_EQ(invalidations(planet, [&] { planet.setRenderBelowOverlay(false); }), 1);
    EXPECT_TRUE(planet.renderAboveOverlay());
    EXPECT_FALSE(planet.renderBelowOverlay());
    EXPECT_EQ(invalidations(planet, [&] { planet.setRenderAboveOverlay(true); }), 0);
}

TEST_F(PlanetDisplays, TheStillHalfIsSilhouetteMaskRingAndMarks) {
    Random random(21);
    DoublePopulationPlanetDisplay planet(ResourceType::Money(), normal, advanced, random, *assets);
    // Batched in the middle of a cross-fade: the silhouette is opaque all the same.
    planet.setTransitionProgress(1.5);
    planet.validateContents();
    // Five quads, in drawing order: the silhouette, the mask, the ring and a mark for each of the
    // two places, empty ones included.
    const auto quads = displaytest::batchedQuads(*planet.batch());
    ASSERT_EQ(quads.size(), 5u);
    // Opaque black with normal blending covers what lies behind the planet. The additive surface
    // drawn over it per frame then adds to black instead of to the background.
    EXPECT_EQ(quads[0].mode, BlendMode::Normal);
    EXPECT_EQ(quads[0].color, 0x000000u);
    EXPECT_EQ(quads[0].alpha, 1);
    EXPECT_EQ(quads[1].mode, BlendMode::Multiply);
    EXPECT_EQ(quads[2].mode, BlendMode::Add);  // ring
    EXPECT_EQ(quads[3].mode, BlendMode::Add);  // marks
    EXPECT_EQ(quads[4].mode, BlendMode::Add);
    // The planet image itself keeps its tint and cross-fade.
    EXPECT_EQ(planet.bottomPlanetImage()->color(), 0xFFFFFFu);
    // Progress 1.5 is halfway between frames 1 and 2, so the lower image is at 0.5 while its
    // batched silhouette above has alpha 1.
    EXPECT_NEAR(planet.bottomPlanetImage()->alpha(), 0.5, 1e-12);
}

TEST_F(PlanetDisplays, BatchedItDrawsOnlyTheMovingHalf) {
    Random random(4);
    DoublePopulationPlanetDisplay planet(ResourceType::Science(), normal, normal, random, *assets);
    // Just one of the two ships is shown; the hidden one must add no triangles.
    planet.setColonyShipTypeAt(0, ResourceType::Money());
    enginetest::RecordedFrame frame(200, 200);
    frame.draw(planet);
    const auto& draws = frame.renderer.draws();
    // Both surface frames (one may be at alpha 0), the mask, the visible ship.
    std::vector<BlendMode> modes;
    int32_t triangles = 0;
    for (const auto& d : draws) {
        modes.push_back(d.blendMode);
        triangles += d.triangles;
    }
    // The silhouette (normal blending) comes from the batch, never per frame.
    EXPECT_GE(triangles, 6);
    EXPECT_LE(triangles, 8);
    // Both surface frames share one additive draw. The mask has to come between them and the ship,
    // as it would otherwise darken the ship too.
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[0], BlendMode::Add);
    EXPECT_EQ(modes[1], BlendMode::Multiply);
    EXPECT_EQ(modes[2], BlendMode::Add);
    // The test never validates the display itself, so the contents must be up to date once the
    // draw is done.
    EXPECT_TRUE(planet.contentsValid());
}

TEST_F(PlanetDisplays, WithBatchingDisabledItIsAPlainContainer) {
    Random random(4);
    SinglePopulationPlanetDisplay planet(ResourceType::Science(), advanced, random, *assets);
    // Everything is then drawn per frame in child order, the ring and the mark included, which
    // otherwise come from the batch.
    planet.setBatchingDisabled(true);
    planet.setTransitionProgress(0);
    planet.setColonyShipTypeAt(1, ResourceType::Science());
    enginetest::RecordedFrame frame(200, 200);
    frame.draw(planet);
    // Ring and surface (additive), mask (multiply), the ship and the mark (additive): no silhouette.
    std::vector<std::pair<BlendMode, int32_t>> runs;
    // Neighbours with the same blend mode merge into one draw, so the draws read as runs of modes.
    for (const auto& d : frame.renderer.draws()) runs.emplace_back(d.blendMode, d.triangles);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, BlendMode::Add);
    EXPECT_EQ(runs[1].first, BlendMode::Multiply);
    EXPECT_EQ(runs[2].first, BlendMode::Add);
    // Two quads of two triangles. The first run's count is left unchecked.
    EXPECT_EQ(runs[2].second, 4);  // the ship, then the mark, in child order
}

TEST_F(PlanetDisplays, TheBaseHasNoMarksToSet) {
    Random random(4);
    // The base class can be built on its own, but setting a population fails in it whatever the
    // index; displays with places have to override the method.
    PlanetDisplay planet(BoardTextures::family(*assets, "board/planet/money"),
                         assets->texture("board/planet/orbit/small/00"),
                         assets->texture(PlanetDisplay::COLONY_SHIP_TEXTURE), nullptr, random);
    EXPECT_ERROR(planet.setPopulationAt(0, true), runtime::error::Error, "abstract method");
    // A cross-fade needs a lower and an upper frame, so a list of one is refused on construction.
    // The constructor's parentheses also keep its commas from splitting the macro's arguments,
    // which braces alone would not do.
    EXPECT_ERROR(
        PlanetDisplay({assets->texture("board/planet/money/00")}, assets->texture("board/planet/orbit/small/00"),
                      assets->texture(PlanetDisplay::COLONY_SHIP_TEXTURE), nullptr, random),
        runtime::error::ArgumentError, "a planet needs at least two surface frames");
}

/*
 * Builds a small-board planet whose two population marks stand a randomly drawn angle apart. The
 * public constructor turns the first draw into an index and delegates to the private one, where
 * that index picks both the ring texture and the mark angle, so drawing and marks agree. The same
 * random source then serves the base and finish, so reordering the draws changes the planet a
 * given sequence yields.
 */
#include "tavimore/display/game/board/small/planet/SmallDoublePopulationPlanetDisplay.h"

#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/board/BoardTextures.h"

namespace tavimore::display::game::board::small::planet {

ORVIK_DEFINE_CLASS(SmallDoublePopulationPlanetDisplay,
                   "com.veltrane.display.game.board.small.planet::SmallDoublePopulationPlanetDisplay",
                   base::planet::PlanetDisplay)

// The mark angle is the first draw: it picks the ring, which the base needs.
SmallDoublePopulationPlanetDisplay::SmallDoublePopulationPlanetDisplay(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstPopulationType,
    const model::population::PopulationType& secondPopulationType, orvik::random::Random& random,
    const engine::assets::AssetStore& assets)
    : SmallDoublePopulationPlanetDisplay(findClosestIndex(random.nextNumberInRange(0, std::numbers::pi), ANGLES), type,
                                         firstPopulationType, secondPopulationType, random, assets) {}

// angleIndex must be 0, 1 or 2, as it indexes the ring family and ANGLES alike. With the closest
// entry taken, draws below 90° give 0, those from there to 150° give 1 and the rest 2.
SmallDoublePopulationPlanetDisplay::SmallDoublePopulationPlanetDisplay(
    int32_t angleIndex, const std::shared_ptr<model::ResourceType>& type,
    const model::population::PopulationType& firstPopulationType,
    const model::population::PopulationType& secondPopulationType, orvik::random::Random& random,
    const engine::assets::AssetStore& assets)
    : PlanetDisplay(planetFrames(assets, type.get()),
                    BoardTextures::family(assets, RING_TEXTURES, ANGLES.size())[static_cast<size_t>(angleIndex)],
                    BoardTextures::texture(assets, COLONY_SHIP_TEXTURE), BoardTextures::texture(assets, MASK_TEXTURE),
                    random) {
    Finish look;
    look.frameScale = 0.6;
    look.markPrefix = POPULATION_TEXTURES;
    look.markInset = 3;
    look.markTypes = {&firstPopulationType, &secondPopulationType};
    look.markAngle = ANGLES[static_cast<size_t>(angleIndex)];
    look.drawsRingMirroring = true;
    look.shipScale = 0.8;
    look.shipLift = 4;
    finish(look, random, assets);
    // Read after finish, once the ring's mirroring is settled. A mirrored 60° becomes 300°
    // clockwise, while 180° stays 180°.
    _markAngle = orbitImage()->scaleX() < 0 ? 2 * std::numbers::pi - look.markAngle : look.markAngle;
}

// The check comes before the mark is touched, so a refused index changes nothing.
void SmallDoublePopulationPlanetDisplay::setPopulationAt(int32_t index, bool colonized) {
    if (index != 0 && index != 1) {
        throw runtime::error::ArgumentError("only two populations available for normal planets");
    }
    showPopulationMark(index, colonized);
}

}  // namespace tavimore::display::game::board::small::planet

/*
 * Builds a planet with two population places by letting one random angle choose both the ring
 * texture and the gap between the marks, and leaves the assembly to PlanetDisplay. The public
 * constructor draws the angle and delegates; the base constructor then makes the images, and
 * finish adds the marks. One generator runs through these steps, so their order decides the look a
 * seed gives. Afterwards setPopulationAt checks the index and swaps a mark's texture.
 */
#include "tavimore/display/game/board/base/planet/DoublePopulationPlanetDisplay.h"

#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/board/BoardTextures.h"

namespace tavimore::display::game::board::base::planet {

ORVIK_DEFINE_CLASS(DoublePopulationPlanetDisplay,
                   "com.veltrane.display.game.board.base.planet::DoublePopulationPlanetDisplay",
                   base::planet::PlanetDisplay)

// The mark angle is the first draw: it picks the ring, which the base needs.
DoublePopulationPlanetDisplay::DoublePopulationPlanetDisplay(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstPopulationType,
    const model::population::PopulationType& secondPopulationType, orvik::random::Random& random,
    const engine::assets::AssetStore& assets)
    : DoublePopulationPlanetDisplay(findClosestIndex(random.nextNumberInRange(0, std::numbers::pi), ANGLES), type,
                                    firstPopulationType, secondPopulationType, random, assets) {}

// The same index selects the ring here and the mark angle in the body, so drawing and marks agree.
// A draw of 1.0 rad is nearest to 60° (1.047), giving index 1; a draw below 45° gives index 0.
DoublePopulationPlanetDisplay::DoublePopulationPlanetDisplay(
    int32_t angleIndex, const std::shared_ptr<model::ResourceType>& type,
    const model::population::PopulationType& firstPopulationType,
    const model::population::PopulationType& secondPopulationType, orvik::random::Random& random,
    const engine::assets::AssetStore& assets)
    : PlanetDisplay(planetFrames(assets, type.get()),
                    BoardTextures::family(assets, RING_TEXTURES, ANGLES.size())[static_cast<size_t>(angleIndex)],
                    BoardTextures::texture(assets, COLONY_SHIP_TEXTURE), BoardTextures::texture(assets, MASK_TEXTURE),
                    random) {
    Finish look;
    look.frameScale = 1;
    look.markPrefix = POPULATION_TEXTURES;
    look.markInset = 2;
    // The order fixes the indexes: the first type becomes mark 0, the second mark 1.
    look.markTypes = {&firstPopulationType, &secondPopulationType};
    look.markAngle = ANGLES[static_cast<size_t>(angleIndex)];
    look.drawsRingMirroring = true;
    look.shipScale = 1;
    look.shipLift = 14;
    finish(look, random, assets);
    // Has to follow finish, which flips the ring but leaves look.markAngle as it was. A negative
    // scale therefore reveals the mirroring: 60° is then stored as 300°.
    _markAngle = orbitImage()->scaleX() < 0 ? 2 * std::numbers::pi - look.markAngle : look.markAngle;
}

void DoublePopulationPlanetDisplay::setPopulationAt(int32_t index, bool colonized) {
    if (index != 0 && index != 1) {
        throw runtime::error::ArgumentError("only two populations available for normal planets");
    }
    showPopulationMark(index, colonized);
}

}  // namespace tavimore::display::game::board::base::planet

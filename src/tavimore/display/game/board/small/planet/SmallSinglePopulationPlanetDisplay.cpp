/*
 * Builds a small-board planet with one population mark, its surface frames chosen by the resource
 * type. The base receives the textures first, then a Finish record with scales, mark settings and
 * ship placement, and finish applies it using the same random source. Afterwards setPopulationAt
 * switches the mark.
 */
#include "tavimore/display/game/board/small/planet/SmallSinglePopulationPlanetDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/model/population/PopulationType.h"

namespace tavimore::display::game::board::small::planet {

ORVIK_DEFINE_CLASS(SmallSinglePopulationPlanetDisplay,
                   "com.veltrane.display.game.board.small.planet::SmallSinglePopulationPlanetDisplay",
                   base::planet::PlanetDisplay)

SmallSinglePopulationPlanetDisplay::SmallSinglePopulationPlanetDisplay(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& populationType,
    orvik::random::Random& random, const engine::assets::AssetStore& assets)
    : PlanetDisplay(planetFrames(assets, type.get()), BoardTextures::texture(assets, RING_TEXTURE),
                    BoardTextures::texture(assets, COLONY_SHIP_TEXTURE), BoardTextures::texture(assets, MASK_TEXTURE),
                    random) {
    Finish look;
    look.frameScale = SMALL_PLANET_SCALE;
    look.markPrefix = POPULATION_TEXTURES;
    look.markInset = 3;
    // Takes the address of the caller's object without owning it. The list has one entry, which
    // matches the one index accepted below.
    look.markTypes = {&populationType};
    look.shipScale = 0.8;
    look.shipLift = 4;
    finish(look, random, assets);
}

// Throws before reaching the base, so the mark keeps its state on a bad index.
void SmallSinglePopulationPlanetDisplay::setPopulationAt(int32_t index, bool colonized) {
    if (index != 0) {
        throw runtime::error::ArgumentError("only one population available for small planets");
    }
    showPopulationMark(index, colonized);
}

}  // namespace tavimore::display::game::board::small::planet

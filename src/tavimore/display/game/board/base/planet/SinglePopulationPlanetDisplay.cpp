/*
 * Configures a planet display with one mark, whose surface frames follow the resource type and
 * whose mark follows the population type. The base constructor takes the phase, mirroring and ship
 * angle from the generator, then finish takes the ring rotation, so the two must stay in this
 * order. Later calls to setPopulationAt change the mark alone.
 */
#include "tavimore/display/game/board/base/planet/SinglePopulationPlanetDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/model/population/PopulationType.h"

namespace tavimore::display::game::board::base::planet {

ORVIK_DEFINE_CLASS(SinglePopulationPlanetDisplay,
                   "com.veltrane.display.game.board.base.planet::SinglePopulationPlanetDisplay",
                   base::planet::PlanetDisplay)

SinglePopulationPlanetDisplay::SinglePopulationPlanetDisplay(const std::shared_ptr<model::ResourceType>& type,
                                                             const model::population::PopulationType& populationType,
                                                             orvik::random::Random& random,
                                                             const engine::assets::AssetStore& assets)
    : PlanetDisplay(planetFrames(assets, type.get()), BoardTextures::texture(assets, RING_TEXTURE),
                    BoardTextures::texture(assets, COLONY_SHIP_TEXTURE), BoardTextures::texture(assets, MASK_TEXTURE),
                    random) {
    Finish look;
    // Scales the two surface images; the mask and the ring keep their size.
    look.frameScale = SMALL_PLANET_SCALE;
    look.markPrefix = POPULATION_TEXTURES;
    look.markInset = 2;
    // finish reads the type's name to find the two mark textures and keeps no pointer to it
    // afterwards.
    look.markTypes = {&populationType};
    look.shipScale = 1;
    look.shipLift = 8;
    finish(look, random, assets);
}

void SinglePopulationPlanetDisplay::setPopulationAt(int32_t index, bool colonized) {
    // The base would report a wrong index as std::out_of_range, so it is caught here first.
    if (index != 0) {
        throw runtime::error::ArgumentError("only one population available for small planets");
    }
    showPopulationMark(index, colonized);
}

}  // namespace tavimore::display::game::board::base::planet

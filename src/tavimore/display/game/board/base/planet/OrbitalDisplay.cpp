/*
 * Sets up a planet display that has its own pair of surface frames, no mask and a single mark. The
 * base constructor builds the images, finish then scales them and adds the mark, and
 * setPopulationAt later switches that mark.
 */
#include "tavimore/display/game/board/base/planet/OrbitalDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/model/population/PopulationType.h"

namespace tavimore::display::game::board::base::planet {

ORVIK_DEFINE_CLASS(OrbitalDisplay, "com.veltrane.display.game.board.base.planet::OrbitalDisplay",
                   base::planet::PlanetDisplay)

OrbitalDisplay::OrbitalDisplay(orvik::random::Random& random, const engine::assets::AssetStore& assets)
    : PlanetDisplay(BoardTextures::family(assets, PLANET_TEXTURES, 2), BoardTextures::texture(assets, RING_TEXTURE),
                    BoardTextures::texture(assets, COLONY_SHIP_TEXTURE), nullptr, random) {
    // The mark angle and the mirroring flag keep their defaults, so finish takes no mirroring draw
    // and the mark shares the ring's rotation.
    Finish look;
    look.frameScale = FRAME_SCALE;
    look.markPrefix = POPULATION_TEXTURES;
    look.markInset = 2;
    look.markTypes = {model::population::PopulationType::Normal().get()};
    look.shipScale = 1;
    look.shipLift = 8;
    finish(look, random, assets);
}

void OrbitalDisplay::setPopulationAt(int32_t index, bool colonized) {
    // Checked first, so that a wrong index gives this error and not the one from the mark list.
    if (index != 0) {
        throw runtime::error::ArgumentError("only one population available for small planets");
    }
    showPopulationMark(index, colonized);
}

}  // namespace tavimore::display::game::board::base::planet

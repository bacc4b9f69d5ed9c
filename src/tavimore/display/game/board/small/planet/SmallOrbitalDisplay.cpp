/*
 * Builds the orbital's small-board view from two surface frames, a fixed ring and the colony ship,
 * with null where the planets pass a mask texture. The constructor fills a Finish record and hands
 * it to the base, and later population changes come in through setPopulationAt.
 */
#include "tavimore/display/game/board/small/planet/SmallOrbitalDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/model/population/PopulationType.h"

namespace tavimore::display::game::board::small::planet {

ORVIK_DEFINE_CLASS(SmallOrbitalDisplay, "com.veltrane.display.game.board.small.planet::SmallOrbitalDisplay",
                   base::planet::PlanetDisplay)

SmallOrbitalDisplay::SmallOrbitalDisplay(orvik::random::Random& random, const engine::assets::AssetStore& assets)
    : PlanetDisplay(BoardTextures::family(assets, PLANET_TEXTURES, 2), BoardTextures::texture(assets, RING_TEXTURE),
                    BoardTextures::texture(assets, COLONY_SHIP_TEXTURE), nullptr, random) {
    Finish look;
    look.frameScale = FRAME_SCALE;
    look.markPrefix = POPULATION_TEXTURES;
    look.markInset = 3;
    // A single entry, hence a single mark: this is why setPopulationAt accepts no index but 0.
    look.markTypes = {model::population::PopulationType::Normal().get()};
    look.shipScale = 0.8;
    look.shipLift = 4;
    finish(look, random, assets);
}

void SmallOrbitalDisplay::setPopulationAt(int32_t index, bool colonized) {
    if (index != 0) {
        throw runtime::error::ArgumentError("only one population available for small planets");
    }
    showPopulationMark(index, colonized);
}

}  // namespace tavimore::display::game::board::small::planet

#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

namespace tavimore::display::game::board::small::planet {

// The orbital on the small board: the orbital's own frames, without mask,
// in the small single ring, with one normal population place.
class SmallOrbitalDisplay : public base::planet::PlanetDisplay {
    ORVIK_CLASS(SmallOrbitalDisplay)
public:
    static constexpr double FRAME_SCALE = 0.6;
    static constexpr const char* PLANET_TEXTURES = "board/planet/orbital";
    static constexpr const char* RING_TEXTURE = "board/planet/small_orbit/small/00";
    static constexpr const char* POPULATION_TEXTURES = "board/planet/small_orbit/population/";

    SmallOrbitalDisplay(orvik::random::Random& random, const engine::assets::AssetStore& assets);

    // Index 0 only; another is the argument error "only one population available for small planets".
    void setPopulationAt(int32_t index, bool colonized) override;
};

}  // namespace tavimore::display::game::board::small::planet

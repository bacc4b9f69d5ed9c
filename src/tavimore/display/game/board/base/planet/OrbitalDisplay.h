#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

namespace tavimore::display::game::board::base::planet {

// The orbital on the normal board: the orbital's own frames, without mask,
// in the single ring, with one normal population place.
class OrbitalDisplay : public base::planet::PlanetDisplay {
    ORVIK_CLASS(OrbitalDisplay)
public:
    static constexpr double FRAME_SCALE = 0.85;
    static constexpr const char* PLANET_TEXTURES = "board/planet/orbital";
    static constexpr const char* RING_TEXTURE = "board/planet/orbit/small/00";
    static constexpr const char* POPULATION_TEXTURES = "board/planet/orbit/population/";

    OrbitalDisplay(orvik::random::Random& random, const engine::assets::AssetStore& assets);

    // Index 0 only; another is the argument error "only one population available for small planets".
    void setPopulationAt(int32_t index, bool colonized) override;
};

}  // namespace tavimore::display::game::board::base::planet

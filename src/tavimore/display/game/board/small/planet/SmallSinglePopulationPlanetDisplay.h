#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

namespace tavimore::display::game::board::small::planet {

// A planet with one population place on the small board; ring and mark
// share the rotation. A null type: a place that accepts every resource.
class SmallSinglePopulationPlanetDisplay : public base::planet::PlanetDisplay {
    ORVIK_CLASS(SmallSinglePopulationPlanetDisplay)
public:
    static constexpr double SMALL_PLANET_SCALE = 0.6;
    static constexpr const char* RING_TEXTURE = "board/planet/small_orbit/small/00";
    static constexpr const char* MASK_TEXTURE = "board/planet/mask/small";
    static constexpr const char* POPULATION_TEXTURES = "board/planet/small_orbit/population/";

    SmallSinglePopulationPlanetDisplay(const std::shared_ptr<model::ResourceType>& type,
                                       const model::population::PopulationType& populationType,
                                       orvik::random::Random& random, const engine::assets::AssetStore& assets);

    // Index 0 only; another is the argument error "only one population available for small planets".
    void setPopulationAt(int32_t index, bool colonized) override;
};

}  // namespace tavimore::display::game::board::small::planet

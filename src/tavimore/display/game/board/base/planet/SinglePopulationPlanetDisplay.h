#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

namespace tavimore::display::game::board::base::planet {

// A planet with one population place on the normal board: a smaller planet
// (SMALL_PLANET_SCALE) in the single ring; ring and mark share the rotation.
// A null type: a place that accepts every resource ("universal").
class SinglePopulationPlanetDisplay : public base::planet::PlanetDisplay {
    ORVIK_CLASS(SinglePopulationPlanetDisplay)
public:
    static constexpr double SMALL_PLANET_SCALE = 0.85;
    static constexpr const char* RING_TEXTURE = "board/planet/orbit/small/00";
    static constexpr const char* MASK_TEXTURE = "board/planet/mask/single";
    static constexpr const char* POPULATION_TEXTURES = "board/planet/orbit/population/";

    SinglePopulationPlanetDisplay(const std::shared_ptr<model::ResourceType>& type,
                                  const model::population::PopulationType& populationType,
                                  orvik::random::Random& random, const engine::assets::AssetStore& assets);

    // Index 0 only; another is the argument error "only one population available for small planets".
    void setPopulationAt(int32_t index, bool colonized) override;
};

}  // namespace tavimore::display::game::board::base::planet

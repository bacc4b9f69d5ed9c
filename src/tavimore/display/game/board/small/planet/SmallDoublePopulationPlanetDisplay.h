#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <numbers>

#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

namespace tavimore::display::game::board::small::planet {

// A planet with two population places on the small board. The two marks
// stand ANGLES[k] apart on the ring, k drawn first (a uniform angle in
// (0, π) taken to the closest entry, so the entries are not equally
// likely); the ring drawing is entry k of its family, mirrored on an odd
// draw (the second mark then stands at r − α instead of r + α).
class SmallDoublePopulationPlanetDisplay : public base::planet::PlanetDisplay {
    ORVIK_CLASS(SmallDoublePopulationPlanetDisplay)
public:
    static constexpr double ANGLE_STEP = std::numbers::pi / 3;
    // 60°, 120°, 180°.
    static constexpr std::array<double, 3> ANGLES = {ANGLE_STEP, 2 * ANGLE_STEP, std::numbers::pi};
    static constexpr const char* RING_TEXTURES = "board/planet/small_orbit/normal";
    static constexpr const char* MASK_TEXTURE = "board/planet/mask/small";
    static constexpr const char* POPULATION_TEXTURES = "board/planet/small_orbit/population/";

    // A null type: places that accept every resource ("universal").
    SmallDoublePopulationPlanetDisplay(const std::shared_ptr<model::ResourceType>& type,
                                       const model::population::PopulationType& firstPopulationType,
                                       const model::population::PopulationType& secondPopulationType,
                                       orvik::random::Random& random, const engine::assets::AssetStore& assets);

    // From the first mark to the second, clockwise, after the ring's mirroring.
    double markAngle() const noexcept { return _markAngle; }
    // Index 0 or 1; another is the argument error "only two populations available for normal planets".
    void setPopulationAt(int32_t index, bool colonized) override;

private:
    SmallDoublePopulationPlanetDisplay(int32_t angleIndex, const std::shared_ptr<model::ResourceType>& type,
                                       const model::population::PopulationType& firstPopulationType,
                                       const model::population::PopulationType& secondPopulationType,
                                       orvik::random::Random& random, const engine::assets::AssetStore& assets);

    double _markAngle = 0;
};

}  // namespace tavimore::display::game::board::small::planet

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <numbers>

#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

namespace tavimore::display::game::board::base::planet {

// A planet with two population places on the normal board. The two marks
// stand ANGLES[k] apart on the ring, k drawn first (a uniform angle in
// (0, π) taken to the closest entry, so the entries are not equally
// likely); the ring drawing is entry k of its family, mirrored on an odd
// draw (the second mark then stands at r − α instead of r + α).
class DoublePopulationPlanetDisplay : public base::planet::PlanetDisplay {
    ORVIK_CLASS(DoublePopulationPlanetDisplay)
public:
    static constexpr double ANGLE_STEP = std::numbers::pi / 12;
    // 45° to 165° in steps of 15°, then 180°.
    static constexpr std::array<double, 10> ANGLES = {3 * ANGLE_STEP,  4 * ANGLE_STEP,  5 * ANGLE_STEP, 6 * ANGLE_STEP,
                                                      7 * ANGLE_STEP,  8 * ANGLE_STEP,  9 * ANGLE_STEP, 10 * ANGLE_STEP,
                                                      11 * ANGLE_STEP, std::numbers::pi};
    static constexpr const char* RING_TEXTURES = "board/planet/orbit/normal";
    static constexpr const char* MASK_TEXTURE = "board/planet/mask/double";
    static constexpr const char* POPULATION_TEXTURES = "board/planet/orbit/population/";

    // A null type: places that accept every resource ("universal").
    DoublePopulationPlanetDisplay(const std::shared_ptr<model::ResourceType>& type,
                                  const model::population::PopulationType& firstPopulationType,
                                  const model::population::PopulationType& secondPopulationType,
                                  orvik::random::Random& random, const engine::assets::AssetStore& assets);

    // From the first mark to the second, clockwise, after the ring's mirroring.
    double markAngle() const noexcept { return _markAngle; }
    // Index 0 or 1; another is the argument error "only two populations available for normal planets".
    void setPopulationAt(int32_t index, bool colonized) override;

private:
    DoublePopulationPlanetDisplay(int32_t angleIndex, const std::shared_ptr<model::ResourceType>& type,
                                  const model::population::PopulationType& firstPopulationType,
                                  const model::population::PopulationType& secondPopulationType,
                                  orvik::random::Random& random, const engine::assets::AssetStore& assets);

    double _markAngle = 0;
};

}  // namespace tavimore::display::game::board::base::planet

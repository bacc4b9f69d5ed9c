#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/HexDisplay.h"

namespace tavimore::display::game::board::small {

// The sector tile of the zoomed-out board: fleet markers are count badges
// alone (so the ancients and the defence look alike), planets and corner
// marks are the small drawings.
class SmallHexDisplay final : public base::HexDisplay {
    ORVIK_CLASS(SmallHexDisplay)
public:
    // The colour of the ancients' and the defence's markers.
    static constexpr uint32_t SPECIAL_FLEET_COLOR = 0xFFE900;

    SmallHexDisplay(int32_t uniqueID, int32_t planetCount,
                    std::shared_ptr<const engine::assets::AssetStore> assetManager);

protected:
    std::shared_ptr<base::fleet::FleetDisplay> createAncientFleetDisplay() override;
    std::shared_ptr<base::fleet::FleetDisplay> createGCDSFleetDisplay() override;
    std::shared_ptr<base::fleet::FleetDisplay> createFleetDisplay(
        const model::Species& species, const std::shared_ptr<model::ship::ShipType>& shipType) override;
    std::shared_ptr<base::planet::PlanetDisplay> createPlanet(
        const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
        const std::shared_ptr<model::population::PopulationType>& secondSpot) override;
    std::shared_ptr<base::planet::PlanetDisplay> createOrbital() override;
    VictoryPointCorner createVP() override;
    InfluenceCorner createInfluence() override;
    DiscoveryCorner createDiscovery() override;
    std::shared_ptr<components::WormholeImage> createWormhole() override;
};

}  // namespace tavimore::display::game::board::small

#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/HexDisplay.h"

namespace tavimore::display::game::board::normal {

// The sector tile of the zoomed-in board: fleet markers with ship icons,
// the normal planet displays and the full-size corner marks.
class NormalHexDisplay final : public base::HexDisplay {
    ORVIK_CLASS(NormalHexDisplay)
public:
    // The colour of the ancients' and the defence's markers.
    static constexpr uint32_t SPECIAL_FLEET_COLOR = 0xFFE900;

    NormalHexDisplay(int32_t uniqueID, int32_t planetCount,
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

}  // namespace tavimore::display::game::board::normal

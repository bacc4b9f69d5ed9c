#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerBaseDiscoveryRequestPluginNode.h"

namespace tavimore::logic::player::human::plugin::adhoc {

// The ancient cruiser of a discovery tile: previewed on the UI clone (one
// more cruiser for the seat, built in the tile's sector) and accepted, or,
// at the species' cruiser limit, only a way back to the popup.
class HumanPlayerShipDiscoveryRequestPluginNode : public HumanPlayerBaseDiscoveryRequestPluginNode {
    ORVIK_CLASS(HumanPlayerShipDiscoveryRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerShipDiscoveryRequestPlugin";
    static constexpr const char* SHIP_TEXT = "DISCOVERY_SHIP_TEXT";
    static constexpr const char* SHIP_LIMIT_TEXT = "DISCOVERY_SHIP_LIMIT_TEXT";

    explicit HumanPlayerShipDiscoveryRequestPluginNode(std::string name = NAME);
    ~HumanPlayerShipDiscoveryRequestPluginNode() override;

    bool canHandleDiscovery(const model::discovery::Discovery& discovery) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    void activate() override;
    void deactivate() override;

protected:
    void setupDisplays() override;
    void onAccept() override;
    void onBack() override;
    void cleanUpDisplays() override;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerBaseDiscoveryRequestPluginNode.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::player::human::plugin::adhoc {

// The ancient ship part of a discovery tile: on the UI clone it joins the
// seat's spare parts and may be dragged onto one blueprint slot; accept
// queues the discovery and the part's placement (none keeps it spare).
class HumanPlayerShipPartDiscoveryRequestPluginNode : public HumanPlayerBaseDiscoveryRequestPluginNode {
    ORVIK_CLASS(HumanPlayerShipPartDiscoveryRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerShipPartDiscoveryRequestPlugin";
    static constexpr const char* PART_TEXT = "DISCOVERY_PART_TEXT";

    explicit HumanPlayerShipPartDiscoveryRequestPluginNode(std::string name = NAME);
    ~HumanPlayerShipPartDiscoveryRequestPluginNode() override;

    bool canHandleDiscovery(const model::discovery::Discovery& discovery) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    void activate() override;
    void deactivate() override;

    // The UI controller's drags (open to the tutorial seat).
    virtual void onUpgradeStarted(quandrel::event::Event& event);
    virtual void onUpgradeFinished(quandrel::event::Event& event);
    virtual bool isAcceptEnabled() const { return true; }

    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    int32_t slotIndex() const noexcept { return _slotIndex; }

protected:
    void setupDisplays() override;
    void onAccept() override;
    void onBack() override;
    void cleanUpDisplays() override;

    std::shared_ptr<model::ship::ShipType> _shipType;

private:
    void onPlayerInfo(quandrel::event::Event& event);
    void onUpgradeCanceled(quandrel::event::Event& event);
    int32_t partIndex() const;

    int32_t _slotIndex = -1;
    bool _shipsVisible = false;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc

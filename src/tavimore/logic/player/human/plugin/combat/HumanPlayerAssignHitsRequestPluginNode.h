#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"
#include "tavimore/logic/player/human/plugin/combat/PlacedHits.h"

namespace quandrel::event {
class Event;
}
namespace tavimore::logic::request::combat {
class AssignHitsRequest;
}
namespace tavimore::model::combat {
class Fleet;
class FleetUnit;
}  // namespace tavimore::model::combat
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::ship {
class Ship;
class ShipType;
}  // namespace tavimore::model::ship

namespace tavimore::logic::player::human::plugin::combat {

// The person spreads the seat's salvo, already fired on the battle layer,
// over the enemy ships: shots dragged from the centre panel onto ships, the
// rest (or all) placed by the rules' automatic assignment, then shot. Works
// on the live model (no UI clone); the answer is the request with its
// `assignedHits` filled, queued ready once the hits are hidden.
//
// The table keeps, per enemy unit ID, the hit indexes dropped on it in
// order; a shot once dropped stays dimmed so that it cannot be dragged
// twice. The side button reads SKIP when nothing at all can be placed,
// AUTO-ASSIGN while something can, SHOOT when everything that can still do
// damage is placed (rolls of 6 get no exception in that test).
class HumanPlayerAssignHitsRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerAssignHitsRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerAssignHitsRequestPluginNode";
    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;
    using HitTable = PlacedHits::Table;

    explicit HumanPlayerAssignHitsRequestPluginNode(std::string name = NAME);
    ~HumanPlayerAssignHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void activate() override;
    void deactivate() override;
    // Reveals the salvo's hits and pauses.
    runtime::Value processRequest() override;

    // The inputs, as the battle controller's events report them.
    void onHitPickedUp(int32_t hitIndex);
    void onHitAssigned(int32_t hitIndex, const ColorPtr& destinationColor, int32_t unitID);
    void onHitCanceled(int32_t hitIndex);
    void onShipSelected(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID);
    void onShipDeselected();
    void onShipHitSelected(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID,
                           const std::string& weaponID);
    // The side button: auto places the rest first; both shoot.
    void onSideButton(bool autoAssign);
    void onMapButton();
    void onActionTriggered(const std::string& actionID);

    // True when no unplaced hit can still damage a standing enemy ship.
    bool areAllHitsAssigned();
    const HitTable& hitIndicesByUnitID() const noexcept { return _placed.table(); }
    const ColorPtr& selectedColor() const noexcept { return _selectedColor; }
    const ShipTypePtr& selectedShipType() const noexcept { return _selectedShipType; }

private:
    using Handler = void (HumanPlayerAssignHitsRequestPluginNode::*)(quandrel::event::Event&);
    struct Binding {
        const char* type;
        Handler handler;
    };
    // The battle controller's listened types, each with its handler.
    static const std::vector<Binding>& battleBindings();

    void onRevealed();
    void onHidden();
    void closeShip();
    // The group's selected-ship panel for that unit; "invalid color: " for a side not in the battle.
    void fillSelectedShip(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID);
    void refreshShipCounters(const ColorPtr& ownerColor, int32_t unitID);
    void autoAssignHits();
    void prepareRequest();
    void updateAfterShooting();

    request::combat::AssignHitsRequest& hitsRequest() const;
    ColorPtr seatColor() const;
    std::shared_ptr<model::combat::Fleet> targetFleet() const;
    std::shared_ptr<model::ship::Ship> targetDesign(const model::combat::Fleet& fleet,
                                                    const model::ship::ShipType& shipType) const;

    void onPickedUpEvent(quandrel::event::Event& event);
    void onAssignedEvent(quandrel::event::Event& event);
    void onCanceledEvent(quandrel::event::Event& event);
    void onAutoEvent(quandrel::event::Event& event);
    void onShootEvent(quandrel::event::Event& event);
    void onSelectedEvent(quandrel::event::Event& event);
    void onDeselectedEvent(quandrel::event::Event& event);
    void onHitSelectedEvent(quandrel::event::Event& event);
    void onHideEvent(quandrel::event::Event& event);
    void onBarEvent(quandrel::event::Event& event);

    // Per enemy unit ID.
    PlacedHits _placed;
    ColorPtr _selectedColor;
    ShipTypePtr _selectedShipType;
    bool _shooting = false;
};

}  // namespace tavimore::logic::player::human::plugin::combat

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
class AssignPlanetHitsRequest;
}
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::player::human::plugin::combat {

// The planet twin of the assign-hits plugin: after a battle the seat's
// fleet fires at the populated planets of the battle sector, and the person
// spreads that salvo's hits over the planets by drag, by automatic
// assignment or both, then shoots. Here a hit counts as one population cube
// whatever its weapon; the answer maps hit index to planet index. Works on
// the live model; shows no info texts.
class HumanPlayerAssignPlanetHitsRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerAssignPlanetHitsRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerAssignPlanetHitsRequestPluginNode";
    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using HitTable = PlacedHits::Table;

    explicit HumanPlayerAssignPlanetHitsRequestPluginNode(std::string name = NAME);
    ~HumanPlayerAssignPlanetHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void activate() override;
    void deactivate() override;
    runtime::Value processRequest() override;

    void onHitPickedUp(int32_t hitIndex);
    void onHitAssigned(int32_t hitIndex, const ColorPtr& destinationColor, int32_t planetIndex);
    void onHitCanceled(int32_t hitIndex);
    // A planet's hit marks tapped: its last hit comes back.
    void onPlanetHitSelected(int32_t planetIndex);
    void onSideButton(bool autoAssign);
    void onMapButton();
    void onActionTriggered(const std::string& actionID);

    // True when no unplaced hit that can hit could still take a cube of a
    // planet that has more cubes than hits placed on it.
    bool areAllHitsAssigned();
    const HitTable& hitIndicesByPlanetIndex() const noexcept { return _placed.table(); }

private:
    using Handler = void (HumanPlayerAssignPlanetHitsRequestPluginNode::*)(quandrel::event::Event&);
    struct Binding {
        const char* type;
        Handler handler;
    };
    // The battle controller's listened types, each with its handler.
    static const std::vector<Binding>& battleBindings();

    void onRevealed();
    void onHidden();
    void autoAssignHits();
    void prepareRequest();
    request::combat::AssignPlanetHitsRequest& hitsRequest() const;
    ColorPtr seatColor() const;

    void onPickedUpEvent(quandrel::event::Event& event);
    void onAssignedEvent(quandrel::event::Event& event);
    void onCanceledEvent(quandrel::event::Event& event);
    void onAutoEvent(quandrel::event::Event& event);
    void onShootEvent(quandrel::event::Event& event);
    void onHitSelectedEvent(quandrel::event::Event& event);
    void onHideEvent(quandrel::event::Event& event);
    void onBarEvent(quandrel::event::Event& event);

    // Per planet index.
    PlacedHits _placed;
    bool _shooting = false;
};

}  // namespace tavimore::logic::player::human::plugin::combat

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/ColonizationData.h"

namespace tavimore::logic::player::human::plugin::upkeep {

// A chosen colonization in the Upkeep phase: the person sends the colony
// ships left over to free population places by tapping planets. Every plan
// is previewed on the UI clone (a colony ship less, an income step more);
// accept queues the pending choice and a ColonizeRequest with the plan.
// The board shows the overlay and the planned markers when there is one (a
// seat without a game screen plans on the clone alone).
class HumanPlayerUpkeepColonizationRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerUpkeepColonizationRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerUpkeepColonizationRequestPlugin";
    static constexpr const char* RESOURCE_SELECTED = "resourceSelectedPopupControllerColonizationEvent";

    explicit HumanPlayerUpkeepColonizationRequestPluginNode(std::string name = NAME);
    ~HumanPlayerUpkeepColonizationRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // Makes the UI clone and listens to planet taps and the popup's choice.
    void activate() override;
    // Removes the clone, stops listening and empties the plan.
    void deactivate() override;

    // A tap on a planet of the board.
    void onPlanetSelected(int32_t hexIdx, int32_t planetIndex);
    // The resource chosen in the colonization popup.
    void onResourceSelected(const std::shared_ptr<model::ResourceType>& resourceType);

    // The planned colonizations, one per hex, planet and place, in order of planning.
    const std::vector<ColonizationData>& colonizedData() const noexcept { return _colonizedData; }

    // Open to the tutorial: whether the colonization message enables accept
    // (at least one plan) and cancel (always).
    virtual bool isAcceptForColonization() const;
    virtual bool isCancelForColonization() const;

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;
    // Open to the tutorial: the two messages, each filled while the bar is hidden.
    virtual void showColonizationMessage(bool animated = true);
    virtual void showNoMoreShipsMessage(bool animated = true);

private:
    void fillColonizationMessage();
    void fillNoMoreShipsMessage();
    void onPlanetEvent(quandrel::event::Event& event);
    void onPopupResource(quandrel::event::Event& event);
    // The clone's player (the type error without a clone).
    model::player::PlayerModel& clonePlayer() const;
    void changeCloneIncome(const std::shared_ptr<model::ResourceType>& type, int32_t delta) const;
    // Plans the scratch record: the map, the marker, the clone's ship and income.
    void plan();
    std::vector<ColonizationData>::iterator find(const ColonizationData& data);
    bool isOrbital(int32_t hexIdx, int32_t planetIndex) const;

    ColonizationData _scratch{0, 0};
    std::vector<ColonizationData> _colonizedData;
};

}  // namespace tavimore::logic::player::human::plugin::upkeep

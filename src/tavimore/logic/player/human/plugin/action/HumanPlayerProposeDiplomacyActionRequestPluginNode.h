#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::model {
class PlayerColor;
class ResourceType;
}

namespace tavimore::logic::player::human::plugin::action {

// A chosen proposal of a diplomatic pact, in the Action phase (the HUD's
// shortcut) or the Upkeep phase (offered by the upkeep chooser): the person
// picks the partner and the cube on the proposal popup, and the pick itself
// queues the pending choice and a DiplomacyRequest. In the Upkeep phase the
// bar's back control puts the popup aside to look at the board and brings
// it back.
class HumanPlayerProposeDiplomacyActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerProposeDiplomacyActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerProposeDiplomacyActionRequestPlugin";
    static constexpr const char* SELECTED = "selectedPopupControllerProposeDiplomacyEvent";
    static constexpr const char* INFO_TEXT = "DIPLOMACY_PROPOSAL_INFO_TEXT";
    static constexpr const char* SHOW_POPUP_TEXT = "DIPLOMACY_PROPOSAL_SHOW_POPUP_TEXT";

    explicit HumanPlayerProposeDiplomacyActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerProposeDiplomacyActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    // Any phase.
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    void activate() override;
    void deactivate() override;

    // The popup's pick: the partner and the cube offered.
    void onProposalSelected(const std::shared_ptr<model::PlayerColor>& playerColor,
                            const std::shared_ptr<model::ResourceType>& resourceType);
    bool popupVisible() const noexcept { return _popupVisible; }

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onCancel() override;
    // From the popup to the board and back.
    void onBack() override;

private:
    void onProposalEvent(quandrel::event::Event& event);
    // The bar's contents of each view, filled while the bar is hidden.
    void fillPopupView();
    void fillBoardView();

    bool _popupVisible = false;
};

}  // namespace tavimore::logic::player::human::plugin::action

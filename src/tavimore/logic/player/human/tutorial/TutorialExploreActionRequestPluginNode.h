#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace tavimore::logic::player::human::tutorial {

// A tutorial step's exploration: the normal explore action, taken only at
// the step's key. The first tap counts only on a proper hex (of the middle
// ring unless a step says otherwise); a rejected sector is no choice, so the
// popup stays; the turn cannot go back; and the exploration ends only once
// the person holds the new sector. With the strict connection test a turn is
// accepted only when one of the sector's wormholes also faces an empty hex
// two steps from the centre, so the next exploration has somewhere to go.
// Pages: on set-up, on a proper hex tapped, on a sector taken and on the
// turn accepted.
class TutorialExploreActionRequestPluginNode : public plugin::action::HumanPlayerExploreActionRequestPluginNode,
                                               public TutorialScriptStep {
    ORVIK_CLASS(TutorialExploreActionRequestPluginNode)
public:
    // A step keeps the node name of the plugin it narrows.
    static constexpr const char* NAME = HumanPlayerExploreActionRequestPluginNode::NAME;

    // The four pages of an exploration, "" for none.
    struct Pages {
        std::string setup;
        std::string sector;
        std::string rotate;
        std::string influence;
    };

    explicit TutorialExploreActionRequestPluginNode(TutorialStepKey key = {}, Pages pages = {},
                                                    bool strictConnection = true, std::string name = NAME);
    ~TutorialExploreActionRequestPluginNode() override;

    // The normal test, then the step's key.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;

    virtual int32_t requiredRoundNumber() const { return _key.round; }
    virtual int32_t requiredActionsCount() const { return _key.actionCount; }
    // The hex of the UI clone the first tap may choose.
    virtual bool isProperHexSelected(const model::board::HexModel& hexModel) const;
    virtual std::string tutorialPopupID() const { return _pages.setup; }
    virtual std::string tutorialSectorPopupID() const { return _pages.sector; }
    virtual std::string tutorialRotatePopupID() const { return _pages.rotate; }
    virtual std::string tutorialInfluencePopupID() const { return _pages.influence; }
    bool strictConnection() const noexcept { return _strictConnection; }

    void onHexSelected(int32_t hexIdx) override;
    void onSectorSelected(int32_t index) override;
    // The normal test, and with the strict flag isSelectedHexConnectedCustom too.
    bool isSelectedHexConnected() const override;
    // Some direction from the selected hex leads to an empty hex two steps
    // from the centre, and the placed sector, as it lies, has a wormhole that way.
    bool isSelectedHexConnectedCustom() const;

    TutorialStepKey stepKey() const override { return {requiredRoundNumber(), requiredActionsCount()}; }
    std::vector<std::string> stepPages() const override;

protected:
    void setupDisplays() override;
    void onAccept() override;
    bool isBackForRotation() const override { return false; }

private:
    std::shared_ptr<model::board::HexModel> cloneHex(int32_t hexIdx) const;

    TutorialStepKey _key;
    Pages _pages;
    bool _strictConnection;
};

}  // namespace tavimore::logic::player::human::tutorial

#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepColonizationRequestPluginNode.h"

namespace tavimore::logic::player::human::plugin::action {

// A chosen colonization in the Action phase (the resources panel's
// shortcut, or offered after an explore or influence action). The person
// plans colony ships onto free population places exactly as in the upkeep
// (the same taps, popups, preview on the UI clone and ColonizeRequest), so
// this is that plugin for the other phase; it adds the board's overlay
// around the colonizable planets and the panels' refresh on set-up.
class HumanPlayerColonizationRequestPluginNode : public upkeep::HumanPlayerUpkeepColonizationRequestPluginNode {
    ORVIK_CLASS(HumanPlayerColonizationRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerColonizationRequestPlugin";

    explicit HumanPlayerColonizationRequestPluginNode(std::string name = NAME);
    ~HumanPlayerColonizationRequestPluginNode() override;

    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
};

}  // namespace tavimore::logic::player::human::plugin::action

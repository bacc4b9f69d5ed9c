#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace runtime {
class ClassInfo;
}

namespace tavimore::logic::player::human::plugin::upkeep {

// The Upkeep phase's choice, made without asking the person: each at most
// once per upkeep (the seat's three flags, each raised before its test), it
// offers colonization, then diplomacy, then a trade when the player must
// trade to stay solvent, and otherwise passes; it writes the index and
// hands the request on by re-evaluation. It never pauses.
class HumanPlayerChooseUpkeepActionRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerChooseUpkeepActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerUpkeepChooseActionPlugin";

    explicit HumanPlayerChooseUpkeepActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerChooseUpkeepActionRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Plain errors "ColonizeSpeciesAbility not found" (and the same for
    // Diplomacy, Trade and Pass) when the offered action is missing.
    runtime::Value processRequest() override;

    // The three tests, open to the tutorial's upkeep steps; the player
    // updater asks them too.
    virtual bool canColonize() const;
    virtual bool canFormDiplomaticRelations() const;
    // Science or Materials can be traded into Money (on the UI clone if one
    // exists) and the live player's influence cost plus money income plus
    // money stock is below zero.
    virtual bool canAndHasToTrade() const;

private:
    runtime::Value choose(const runtime::ClassInfo& actionClass, const std::string& failure);
};

}  // namespace tavimore::logic::player::human::plugin::upkeep

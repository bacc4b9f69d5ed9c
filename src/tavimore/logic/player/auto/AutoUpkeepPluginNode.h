#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace tavimore::logic::player::auto_ {

// Passes the upkeep choice of a seat that has nothing to choose: in the
// Upkeep phase, an unanswered ChooseActionRequest of a seat that can neither
// colonise, nor form relations, nor has to and can trade. Every test is made
// on the live model and the seat's own player model in it, never on a UI
// clone (which another seat may have made). Plain error
// "PassSpeciesAbility not found" for a seat offered no pass.
class AutoUpkeepPluginNode : public TavimorePlayerPluginNode {
    ORVIK_CLASS(AutoUpkeepPluginNode)
public:
    explicit AutoUpkeepPluginNode(std::string name = "AutoUpkeepPlugin");
    ~AutoUpkeepPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;

    // False when the seat can trade neither Science nor Materials to Money;
    // otherwise whether its upkeep (influence cost, money income and stock)
    // cannot be paid without trading.
    bool canAndHasToTrade(const std::shared_ptr<model::GameModelNode>& gameModel) const;
};

}  // namespace tavimore::logic::player::auto_

#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace tavimore::logic::player::auto_ {

// Answers retreat questions: a voluntary retreat never, an obligatory one to
// the first hex the rules list for the ship type.
class AutoBattleRetreatRequestPluginNode : public TavimorePlayerPluginNode {
    ORVIK_CLASS(AutoBattleRetreatRequestPluginNode)
public:
    explicit AutoBattleRetreatRequestPluginNode(std::string name = "AutoBattleRetreatRequestPlugin");
    ~AutoBattleRetreatRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::auto_

#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerPluginNode.h"

namespace tavimore::logic::player::fakeplayer {

// Retreats: the prepared answer at the head of the queue (which stays
// there), else no retreat by choice, with the first hex the rules list as
// the hex an obligatory retreat goes to (looked up for that one only).
class FakePlayerBattleRetreatRequestPluginNode : public FakePlayerPluginNode {
    ORVIK_CLASS(FakePlayerBattleRetreatRequestPluginNode)
public:
    explicit FakePlayerBattleRetreatRequestPluginNode(std::string name = "FakePlayerBattleRetreatRequestPluginNode");
    ~FakePlayerBattleRetreatRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::fakeplayer

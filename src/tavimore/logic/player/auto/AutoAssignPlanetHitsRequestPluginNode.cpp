/*
 * Fills an AssignPlanetHitsRequest in place from the rules' automatic assignment. canHandleRequest
 * claims the request by its dynamic type; processRequest takes no argument, so it reads request()
 * and casts again. The hex is that of the live model's battle, not one read from the request, so a
 * battle with a place has to exist when this runs.
 */
#include "tavimore/logic/player/auto/AutoAssignPlanetHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleModel.h"

namespace tavimore::logic::player::auto_ {

using request::combat::AssignPlanetHitsRequest;

ORVIK_DEFINE_CLASS(AutoAssignPlanetHitsRequestPluginNode,
                   "com.veltrane.logic.player.auto::AutoAssignPlanetHitsRequestPluginNode", TavimorePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AutoAssignPlanetHitsRequestPluginNode>());
                   }))

AutoAssignPlanetHitsRequestPluginNode::AutoAssignPlanetHitsRequestPluginNode(std::string name)
    : TavimorePlayerPluginNode(std::move(name)) {}

AutoAssignPlanetHitsRequestPluginNode::~AutoAssignPlanetHitsRequestPluginNode() = default;

bool AutoAssignPlanetHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The cast of a null request is null too, so a null request is declined.
    return std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request) != nullptr;
}

runtime::Value AutoAssignPlanetHitsRequestPluginNode::processRequest() {
    auto hits = std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request());
    if (!hits) RulesSupport::throwNullReference();
    auto live = requireGameModel();
    const auto& battle = RulesSupport::present(live->battleModel());
    const int32_t hexIndex = RulesSupport::present(battle.battlePlaceHexModel()).idx();
    auto assigned = requireGameRules().autoAssignPlanetHitsWithHitIndexes(RulesSupport::present(hits->hitIndexes()),
                                                                          hexIndex, nullptr, live);
    // A null result leaves the request's assignments as they were. Otherwise each pair is written
    // singly: a map of hits 0 and 1 to planet 2 gives assignHitIndex(0, 2) and assignHitIndex(1,
    // 2).
    if (assigned) {
        assigned->forEach(
            [&](const int32_t& hitIndex, const int32_t& planetIndex) { hits->assignHitIndex(hitIndex, planetIndex); });
    }
    // The object handed back is the request that was asked, now carrying the assignments.
    return answerAsSeat(hits);
}

}  // namespace tavimore::logic::player::auto_

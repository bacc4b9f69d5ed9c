/*
 * Configures the third exploration at round 0, action count 5, and replaces the base's rule for
 * which hex the first tap may choose. The base's onHexSelected calls isProperHexSelected before it
 * lets a tap through, so the test here decides where the new sector can go. Strict connection is
 * off, leaving the normal test for the turn.
 */
#include "tavimore/logic/player/human/tutorial/ThirdExploreActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::human::tutorial {

using model::board::HexModel;

ORVIK_DEFINE_CLASS(ThirdExploreActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ThirdExploreActionRequestPluginNode",
                   TutorialExploreActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<ThirdExploreActionRequestPluginNode>());
                   }))

ThirdExploreActionRequestPluginNode::ThirdExploreActionRequestPluginNode()
    : TutorialExploreActionRequestPluginNode(
          TutorialStepKey{0, 5},
          Pages{"tutorial_third_explore_action.html", "tutorial_third_explore_sector.html", "", ""}, false) {}

ThirdExploreActionRequestPluginNode::~ThirdExploreActionRequestPluginNode() = default;

bool ThirdExploreActionRequestPluginNode::isProperHexSelected(const HexModel& hexModel) const {
    auto board = hexModel.boardModel();
    auto centre = board ? board->hexCenter() : nullptr;
    // This replaces the middle-ring test of the base: the hex must lie exactly one step from the
    // centre, and without a board or centre no hex qualifies.
    if (!centre || HexModel::distanceBetweenHexModels(hexModel, *centre) != 1) return false;
    const auto& color = RulesSupport::present(playerModel()).color();
    int32_t held = 0;
    for (const auto& direction : model::board::HexDirection::all()) {
        auto neighbour = hexModel.hexModelForDirection(*direction);
        auto sector = neighbour ? neighbour->sector() : nullptr;
        // Neighbours off the board, without a sector or of another owner do not count.
        if (!sector || sector->ownerColor() != color) continue;
        if (sector->planets() && sector->planets()->size() > 0) ++held;
    }
    // Exactly two, not at least two: with three held neighbours that have planets the hex is
    // refused, and so it is with two held neighbours of which one has no planets, as that gives a
    // count of 1.
    return held == 2;
}

}  // namespace tavimore::logic::player::human::tutorial

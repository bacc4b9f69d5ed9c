/*
 * Plans several explorations as one answer, each on the board that the earlier ones would leave
 * behind. The main method takes a partial copy of the game model, then repeats three steps: plan
 * with the base class's code, add the requests to the result, and play copies of them on the
 * copied model. The hooks for tile and direction are reached through that shared planning, and
 * they adjust which tiles are accepted and how they are turned. The order of the loop matters,
 * since each plan reads the state left by the play before it.
 */
#include "tavimore/logic/ai/strategies/species/DazeroAIExploreStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::ai::strategies::species {

using ai::conditions::CanExploreAICondition;
using model::speciesability::ExploreSpeciesAbility;
using request::action::ExploreRequest;

ORVIK_DEFINE_CLASS(DazeroAIExploreStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::DazeroAIExploreStrategy",
                   action::AIExploreStrategy)

namespace {

// A request of its own for the scratch play, so the one returned is never
// handed to a simulated seat.
request::action::ExploreRequestPtr copyOf(const ExploreRequest& request) {
    // Four fields are carried over into a plain ExploreRequest. A field added to the request later
    // has to be copied here too, or the scratch play will run without it.
    auto copy = std::make_shared<ExploreRequest>();
    copy->setHexIndex(request.hexIndex());
    copy->setHexDirection(request.hexDirection());
    copy->setIsTakeControl(request.isTakeControl());
    copy->setIsCanceled(request.isCanceled());
    return copy;
}

}  // namespace

DazeroAIExploreStrategy::DazeroAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : action::AIExploreStrategy(std::move(aiCharacter), aiConfig) {}

DazeroAIExploreStrategy::~DazeroAIExploreStrategy() = default;

AIStrategy::RequestsPtr DazeroAIExploreStrategy::requestsWithConditions(
    const std::shared_ptr<Conditions>& conditions, const model::player::PlayerModelPtr& playerModel,
    int32_t& discoveriesCount) {
    // The count is an output that the loop adds to, so it is cleared before anything can return or
    // be skipped.
    discoveriesCount = 0;
    const auto& player = RulesSupport::present(playerModel);
    const auto& ability = RulesSupport::present(exploreAbilityOf(player));
    const int32_t hexesToChoose = ability.hexesToChoose();
    // The first exploration uses the condition already evaluated for the decision; later ones
    // build their own from the scratch model.
    auto canExplore = findFulfilledCanExploreAIConditionInConditions(RulesSupport::present(conditions));

    // Only the model is copied. The rules and the helper are the decision's own objects, shared by
    // both configurations.
    const helper::AIConfig scratch(model::GameModelNode::smartPartialCopyForUI(RulesSupport::present(aiConfig().gameModel())),
                           aiConfig().gameRules(), aiConfig().aiHelper());
    // Looked up in the copy by colour, so that planning sees what the scratch plays have done to
    // the seat. The player passed in would still show the state before them.
    auto scratchPlayer = scratch.gameModel()->playerModelForColor(player.color());
    // Limits each simulated action to one hex, because the loop plays the explorations one at a
    // time. The number of tiles to choose from stays that of the real ability.
    auto oneHex = std::make_shared<ExploreSpeciesAbility>(1, ability.sectorsToChoose());

    auto result = Requests::create();
    // With two hexes to choose, the first pass plans and plays, and the second builds a new
    // condition from the played copy, plans and stops. If the second finds nothing to explore, the
    // result holds one request short and is filled up with a cancelled one after the loop, so
    // fillers come last.
    for (int32_t i = 0; i < hexesToChoose; ++i) {
        if (i > 0) {
            // The hexes explorable after the explorations already played.
            canExplore = std::make_shared<CanExploreAICondition>(player.color(), scratch);
        }
        if (!canExplore || !canExplore->isFulfill()) continue;
        int32_t found = 0;
        auto requests = requestsWithCanExploreAICondition(canExplore, scratchPlayer, scratch, found);
        discoveriesCount += found;
        for (const auto& request : RulesSupport::present(requests)) result->add(request);
        // The last exploration is not played, as no later plan would read its outcome.
        if (i + 1 >= hexesToChoose) break;
        auto pack = Requests::create();
        for (const auto& request : *requests) {
            pack->add(copyOf(RulesSupport::present(std::dynamic_pointer_cast<ExploreRequest>(request))));
        }
        // The discovery answer goes in after the explore requests because the pack is answered in
        // order.
        if (found > 0) prepareRequestsForSimulator(*pack);
        simulateExploreAction(*pack, oneHex, player.color(), scratch);
    }
    while (result->size() < hexesToChoose) result->add(nothingToExploreRequest());
    return result;
}

auto DazeroAIExploreStrategy::sectorToExploreWithHexModelToExplore(const HexModelPtr& hexModel,
                                                                   const CanExploreAICondition& canExplore,
                                                                   const model::player::PlayerModelPtr& playerModel,
                                                                   const helper::AIConfig& aiConfig) -> SectorPtr {
    const auto& placed = RulesSupport::present(hexModel).sector();
    // Checked before the base method is called, so no tile is chosen for such a hex. A hex without
    // a tile passes on to the base.
    if (placed && placed->sectorNumber() == model::board::sector::SectorFactory::GDCSSectorNumber()) return nullptr;
    return action::AIExploreStrategy::sectorToExploreWithHexModelToExplore(hexModel, canExplore, playerModel, aiConfig);
}

auto DazeroAIExploreStrategy::hexDirectionForSectorToExplore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                             const model::player::PlayerModelPtr& playerModel,
                                                             const helper::AIConfig& aiConfig) -> HexDirectionPtr {
    // The four weights are matched by position: other player -5, empty sector 0.5, ring 1 -3, ring
    // 2 -1. Swapping two would still compile but would turn tiles differently.
    return hexDirectionForSectorToExploreCore(sector, hexModel, playerModel, aiConfig,
                                              {DAZERO_WEIGHT_FOR_OTHER_PLAYER, DAZERO_WEIGHT_FOR_EMPTY_SECTOR,
                                               DAZERO_WEIGHT_FOR_HEX_FROM_RING1, DAZERO_WEIGHT_FOR_HEX_FROM_RING2});
}

void DazeroAIExploreStrategy::prepareRequestsForSimulator(Requests& requests) {
    auto keep = std::make_shared<request::discovery::DiscoveryRequest>(-1);
    keep->setGetDiscovery(false);
    requests.add(keep);
}

void DazeroAIExploreStrategy::simulateExploreAction(const Requests& requestsPack,
                                                    const std::shared_ptr<ExploreSpeciesAbility>& ability,
                                                    const std::shared_ptr<model::PlayerColor>& playerColor,
                                                    const helper::AIConfig& aiConfig) {
    // The helper plays the model's current player; on the decision's copy
    // that is the seat already, and the scratch copy may say so.
    RulesSupport::present(aiConfig.gameModel()).setCurrentPlayerColor(playerColor);
    // The configuration is const, yet its model is changed here, both by the line above and by the
    // play. Callers must therefore pass the scratch configuration, not the decision's.
    RulesSupport::present(aiConfig.aiHelper()).simulateExploreAction(requestsPack, ability, aiConfig);
}

}  // namespace tavimore::logic::ai::strategies::species

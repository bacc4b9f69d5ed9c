#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {
class AvailableHexesToInfluenceAICondition;
}

namespace tavimore::logic::ai::strategies::action {

// Everything a computer seat does with its influence discs: the Influence
// action after the Influence verdict (the discs the route's influence
// condition chose, up to the action's factor), the sectors it takes over
// after the battles (as many offered ones as it has free discs, each judged
// by isInfluenceSectorOnHexModel) and, when it cannot pay its upkeep, the
// sectors it gives up (poorest first, in the rules' bankruptcy order, until
// the upkeep is payable) with the tracks the freed cubes go back to.
//
// The bankruptcy choice is tried on a partial copy of the model; nothing
// here changes the configuration's model.
class AIInfluenceStrategy : public AIStrategy {
    ORVIK_CLASS(AIInfluenceStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using HexModels = orvik::collection::TypedList<model::board::HexModel>;
    using PopulationTargetsPtr = orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t>;

    AIInfluenceStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIInfluenceStrategy() override;

    // One InfluenceRequest. Without a fulfilled influence condition on the
    // route both of its lists are empty. A null route or player is the
    // runtime's null-reference error, and so is a seat that is not offered
    // the Influence action while the condition is there.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);
    // Appends one TakeControlRequest to result (a new list when null) and
    // returns that list. The offered list is kept in the request as given.
    RequestsPtr takeControlRequestsWithHexIndexes(const orvik::collection::ArrayListPtr& hexIndexes,
                                                  const model::player::PlayerModelPtr& playerModel,
                                                  RequestsPtr result = nullptr);
    // One BankruptcyRequest.
    RequestsPtr bankruptcyRequests(const model::player::PlayerModelPtr& playerModel);

    // Whether an offered sector is worth a disc when taking control: always.
    virtual bool isInfluenceSectorOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel,
                                             const model::player::PlayerModelPtr& playerModel,
                                             const helper::AIConfig& aiConfig);

    // The indexes of the first hexes of the list, at most limit of them; an
    // empty list for none.
    virtual orvik::collection::ArrayListPtr hexIndexesFromHexModels(const std::shared_ptr<HexModels>& hexModels,
                                                                    int32_t limit);
    // The offered hexes the seat takes, in the offered order, while it has
    // free discs; a refused hex costs no disc.
    virtual orvik::collection::ArrayListPtr hexIndexesToAddFromHexIndexes(
        const orvik::collection::ArrayList& hexIndexes, const model::player::PlayerModelPtr& playerModel);
    // The sectors to give up, in order, worked out on a partial copy of the
    // model; populationTargets receives, for each of the three resources,
    // the cubes that go back to its track.
    virtual orvik::collection::ArrayListPtr hexIndexesToRemoveWithPlayerModel(
        const model::player::PlayerModelPtr& playerModel, PopulationTargetsPtr& populationTargets);
    // The first fulfilled influence condition of the route (subclasses
    // included); null for none.
    virtual std::shared_ptr<ai::conditions::AvailableHexesToInfluenceAICondition>
    findFulfilledAvailableHexesToInfluenceAIConditionInConditions(const Conditions& conditions);

    virtual request::action::InfluenceRequestPtr influenceRequestWithHexIndexesToAdd(
        orvik::collection::ArrayListPtr hexIndexesToAdd, orvik::collection::ArrayListPtr hexIndexesToRemove);
    virtual request::combat::TakeControlRequestPtr takeControlRequestForHexIndexes(
        orvik::collection::ArrayListPtr hexIndexes, orvik::collection::ArrayListPtr hexIndexesToAdd);
    virtual request::upkeep::BankruptcyRequestPtr bankruptcyRequestWithHexIndexesToRemove(
        orvik::collection::ArrayListPtr hexIndexesToRemove, PopulationTargetsPtr populationTargets);
};

using AIInfluenceStrategyPtr = std::shared_ptr<AIInfluenceStrategy>;

}  // namespace tavimore::logic::ai::strategies::action

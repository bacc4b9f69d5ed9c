#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"

namespace tavimore::model {
class GameModelNode;
}

namespace tavimore::logic::ai::strategies::action {

// The answers of a Research action after the RD verdict: the research
// request of the plan the research condition chose, in plan order, and,
// when the artifact key is among them, which resource each artifact packet
// becomes (always the scarcest stock, counting the packets already chosen).
// The plan itself comes from the graph; this only turns it into requests.
class AIResearchStrategy : public AIStrategy {
    ORVIK_CLASS(AIResearchStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using Resources = orvik::collection::TypedList<model::ResourceType>;

    AIResearchStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIResearchStrategy() override;

    // The plan of the first fulfilled research-plan condition of the route;
    // without one, a research request of nothing. A null route or player is
    // the runtime's null-reference error.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);

    // Each name's first index in the game's technology list, in plan order.
    virtual std::vector<int32_t> technologiesIndexesToResearchWithReseachPlan(
        const model::player::aiplayer::aidecision::AIResearchPlan& aiResearchPlan,
        const model::player::PlayerModel& playerModel);
    virtual bool isArtifactKeyResearchInTechnologiesToResearch(const std::vector<int32_t>& technologiesIndexesToResearch,
                                                               const model::GameModelNode& gameModel);
    // One resource per packet, chosen on a partial copy of the model so that
    // each packet sees the stock the earlier ones raised.
    virtual std::shared_ptr<Resources> resourcesForArtifactKeyTechnologyWithPacketsCount(
        int32_t packetsCount, const model::player::PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual request::action::ResearchRequestPtr researchRequestWithTechnology(
        const std::vector<int32_t>& technologiesIndexes);
    virtual request::action::research::ArtifactKeyRequestPtr artifactKeyRequestWithPacketsCount(
        int32_t packetsCount, std::shared_ptr<Resources> resources);
};

using AIResearchStrategyPtr = std::shared_ptr<AIResearchStrategy>;

}  // namespace tavimore::logic::ai::strategies::action

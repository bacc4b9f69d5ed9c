/*
 * Translates the research plan found on the route into requests. Technology names become list
 * indexes, and these feed both the research request and the test for the artifact key. The
 * research request is added first; the artifact key request follows only when that technology is
 * among the indexes, with its packets assigned one at a time on a copied model.
 */
#include "tavimore/logic/ai/strategies/action/AIResearchStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AvailableTechnologiesAICondition.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"

namespace tavimore::logic::ai::strategies::action {

using ai::conditions::AvailableTechnologiesAICondition;
using model::ResourceType;
using model::research::technology::TechnologyFactory;
using request::action::ResearchRequest;
using request::action::research::ArtifactKeyRequest;

ORVIK_DEFINE_CLASS(AIResearchStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIResearchStrategy", AIStrategy)

AIResearchStrategy::AIResearchStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIResearchStrategy::~AIResearchStrategy() = default;

AIStrategy::RequestsPtr AIResearchStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                   const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    model::player::aiplayer::aidecision::AIResearchPlanPtr plan;
    for (const auto& condition : RulesSupport::present(conditions)) {
        auto research = std::dynamic_pointer_cast<AvailableTechnologiesAICondition>(condition);
        if (research && research->isFulfill()) {
            // The search ends at the first fulfilled condition even if its plan is null; the index
            // list then stays empty, as it does when no condition matches.
            plan = research->aiResearchPlan();
            break;
        }
    }
    std::vector<int32_t> indexes;
    if (plan) indexes = technologiesIndexesToResearchWithReseachPlan(*plan, player);

    auto result = Requests::create();
    result->add(researchRequestWithTechnology(indexes));
    const auto& gameModel = aiConfig().gameModel();
    // The game model is needed even for an empty plan, since present checks it before the test
    // runs.
    if (isArtifactKeyResearchInTechnologiesToResearch(indexes, RulesSupport::present(gameModel))) {
        int32_t packetsCount = RulesSupport::present(aiConfig().gameRules())
                                   .packetsCountForArtifactKeyForPlayerColor(player.color(), gameModel);
        result->add(artifactKeyRequestWithPacketsCount(
            packetsCount, resourcesForArtifactKeyTechnologyWithPacketsCount(packetsCount, player, aiConfig())));
    }
    return result;
}

// Keeps one index per name, in the order of the names and without removing duplicates. A plan with
// a null name list gives an empty result.
std::vector<int32_t> AIResearchStrategy::technologiesIndexesToResearchWithReseachPlan(
    const model::player::aiplayer::aidecision::AIResearchPlan& aiResearchPlan,
    const model::player::PlayerModel& /*playerModel*/) {
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    std::vector<int32_t> indexes;
    const auto& names = aiResearchPlan.technologyNames();
    if (!names) return indexes;
    for (int32_t i = 0, n = names->size(); i < n; ++i) {
        indexes.push_back(gameModel.idxForTechnologyName(names->get(i).string()));
    }
    return indexes;
}

bool AIResearchStrategy::isArtifactKeyResearchInTechnologiesToResearch(
    const std::vector<int32_t>& technologiesIndexesToResearch, const model::GameModelNode& gameModel) {
    const auto& technologies = RulesSupport::present(gameModel.technologies());
    for (int32_t index : technologiesIndexesToResearch) {
        // Indexes outside the list and empty entries are passed over, so they count as not being
        // the artifact key.
        if (index < 0 || index >= technologies.size()) continue;
        const auto& technology = technologies.at(index);
        if (technology && technology->name() == TechnologyFactory::artifactKeyTechnology()) return true;
    }
    return false;
}

std::shared_ptr<AIResearchStrategy::Resources> AIResearchStrategy::resourcesForArtifactKeyTechnologyWithPacketsCount(
    int32_t packetsCount, const model::player::PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    auto copy = model::GameModelNode::smartPartialCopyForUI(RulesSupport::present(aiConfig.gameModel()));
    // The player passed in supplies only the colour; stocks are read from and raised on the seat
    // of that colour inside the copy, which therefore has to live until the loop is done.
    auto& seat = *RulesSupport::playerModelFor(playerModel.color(), *copy);
    int32_t packetSize = RulesSupport::present(aiConfig.gameRules()).packetSizeForArtifactKey();
    auto resources = Resources::create();
    // A count of zero or less gives an empty list.
    for (int32_t packet = 0; packet < packetsCount; ++packet) {
        int32_t money = seat.resourcesForType(*ResourceType::Money());
        int32_t science = seat.resourcesForType(*ResourceType::Science());
        int32_t materials = seat.resourcesForType(*ResourceType::Materials());
        // The scarcest stock; on a tie materials, then science, then money.
        const std::shared_ptr<ResourceType>* chosen = nullptr;
        // Two comparisons are enough to find the minimum. With money 2, science 2, materials 5 and
        // a packet size of 5, the first packet goes to science, making it 7, the second to money,
        // also 7, and the third to materials. The strict comparisons produce the tie order, so
        // changing one to <= would change the choices.
        if (money < science) {
            chosen = money < materials ? &ResourceType::Money() : &ResourceType::Materials();
        } else {
            chosen = science < materials ? &ResourceType::Science() : &ResourceType::Materials();
        }
        resources->add(*chosen);
        // Raising the stock before the next round is what spreads the packets; without it each one
        // would go to the same resource.
        seat.addResources(packetSize, **chosen);
    }
    return resources;
}

// Indexes are added in the order given, so the request keeps the plan's order, and an empty vector
// makes a request with nothing to research.
request::action::ResearchRequestPtr AIResearchStrategy::researchRequestWithTechnology(
    const std::vector<int32_t>& technologiesIndexes) {
    auto request = std::make_shared<ResearchRequest>();
    for (int32_t index : technologiesIndexes) request->addResearchTechnology(index);
    return request;
}

// The list should hold one resource for each packet counted, as the loop that builds it does for a
// positive count.
request::action::research::ArtifactKeyRequestPtr AIResearchStrategy::artifactKeyRequestWithPacketsCount(
    int32_t packetsCount, std::shared_ptr<Resources> resources) {
    auto request = std::make_shared<ArtifactKeyRequest>(packetsCount);
    request->setChoseResources(std::move(resources));
    return request;
}

}  // namespace tavimore::logic::ai::strategies::action

/*
 * Plans which technologies to research by trying out sequences on copies of the game model. Two
 * copies are kept side by side: one with the seat's resources after reservations, and one where
 * trade has also been turned into science. A recursive search extends plans one technology at a
 * time, preferring direct payment and falling back on trade, and gathers each plan it forms. The
 * gathered plans are sorted, and the first that satisfies the must-have names goes into the walk
 * data.
 */
#include "tavimore/logic/ai/conditions/AvailableTechnologiesAICondition.h"

#include <cstdlib>
#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/conditions/comparator/ResearchPlanByWeightComparator.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

using model::GameModelNode;
using model::ModelUtil;
using model::player::PlayerModelPtr;
using model::research::technology::Technology;

ORVIK_DEFINE_CLASS(
    AvailableTechnologiesAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AvailableTechnologiesAICondition",
    AICondition)

namespace {

// A look-ahead: a partial copy of a model, the seat in it and the
// configuration over it.
struct Trial {
    PlayerModelPtr player;
    helper::AIConfig config;
};

// The player is looked up again in the copy, because the caller's player object belongs to the
// source model. Rules and helper are passed on as they are; only the model and the player differ.
Trial copyOf(const helper::AIConfig& config, const std::shared_ptr<model::PlayerColor>& color) {
    auto copy = GameModelNode::smartPartialCopyForUI(RulesSupport::present(config.gameModel()));
    auto player = RulesSupport::playerModelFor(color, *copy);
    return {std::move(player), helper::AIConfig(copy, config.gameRules(), config.aiHelper())};
}

Trial researchedCopy(const helper::AIConfig& config, const std::shared_ptr<model::PlayerColor>& color,
                     int32_t technologyIdx) {
    // The copy is made first and the research applied to it, so the caller's configuration can
    // serve again for the next technology. The technology is named by index, which means the same
    // thing in both models, unlike a pointer.
    Trial trial = copyOf(config, color);
    RulesSupport::present(config.gameRules())
        .researchTechnologyWithIdx(technologyIdx, false, color, trial.config.gameModel());
    return trial;
}

}  // namespace

AvailableTechnologiesAICondition::AvailableTechnologiesAICondition(
    StrategyPtr chooseTechnologyStrategy, const std::shared_ptr<model::PlayerColor>& playerColor,
    const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig), _chooseTechnologyStrategy(std::move(chooseTechnologyStrategy)) {}

AvailableTechnologiesAICondition::~AvailableTechnologiesAICondition() = default;

void AvailableTechnologiesAICondition::evaluate() {
    AICondition::evaluate();
    const auto& player = RulesSupport::present(currentPlayerModel());
    const auto& color = player.color();
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());

    // The order counts: reservations are applied to the first copy before the second is made from
    // it, so both start from the same resources and differ only by the trade.
    Trial before = copyOf(aiConfig(), color);
    applyReservedResourcesToPlayerModel(before.player);
    Trial after = copyOf(before.config, color);
    helper.applyResourcesFromTradeForResourceType(model::ResourceType::Science(), after.player, after.config);

    // The route reaches this condition only while Research is offered.
    int32_t factor = RulesSupport::present(OfferedAction::of<model::speciesability::ResearchSpeciesAbility>(player))
                         .researchFactor();
    const auto& offer = RulesSupport::present(
        RulesSupport::present(RulesSupport::present(before.config.gameModel()).researchTrack()).technologies());
    // The factor is passed twice: as the research count, which stays the same through the
    // recursion, and as the depth, which falls by one at each level and so limits the length of a
    // plan.
    PlansPtr schedule = prepareResearchScheduleWithTechnologySet(offer, nullptr, before.player, before.config,
                                                                 after.player, after.config, factor, factor);
    _aiResearchPlan = researchPlanBasedOnResearchSchedule(schedule);
    // Walk data is written only when a plan was found; otherwise the false result is the only
    // sign.
    if (_aiResearchPlan) walkData().setResearchPlan(_aiResearchPlan);
    setResult(_aiResearchPlan != nullptr);
}

// With depth 2 and an offer of A and B, both affordable in either order, the result holds A-B, A,
// B-A and B. Each level handles one further technology: plan is the sequence so far, null at the
// top level.
auto AvailableTechnologiesAICondition::prepareResearchScheduleWithTechnologySet(
    const orvik::collection::MultiSet& technologies, const PlanPtr& plan, const PlayerModelPtr& beforePlayerModel,
    const helper::AIConfig& beforeConfig, const PlayerModelPtr& /*afterPlayerModel: found by colour*/,
    const helper::AIConfig& afterConfig, int32_t researchCount, int32_t depth) -> PlansPtr {
    if (researchCount <= 0) return nullptr;
    auto& rules = RulesSupport::present(beforeConfig.gameRules());
    const auto& beforePlayer = RulesSupport::present(beforePlayerModel);
    const auto& color = beforePlayer.color();
    const auto& beforeModel = beforeConfig.gameModel();
    const auto& afterModel = afterConfig.gameModel();
    const auto& owned = RulesSupport::present(beforePlayer.technologyTrack());
    const auto& afterOffer = RulesSupport::present(RulesSupport::present(afterModel).researchTrack());
    auto schedule = Plans::create();

    // The multiset's own order: it walks each distinct technology once.
    auto walk = technologies.iterator();
    while (walk->hasNext()) {
        auto technology = walk->next().as<Technology>();
        // Owned technologies are matched by name, since the offer may come from a different copy
        // than the player.
        if (!technology || owned.hasTechnologyWithName(technology->name())) continue;
        const std::string& name = technology->name();
        bool direct = rules.canResearchTechnology(technology, false, color, beforeModel);
        int32_t need = 0;
        if (!direct) {
            // Not payable directly, so the same technology is looked up by name in the copy with
            // traded science. If that copy does not offer it or cannot pay either, the technology
            // is passed over.
            auto traded = afterOffer.technologyWithName(name);
            if (!traded || !rules.canResearchTechnology(traded, false, color, afterModel)) continue;
            int64_t lacking = int64_t{beforePlayer.resourcesForType(*model::ResourceType::Science())} -
                              rules.currentTechnologyCost(technology, color, beforeModel);
            // The science to be traded for: with 3 science and a cost of 5 the difference is -2
            // and the need is 2. It stays 0 for a direct purchase.
            need = ModelUtil::addInt(0, std::llabs(lacking));
        }
        double weight = RulesSupport::present(_chooseTechnologyStrategy)
                            .weightForResearchTechnologyName(name, need, color, beforeConfig);
        // Without a positive weight the technology is dropped along with all longer plans that
        // would go through it at this point.
        if (weight <= 0) continue;

        PlanPtr candidate;
        if (plan) {
            // The clone is extended instead of plan itself, because the other technologies of this
            // loop start from the same plan.
            candidate = std::dynamic_pointer_cast<Plan>(plan->clone());
            RulesSupport::present(candidate->technologyNames()).add(runtime::Value(name));
            // Weight and traded science are totals over the whole sequence: a plan of weight 2
            // extended by a technology of weight 1.5 weighs 3.5.
            candidate->setWeight(candidate->weight() + weight);
            candidate->setScienceToTrade(ModelUtil::addInt(candidate->scienceToTrade(), need));
        } else {
            candidate = std::make_shared<Plan>();
            candidate->initializeWithTechnologyName(weight, name, need);
        }

        if (depth - 1 > 0) {
            int32_t idx = RulesSupport::present(beforeModel).idxForTechnology(technology);
            Trial nextAfter = researchedCopy(afterConfig, color, idx);
            // When trade was needed, the untraded copy could not have paid, so the next level goes
            // on with it unchanged while the traded copy moves ahead.
            Trial nextBefore =
                direct ? researchedCopy(beforeConfig, color, idx) : Trial{beforePlayerModel, beforeConfig};
            // The next offer is read from the advanced copy. It is a reference into that model, so
            // nextAfter has to live until the recursive call returns.
            const auto& nextOffer = RulesSupport::present(
                RulesSupport::present(RulesSupport::present(nextAfter.config.gameModel()).researchTrack())
                    .technologies());
            PlansPtr longer =
                prepareResearchScheduleWithTechnologySet(nextOffer, candidate, nextBefore.player, nextBefore.config,
                                                         nextAfter.player, nextAfter.config, researchCount, depth - 1);
            if (longer) schedule->addAll(*longer);
        }
        // The shorter plan is added as well, so stopping early competes with its own continuations
        // when the plans are sorted.
        schedule->add(candidate);
    }
    return schedule->isEmpty() ? nullptr : schedule;
}

// The schedule is sorted in place, then searched from the front. Without must-have names the first
// plan wins.
auto AvailableTechnologiesAICondition::researchPlanBasedOnResearchSchedule(const PlansPtr& schedule) -> PlanPtr {
    if (!schedule || schedule->isEmpty()) return nullptr;
    sortByWeight(*schedule);
    const graph::FlowData& data = walkData();
    const auto& mustHave = data.availableMustHaveTechnologyNames();
    if (!mustHave) return schedule->at(0);
    // Plans form the outer loop, so plan order beats name order: for sorted plans X, Y, Z and
    // must-have names Z, Y the answer is Y. One matching name is enough.
    for (const auto& candidate : *schedule) {
        for (int32_t i = 0; i < mustHave->size(); ++i) {
            if (planHoldsTechnologyName(*candidate, mustHave->get(i).string())) return candidate;
        }
    }
    // No plan holds a must-have name, which also covers an empty list of names. The seat then gets
    // no plan at all, and evaluate reports false.
    return nullptr;
}

void AvailableTechnologiesAICondition::sortByWeight(Plans& schedule) {
    orvik::collection::CollectionUtil::sort(schedule, std::make_shared<comparator::ResearchPlanByWeightComparator>());
}

bool AvailableTechnologiesAICondition::planHoldsTechnologyName(const Plan& plan, const std::string& technologyName) {
    return RulesSupport::present(plan.technologyNames()).contains(runtime::Value(technologyName));
}

}  // namespace tavimore::logic::ai::conditions

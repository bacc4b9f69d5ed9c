/*
 * Tells whether technologies from a priority list can still be acquired, and publishes their names
 * to limit later research planning. The constructor builds the list from the seat's situation, and
 * evaluate compares it with the current offer and the seat's current technologies. Because the
 * list is not rebuilt, a change in the seat's planets after construction has no effect on it.
 */
#include "tavimore/logic/ai/conditions/AvailableMustHaveTechnologiesAICondition.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

namespace tavimore::logic::ai::conditions {

using model::ResourceType;

ORVIK_DEFINE_CLASS(
    AvailableMustHaveTechnologiesAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AvailableMustHaveTechnologiesAICondition",
    AICondition)

AvailableMustHaveTechnologiesAICondition::AvailableMustHaveTechnologiesAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {
    const auto& playerModel = currentPlayerModel();
    const auto& owned = RulesSupport::present(RulesSupport::present(playerModel).technologyTrack());
    // Order matters: names added below rank after these five, and evaluate keeps the order when it
    // filters.
    _mustHaveTechnologyNames = {"plasma-missile", "neutron-bombs", "monolith", "advanced-robotics", "starbase"};
    // A seat owning plasma-missile gets six names here, the last being positron-computer. The
    // owned plasma-missile stays in the list and is dropped by evaluate.
    if (owned.hasTechnologyWithName("plasma-missile")) {
        addMustHaveTechnologyName("positron-computer");
    } else {
        addMustHaveTechnologyName("plasma-cannon");
        addMustHaveTechnologyName("improved-hull");
    }
    const auto& helper = RulesSupport::present(aiConfig.aiHelper());
    // Captures by reference, which is fine because the lambda is used only inside this
    // constructor.
    auto advancedPlaces = [&](const std::shared_ptr<ResourceType>& type) {
        return helper.advancedPopulationPlanetsForResourceType(type, playerModel, aiConfig);
    };
    // The three tests are independent, so none to three names are added. One advanced money place
    // is enough, while science and materials need two.
    if (advancedPlaces(ResourceType::Science()) >= 2) addMustHaveTechnologyName("advanced-labs");
    if (advancedPlaces(ResourceType::Money()) >= 1) addMustHaveTechnologyName("advanced-economy");
    if (advancedPlaces(ResourceType::Materials()) >= 2) addMustHaveTechnologyName("advanced-mining");
}

AvailableMustHaveTechnologiesAICondition::~AvailableMustHaveTechnologiesAICondition() = default;

void AvailableMustHaveTechnologiesAICondition::evaluate() {
    AICondition::evaluate();
    setResult(false);
    const auto& offer = RulesSupport::present(RulesSupport::present(aiConfig().gameModel()).researchTrack());
    const auto& owned = RulesSupport::present(RulesSupport::present(currentPlayerModel()).technologyTrack());
    auto names = orvik::collection::ArrayList::create();
    for (const auto& name : _mustHaveTechnologyNames) {
        // Both sides are read afresh on each evaluation, so a technology bought or sold out since
        // construction drops out.
        if (offer.technologyWithName(name) && !owned.hasTechnologyWithName(name)) names->add(runtime::Value(name));
    }
    // Returns before the walk data is touched; an empty list is never published.
    if (names->isEmpty()) return;
    walkData().setAvailableMustHaveTechnologyNames(std::move(names));
    setResult(true);
}

}  // namespace tavimore::logic::ai::conditions

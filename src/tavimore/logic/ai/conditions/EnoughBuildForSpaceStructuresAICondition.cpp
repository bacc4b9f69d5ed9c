/*
 * Plans building one type of space structure with what remains of the Build action, and records
 * the plan for the walk. evaluate works out how many may be built, then repeatedly finds a place
 * and builds there on a planning copy until the count is reached or no place will do. The outcome
 * is a list of records, a reservation for their materials and an extended build schedule, which
 * lowers the count when such a condition is evaluated later in the walk.
 */
#include "tavimore/logic/ai/conditions/EnoughBuildForSpaceStructuresAICondition.h"

#include <algorithm>
#include <utility>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/graph/FlowDataKeys.h"
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructure.h"

namespace tavimore::logic::ai::conditions {

using request::action::build::BuildingSpaceStructureInfo;
using Records = orvik::collection::TypedList<BuildingSpaceStructureInfo>;

ORVIK_DEFINE_CLASS(EnoughBuildForSpaceStructuresAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::EnoughBuildForSpaceStructuresAICondition",
                   AICondition)

EnoughBuildForSpaceStructuresAICondition::EnoughBuildForSpaceStructuresAICondition(
    std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType,
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig), _spaceStructureType(std::move(spaceStructureType)) {}

EnoughBuildForSpaceStructuresAICondition::~EnoughBuildForSpaceStructuresAICondition() = default;

void EnoughBuildForSpaceStructuresAICondition::evaluate() {
    AICondition::evaluate();
    setResult(false);
    graph::FlowData& data = walkData();
    const auto& player = RulesSupport::present(currentPlayerModel());
    auto build = OfferedAction::of<model::speciesability::BuildSpeciesAbility>(player);
    if (!build) return;
    auto schedule = data.entireBuildSchedule();
    int32_t count = build->buildFactor();
    // Entries already scheduled use up the same action. With a build factor of 3, 2 entries leave
    // 1, and 4 entries leave 0 rather than -1.
    if (schedule) count = std::max(0, count - schedule->size());
    if (_spaceStructureType == model::structure::SpaceStructureType::Orbital() &&
        data.contains(graph::FlowDataKeys::orbitalsLimit())) {
        count = std::min(count, data.orbitalsLimit());
    }

    // One copy serves the whole loop, so each structure built on it reduces what the next one can
    // be paid from.
    PlanningCopy trade = PlanningCopy::withMaterialsTrade(PlanningCopy::reserved(selfAs<AICondition>()));
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    int32_t cost = RulesSupport::present(RulesSupport::present(player.species())
                                             .spacesStructureForType(RulesSupport::present(_spaceStructureType)))
                       .cost();
    auto records = Records::create();
    int32_t total = 0;
    for (int32_t k = 0; k < count; ++k) {
        auto place = hexModelForBuildSpaceStructureForPlayerModel(trade);
        // A refused place would be found again by every later pass.
        if (!place ||
            !rules.canBuildSpaceStructure(_spaceStructureType, place->idx(), player.color(), trade.config.gameModel())) {
            break;
        }
        // One record for each structure; the place served to test that it can be built and is not
        // put in the record.
        records->add(std::make_shared<BuildingSpaceStructureInfo>(_spaceStructureType, 1, -1));
        total += cost;
        // Building on the copy makes the next search pass over this sector.
        rules.buildSpaceStructure(_spaceStructureType, place->idx(), player.color(), trade.config.gameModel());
    }
    if (records->isEmpty()) return;
    // Sets the materials aside so that later planning does not count on them again; 2 structures
    // costing 4 each reserve 8.
    addReservedResourcesForResourceType(*model::ResourceType::Materials(), total);
    data.setSpaceStructuresToBuild(records);
    // An existing schedule is extended in place. A first one gets a list of its own, since sharing
    // records would make later additions appear among the structures to build as well.
    if (schedule) {
        schedule->addAll(*records);
    } else {
        auto entire = Records::create();
        entire->addAll(*records);
        data.setEntireBuildSchedule(entire);
    }
    setResult(true);
}

std::shared_ptr<model::board::HexModel>
EnoughBuildForSpaceStructuresAICondition::hexModelForBuildSpaceStructureForPlayerModel(
    const PlanningCopy& planningCopy) {
    const auto& gameModel = RulesSupport::present(planningCopy.config.gameModel());
    auto& rules = RulesSupport::present(planningCopy.config.gameRules());
    const auto& color = RulesSupport::present(planningCopy.player).color();
    const auto& type = RulesSupport::present(_spaceStructureType);
    for (const auto& sector : *RulesSupport::present(gameModel.boardModel()).sectors()) {
        if (sector->ownerColor() != color || sector->spaceStructureForType(type) > 0) continue;
        int32_t others = 0;
        for (const auto& other : model::PlayerColor::all()) {
            if (other != color && sector->allShipsPerPlayer(*other) > 0) ++others;
        }
        // others counts colours, not ships: three ships of one colour make 1. A sector with one
        // foreign colour is usable only when the rules let the seat stand with ancients there, and
        // two or more rule it out.
        if (others == 0 ||
            (others == 1 && rules.canPlayerStandWithAncientOnSector(color, sector, planningCopy.config.gameModel()))) {
            return AIConditionSupport::hexOfSector(gameModel, *sector);
        }
    }
    return nullptr;
}

}  // namespace tavimore::logic::ai::conditions

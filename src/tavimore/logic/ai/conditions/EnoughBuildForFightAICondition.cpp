/*
 * Plans what one Build action should add to bring the seat's ships up to a target fleet. evaluate
 * gathers the units, the offered action and the places, then shipsToBuildWithPlacesToBuild tries
 * the places one after another on copies of the game, and only the finished plan is written to the
 * walk data. The two acceptance steps, one per place and one for the plan as a whole, are virtual,
 * so a derived condition can change what is worth building without touching the planning loop.
 */
#include "tavimore/logic/ai/conditions/EnoughBuildForFightAICondition.h"

#include <algorithm>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

using request::action::build::BuildingShipInfo;
using model::ship::ShipType;

ORVIK_DEFINE_CLASS(EnoughBuildForFightAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::EnoughBuildForFightAICondition",
                   AICondition)

EnoughBuildForFightAICondition::EnoughBuildForFightAICondition(
    std::shared_ptr<Units> shipSetUnits, const std::shared_ptr<model::PlayerColor>& playerColor,
    const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig), _shipSetUnits(std::move(shipSetUnits)) {}

EnoughBuildForFightAICondition::~EnoughBuildForFightAICondition() = default;

void EnoughBuildForFightAICondition::evaluate() {
    AICondition::evaluate();
    setResult(false);
    graph::FlowData& data = walkData();
    // Units given at construction take precedence over those found by the walk; with neither, the
    // condition stays unfulfilled.
    auto units = _shipSetUnits ? _shipSetUnits : data.foundShipUnits();
    if (!units) return;
    const auto& player = RulesSupport::present(currentPlayerModel());
    auto build = OfferedAction::of<model::speciesability::BuildSpeciesAbility>(player);
    if (!build) return;

    PlanningCopy trade = PlanningCopy::withMaterialsTrade(PlanningCopy::reserved(selfAs<AICondition>()));
    auto places = data.placesToBuild();
    if (!places) {
        auto place = hexModelForBuildShipsWithPlayerModel(trade);
        if (!place) return;
        // The place as the decision's model holds it: findings never point
        // into a copy.
        places = HexList::create(1);
        places->add(RulesSupport::present(RulesSupport::present(aiConfig().gameModel()).boardModel())
                        .hexModelForIndex(place->idx()));
    }
    auto plan = shipsToBuildWithPlacesToBuild(*places, *units, build->buildFactor(), trade);
    if (!plan || plan->isEmpty()) return;
    int32_t total = plannedShipsToBuildCountForShipsToBuild(*plan);
    bool important = isImportantBuildInShipsToBuild(*plan);
    // One Interceptor gives a total of 1 and is not important by this class's rule, so it is
    // turned down here, while two Interceptors or one Starbase pass.
    if (total >= 2 || important) {
        data.setShipsToBuild(plan);
        setResult(true);
    }
}

std::shared_ptr<model::board::HexModel> EnoughBuildForFightAICondition::hexModelForBuildShipsWithPlayerModel(
    const PlanningCopy& planningCopy) {
    const auto& gameModel = RulesSupport::present(planningCopy.config.gameModel());
    const auto& color = RulesSupport::present(planningCopy.player).color();
    // Sectors are taken from the copy, so the returned hex belongs to it and the caller has to
    // translate it by index.
    for (const auto& sector : *RulesSupport::present(gameModel.boardModel()).sectors()) {
        if (sector->ownerColor() == color) return AIConditionSupport::hexOfSector(gameModel, *sector);
    }
    return nullptr;
}

auto EnoughBuildForFightAICondition::shipsToBuildWithPlacesToBuild(const HexList& placesToBuild, const Units& units,
                                                                   int32_t buildCount, const PlanningCopy& tradeCopy)
    -> std::shared_ptr<ShipsToBuild> {
    auto plan = ShipsToBuild::create();
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    PlanningCopy accepted = tradeCopy;
    int32_t remaining = buildCount;
    for (const auto& place : placesToBuild) {
        int32_t hexIndex = RulesSupport::present(place).idx();
        // Each place works on its own copy so that ships built for a rejected place, and the
        // materials they cost, vanish with it.
        PlanningCopy trial = PlanningCopy::of(accepted.config, color);
        auto planned = ShipsToBuild::create();
        for (const auto& unit : units) {
            // What the target still lacks, counted on the trial so that ships built at accepted
            // places are included, and capped by the builds left. A target of 4 with 1 owned and 2
            // builds left gives 2; owning more than the target gives a negative number, which the
            // check below skips.
            const auto& type = RulesSupport::present(unit).shipType();
            int32_t wanted = std::min(unit->shipsCount() - trial.player->shipsForType(RulesSupport::present(type)),
                                      remaining);
            // Lowered until the rules allow the whole batch: if 3 cannot be built but 2 can, the
            // count is 2.
            int32_t count = wanted;
            while (count >= 1 && !rules.canBuildShips(type, count, color, trial.config.gameModel())) --count;
            if (count < 1) continue;
            planned->add(std::make_shared<BuildingShipInfo>(type, count, hexIndex));
            // Built on the trial at once so the checks for the next unit see the state these ships
            // leave behind.
            for (int32_t k = 0; k < count; ++k) rules.buildShip(type, hexIndex, color, trial.config.gameModel());
            remaining -= count;
        }
        if (!planned->isEmpty() && isSufficientBuildForShipsToBuild(*planned, place)) {
            plan->addAll(*planned);
            // Later places continue from this state, with these ships built and paid for.
            accepted = trial;
        }
    }
    return plan;
}

bool EnoughBuildForFightAICondition::isSufficientBuildForShipsToBuild(const ShipsToBuild&,
                                                                      const std::shared_ptr<model::board::HexModel>&) {
    return true;
}

int32_t EnoughBuildForFightAICondition::plannedShipsToBuildCountForShipsToBuild(const ShipsToBuild& shipsToBuild) {
    int32_t total = 0;
    for (const auto& record : shipsToBuild) total += RulesSupport::present(record).count();
    return total;
}

bool EnoughBuildForFightAICondition::isImportantBuildInShipsToBuild(const ShipsToBuild& shipsToBuild) {
    for (const auto& record : shipsToBuild) {
        const auto& type = RulesSupport::present(record).shipType();
        if (type == ShipType::Dreadnought() || type == ShipType::Starbase()) return true;
    }
    return false;
}

}  // namespace tavimore::logic::ai::conditions

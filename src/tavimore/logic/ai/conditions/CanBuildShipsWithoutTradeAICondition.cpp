/*
 * Splits the walk's build plan into runs of ships, orders them by cost and picks the first one the
 * seat can pay, either at once or after a trade. Each run is tried against two planning copies,
 * one with the reservations taken off and one that adds a materials trade to it. The outcome is
 * either a variant to build or a resource type and count to trade, never both.
 */
#include "tavimore/logic/ai/conditions/CanBuildShipsWithoutTradeAICondition.h"

#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/comparator/VariantByCostComparator.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::conditions {

using request::action::build::BuildingShipInfo;

ORVIK_DEFINE_CLASS(
    CanBuildShipsWithoutTradeAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanBuildShipsWithoutTradeAICondition",
    CanDoWithoutTradeAICondition)

namespace {

// Compares record by record in list order, so ship A then B differs from B then A even though both
// hold the same ships.
bool sameVariant(const CanBuildShipsWithoutTradeAICondition::Variant& a,
                 const CanBuildShipsWithoutTradeAICondition::Variant& b) {
    if (a.size() != b.size()) return false;
    for (int32_t i = 0; i < a.size(); ++i) {
        if (!RulesSupport::present(a.at(i)).equals(runtime::Value(b.at(i)))) return false;
    }
    return true;
}

}  // namespace

CanBuildShipsWithoutTradeAICondition::~CanBuildShipsWithoutTradeAICondition() = default;

void CanBuildShipsWithoutTradeAICondition::evaluate() {
    CanDoWithoutTradeAICondition::evaluate();
    // Cleared before the early return, so a walk without a plan cannot leave the outcome of an
    // earlier evaluation behind.
    _shipsToBuild = nullptr;
    setResourceTypeToTrade(nullptr);
    setResourcesCountToTrade(0);
    const auto& plan = walkData().shipsToBuild();
    if (!plan) return;
    auto variants = allVariantsForRecommendedShips(*plan);
    PlanningCopy reserved = PlanningCopy::reserved(selfAs<AICondition>());
    PlanningCopy trade = PlanningCopy::withMaterialsTrade(reserved);
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    // With 6 materials in the reserved copy, 9 in the trade copy and otherwise allowed variants
    // costing 12, 8 and 5, the 12 fails in both and the 8 passes only with the trade, so 8 - 6 = 2
    // is named and the 5 is not tried.
    for (const auto& variant : *variants) {
        if (canBuildShipsWithVariant(*variant, reserved)) {
            _shipsToBuild = variant;
            return;
        }
        if (canBuildShipsWithVariant(*variant, trade)) {
            setResourceTypeToTrade(model::ResourceType::Materials());
            setResourcesCountToTrade(helper.variantCostFor(*variant, reserved.player) - reserved.materials());
            setResult(false);
            return;
        }
    }
}

auto CanBuildShipsWithoutTradeAICondition::allVariantsForRecommendedShips(const Variant& recommendedShips) const
    -> std::shared_ptr<Variants> {
    std::vector<std::shared_ptr<model::ship::ShipType>> ships;
    for (const auto& record : recommendedShips) {
        for (int32_t k = 0; k < RulesSupport::present(record).count(); ++k) {
            if (static_cast<int32_t>(ships.size()) < MAX_SHIPS_TO_BUILD) ships.push_back(record->shipType());
        }
    }
    auto variants = Variants::create();
    auto offer = [&](const std::shared_ptr<Variant>& variant) {
        for (const auto& known : *variants) {
            if (sameVariant(*known, *variant)) return;
        }
        variants->add(variant);
    };
    // Each start i grows one run up to the end of the list. Ships A, A, B give A; 2A; 2A+B; then A
    // again, dropped by offer; A+B; and B, five variants in all. Ten ships make at most 55 runs.
    for (size_t i = 0; i < ships.size(); ++i) {
        auto variant = Variant::create();
        addShipType(*variant, ships[i]);
        offer(variant);
        for (size_t j = i + 1; j < ships.size(); ++j) {
            // The previous variant is already in the list, and addShipType raises counts in place,
            // so growing it without a copy would change the shorter run too.
            variant = createVariantBasedOnVariant(variant);
            addShipType(*variant, ships[j]);
            offer(variant);
        }
    }
    // Equal costs stay in the order made: the project's sort is stable.
    orvik::collection::CollectionUtil::sort(
        *variants, std::make_shared<comparator::VariantByCostComparator>(currentPlayerModel(), aiConfig()));
    return variants;
}

void CanBuildShipsWithoutTradeAICondition::addShipType(Variant& variant,
                                                       const std::shared_ptr<model::ship::ShipType>& shipType) const {
    for (const auto& record : variant) {
        // Types match by pointer, which counts on one shared object per ship type.
        if (RulesSupport::present(record).shipType() == shipType) {
            record->setCount(record->count() + 1);
            return;
        }
    }
    variant.add(std::make_shared<BuildingShipInfo>(shipType, 1, -1));
}

auto CanBuildShipsWithoutTradeAICondition::createVariantBasedOnVariant(const std::shared_ptr<Variant>& variant) const
    -> std::shared_ptr<Variant> {
    auto copy = Variant::create();
    if (!variant) return copy;
    for (const auto& record : *variant) {
        const auto& info = RulesSupport::present(record);
        copy->add(std::make_shared<BuildingShipInfo>(info.shipType(), info.count(), info.destHexIndex()));
    }
    return copy;
}

bool CanBuildShipsWithoutTradeAICondition::canBuildShipsWithVariant(const Variant& variant,
                                                                    const PlanningCopy& planningCopy) const {
    auto& rules = RulesSupport::present(planningCopy.config.gameRules());
    const auto& model = planningCopy.config.gameModel();
    const auto& color = RulesSupport::present(planningCopy.player).color();
    for (const auto& record : variant) {
        const auto& info = RulesSupport::present(record);
        // The count is the variant's whole number of that type, since addShipType keeps one record
        // per type; split records would each be tested on their own.
        if (!rules.checkLimitsForBuildShip(info.shipType(), info.count(), color, model)) return false;
        if (!rules.checkTechnologyRequirementsForBuildShip(info.shipType(), color, model)) return false;
    }
    const auto& helper = RulesSupport::present(planningCopy.config.aiHelper());
    // A cost equal to the materials still passes.
    return helper.variantCostFor(variant, planningCopy.player) <= planningCopy.materials();
}

}  // namespace tavimore::logic::ai::conditions

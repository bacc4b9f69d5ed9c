#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/PlanningCopy.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::conditions {

// Turns the walk's build plan (shipsToBuild) into the dearest group of its
// ships that one trade at most can pay. When the seat can pay it now, it
// becomes shipsToBuild here and the condition is fulfilled; when only a
// trade can, Materials is named with the shortfall. The dearest payable
// group decides: a plan that needs a trade asks for it even though a
// smaller group could be built at once. Without a plan, or with nothing
// payable, fulfilled with no ships.
//
// A variant is a run of consecutive ships of the plan spelt out ship by
// ship (the first MAX_SHIPS_TO_BUILD of them), one record per type in first
// occurrence order, hex index -1; equal runs are listed once.
class CanBuildShipsWithoutTradeAICondition : public CanDoWithoutTradeAICondition {
    ORVIK_CLASS(CanBuildShipsWithoutTradeAICondition)
public:
    using Variant = orvik::collection::TypedList<request::action::build::BuildingShipInfo>;
    using Variants = orvik::collection::TypedList<Variant>;

    static constexpr int32_t MAX_SHIPS_TO_BUILD = 10;

    using CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition;
    ~CanBuildShipsWithoutTradeAICondition() override;

    void evaluate() override;

    // Every distinct variant of the plan, dearest first (equal costs in the
    // order made).
    std::shared_ptr<Variants> allVariantsForRecommendedShips(const Variant& recommendedShips) const;
    // One more ship of the type: its record gains one, or a record of one is appended.
    void addShipType(Variant& variant, const std::shared_ptr<model::ship::ShipType>& shipType) const;
    // A new list of copies of the records; empty for none.
    std::shared_ptr<Variant> createVariantBasedOnVariant(const std::shared_ptr<Variant>& variant) const;
    // Within the species' limits and technologies, and paid by the materials there.
    bool canBuildShipsWithVariant(const Variant& variant, const PlanningCopy& planningCopy) const;

    // The variant to build, or null.
    const std::shared_ptr<Variant>& shipsToBuild() const noexcept { return _shipsToBuild; }

protected:
    void setShipsToBuild(std::shared_ptr<Variant> shipsToBuild) noexcept { _shipsToBuild = std::move(shipsToBuild); }

private:
    std::shared_ptr<Variant> _shipsToBuild;
};

}  // namespace tavimore::logic::ai::conditions

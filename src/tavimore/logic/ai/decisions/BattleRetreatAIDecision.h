#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::decisions {

// Whether the seat's ships of one type leave a battle, and where to.
class BattleRetreatAIDecision : public orvik::record::Stored<BattleRetreatAIDecision, AIDecision> {
    ORVIK_CLASS(BattleRetreatAIDecision)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BattleRetreatAIDecision>& fields();

    BattleRetreatAIDecision();
    BattleRetreatAIDecision(int32_t battleHexModelIndex, std::shared_ptr<model::ship::ShipType> shipType,
                            bool obligatoryRetreat);
    ~BattleRetreatAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;

    int32_t battleHexModelIndex() const noexcept { return _battleHexModelIndex; }
    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    bool obligatoryRetreat() const noexcept { return _obligatoryRetreat; }

private:
    int32_t _battleHexModelIndex;
    std::shared_ptr<model::ship::ShipType> _shipType;
    bool _obligatoryRetreat;
};

}  // namespace tavimore::logic::ai::decisions

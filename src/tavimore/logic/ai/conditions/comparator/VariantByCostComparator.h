#pragma once

#include <cstdint>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions::comparator {

// Build variants (lists of BuildingShipInfo) dearest first, priced at the
// seat's designs. Like every AI comparator, equals answers false and the
// hash is 0.
class VariantByCostComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(VariantByCostComparator)
public:
    VariantByCostComparator(model::player::PlayerModelPtr playerModel, const helper::AIConfig& aiConfig);

    // 1 when a is cheaper, -1 when dearer, 0 for equal costs; a value that
    // is not a variant is the null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    model::player::PlayerModelPtr _playerModel;
    helper::AIConfig _aiConfig;
};

}  // namespace tavimore::logic::ai::conditions::comparator

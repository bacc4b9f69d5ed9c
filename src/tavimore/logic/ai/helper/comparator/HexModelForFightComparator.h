#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::ai::helper::comparator {

// Hexes in the order they are fought for: the most victory points first
// (the sector's own and its monoliths at the seat's value; the ancients
// count no monoliths), and on equal points an owned sector before an
// unowned one. Built for one sort; read afresh at every comparison. Like
// every AI comparator, equals answers false and the hash is 0.
class HexModelForFightComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(HexModelForFightComparator)
public:
    HexModelForFightComparator(std::shared_ptr<model::PlayerColor> playerColor,
                               const ai::helper::AIConfig& aiConfig);

    // A value that is not a hex, or a hex without a sector, is the
    // null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    static int32_t victoryPointsForHexModel(const std::shared_ptr<model::board::HexModel>& hexModel,
                                            const std::shared_ptr<model::PlayerColor>& playerColor,
                                            const model::GameModelNode& gameModel);

protected:
    std::shared_ptr<model::PlayerColor> _playerColor;
    ai::helper::AIConfig _aiConfig;
};

}  // namespace tavimore::logic::ai::helper::comparator

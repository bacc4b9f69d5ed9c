#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"
#include "tavimore/model/player/PlayerColor.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the seat should propose an alliance: the partners the rules allow
// and the seat agrees to, in the rules' order, which the diplomacy strategy
// proposes to.
//
// Its evaluation is not written yet and refuses as an unwritten operation
// does; graphs cannot use it until it is. The partners are its finding.
class CanAllianceAICondition : public AICondition {
    ORVIK_CLASS(CanAllianceAICondition)
public:
    CanAllianceAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig);
    ~CanAllianceAICondition() override;

    void evaluate() override;

    // Null until an evaluation found the partners.
    const orvik::collection::TypedListPtr<model::player::PlayerColor>& playerColorsToAlliance() const noexcept {
        return _playerColorsToAlliance;
    }

protected:
    void setPlayerColorsToAlliance(orvik::collection::TypedListPtr<model::player::PlayerColor> colors) noexcept {
        _playerColorsToAlliance = std::move(colors);
    }

private:
    orvik::collection::TypedListPtr<model::player::PlayerColor> _playerColorsToAlliance;
};

using CanAllianceAIConditionPtr = std::shared_ptr<CanAllianceAICondition>;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition

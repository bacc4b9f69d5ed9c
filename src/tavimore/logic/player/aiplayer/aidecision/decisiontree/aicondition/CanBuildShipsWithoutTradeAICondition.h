#pragma once

#include <memory>
#include <utility>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/FlowData.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the dearest affordable selection of the planned ships can be paid
// without trade; otherwise it names Materials with the shortfall. The build
// strategy places the selection it keeps in shipsToBuild.
//
// Its selection is not written yet and refuses as an unwritten operation
// does; graphs cannot use it until it is.
class CanBuildShipsWithoutTradeAICondition : public CanDoWithoutTradeAICondition {
    ORVIK_CLASS(CanBuildShipsWithoutTradeAICondition)
public:
    using CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition;
    ~CanBuildShipsWithoutTradeAICondition() override;

    void evaluate() override;

    // The ships to build, their hex still -1 where none is chosen; null
    // until a selection is made.
    const FlowData::List<request::action::build::BuildingShipInfo>& shipsToBuild() const noexcept {
        return _shipsToBuild;
    }

protected:
    void setShipsToBuild(FlowData::List<request::action::build::BuildingShipInfo> ships) noexcept {
        _shipsToBuild = std::move(ships);
    }

private:
    FlowData::List<request::action::build::BuildingShipInfo> _shipsToBuild;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

// What the map and panel action plugins share: the disc their action takes
// on the clone, the chosen ability and the board's sector hexes.
namespace tavimore::logic::player::human::plugin::action::support {

// "No hex" in the plugins' hex fields.
inline constexpr int32_t NO_HEX = INT32_MIN;

// The clone shows the influence disc that the action takes.
inline void takeActionDiscOnClone(const HumanPlayerNode& seat) {
    auto& track = RulesSupport::present(RulesSupport::present(seat.uiPlayerModel()).influenceTrack());
    track.setInfluenceIndex(model::ModelUtil::addInt(track.influenceIndex(), 1));
}

// The chosen entry of the live current player's available actions, as the
// ability class the plugin handles (the type error for another class).
template <class A>
const A& chosenAbility(const model::GameModelNode& live, const request::action::ChooseActionRequest& choice) {
    auto current = live.playerModelForColor(live.currentPlayerColor());
    const auto& actions = RulesSupport::present(RulesSupport::present(current).availableActions());
    auto typed = std::dynamic_pointer_cast<A>(model::ModelUtil::requiredAt(actions, choice.choseActionIndex()));
    return RulesSupport::present(typed.get());
}

// The hex of every sector on the board, in board order.
inline std::vector<int32_t> sectorHexIdxes(const model::GameModelNode& gameModel) {
    std::vector<int32_t> idxes;
    const auto& board = RulesSupport::present(gameModel.boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = model::ModelUtil::requiredAt(sectors, i);
        idxes.push_back(RulesSupport::present(board.hexModelForSectorNumber(sector->sectorNumber())).idx());
    }
    return idxes;
}

}  // namespace tavimore::logic::player::human::plugin::action::support

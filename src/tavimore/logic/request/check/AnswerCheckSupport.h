#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::board {
class HexDirection;
class HexModel;
}  // namespace tavimore::model::board
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::request::check {

// What the answer checks of every kind share: reading stored values that
// may be of any kind without throwing, and the player's chosen action.
class AnswerCheckSupport {
public:
    AnswerCheckSupport() = delete;

    // The list's element as a 32-bit int; false for another kind of value.
    static bool intAt(const orvik::collection::ArrayList& list, int32_t index, int32_t& value);
    // Both lists hold the same ints in the same order (two absent lists too).
    static bool sameInts(const orvik::collection::ArrayListPtr& a, const orvik::collection::ArrayListPtr& b);
    // The hex of an index, or null off the board.
    static std::shared_ptr<model::board::HexModel> hexAt(const model::GameModelNode& gameModel, int32_t hexIndex);
    // The newest entry of the player's action history as a T, or null.
    template <class T>
    static std::shared_ptr<T> lastAction(const model::player::PlayerModel& player) {
        const auto& history = player.actionHistory();
        if (!history || history->isEmpty()) return nullptr;
        return std::dynamic_pointer_cast<T>(history->at(history->size() - 1));
    }
    using ColorPtr = std::shared_ptr<model::PlayerColor>;

    // The hexes the player may explore now, from any hex of the board.
    static std::set<int32_t> explorableHexes(const ColorPtr& color, const model::GameModelNodePtr& gameModel,
                                             GameRulesNode& rules);
    // The rotations, in direction order, with which the tile (one of those
    // the hex's exploration draws), placed on the hex, is joined by wormholes
    // to a sector from which the player may explore that hex, asked on the
    // board as it was before the tile was drawn.
    static std::vector<std::shared_ptr<model::board::HexDirection>> legalRotations(
        const model::board::sector::Sector& tile, int32_t hexIndex, const ColorPtr& color,
        const model::GameModelNodePtr& gameModel, GameRulesNode& rules);
    // The copy an answer is tried on.
    static model::GameModelNodePtr tryOut(const model::GameModelNode& gameModel);
    static std::string text(int32_t value) { return std::to_string(value); }
    // An enumeration constant's name, "none" for null.
    template <class E>
    static std::string nameOf(const std::shared_ptr<E>& constant) {
        return constant ? constant->toString() : "none";
    }
};

}  // namespace tavimore::logic::request::check

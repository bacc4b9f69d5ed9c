/*
 * Finds a route by growing loop-free paths one hex per round and returning the first that ends on
 * the goal, so no shorter route exists under the same rules. In each round bestRoute tests the
 * paths for the goal, drops those whose last hex stops the move, and extends the rest in each
 * direction that passes its filters. The private helpers supply the stop test, the allied colours,
 * the loop check and the result list. Nothing is kept between calls.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/ship/ShipType.h"

namespace logic_test_support {

// The route search written out as the game describes it, breadth-first
// over whole paths with no visited set across them: the reference that the
// rules' own search must match route for route (tests), and the baseline
// of its benchmark. It asks the rules only their public connection and
// stand-with-the-ancients tests and counts the stop rule itself.
class LiteralRouteSearch {
public:
    using HexPtr = std::shared_ptr<tavimore::model::board::HexModel>;
    using Path = std::vector<HexPtr>;

    // The route, or null; nonallySectorsOnly keeps out of the sectors of the
    // colours whose ambassador the mover holds, ignorePinned drops the stop rule.
    static orvik::collection::TypedListPtr<tavimore::model::board::HexModel> bestRoute(
        tavimore::logic::GameRulesNode& rules, int32_t startHexIdx, int32_t endHexIdx,
        const std::shared_ptr<tavimore::model::PlayerColor>& playerColor,
        const orvik::collection::TypedList<tavimore::model::board::HexModel>& possibleHexes,
        const tavimore::model::GameModelNodePtr& gameModel, bool nonallySectorsOnly, bool ignorePinned = false) {
        using orvik::object::ObjectUtil;
        using runtime::Value;
        const auto& board = *gameModel->boardModel();
        // Null both when the filter is off and when the mover holds no ambassador, hence the null
        // test before the lookup below.
        auto allies = nonallySectorsOnly ? allyColors(playerColor, *gameModel) : nullptr;
        HexPtr end = board.hexModelForIndex(endHexIdx);
        // The search begins with one path holding only the start hex, so equal start and end give
        // a one-hex route. The start is not checked against possibleHexes.
        std::vector<Path> frontier{{board.hexModelForIndex(startHexIdx)}};
        while (!frontier.empty()) {
            // The whole round is tested before any path grows, and before the stop rule, so a
            // route may end on a hex that would stop further movement. Among equally short routes
            // the first in the frontier wins, which follows the order of HexDirection::all().
            for (const auto& path : frontier) {
                if (ObjectUtil::equals(Value(path.back()), Value(end))) return toList(path);
            }
            std::vector<Path> next;
            for (const auto& path : frontier) {
                const HexPtr& last = path.back();
                // Applies to the start hex too: a mover outnumbered there cannot leave, and the
                // search ends with null unless the start is the goal.
                if (!ignorePinned && stopsMove(rules, *last, playerColor, gameModel)) continue;
                for (const auto& direction : tavimore::model::board::HexDirection::all()) {
                    if (!rules.isConnectionWithSector(last->sector(), direction, playerColor, gameModel)) continue;
                    auto neighbour = last->hexModelForDirection(*direction);
                    // Must come before the owner is read, since a hex at the board's edge has no
                    // neighbour and a hex without a tile has no sector.
                    if (!neighbour || !neighbour->sector()) continue;
                    const auto& owner = neighbour->sector()->ownerColor();
                    if (owner && allies && allies->contains(Value(owner))) continue;
                    // The goal gets no exception: unless it is the start, it must be among the
                    // possible hexes to be reached.
                    if (!possibleHexes.contains(Value(neighbour))) continue;
                    // Looks at this path alone, so A-B-D and A-C-D both live on. Barring repeats
                    // within a path bounds its length by the number of possible hexes plus the
                    // start, which makes the loop end.
                    if (onPath(path, neighbour)) continue;
                    Path longer = path;
                    longer.push_back(neighbour);
                    next.push_back(std::move(longer));
                }
            }
            frontier = std::move(next);
        }
        return nullptr;
    }

private:
    // The mover is stopped when the others' ships together outnumber its own on the hex. With 2
    // own ships, 1 + 1 others let it pass (2 > 2 is false) and a third stops it; with none of its
    // own there, a single other ship is enough.
    static bool stopsMove(tavimore::logic::GameRulesNode& rules, const tavimore::model::board::HexModel& hex,
                          const std::shared_ptr<tavimore::model::PlayerColor>& playerColor,
                          const tavimore::model::GameModelNodePtr& gameModel) {
        using tavimore::model::PlayerColor;
        const auto& sector = hex.sector();
        const auto& ancient = PlayerColor::Ancient();
        // Decided first, so neither the mover's numbers nor its standing with the ancients can
        // override it.
        if (sector->shipsPerPlayerAndType(*ancient, *tavimore::model::ship::ShipType::Dreadnought()) > 0) return true;
        bool withAncients = rules.canPlayerStandWithAncientOnSector(playerColor, sector, gameModel);
        int32_t others = 0;
        for (const auto& color : PlayerColor::all()) {
            if (color == playerColor || (withAncients && color == ancient)) continue;
            others += sector->allShipsPerPlayer(*color);
        }
        return others > sector->allShipsPerPlayer(*playerColor);
    }

    static orvik::collection::TypedListPtr<tavimore::model::PlayerColor> allyColors(
        const std::shared_ptr<tavimore::model::PlayerColor>& playerColor,
        const tavimore::model::GameModelNode& gameModel) {
        orvik::collection::TypedListPtr<tavimore::model::PlayerColor> allies;
        const auto& slots = *gameModel.playerModelForColor(playerColor)->reputationTrack()->reputationTrack();
        for (int32_t i = 0; i < slots.size(); ++i) {
            // Empty spaces and other kinds of tile fail the cast and are skipped.
            auto ambassador = std::dynamic_pointer_cast<tavimore::model::reputation::AmbassadorTile>(slots.at(i));
            if (!ambassador) continue;
            if (!allies) allies = orvik::collection::TypedList<tavimore::model::PlayerColor>::create();
            allies->add(ambassador->ownerColor());
        }
        return allies;
    }

    static bool onPath(const Path& path, const HexPtr& hex) {
        for (const auto& step : path) {
            if (orvik::object::ObjectUtil::equals(runtime::Value(step), runtime::Value(hex))) return true;
        }
        return false;
    }

    // Keeps the path's order, with both the start and the goal included.
    static orvik::collection::TypedListPtr<tavimore::model::board::HexModel> toList(const Path& path) {
        auto list = orvik::collection::TypedList<tavimore::model::board::HexModel>::create(
            static_cast<int32_t>(path.size()));
        for (const auto& hex : path) list->add(hex);
        return list;
    }
};

}  // namespace logic_test_support

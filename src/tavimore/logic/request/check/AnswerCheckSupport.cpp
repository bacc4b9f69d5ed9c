/*
 * Reads loosely typed lists and puts questions about the board to the rules on behalf of the
 * answer checks. Integer reading goes through intAt, on which sameInts builds, while hexAt and
 * tryOut serve the rotation search. No state is kept between calls. The search draws and places
 * its tile on a copy, yet asks about the right to explore on the model it was given.
 */
#include "tavimore/logic/request/check/AnswerCheckSupport.h"

#include <cmath>
#include <set>
#include <vector>

#include "runtime/Value.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::request::check {

using model::board::HexDirection;
using model::board::sector::Sector;

bool AnswerCheckSupport::intAt(const orvik::collection::ArrayList& list, int32_t index, int32_t& value) {
    if (index < 0 || index >= list.size()) return false;
    runtime::Value element = list.get(index);
    if (!element.isNumber()) return false;
    double number = element.number();
    // The range test is written in the negative so that NaN, which fails every comparison, is
    // refused too. It must precede the cast, which is undefined for a double out of range. 3.0 is
    // read as 3, 3.5 is refused, and value is left untouched on failure.
    if (!(number >= -2147483648.0 && number <= 2147483647.0) || std::trunc(number) != number) return false;
    value = static_cast<int32_t>(number);
    return true;
}

bool AnswerCheckSupport::sameInts(const orvik::collection::ArrayListPtr& a, const orvik::collection::ArrayListPtr& b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    for (int32_t i = 0; i < a->size(); ++i) {
        int32_t x = 0;
        int32_t y = 0;
        // An element that is not an int makes the lists differ, even if both hold the same thing
        // there.
        if (!intAt(*a, i, x) || !intAt(*b, i, y) || x != y) return false;
    }
    return true;
}

std::shared_ptr<model::board::HexModel> AnswerCheckSupport::hexAt(const model::GameModelNode& gameModel,
                                                                 int32_t hexIndex) {
    const auto& board = gameModel.boardModel();
    return board ? board->hexModelForIndex(hexIndex) : nullptr;
}

model::GameModelNodePtr AnswerCheckSupport::tryOut(const model::GameModelNode& gameModel) {
    return model::GameModelNode::smartPartialCopyForUI(gameModel);
}

std::set<int32_t> AnswerCheckSupport::explorableHexes(const ColorPtr& color, const model::GameModelNodePtr& gameModel,
                                                      GameRulesNode& rules) {
    std::set<int32_t> hexes;
    const auto& all = gameModel->boardModel()->hexModels();
    for (int32_t i = 0; all && i < all->size(); ++i) {
        const auto& hex = all->at(i);
        if (!hex || !hex->sector()) continue;
        auto targets = rules.hexModelsToExploreFromHexModel(hex, color, gameModel);
        // Several sectors can lead to the same hex; the set keeps it once.
        for (int32_t t = 0; targets && t < targets->size(); ++t) hexes.insert(targets->at(t)->idx());
    }
    return hexes;
}

std::vector<std::shared_ptr<HexDirection>> AnswerCheckSupport::legalRotations(const Sector& tile, int32_t hexIndex,
                                                                             const ColorPtr& color,
                                                                             const model::GameModelNodePtr& gameModel,
                                                                             GameRulesNode& rules) {
    std::vector<std::shared_ptr<HexDirection>> legal;
    auto hex = hexAt(*gameModel, hexIndex);
    if (!hex) return legal;
    auto copy = tryOut(*gameModel);
    auto drawn = rules.sectorsToExploreForHexIndex(hexIndex, 64, copy);
    std::shared_ptr<Sector> placed;
    for (const auto& candidate : *drawn) {
        // The tile is found again by number among those drawn on the copy, so the turning below
        // acts on that object and not on the caller's tile. Without a match the result is empty.
        if (candidate->sectorNumber() == tile.sectorNumber()) placed = candidate;
    }
    if (!placed) return legal;
    // The tile is placed once; each rotation only turns it.
    rules.exploreSector(placed, hexIndex, HexDirection::all().front(), copy);
    for (const auto& rotation : HexDirection::all()) {
        placed->setDirection(rotation);
        for (const auto& direction : HexDirection::all()) {
            auto neighbour = hex->hexModelForDirection(*direction);
            if (!neighbour || !neighbour->sector()) continue;
            if (!rules.isConnectionWithSector(placed, direction, color, copy)) continue;
            // The direction points from the new hex to the neighbour, so it is inverted to ask
            // from the neighbour's side.
            if (rules.canExploreFromHexModel(neighbour, direction->invert(), color, gameModel)) {
                legal.push_back(rotation);
                // One joined neighbour is enough; going on could list the same rotation twice.
                break;
            }
        }
    }
    return legal;
}

}  // namespace tavimore::logic::request::check

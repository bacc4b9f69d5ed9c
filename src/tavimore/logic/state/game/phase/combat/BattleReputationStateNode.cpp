/*
 * Hands out reputation tiles after a battle, one colour per execute call. The first call asks the
 * rules how many tiles each colour may see and freezes the colours into a list; later calls walk
 * that list and return the current state until it is used up. The serving step shows tiles from
 * the front of the shared bag, records them in the last battle result and moves the best one to
 * the player's track if a slot allows it.
 */
#include "tavimore/logic/state/game/phase/combat/BattleReputationStateNode.h"

#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"

namespace tavimore::logic::state::game::phase::combat {

using model::PlayerColor;
using model::reputation::ReputationTile;
using model::reputation::ReputationType;
using orvik::collection::TypedList;
using orvik::collection::TypedMap;

ORVIK_DEFINE_CLASS(BattleReputationStateNode, "com.veltrane.logic.state.game.phase.combat::BattleReputationStateNode",
                   AbstractStateNode)

BattleReputationStateNode::BattleReputationStateNode(std::string name)
    : AbstractStateNode(std::move(name)), _reputationTiles(TypedList<ReputationTile>::create()) {}

BattleReputationStateNode::~BattleReputationStateNode() = default;

runtime::Value BattleReputationStateNode::execute() {
    auto gameModel = requireGameModel();
    const auto& result = gameModel->lastBattleResult();
    if (!result) return previousStateResult();
    // The null map marks the first call. It is built once, so the counts and the serving order
    // stay fixed while tiles change hands.
    if (!_reputationTilesCount) {
        auto participants = result->participatedPlayers();
        if (!participants || participants->size() == 0) return previousStateResult();
        auto rules = requireGameRules();
        _reputationTilesCount = TypedMap<PlayerColorPtr, int32_t>::create(participants->size());
        for (const auto& color : *participants) {
            if (color == PlayerColor::Ancient()) continue;
            _reputationTilesCount->set(color, rules->reputationTilesCountForBattleResult(result, color, gameModel));
        }
        _reputationTilesCount->forEach(
            [this](const PlayerColorPtr& color, const int32_t&) { _colorsToServe.push_back(color); });
    }
    // Also ends the state at once when the ancients were the only participants, because the list
    // is then empty.
    if (_reputationTilesCountIterator >= _colorsToServe.size()) return previousStateResult();
    serve(_colorsToServe[_reputationTilesCountIterator++]);
    return currentStateResult();
}

void BattleReputationStateNode::serve(const PlayerColorPtr& color) {
    auto gameModel = requireGameModel();
    _currentPlayerColor = color;
    _reputationTiles->clear();
    // Cleared first, so a colour that ends up without a tile does not show the previous colour's
    // choice.
    _choseReputationTile = nullptr;
    auto& bag = RulesSupport::present(gameModel->reputationTitles());
    int32_t count = _reputationTilesCount->valueFor(color, 0);
    if (count <= 0 || bag.size() == 0) return;
    // Limited by the bag: a count of 4 with 2 tiles left shows 2.
    int32_t seen = count < bag.size() ? count : bag.size();
    int32_t bestIndex = -1;
    // Tiles are only looked at here and stay in the bag. With points 2, 4, 4 the strict comparison
    // settles on index 1.
    for (int32_t i = 0; i < seen; ++i) {
        const auto& tile = bag.at(i);
        _reputationTiles->add(tile);
        // The first of equally worthy tiles is kept.
        if (bestIndex < 0 || RulesSupport::present(tile).victoryPoints() > bag.at(bestIndex)->victoryPoints()) {
            bestIndex = i;
        }
    }
    auto& lastResult = RulesSupport::present(gameModel->lastBattleResult());
    lastResult.addReputationTiles(*_reputationTiles, color);
    auto best = bag.at(bestIndex);
    auto player = RulesSupport::playerModelFor(color, *gameModel);
    auto& track = RulesSupport::present(player->reputationTrack());
    int32_t slot = track.optimalIndexToReplaceForReputationTypeAndValue(ReputationType::Reputation(),
                                                                        best->victoryPoints());
    // No slot would take the tile. The seen tiles are already recorded, but the bag and the track
    // stay as they were.
    if (slot < 0) return;
    // Ambassadors are never displaced: a tile that goes back is a reputation tile.
    auto displaced = std::dynamic_pointer_cast<ReputationTile>(track.reputationTrack()->at(slot));
    // Overwrites the slot, which is why its former tile is read beforehand.
    track.setReputationTile(best, slot);
    // The index still fits because the bag has not changed since the scan; adding and shuffling
    // must come after this.
    bag.removeAt(bestIndex);
    _choseReputationTile = best;
    if (displaced) {
        bag.add(displaced);
        orvik::collection::CollectionUtil::shuffle(bag, &requireRandom());
    }
}

}  // namespace tavimore::logic::state::game::phase::combat

// The rules of battle locations.
#include "tavimore/logic/StandardGameRules.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerColor.h"

namespace tavimore::logic {

auto StandardGameRules::orderedHexModelsWithBattle(const Ptr<GameModel>& gameModel,
                                                   const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    return GameRulesNode::orderedHexModelsWithBattle(gameModel, result);
}

bool StandardGameRules::isAnyCombatOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isAnyCombatOnHexModel(hexModel, gameModel);
}

bool StandardGameRules::isAnyEnemyOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel) {
    RulesSupport::present(gameModel);
    const auto& sector = RulesSupport::present(hexModel).sector();
    if (!sector || !sector->ownerColor()) return false;
    const auto& owner = sector->ownerColor();
    auto colors = sector->playersColorsWithAnyShips();
    int32_t others = 0;
    for (int32_t i = 0; i < colors->size(); ++i) {
        if (colors->at(i) != owner) ++others;
    }
    if (others == 0) return false;
    // One other colour that the owner may stand with is the ancients themselves.
    return others > 1 || !canPlayerStandWithAncientOnSector(owner, sector, gameModel);
}

}  // namespace tavimore::logic

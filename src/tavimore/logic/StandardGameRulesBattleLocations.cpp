// The rules of battle locations.
#include "tavimore/logic/StandardGameRules.h"

#include "orvik/collection/CollectionUtil.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/comparator/HexModelBySectorNumberComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic {

using model::ModelUtil;

// Finds the hexes where a fight is due by weighing the colours with ships in a sector against its
// owner. orderedHexModelsWithBattle walks the board's sectors, asks isAnyCombatOnHexModel about
// each one's hex and sorts the outcome by sector number; hexes already in a passed list stay and
// are sorted along with the new ones. isAnyEnemyOnHexModel looks from the owner's side alone. Both
// questions leave peace with the ancients to canPlayerStandWithAncientOnSector.
auto StandardGameRules::orderedHexModelsWithBattle(const Ptr<GameModel>& gameModel,
                                                   const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& board = RulesSupport::present(model.boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    TypedListPtr<HexModel> hexes = result ? result : TypedList<HexModel>::create();
    for (int32_t i = 0; i < sectors.size(); ++i) {
        auto hex = board.hexModelForSectorNumber(ModelUtil::elementAt<Sector>(sectors, i)->sectorNumber());
        // A listed sector whose number leads to no hex counts as a null reference and is not
        // skipped.
        if (!hex) RulesSupport::throwNullReference();
        if (isAnyCombatOnHexModel(hex, gameModel)) hexes->add(hex);
    }
    orvik::collection::CollectionUtil::sort(*hexes, hexModelBySectorNumberComparator());
    return hexes;
}

bool StandardGameRules::isAnyCombatOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel) {
    // Checked before the sector test, so a null model is caught even for a hex that would simply
    // give false.
    RulesSupport::present(gameModel);
    const auto& sector = RulesSupport::present(hexModel).sector();
    if (!sector) return false;
    // Colour order puts the ancients first when they are there.
    auto colors = sector->playersColorsWithAnyShips();
    if (colors->size() == 0) return false;
    if (colors->size() == 1) {
        // A single colour has no ships to fight, so combat needs a planet to attack: another
        // owner, an occupied population place and a ship able to attack it.
        const auto& color = colors->at(0);
        const auto& owner = sector->ownerColor();
        if (!owner || owner == color || !sector->isAnyPopulationPlaceOccupied()) return false;
        if (!isAnyShipCanAttackPlanetForPlayerColor(color, hexModel, gameModel)) return false;
        return color != PlayerColor::Ancient() || !canPlayerStandWithAncientOnSector(owner, sector, gameModel);
    }
    // This relies on the ancients being at index 0. With three colours the test fails and combat
    // is certain, whatever the ancients tolerate.
    if (colors->size() == 2 && colors->at(0) == PlayerColor::Ancient()) {
        return !canPlayerStandWithAncientOnSector(colors->at(1), sector, gameModel);
    }
    return true;
}

bool StandardGameRules::isAnyEnemyOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel) {
    RulesSupport::present(gameModel);
    const auto& sector = RulesSupport::present(hexModel).sector();
    // Without an owner nobody counts as an enemy here, even when ships of several colours share
    // the sector.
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

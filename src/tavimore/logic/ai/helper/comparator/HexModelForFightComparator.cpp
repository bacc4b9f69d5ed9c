/*
 * Ranks two hexes by an int32_t score taken from their sectors, and looks at ownership only when
 * the scores tie. The score comes from the static victoryPointsForHexModel, which compare calls
 * for both hexes with the stored colour and the game model of the stored configuration. A
 * monolith's value is read from that colour's own species, so the same pair of hexes can rank
 * differently for two seats.
 */
#include "tavimore/logic/ai/helper/comparator/HexModelForFightComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::helper::comparator {

using model::board::HexModel;
using model::PlayerColor;
using model::structure::SpaceStructureType;

ORVIK_DEFINE_CLASS(HexModelForFightComparator,
                   "com.veltrane.logic.player.aiplayer.aihelper.comparator::HexModelForFightComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

HexModelForFightComparator::HexModelForFightComparator(std::shared_ptr<PlayerColor> playerColor,
                                                       const ai::helper::AIConfig& aiConfig)
    : _playerColor(std::move(playerColor)), _aiConfig(aiConfig) {}

int32_t HexModelForFightComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<HexModel>();
    auto second = b.as<HexModel>();
    if (!first || !second) RulesSupport::throwNullReference();
    const auto& gameModel = RulesSupport::present(_aiConfig.gameModel());
    int32_t firstPoints = victoryPointsForHexModel(first, _playerColor, gameModel);
    int32_t secondPoints = victoryPointsForHexModel(second, _playerColor, gameModel);
    if (firstPoints > secondPoints) return -1;
    if (firstPoints < secondPoints) return 1;
    // Both sectors can be dereferenced here because victoryPointsForHexModel has already raised
    // the error for a missing one. Any owner counts, the seat itself included: at 5 points each an
    // owned hex precedes an unowned one, but an unowned hex of 6 still precedes an owned one of 5.
    bool firstOwned = first->sector()->ownerColor() != nullptr;
    bool secondOwned = second->sector()->ownerColor() != nullptr;
    if (firstOwned == secondOwned) return 0;
    return firstOwned ? -1 : 1;
}

bool HexModelForFightComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t HexModelForFightComparator::hashCode() const {
    return 0;
}

int32_t HexModelForFightComparator::victoryPointsForHexModel(const std::shared_ptr<HexModel>& hexModel,
                                                             const std::shared_ptr<PlayerColor>& playerColor,
                                                             const model::GameModelNode& gameModel) {
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    double points = sector.victoryPoints();
    // The ancients have no species, so no monolith of their own.
    if (playerColor != PlayerColor::Ancient()) {
        auto player = RulesSupport::playerModelFor(playerColor, gameModel);
        // The cast yields null when the species' structure of this type is not a
        // MonolithStructure, and present turns that into the null-reference error instead of a
        // silent score without monoliths.
        const auto& monolith = RulesSupport::present(std::dynamic_pointer_cast<model::structure::MonolithStructure>(
            RulesSupport::present(player->species()).spacesStructureForType(*SpaceStructureType::Monolith())));
        // A sector worth 2 points with 2 monoliths valued at 3 scores 2 + 2 * 3 = 8; for the
        // ancients it stays at 2.
        points += static_cast<double>(sector.spaceStructureForType(*SpaceStructureType::Monolith())) *
                  static_cast<double>(monolith.victoryPoints());
    }
    return runtime::Number::toInt32(points);
}

}  // namespace tavimore::logic::ai::helper::comparator

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "tavimore/logic/ai/helper/ShipPartComparisonResult.h"

namespace runtime {
class ClassInfo;
}
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::model::player::aiplayer::aidecision {
class AIUpgradeLevel;
}
namespace tavimore::model::ship {
class Ship;
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship
namespace tavimore::model::ship::shippartability {
class ShipPartAbility;
}
namespace tavimore::logic::request::action::upgrade {
class ShipUpgradeInfo;
}

namespace tavimore::logic::ai::helper {

class AIConfig;

// The computer seats' blueprint engineer: compares ship parts ability by
// ability, finds the parts of a target design a blueprint still lacks and
// plans where each should go (a free slot, over a weaker part of its kind,
// or over a part the blueprint can spare). Holds nothing between calls.
//
// Slot indexes travel in ArrayLists of numbers, part names in ArrayLists of
// texts. A part name that names no part of the model is the null-reference
// error.
class ShipWorkshop {
public:
    using ShipPartPtr = std::shared_ptr<model::ship::ShipPart>;
    using ShipPtr = std::shared_ptr<model::ship::Ship>;
    using ShipUpgradeInfos = orvik::collection::TypedList<request::action::upgrade::ShipUpgradeInfo>;

    ShipWorkshop() = default;
    virtual ~ShipWorkshop() = default;

    // How the first part compares with the second by the ability they share.
    ShipPartComparisonResultPtr compareShipPart(const ShipPartPtr& first, const ShipPartPtr& second) const;
    // The ability by which the two compare (a plain weapon of damage 0 for
    // weapons of different kinds), or null.
    std::shared_ptr<model::ship::shippartability::ShipPartAbility> similarShipPartAbilityBetweenShipPart(
        const ShipPartPtr& first, const ShipPartPtr& second) const;
    // Ascending slots whose part in effect shares an ability with the part, or null.
    orvik::collection::ArrayListPtr indexesOfSimilarPartsInShip(const ShipPtr& ship, const ShipPartPtr& part) const;
    // The level's part names the seat's blueprint of its type does not
    // cover, in the level's order (a new list); the covering slots are
    // appended to foundIndexes.
    orvik::collection::ArrayListPtr missingPartsFromAIUpgradeLevel(
        const std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeLevel>& level,
        orvik::collection::ArrayList& foundIndexes, const model::player::PlayerModel& playerModel,
        const ai::helper::AIConfig& aiConfig) const;
    // Appends to upgradesResult at most upgradesCount placements of the
    // named parts, in their order, on the seat's blueprint of the type,
    // leaving the reserved slots alone, with an energy source moved first.
    // downgradesResult is never changed: the workshop proposes no removals.
    void smartUpgradeForShipType(const std::shared_ptr<model::ship::ShipType>& shipType,
                                 const orvik::collection::ArrayList& shipPartsToAdd, int32_t upgradesCount,
                                 const orvik::collection::ArrayListPtr& reservedIndexes,
                                 ShipUpgradeInfos& upgradesResult, ShipUpgradeInfos& downgradesResult,
                                 const model::player::PlayerModel& playerModel,
                                 const ai::helper::AIConfig& aiConfig) const;

protected:
    // Appends one placement: the seat's own part of that name (its stock
    // position), else the model's part (its position among the parts from
    // discoveries). Answers the part recorded.
    ShipPartPtr addUpgrade(const std::shared_ptr<model::ship::ShipType>& shipType, const std::string& shipPartName,
                           int32_t slot, ShipUpgradeInfos& upgradesResult,
                           const model::player::PlayerModel& playerModel, const ai::helper::AIConfig& aiConfig) const;
    // A weaker part of the new part's kind on a slot not taken, or null;
    // slot is set to its slot (the highest of equal names), else -1.
    ShipPartPtr theWorseSimilarShipPartToShipPart(const ShipPtr& ship, const ShipPartPtr& shipPart,
                                                  const orvik::collection::ArrayList& takenIndexes,
                                                  int32_t& slot) const;
    // Of drive, energy source and weapon, the kinds the part has no ability of.
    std::vector<const runtime::ClassInfo*> ordinaryShipPartAbilityClassesForShipPart(const ShipPartPtr& part) const;
    // The slots not taken that the blueprint can spare, lowest energy
    // balance first, or null.
    orvik::collection::ArrayListPtr indexesOfOptionalShipPartsInShip(
        const ShipPtr& ship, const std::vector<const runtime::ClassInfo*>& abilityClasses,
        const orvik::collection::ArrayList& takenIndexes) const;
    // The position in the set of the first part sharing an ability with the part, or -1.
    int32_t similarShipPartFromShipPartSet(const ShipPartPtr& part,
                                           const orvik::collection::TypedList<model::ship::ShipPart>& parts) const;
    // Whether the part has an ability of one of the kinds.
    bool isShipPartContainsAbility(const ShipPartPtr& part,
                                   const std::vector<const runtime::ClassInfo*>& abilityClasses) const;

private:
    // The model's part of the name; the null-reference error for none.
    static ShipPartPtr modelShipPart(const std::string& name, const ai::helper::AIConfig& aiConfig);
    // Moves the first record whose part is an energy source to the front.
    // The records from earlierRecords on took recordedParts; earlier ones
    // are looked up by index, in the stock when firstNameInStock.
    static void moveEnergySourceFirst(ShipUpgradeInfos& upgradesResult, int32_t earlierRecords,
                                      const std::vector<ShipPartPtr>& recordedParts, bool firstNameInStock,
                                      const model::player::PlayerModel& playerModel,
                                      const ai::helper::AIConfig& aiConfig);
    static ShipPtr shipDesign(const model::player::PlayerModel& playerModel, const model::ship::ShipType& shipType);
};

}  // namespace tavimore::logic::ai::helper

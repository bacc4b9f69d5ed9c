// The rules of ship design upgrades.
//
// The three design queries try the change on the player's own design and
// undo it before they return, whatever the answer and also when judging the
// design throws: the ship panel asks them for every part and every slot, so
// they copy nothing.
#include "tavimore/logic/StandardGameRules.h"

#include <utility>

#include "orvik/object/ObjectUtil.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"

namespace tavimore::logic {

namespace {

using model::ship::Ship;
using Rules = GameRulesNode;

template <class T>
T& present(const std::shared_ptr<T>& object) {
    return RulesSupport::present(object);
}

// The player's design of the type (the live one, which the rules change in place).
Ship& designFor(const Rules::Ptr<Rules::ShipType>& shipType, const Rules::Ptr<Rules::PlayerColor>& color,
                const Rules::Ptr<Rules::GameModel>& gameModel) {
    auto player = RulesSupport::playerModelFor(color, present(gameModel));
    return present(present(player->species()).shipDesignForType(present(shipType)));
}

// A slot outside the design takes no part: the queries refuse it and leave
// the design as it is.
bool isSlotOf(const Ship& design, int32_t slot) { return slot >= 0 && slot < design.size(); }

// Puts a slot's installed upgrade back as it was when it goes out of scope.
// Made only once the slot has been written, so putting it back cannot fail.
class SlotRestore {
public:
    SlotRestore(Ship& design, int32_t slot, runtime::Value previous)
        : _design(design), _slot(slot), _previous(std::move(previous)) {}
    SlotRestore(const SlotRestore&) = delete;
    SlotRestore& operator=(const SlotRestore&) = delete;
    ~SlotRestore() { _design.shipParts()->set(_slot, _previous); }

private:
    Ship& _design;
    int32_t _slot;
    runtime::Value _previous;
};

bool hasDrive(const model::ship::ShipPart& part) {
    const auto& abilities = part.shipPartAbilities();
    if (!abilities) return false;
    for (int32_t i = 0, n = abilities->size(); i < n; ++i) {
        const auto* ability = abilities->at(i).get();
        if (dynamic_cast<const model::ship::shippartability::DriveShipPartAbility*>(ability)) return true;
    }
    return false;
}

// Whether some part in effect or some fixed part has a drive ability.
bool anyDrive(const Ship& design) {
    for (int32_t i = 0, n = design.size(); i < n; ++i) {
        auto part = design.shipPartAtIndex(i);
        if (part && hasDrive(*part)) return true;
    }
    const auto& fixed = *design.immutableShipParts();
    for (int32_t i = 0, n = fixed.size(); i < n; ++i) {
        const auto& part = fixed.at(i);
        if (part && hasDrive(*part)) return true;
    }
    return false;
}

}  // namespace

bool StandardGameRules::canUpgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart,
                                           int32_t shipPartIndexOnDesign, const Ptr<PlayerColor>& playerColor,
                                           const Ptr<GameModel>& gameModel) {
    Ship& design = designFor(shipType, playerColor, gameModel);
    if (!isSlotOf(design, shipPartIndexOnDesign)) return false;
    auto current = design.shipPartAtIndex(shipPartIndexOnDesign);
    if (orvik::object::ObjectUtil::equals(runtime::Value(current), runtime::Value(shipPart))) return false;
    // The slot gets back exactly what it held, so the basic part shows again
    // where there was no upgrade.
    runtime::Value previous = design.shipParts()->get(shipPartIndexOnDesign);
    design.setShipPart(shipPart, shipPartIndexOnDesign);
    SlotRestore restore(design, shipPartIndexOnDesign, std::move(previous));
    return isShipDesignValid(shipType, playerColor, gameModel);
}

bool StandardGameRules::canUpgradeAnyShipType(const Ptr<ShipPart>& shipPart, const Ptr<PlayerColor>& playerColor,
                                              const Ptr<GameModel>& gameModel) {
    for (const auto& shipType : ShipType::all()) {
        const int32_t slots = designFor(shipType, playerColor, gameModel).size();
        for (int32_t slot = 0; slot < slots; ++slot) {
            if (canUpgradeShipType(shipType, shipPart, slot, playerColor, gameModel)) return true;
        }
    }
    return false;
}

bool StandardGameRules::canDowngradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                                             const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    Ship& design = designFor(shipType, playerColor, gameModel);
    if (!isSlotOf(design, shipPartIndexOnDesign)) return false;
    runtime::Value installed = design.shipParts()->get(shipPartIndexOnDesign);
    auto upgrade = installed.cast<ShipPart>();
    // Only an installed upgrade can be taken out; a printed part stays.
    if (!upgrade || upgrade->isBasicPart()) return false;
    design.setShipPart(nullptr, shipPartIndexOnDesign);
    SlotRestore restore(design, shipPartIndexOnDesign, std::move(installed));
    return isShipDesignValid(shipType, playerColor, gameModel);
}

void StandardGameRules::upgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart,
                                        int32_t shipPartIndexOnDesign, const Ptr<PlayerColor>& playerColor,
                                        const Ptr<GameModel>& gameModel) {
    // A replaced upgrade is gone: it does not return to the part stock.
    designFor(shipType, playerColor, gameModel).setShipPart(shipPart, shipPartIndexOnDesign);
}

void StandardGameRules::downgradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                                          const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    designFor(shipType, playerColor, gameModel).setShipPart(nullptr, shipPartIndexOnDesign);
}

bool StandardGameRules::checkShipDesignForShipType(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) {
    const Ship& design = designFor(shipType, playerColor, gameModel);
    if (design.totalPower() < design.usedPower()) return false;
    return shipType->index() == ShipType::Starbase()->index() || anyDrive(design);
}

bool StandardGameRules::isShipDesignValid(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                          const Ptr<GameModel>& gameModel) {
    const Ship& design = designFor(shipType, playerColor, gameModel);
    int32_t speed = design.speed();
    bool drives = shipType->index() == ShipType::Starbase()->index() ? speed == 0 : speed > 0;
    int32_t totalPower = design.totalPower();
    return drives && totalPower > 0 && totalPower >= design.usedPower();
}

}  // namespace tavimore::logic

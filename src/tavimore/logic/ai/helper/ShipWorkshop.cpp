/*
 * Compares ship parts by an ability they share and uses that to plan which slots of a player's
 * ship design new parts should go into. An upgrade first looks for enough free slots, then for a
 * weaker part of the same kind, then for a part the ship can spare. The outcome is a list of
 * records naming ship type, part index and slot; the design itself gets no part here. A record's
 * index counts either in the player's stock or in the parts from discoveries, so the part behind
 * each new record is kept beside it until an energy source has been moved to the front.
 */
#include "tavimore/logic/ai/helper/ShipWorkshop.h"

#include <map>
#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/Value.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/comparator/OptionalShipPartComparator.h"
#include "tavimore/logic/ai/helper/comparator/ShipPartComparator.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::logic::ai::helper {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::TypedList;
using model::ship::ShipPart;
using request::action::upgrade::ShipUpgradeInfo;
using namespace model::ship::shippartability;

namespace {

// The part's abilities as objects; none for a part without a list.
std::vector<ShipPartAbilityPtr> abilitiesOf(const ShipPart& part) {
    std::vector<ShipPartAbilityPtr> result;
    if (const auto& list = part.shipPartAbilities()) {
        for (int32_t i = 0, n = list->size(); i < n; ++i) {
            auto ability = list->get(i).as<ShipPartAbility>();
            // An entry that yields no ability ends the call here, which lets the callers
            // dereference each element without a test.
            if (!ability) RulesSupport::throwNullReference();
            result.push_back(std::move(ability));
        }
    }
    return result;
}

// Initiative bonuses and energy needs say nothing of what a part is for.
bool comparable(const ShipPartAbility& ability) {
    return !InitiativeBonusShipPartAbility::staticClass().isInstance(ability) &&
           !EnergyConsumptionShipPartAbility::staticClass().isInstance(ability);
}

// The strength of a part in one non-weapon kind: the sum of that kind's value.
int32_t strengthOf(const ShipPart& part, const ShipPartAbility& kind) {
    // The class of the given ability decides what is summed, and the part's other abilities are
    // left out. A part with two hull abilities absorbing 1 and 2 has strength 3 as a hull,
    // whatever else it does.
    const runtime::ClassInfo& kindClass = kind.getClass();
    int32_t total = 0;
    for (const auto& ability : abilitiesOf(part)) {
        if (!kindClass.isInstance(*ability)) continue;
        // A kind that has no branch here adds nothing. Two parts that share just such a kind both
        // have strength 0 and compare as Same.
        if (auto computer = std::dynamic_pointer_cast<ComputerShipPartAbility>(ability)) {
            total += computer->hitBonus();
        } else if (auto shield = std::dynamic_pointer_cast<ShieldShipPartAbility>(ability)) {
            total += shield->protectionBonus();
        } else if (auto hull = std::dynamic_pointer_cast<HullShipPartAbility>(ability)) {
            total += hull->damageToAbsorb();
        } else if (auto drive = std::dynamic_pointer_cast<DriveShipPartAbility>(ability)) {
            total += drive->moveBonus();
        } else if (auto source = std::dynamic_pointer_cast<EnergySourceShipPartAbility>(ability)) {
            total += source->energyProduction();
        }
    }
    return total;
}

// Instances of derived classes count too. Given the class of a plain WeaponShipPartAbility,
// cannons and missiles are counted together.
int32_t countOfKind(const ShipPart& part, const runtime::ClassInfo& kindClass) {
    int32_t count = 0;
    for (const auto& ability : abilitiesOf(part)) {
        if (kindClass.isInstance(*ability)) ++count;
    }
    return count;
}

// Sums the damages of each weapon on the part, whichever weapon class the two compared parts were
// found to share.
int32_t weaponDamages(const ShipPart& part) {
    int32_t total = 0;
    for (const auto& ability : abilitiesOf(part)) {
        if (auto weapon = std::dynamic_pointer_cast<WeaponShipPartAbility>(ability)) total += weapon->damages();
    }
    return total;
}

bool hasEnergySource(const ShipPart& part) {
    for (const auto& ability : abilitiesOf(part)) {
        if (EnergySourceShipPartAbility::staticClass().isInstance(*ability)) return true;
    }
    return false;
}

int32_t slotAt(const ArrayList& slots, int32_t i) { return static_cast<int32_t>(slots.get(i).number()); }

}  // namespace

// The result is told from the first part's side, so swapping the arguments turns Ascending into
// Descending when they share one kind. Parts with several abilities are judged by a single shared
// one, the one similarShipPartAbilityBetweenShipPart finds first.
ShipPartComparisonResultPtr ShipWorkshop::compareShipPart(const ShipPartPtr& first, const ShipPartPtr& second) const {
    const ShipPart& a = RulesSupport::present(first);
    const ShipPart& b = RulesSupport::present(second);
    auto shared = similarShipPartAbilityBetweenShipPart(first, second);
    if (!shared) return ShipPartComparisonResult::Different();
    int32_t strengthA = 0;
    int32_t strengthB = 0;
    if (WeaponShipPartAbility::staticClass().isInstance(*shared)) {
        // More dice beat stronger dice.
        int32_t diceA = countOfKind(a, shared->getClass());
        int32_t diceB = countOfKind(b, shared->getClass());
        // The damages are compared just for equal dice. Two dice of damage 1 beat one die of
        // damage 4, while one die of 2 loses to one die of 4.
        if (diceA != diceB) return diceA > diceB ? ShipPartComparisonResult::Ascending()
                                                 : ShipPartComparisonResult::Descending();
        strengthA = weaponDamages(a);
        strengthB = weaponDamages(b);
    } else {
        strengthA = strengthOf(a, *shared);
        strengthB = strengthOf(b, *shared);
    }
    if (strengthA > strengthB) return ShipPartComparisonResult::Ascending();
    return strengthA < strengthB ? ShipPartComparisonResult::Descending() : ShipPartComparisonResult::Same();
}

// Returns the first ability of the first part that has a match in the second, or null. The first
// part's order decides: hull then computer against computer then hull gives the hull, and the
// computer with the arguments swapped. Callers that need just a yes or no test the result for
// null.
ShipPartAbilityPtr ShipWorkshop::similarShipPartAbilityBetweenShipPart(const ShipPartPtr& first,
                                                                      const ShipPartPtr& second) const {
    auto abilitiesA = abilitiesOf(RulesSupport::present(first));
    auto abilitiesB = abilitiesOf(RulesSupport::present(second));
    for (const auto& a : abilitiesA) {
        if (!comparable(*a)) continue;
        bool weaponA = WeaponShipPartAbility::staticClass().isInstance(*a);
        for (const auto& b : abilitiesB) {
            if (!comparable(*b)) continue;
            if (a->getClass().isInstance(*b)) return a;
            // A cannon and a missile compare as weapons of any kind.
            if (weaponA && WeaponShipPartAbility::staticClass().isInstance(*b)) {
                // compareShipPart reads just the class of this new ability and takes the damages
                // from the two parts, so the 0 does not enter the comparison.
                return std::make_shared<WeaponShipPartAbility>(0);
            }
        }
    }
    return nullptr;
}

// Gives the matching slots in ascending order. No match gives null and not an empty list, so the
// result must be tested before use.
ArrayListPtr ShipWorkshop::indexesOfSimilarPartsInShip(const ShipPtr& ship, const ShipPartPtr& part) const {
    const auto& design = RulesSupport::present(ship);
    ArrayListPtr result;
    for (int32_t i = 0, n = design.size(); i < n; ++i) {
        auto inEffect = design.shipPartAtIndex(i);
        if (inEffect && similarShipPartAbilityBetweenShipPart(part, inEffect)) {
            if (!result) result = ArrayList::create();
            result->add(i);
        }
    }
    return result;
}

// Returns the part names of the level that the design does not yet cover, and appends to
// foundIndexes the slots that cover the others. Each slot covers one name at most: for a level
// that wants the same part twice, one fitting slot leaves one of the two names missing. Entries
// already in foundIndexes stay.
ArrayListPtr ShipWorkshop::missingPartsFromAIUpgradeLevel(
    const std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeLevel>& level, ArrayList& foundIndexes,
    const model::player::PlayerModel& playerModel, const ai::helper::AIConfig& aiConfig) const {
    const auto& target = RulesSupport::present(level);
    const auto& design = RulesSupport::present(shipDesign(playerModel, RulesSupport::present(target.shipType())));
    auto missing = ArrayList::create();
    // Works on a copy, because names are struck off below and the level's own list must keep them.
    // A level without a list has nothing missing.
    if (const auto& names = target.shipParts()) missing->addAll(*names);
    for (int32_t slot = 0, n = design.size(); slot < n; ++slot) {
        auto inEffect = design.shipPartAtIndex(slot);
        if (!inEffect) continue;
        for (int32_t i = 0; i < missing->size(); ++i) {
            auto wanted = modelShipPart(missing->get(i).string(), aiConfig);
            auto result = compareShipPart(inEffect, wanted);
            // An equal or stronger part covers the name. A weaker one, or one that shares no
            // ability with it, leaves the name open and the next name is tried.
            if (result == ShipPartComparisonResult::Ascending() || result == ShipPartComparisonResult::Same()) {
                foundIndexes.add(slot);
                missing->removeAt(i);
                // Leaving the loop here keeps one slot from covering two names, and also means the
                // index is not used again after the removal has shifted the list.
                break;
            }
        }
    }
    return missing;
}

// Appends at most upgradesCount records to upgradesResult, taking the names in the order given. A
// part for which no slot can be found is passed over without a record, so the caller may get fewer
// than it asked for.
void ShipWorkshop::smartUpgradeForShipType(const std::shared_ptr<model::ship::ShipType>& shipType,
                                           const ArrayList& shipPartsToAdd, int32_t upgradesCount,
                                           const ArrayListPtr& reservedIndexes, ShipUpgradeInfos& upgradesResult,
                                           ShipUpgradeInfos& /*downgradesResult*/,
                                           const model::player::PlayerModel& playerModel,
                                           const ai::helper::AIConfig& aiConfig) const {
    auto ship = shipDesign(playerModel, RulesSupport::present(shipType));
    // A copy, since slots are taken out of this list as they are used up below.
    auto freeSlots = ArrayList::create();
    if (auto free = ship->indexesOfFreePlaces()) freeSlots->addAll(*free);
    int32_t partsCount = shipPartsToAdd.size();
    // Marks where this call's records begin. moveEnergySourceFirst needs it to tell them from
    // those already in the list.
    int32_t earlierRecords = upgradesResult.size();
    // The part each record of this call took, from the place its own name
    // belongs to (the seat's stock or the parts from discoveries).
    std::vector<ShipPartPtr> recordedParts;
    // Adds to both lists in one step, so entry j of recordedParts belongs to record earlierRecords
    // + j.
    auto record = [&](int32_t position, int32_t slot) {
        recordedParts.push_back(
            addUpgrade(shipType, shipPartsToAdd.get(position).string(), slot, upgradesResult, playerModel, aiConfig));
    };

    // The free slots are measured against all the names, not against upgradesCount. With 3 free
    // slots and 4 names the planning branch runs even if just 2 upgrades are allowed.
    if (freeSlots->size() >= partsCount) {
        for (int32_t i = 0; i < partsCount && i < upgradesCount; ++i) record(i, slotAt(*freeSlots, i));
    } else {
        struct Plan {
            int32_t position;
            int32_t slot;
        };
        // Slots are planned first and recorded afterwards, because a replacement may use a free
        // slot just when no placement has claimed it.
        std::vector<Plan> placements;
        std::vector<Plan> replacements;
        // Holds the reserved slots and those planned so far. Both searches below skip them, so two
        // parts can't be planned for the same slot, and the caller's reserved list is left as it
        // was.
        auto taken = ArrayList::create();
        if (reservedIndexes) taken->addAll(*reservedIndexes);
        for (int32_t i = 0; i < partsCount && i < upgradesCount; ++i) {
            auto part = modelShipPart(shipPartsToAdd.get(i).string(), aiConfig);
            int32_t slot = -1;
            if (theWorseSimilarShipPartToShipPart(ship, part, *taken, slot)) {
                replacements.push_back({i, slot});
                taken->add(slot);
                continue;
            }
            auto kinds = ordinaryShipPartAbilityClassesForShipPart(part);
            // These are the kinds the new part lacks. The search holds back the ship's best
            // providers of them, so that fitting the part does not cost the ship its last drive,
            // energy source or weapon.
            auto spare = indexesOfOptionalShipPartsInShip(ship, kinds, *taken);
            if (spare) {
                // The list is sorted with the most expendable slot first, and it has at least one
                // entry whenever it is not null.
                int32_t spareSlot = slotAt(*spare, 0);
                placements.push_back({i, spareSlot});
                taken->add(spareSlot);
            }
        }
        // The slot is wrapped in a Value to be removed as an element, whereas removeAt below takes
        // a position.
        for (const Plan& plan : placements) freeSlots->remove(runtime::Value(plan.slot));
        // Placements are recorded ahead of replacements, so records need not follow the order of
        // the names. If name 0 is a replacement and name 1 a placement, name 1 is recorded first;
        // the stored position keeps each slot with its name.
        for (const Plan& plan : placements) record(plan.position, plan.slot);
        // A free slot is better than giving up the weaker part.
        for (const Plan& plan : replacements) {
            // With slot 5 still free, a replacement planned for slot 2 goes to 5 and the weaker
            // part in 2 stays. The slot is then struck off so the next replacement can't get it
            // too.
            if (!freeSlots->isEmpty()) {
                record(plan.position, slotAt(*freeSlots, 0));
                freeSlots->removeAt(0);
            } else {
                record(plan.position, plan.slot);
            }
        }
    }

    // An empty list of names counts as not in stock, which also keeps get(0) from being called on
    // it.
    bool firstNameInStock =
        partsCount > 0 && playerModel.shipPartForName(shipPartsToAdd.get(0).string()) != nullptr;
    moveEnergySourceFirst(upgradesResult, earlierRecords, recordedParts, firstNameInStock, playerModel, aiConfig);
}

// Moves the first record whose part has an energy source to the front and leaves the others in
// their order: hull, drive, source becomes source, hull, drive. Later sources stay where they are,
// and without any source nothing moves.
void ShipWorkshop::moveEnergySourceFirst(ShipUpgradeInfos& upgradesResult, int32_t earlierRecords,
                                         const std::vector<ShipPartPtr>& recordedParts, bool firstNameInStock,
                                         const model::player::PlayerModel& playerModel,
                                         const ai::helper::AIConfig& aiConfig) {
    // Energy first, so that whoever fits the records in order never
    // overdraws before the source is in.
    const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
    for (int32_t k = 0, n = upgradesResult.size(); k < n; ++k) {
        const auto& info = RulesSupport::present(upgradesResult.at(k));
        // Records of earlier calls carry no name: they go by the first name.
        ShipPartPtr part;
        if (k >= earlierRecords) {
            // With 2 earlier records, record 3 is this call's second and its part is
            // recordedParts[1].
            part = recordedParts[static_cast<size_t>(k - earlierRecords)];
        } else if (firstNameInStock) {
            part = RulesSupport::present(playerModel.shipParts()).get(info.shipPartIndex()).cast<ShipPart>();
        } else {
            part = RulesSupport::present(gameModel.shipPartsFromDiscoveries()).at(info.shipPartIndex());
        }
        if (!hasEnergySource(RulesSupport::present(part))) continue;
        if (k > 0) {
            // Holds the record while it is out of the list, so that it can be put back at the
            // front.
            auto moved = upgradesResult.at(k);
            upgradesResult.removeAt(k);
            upgradesResult.addAt(0, moved);
        }
        break;
    }
}

// Appends one record and returns the part it stands for. The record's index does not say which
// list it counts in, so the caller keeps the part itself.
ShipWorkshop::ShipPartPtr ShipWorkshop::addUpgrade(const std::shared_ptr<model::ship::ShipType>& shipType,
                                                   const std::string& shipPartName, int32_t slot,
                                                   ShipUpgradeInfos& upgradesResult,
                                                   const model::player::PlayerModel& playerModel,
                                                   const ai::helper::AIConfig& aiConfig) const {
    int32_t index = -1;
    auto part = playerModel.shipPartForName(shipPartName);
    // The player's stock comes first; the parts from discoveries are searched when the stock has
    // no part of that name.
    if (part) {
        index = playerModel.shipPartIndexForName(shipPartName);
    } else {
        part = modelShipPart(shipPartName, aiConfig);
        const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
        index = RulesSupport::present(gameModel.shipPartsFromDiscoveries()).indexOf(runtime::Value(part));
    }
    upgradesResult.add(std::make_shared<ShipUpgradeInfo>(shipType, index, slot));
    return part;
}

// Finds a fitted part that the new one could replace, and its slot. When there is none it returns
// null and leaves slot at -1. Slots in takenIndexes are passed over.
ShipWorkshop::ShipPartPtr ShipWorkshop::theWorseSimilarShipPartToShipPart(const ShipPtr& ship,
                                                                         const ShipPartPtr& shipPart,
                                                                         const ArrayList& takenIndexes,
                                                                         int32_t& slot) const {
    slot = -1;
    auto similar = indexesOfSimilarPartsInShip(ship, shipPart);
    auto parts = TypedList<ShipPart>::create();
    // The sort below moves the parts but not their slots, so the slot is found again by name. For
    // one name in slots 1 and 4 the map ends with 4.
    std::map<std::string, int32_t> slotForName;
    if (similar) {
        for (int32_t i = 0, n = similar->size(); i < n; ++i) {
            int32_t index = slotAt(*similar, i);
            if (takenIndexes.contains(runtime::Value(index))) continue;
            auto inEffect = ship->shipPartAtIndex(index);
            parts->add(inEffect);
            slotForName[inEffect->name()] = index;  // ascending: the highest slot stays
        }
    }
    if (parts->isEmpty()) return nullptr;
    // The new part is sorted along with the fitted ones. If it comes out at the head, no fitted
    // part ranks below it and there is nothing to replace.
    parts->add(shipPart);
    // The comparator is partial; the project's sort is safe with it and
    // keeps parts it cannot separate in their order.
    orvik::collection::CollectionUtil::sort(
        *parts, std::make_shared<comparator::ShipPartComparator>(std::make_shared<ShipWorkshop>()));
    auto weakest = parts->at(0);
    // A fitted part of the same name counts as the new part itself, as swapping the two would gain
    // nothing.
    if (weakest == shipPart || weakest->name() == shipPart->name()) return nullptr;
    slot = slotForName.at(weakest->name());
    return weakest;
}

// Lists which of the three kinds drive, energy source and weapon the part does not provide. A pure
// drive gives energy source and weapon; a part with none of the three gives all of them.
std::vector<const runtime::ClassInfo*> ShipWorkshop::ordinaryShipPartAbilityClassesForShipPart(
    const ShipPartPtr& part) const {
    std::vector<const runtime::ClassInfo*> result;
    for (const runtime::ClassInfo* kind : {&DriveShipPartAbility::staticClass(),
                                           &EnergySourceShipPartAbility::staticClass(),
                                           &WeaponShipPartAbility::staticClass()}) {
        if (!isShipPartContainsAbility(part, {kind})) result.push_back(kind);
    }
    return result;
}

// Collects the slots the ship can spare: the free ones, parts with none of the given abilities,
// and the weaker of similar parts that have one. With an empty list of classes no part is held
// back. Taken slots are left out.
ArrayListPtr ShipWorkshop::indexesOfOptionalShipPartsInShip(const ShipPtr& ship,
                                                           const std::vector<const runtime::ClassInfo*>& abilityClasses,
                                                           const ArrayList& takenIndexes) const {
    const auto& design = RulesSupport::present(ship);
    auto candidates = ArrayList::create();
    if (auto free = design.indexesOfFreePlaces()) {
        for (int32_t i = 0, n = free->size(); i < n; ++i) {
            if (!takenIndexes.contains(free->get(i))) candidates->add(free->get(i));
        }
    }
    // One kept provider per group of parts sharing an ability, with its slot.
    auto kept = TypedList<ShipPart>::create();
    std::vector<int32_t> keptSlots;
    for (int32_t slot = 0, n = design.size(); slot < n; ++slot) {
        if (takenIndexes.contains(runtime::Value(slot))) continue;
        auto part = design.shipPartAtIndex(slot);
        if (!part) continue;
        if (!isShipPartContainsAbility(part, abilityClasses)) {
            candidates->add(slot);
            continue;
        }
        // Any comparable ability in common puts a part in a group, not just one of the given
        // classes.
        int32_t at = similarShipPartFromShipPartSet(part, *kept);
        if (at < 0) {
            kept->add(part);
            keptSlots.push_back(slot);
        } else if (compareShipPart(kept->at(at), part) == ShipPartComparisonResult::Descending()) {
            // The part kept so far is weaker, so its slot is given up and the new part takes over
            // the group. For sources of 2 in slot 0 and 3 in slot 1, slot 0 becomes a candidate
            // and slot 1 is kept.
            candidates->add(keptSlots[static_cast<size_t>(at)]);
            kept->removeAt(at);
            // kept and keptSlots must be changed alike, as the position found in one is used to
            // index the other.
            keptSlots.erase(keptSlots.begin() + at);
            kept->add(part);
            keptSlots.push_back(slot);
        } else {
            // Among equally strong parts the lowest slot is kept and the later ones are given up.
            candidates->add(slot);
        }
    }
    // Null stands for no candidates, so smartUpgradeForShipType can read the first entry of a
    // returned list without checking its size.
    if (candidates->isEmpty()) return nullptr;
    // Hungry parts are given up before energy sources.
    orvik::collection::CollectionUtil::sort(*candidates,
                                            std::make_shared<comparator::OptionalShipPartComparator>(ship));
    return candidates;
}

// Gives the position of the first similar part, or -1 if there is none, which is also the answer
// for an empty list.
int32_t ShipWorkshop::similarShipPartFromShipPartSet(const ShipPartPtr& part, const TypedList<ShipPart>& parts) const {
    for (int32_t i = 0, n = parts.size(); i < n; ++i) {
        if (similarShipPartAbilityBetweenShipPart(part, parts.at(i))) return i;
    }
    return -1;
}

// One match between any ability and any class is enough. An empty list of classes gives false.
bool ShipWorkshop::isShipPartContainsAbility(const ShipPartPtr& part,
                                             const std::vector<const runtime::ClassInfo*>& abilityClasses) const {
    for (const auto& ability : abilitiesOf(RulesSupport::present(part))) {
        for (const runtime::ClassInfo* kind : abilityClasses) {
            if (kind->isInstance(*ability)) return true;
        }
    }
    return false;
}

// An unknown name ends in the null-reference error here, so callers can use the part without
// testing it.
ShipWorkshop::ShipPartPtr ShipWorkshop::modelShipPart(const std::string& name, const ai::helper::AIConfig& aiConfig) {
    auto part = RulesSupport::present(aiConfig.gameModel()).shipPartForName(name);
    if (!part) RulesSupport::throwNullReference();
    return part;
}

// Likewise raises the error when the player's species has no design for the type;
// smartUpgradeForShipType relies on this when it uses the ship directly.
ShipWorkshop::ShipPtr ShipWorkshop::shipDesign(const model::player::PlayerModel& playerModel,
                                               const model::ship::ShipType& shipType) {
    auto design = RulesSupport::present(playerModel.species()).shipDesignForType(shipType);
    if (!design) RulesSupport::throwNullReference();
    return design;
}

}  // namespace tavimore::logic::ai::helper

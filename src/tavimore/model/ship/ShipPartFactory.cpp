/*
 * Creates ship parts from fixed names and numbers. The public methods pick a catalogue by game
 * type, and the private catalogue functions behind them call addPart once per part, which joins a
 * name, a list of abilities and the basic-part flag. The class adds no fields of its own, so a
 * catalogue is rebuilt on each request and a caller who needs the same objects again must keep the
 * list. A part in such a list can be found again by its name.
 */
#include "tavimore/model/ship/ShipPartFactory.h"

#include <initializer_list>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship {

using namespace shippartability;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;

ORVIK_DEFINE_CLASS(ShipPartFactory, "com.veltrane.model.ship::ShipPartFactory", quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<ShipPartFactory>()); }))

ShipPartFactory::ShipPartFactory() : Node("ShipPartFactory") {}

// Each use defines one accessor with its own local static string, built on the first call, which
// C++ makes thread-safe. The returned reference stays good until the program ends. The name table
// in ShipPartDescriptionFactory.cpp repeats these texts, so a name changed here must change there
// as well.
#define PART_NAME(accessor, text)                          \
    const std::string& ShipPartFactory::accessor() {       \
        static const std::string n{text};                  \
        return n;                                          \
    }
PART_NAME(initiative1ShipPart, "1-initiative")
PART_NAME(initiative2ShipPart, "2-initiative")
PART_NAME(initiative3ShipPart, "3-initiative")
PART_NAME(initiative4ShipPart, "4-initiative")
PART_NAME(initiative5ShipPart, "5-initiative")
PART_NAME(source1ShipPart, "1-source")
PART_NAME(source2ShipPart, "2-source")
PART_NAME(source3ShipPart, "3-source")
PART_NAME(source5ShipPart, "5-source")
PART_NAME(computer1ShipPart, "1-computer")
PART_NAME(ionCannonShipPart, "ion-cannon")
PART_NAME(electronComputerShipPart, "electron-computer")
PART_NAME(nuclearDriveShipPart, "nuclear-drive")
PART_NAME(nuclearSourceShipPart, "nuclear-source")
PART_NAME(hullShipPart, "hull")
PART_NAME(plasmaCannonShipPart, "plasma-cannon")
PART_NAME(plasmaMissileShipPart, "plasma-missile")
PART_NAME(positronComputerShipPart, "positron-computer")
PART_NAME(gluonComputerShipPart, "gluon-computer")
PART_NAME(antimatterCannonShipPart, "antimatter-cannon")
PART_NAME(improvedHullShipPart, "improved-hull")
PART_NAME(gaussShieldShipPart, "gauss-shield")
PART_NAME(phaseShieldShipPart, "phase-shield")
PART_NAME(fusionDriveShipPart, "fusion-drive")
PART_NAME(tachyonDriveShipPart, "tachyon-drive")
PART_NAME(fusionSourceShipPart, "fusion-source")
PART_NAME(tachyonSourceShipPart, "tachyon-source")
PART_NAME(axionComputerShipPart, "axion-computer")
PART_NAME(hypergridSourceShipPart, "hypergrid-source")
PART_NAME(shardHullShipPart, "shard-hull")
PART_NAME(ionTurretShipPart, "ion-turret")
PART_NAME(conformalDriveShipPart, "conformal-drive")
PART_NAME(fluxShieldShipPart, "flux-shield")
PART_NAME(ionMissileShipPart, "ion-missile")
#undef PART_NAME

namespace {

// Short forms of the ability kinds, one fresh object per call.
ShipPartAbilityPtr cannon(int32_t v) { return std::make_shared<CannonShipPartAbility>(v); }
ShipPartAbilityPtr missile(int32_t v) { return std::make_shared<MissileShipPartAbility>(v); }
ShipPartAbilityPtr computer(int32_t v) { return std::make_shared<ComputerShipPartAbility>(v); }
ShipPartAbilityPtr drive(int32_t v) { return std::make_shared<DriveShipPartAbility>(v); }
ShipPartAbilityPtr energyUse(int32_t v) { return std::make_shared<EnergyConsumptionShipPartAbility>(v); }
ShipPartAbilityPtr energy(int32_t v) { return std::make_shared<EnergySourceShipPartAbility>(v); }
ShipPartAbilityPtr hull(int32_t v) { return std::make_shared<HullShipPartAbility>(v); }
ShipPartAbilityPtr initiative(int32_t v) { return std::make_shared<InitiativeBonusShipPartAbility>(v); }
ShipPartAbilityPtr shield(int32_t v) { return std::make_shared<ShieldShipPartAbility>(v); }

// Appends a new part holding the abilities in the order given; an object
// given twice is listed twice.
void addPart(TypedList<ShipPart>& list, const std::string& name, std::initializer_list<ShipPartAbilityPtr> abilities,
             bool basicPart) {
    // Each part gets a list of its own, even where its entries point to one shared ability object.
    auto abilityList = TypedList<ShipPartAbility>::create();
    // Elements of an initializer_list are const and cannot be moved out, hence the copy of each
    // pointer.
    for (const auto& a : abilities) abilityList->add(a);
    // The list is complete before the part receives it. ShipPartTotals keeps a part's sums from
    // the first query on, so an ability added after that would be missing from them.
    list.add(std::make_shared<ShipPart>(name, std::move(abilityList), basicPart));
}

}  // namespace

TypedListPtr<ShipPart> ShipPartFactory::immutableShipPartsForGameType(const std::shared_ptr<GameType>& gameType,
                                                           bool basicParts) const {
    // This compares pointers: what counts is the very object that Standard() returns, not another
    // game type with equal content. Other types get null rather than an empty list, so callers
    // must test the result before walking it.
    if (gameType == GameType::Standard()) return immutableShipParts(basicParts);
    return nullptr;
}

TypedListPtr<ShipPart> ShipPartFactory::shipPartsForGameType(const std::shared_ptr<GameType>& gameType,
                                                             bool basicParts) const {
    if (gameType == GameType::Standard()) return standardShipParts(basicParts);
    return nullptr;
}

TypedListPtr<ShipPart> ShipPartFactory::shipPartsFromDiscoveryForGameType(
    const std::shared_ptr<GameType>& gameType) const {
    if (gameType == GameType::Standard()) return standardShipPartsFromDiscovery();
    // Supernova yields its own part alone, without the Standard discoveries; a caller who wants
    // both asks once for each game type.
    if (gameType == GameType::Supernova()) return supernovaShipPartsFromDiscovery();
    return nullptr;
}

ShipPartPtr ShipPartFactory::shipPartWithName(const std::string& name, const orvik::collection::Collection& shipParts) {
    // The range-for gives no position, so i is counted by hand; elementAs takes it to name the
    // element in its error.
    int32_t i = 0;
    for (const runtime::Value& element : shipParts) {
        auto part = ModelUtil::elementAs<ShipPart>(element, i);
        if (part->name() == name) return part;
        ++i;
    }
    return nullptr;
}

TypedListPtr<ShipPart> ShipPartFactory::immutableShipParts(bool basicParts) {
    auto list = TypedList<ShipPart>::create();
    // For the fixed parts the digit in the name equals the ability's value.
    // ShipPartDescriptionFactory::name shows that digit to the player, so the two must be changed
    // together.
    addPart(*list, initiative1ShipPart(), {initiative(1)}, basicParts);
    addPart(*list, initiative2ShipPart(), {initiative(2)}, basicParts);
    addPart(*list, initiative3ShipPart(), {initiative(3)}, basicParts);
    addPart(*list, initiative4ShipPart(), {initiative(4)}, basicParts);
    addPart(*list, initiative5ShipPart(), {initiative(5)}, basicParts);
    addPart(*list, source1ShipPart(), {energy(1)}, basicParts);
    addPart(*list, source2ShipPart(), {energy(2)}, basicParts);
    addPart(*list, source3ShipPart(), {energy(3)}, basicParts);
    // The sources go from 3 to 5; there is no "4-source" here, nor in the name table.
    addPart(*list, source5ShipPart(), {energy(5)}, basicParts);
    addPart(*list, computer1ShipPart(), {computer(1)}, basicParts);
    return list;
}

TypedListPtr<ShipPart> ShipPartFactory::standardShipParts(bool basicParts) {
    auto list = TypedList<ShipPart>::create();
    // Energy use is an ability of its own with a positive number, not a negative production. This
    // part adds 1 to UsedPower and nothing to TotalPower.
    addPart(*list, ionCannonShipPart(), {cannon(1), energyUse(1)}, basicParts);
    addPart(*list, electronComputerShipPart(), {computer(1)}, basicParts);
    addPart(*list, nuclearDriveShipPart(), {drive(1), energyUse(1), initiative(1)}, basicParts);
    addPart(*list, nuclearSourceShipPart(), {energy(3)}, basicParts);
    addPart(*list, hullShipPart(), {hull(1)}, basicParts);
    addPart(*list, plasmaCannonShipPart(), {cannon(2), energyUse(2)}, basicParts);
    // One missile object listed twice: two dice of damage 2.
    auto plasmaMissile = missile(2);
    // Both entries count, though they are one object: the description passes count 2 and damage 2,
    // and the Missiles total is 2.
    addPart(*list, plasmaMissileShipPart(), {plasmaMissile, plasmaMissile}, basicParts);
    // Of the three supply computers, electron gives hit bonus 1 at no energy cost; positron and
    // gluon give 2 and 3, use 1 and 2 energy, and add the same 1 and 2 as initiative.
    addPart(*list, positronComputerShipPart(), {computer(2), energyUse(1), initiative(1)}, basicParts);
    addPart(*list, gluonComputerShipPart(), {computer(3), energyUse(2), initiative(2)}, basicParts);
    addPart(*list, antimatterCannonShipPart(), {cannon(4), energyUse(4)}, basicParts);
    addPart(*list, improvedHullShipPart(), {hull(2)}, basicParts);
    addPart(*list, gaussShieldShipPart(), {shield(1)}, basicParts);
    addPart(*list, phaseShieldShipPart(), {shield(2), energyUse(1)}, basicParts);
    // The drives rise in step: nuclear, fusion and tachyon have 1, 2 and 3 for movement, energy
    // use and initiative alike.
    addPart(*list, fusionDriveShipPart(), {drive(2), energyUse(2), initiative(2)}, basicParts);
    addPart(*list, tachyonDriveShipPart(), {drive(3), energyUse(3), initiative(3)}, basicParts);
    // The supply sources go up by threes: nuclear 3, fusion 6, tachyon 9.
    addPart(*list, fusionSourceShipPart(), {energy(6)}, basicParts);
    addPart(*list, tachyonSourceShipPart(), {energy(9)}, basicParts);
    return list;
}

TypedListPtr<ShipPart> ShipPartFactory::standardShipPartsFromDiscovery() {
    auto list = TypedList<ShipPart>::create();
    // Same hit bonus as gluon-computer, but without its energy use and without its initiative. The
    // flag is a plain false throughout this list, as the function takes no basicParts.
    addPart(*list, axionComputerShipPart(), {computer(3)}, false);
    // Since position identifies a discovery part, a new one belongs at the end. One inserted here
    // would push ion-turret from index 3 to 4, and stored positions would then point to other
    // parts.
    addPart(*list, hypergridSourceShipPart(), {energy(11)}, false);
    addPart(*list, shardHullShipPart(), {hull(3)}, false);
    // Two cannon objects of their own.
    addPart(*list, ionTurretShipPart(), {cannon(1), cannon(1), energyUse(1)}, false);
    // Initiative stands before energy use here, the reverse of the supply drives. The description
    // reads the same either way, because it places those two lines itself.
    addPart(*list, conformalDriveShipPart(), {drive(4), initiative(2), energyUse(2)}, false);
    addPart(*list, fluxShieldShipPart(), {shield(3), energyUse(2)}, false);
    return list;
}

TypedListPtr<ShipPart> ShipPartFactory::supernovaShipPartsFromDiscovery() {
    auto list = TypedList<ShipPart>::create();
    // One missile object listed three times.
    auto ionMissile = missile(1);
    // Three entries of one object make three dice of damage 1: the description passes count 3 and
    // damage 1, and the Missiles total is 3.
    addPart(*list, ionMissileShipPart(), {ionMissile, ionMissile, ionMissile}, false);
    return list;
}

}  // namespace tavimore::model::ship

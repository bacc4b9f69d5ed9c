/*
 * Stores what the conditions of one walk pass on, and remembers which entries were written. Each
 * setter replaces its value and then sets the entry's bit in a shared bitset. The Key enum gives
 * the bit's position, and keyNames gives the text for the same position, so both lookups by text
 * depend on the two orders agreeing. No method clears a bit, so an entry once written stays
 * present for the object's life.
 */
#include "tavimore/logic/ai/graph/FlowData.h"

#include <utility>

#include "tavimore/logic/ai/graph/FlowDataKeys.h"

namespace tavimore::logic::ai::graph {

// The entries' places in the written set, in key order.
enum FlowData::Key : uint8_t {
    // The values start at 0 and serve directly as bit positions, so a new entry needs the same
    // place here and in keyNames.
    kReservedResources,
    kResearchPlan,
    kPotentialInfluencesToUse,
    kPlayerColorsInContact,
    kShipsToBuild,
    kAvailableMustHaveTechnologyNames,
    kFoundUpgradeLevels,
    kFoundShipUnits,
    kHexModelsForFight,
    kBattleForecasts,
    kPlacesToBuild,
    kEntireBuildSchedule,
    kSpaceStructuresToBuild,
    kAllRouteMaps,
    kReservedMoves,
    kReservedShips,
    kOrbitalsLimit,
};

FlowData::FlowData() = default;

FlowData::~FlowData() = default;

const std::vector<const std::string*>& FlowData::keyNames() {
    // The last key is 16, and 16 + 1 matches kKeyCount of 17. This checks the enum's size against
    // the bitset, not the order of the names below.
    static_assert(kOrbitalsLimit + 1 == kKeyCount);
    // Pointers suffice because each key is a function-local static string that lives until the
    // program ends.
    static const std::vector<const std::string*> names = {
        &FlowDataKeys::reservedResources(),
        &FlowDataKeys::researchPlan(),
        &FlowDataKeys::potentialInfluencesToUse(),
        &FlowDataKeys::playerColorsInContact(),
        &FlowDataKeys::shipsToBuild(),
        &FlowDataKeys::availableMustHaveTechnologyNames(),
        &FlowDataKeys::foundUpgradeLevels(),
        &FlowDataKeys::foundShipUnits(),
        &FlowDataKeys::hexModelsForFight(),
        &FlowDataKeys::battleForecasts(),
        &FlowDataKeys::placesToBuild(),
        &FlowDataKeys::entireBuildSchedule(),
        &FlowDataKeys::spaceStructuresToBuild(),
        &FlowDataKeys::allRouteMaps(),
        &FlowDataKeys::reservedMoves(),
        &FlowDataKeys::reservedShips(),
        &FlowDataKeys::orbitalsLimit(),
    };
    return names;
}

// A linear search over 17 names: "reservedMoves" matches at index 14, so bit 14 is the answer.
bool FlowData::contains(std::string_view key) const {
    const auto& names = keyNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (*names[i] == key) return _written.test(i);
    }
    return false;
}

// Walks the positions from 0 up, so the result follows key order, not the order of writing; it is
// empty before the first write.
std::vector<std::string> FlowData::writtenKeys() const {
    std::vector<std::string> keys;
    const auto& names = keyNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (_written.test(i)) keys.push_back(*names[i]);
    }
    return keys;
}

void FlowData::setReservedResources(orvik::collection::ArrayListPtr value) {
    _reservedResources = std::move(value);
    mark(kReservedResources);
}

void FlowData::setResearchPlan(model::player::aiplayer::aidecision::AIResearchPlanPtr value) {
    _researchPlan = std::move(value);
    mark(kResearchPlan);
}

// Writing 0 still counts: the getter reads 0 either way, and only contains tells the two cases
// apart.
void FlowData::setPotentialInfluencesToUse(int32_t value) {
    _potentialInfluencesToUse = value;
    mark(kPotentialInfluencesToUse);
}

void FlowData::setPlayerColorsInContact(List<model::PlayerColor> value) {
    _playerColorsInContact = std::move(value);
    mark(kPlayerColorsInContact);
}

void FlowData::setShipsToBuild(List<request::action::build::BuildingShipInfo> value) {
    _shipsToBuild = std::move(value);
    mark(kShipsToBuild);
}

void FlowData::setAvailableMustHaveTechnologyNames(orvik::collection::ArrayListPtr value) {
    _availableMustHaveTechnologyNames = std::move(value);
    mark(kAvailableMustHaveTechnologyNames);
}

void FlowData::setFoundUpgradeLevels(List<model::player::aiplayer::aidecision::AIUpgradeLevel> value) {
    _foundUpgradeLevels = std::move(value);
    mark(kFoundUpgradeLevels);
}

void FlowData::setFoundShipUnits(List<model::player::aiplayer::aidecision::AIShipSetUnit> value) {
    _foundShipUnits = std::move(value);
    mark(kFoundShipUnits);
}

// Replaces the pointer, so a reader that copied the old one keeps the old list.
void FlowData::setHexModelsForFight(List<model::board::HexModel> value) {
    _hexModelsForFight = std::move(value);
    mark(kHexModelsForFight);
}

void FlowData::setBattleForecasts(List<model::combat::BattleForecast> value) {
    _battleForecasts = std::move(value);
    mark(kBattleForecasts);
}

void FlowData::setPlacesToBuild(List<model::board::HexModel> value) {
    _placesToBuild = std::move(value);
    mark(kPlacesToBuild);
}

void FlowData::setEntireBuildSchedule(List<request::action::build::BuildingSpaceStructureInfo> value) {
    _entireBuildSchedule = std::move(value);
    mark(kEntireBuildSchedule);
}

void FlowData::setSpaceStructuresToBuild(List<request::action::build::BuildingSpaceStructureInfo> value) {
    _spaceStructuresToBuild = std::move(value);
    mark(kSpaceStructuresToBuild);
}

void FlowData::setAllRouteMaps(List<RouteMap> value) {
    _allRouteMaps = std::move(value);
    mark(kAllRouteMaps);
}

void FlowData::setReservedMoves(int32_t value) {
    _reservedMoves = value;
    mark(kReservedMoves);
}

void FlowData::setReservedShips(model::player::aiplayer::aidecision::AIReservedShipsForMovePtr value) {
    _reservedShips = std::move(value);
    mark(kReservedShips);
}

// A recorded limit of 0 differs from no limit recorded, so a reader must ask contains before
// applying it.
void FlowData::setOrbitalsLimit(int32_t value) {
    _orbitalsLimit = value;
    mark(kOrbitalsLimit);
}

}  // namespace tavimore::logic::ai::graph

#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleForecast.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"
#include "tavimore/model/player/aiplayer/aidecision/AIReservedShipsForMove.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetUnit.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"

namespace tavimore::logic::ai::graph {

// The plans one walk of a decision graph hands from condition to condition
// and on to the strategies: one object per walk, made empty when the walk
// starts and shared by every condition it reaches, so any condition of the
// route gives the whole walk's data afterwards.
//
// One typed entry per key of DecisionTreeFactory, in its order. An entry no
// condition wrote reads as null, or 0 for the int entries. Setting an entry
// (to any value, null included) makes it present: contains tells written
// from unwritten where it matters (a cap that applies only when recorded).
// Lists are the live lists: a reader that appends changes the walk's entry.
class FlowData {
public:
    template <class T>
    using List = std::shared_ptr<orvik::collection::TypedList<T>>;
    using RouteMap = model::player::aiplayer::aidecision::AIRouteMap;

    FlowData();
    ~FlowData();
    FlowData(const FlowData&) = delete;
    FlowData& operator=(const FlowData&) = delete;

    // Amounts set aside by earlier conditions: one int per resource type, by
    // the type's index (see AICondition::reservedResources).
    const orvik::collection::ArrayListPtr& reservedResources() const noexcept { return _reservedResources; }
    void setReservedResources(orvik::collection::ArrayListPtr value);
    const model::player::aiplayer::aidecision::AIResearchPlanPtr& researchPlan() const noexcept {
        return _researchPlan;
    }
    void setResearchPlan(model::player::aiplayer::aidecision::AIResearchPlanPtr value);
    // Further influence discs affordable after upkeep, plus 1.
    int32_t potentialInfluencesToUse() const noexcept { return _potentialInfluencesToUse; }
    void setPotentialInfluencesToUse(int32_t value);
    const List<model::PlayerColor>& playerColorsInContact() const noexcept { return _playerColorsInContact; }
    void setPlayerColorsInContact(List<model::PlayerColor> value);
    const List<request::action::build::BuildingShipInfo>& shipsToBuild() const noexcept { return _shipsToBuild; }
    void setShipsToBuild(List<request::action::build::BuildingShipInfo> value);
    // Technology names (texts).
    const orvik::collection::ArrayListPtr& availableMustHaveTechnologyNames() const noexcept {
        return _availableMustHaveTechnologyNames;
    }
    void setAvailableMustHaveTechnologyNames(orvik::collection::ArrayListPtr value);
    const List<model::player::aiplayer::aidecision::AIUpgradeLevel>& foundUpgradeLevels() const noexcept {
        return _foundUpgradeLevels;
    }
    void setFoundUpgradeLevels(List<model::player::aiplayer::aidecision::AIUpgradeLevel> value);
    const List<model::player::aiplayer::aidecision::AIShipSetUnit>& foundShipUnits() const noexcept {
        return _foundShipUnits;
    }
    void setFoundShipUnits(List<model::player::aiplayer::aidecision::AIShipSetUnit> value);
    const List<model::board::HexModel>& hexModelsForFight() const noexcept { return _hexModelsForFight; }
    void setHexModelsForFight(List<model::board::HexModel> value);
    const List<model::combat::BattleForecast>& battleForecasts() const noexcept { return _battleForecasts; }
    void setBattleForecasts(List<model::combat::BattleForecast> value);
    const List<model::board::HexModel>& placesToBuild() const noexcept { return _placesToBuild; }
    void setPlacesToBuild(List<model::board::HexModel> value);
    const List<request::action::build::BuildingSpaceStructureInfo>& entireBuildSchedule() const noexcept {
        return _entireBuildSchedule;
    }
    void setEntireBuildSchedule(List<request::action::build::BuildingSpaceStructureInfo> value);
    const List<request::action::build::BuildingSpaceStructureInfo>& spaceStructuresToBuild() const noexcept {
        return _spaceStructuresToBuild;
    }
    void setSpaceStructuresToBuild(List<request::action::build::BuildingSpaceStructureInfo> value);
    // The route maps planned on the walk, in the order they were added.
    const List<RouteMap>& allRouteMaps() const noexcept { return _allRouteMaps; }
    void setAllRouteMaps(List<RouteMap> value);
    // Moves already committed to route maps on the walk.
    int32_t reservedMoves() const noexcept { return _reservedMoves; }
    void setReservedMoves(int32_t value);
    const model::player::aiplayer::aidecision::AIReservedShipsForMovePtr& reservedShips() const noexcept {
        return _reservedShips;
    }
    void setReservedShips(model::player::aiplayer::aidecision::AIReservedShipsForMovePtr value);
    int32_t orbitalsLimit() const noexcept { return _orbitalsLimit; }
    void setOrbitalsLimit(int32_t value);

    // Whether the entry of that key (a DecisionTreeFactory key) was written
    // on this walk; false for a text that is no key.
    bool contains(std::string_view key) const;
    // The keys written so far, in key order.
    std::vector<std::string> writtenKeys() const;

private:
    enum Key : uint8_t;
    static constexpr size_t kKeyCount = 17;
    static const std::vector<const std::string*>& keyNames();
    void mark(Key key) { _written.set(key); }

    orvik::collection::ArrayListPtr _reservedResources;
    model::player::aiplayer::aidecision::AIResearchPlanPtr _researchPlan;
    int32_t _potentialInfluencesToUse = 0;
    List<model::PlayerColor> _playerColorsInContact;
    List<request::action::build::BuildingShipInfo> _shipsToBuild;
    orvik::collection::ArrayListPtr _availableMustHaveTechnologyNames;
    List<model::player::aiplayer::aidecision::AIUpgradeLevel> _foundUpgradeLevels;
    List<model::player::aiplayer::aidecision::AIShipSetUnit> _foundShipUnits;
    List<model::board::HexModel> _hexModelsForFight;
    List<model::combat::BattleForecast> _battleForecasts;
    List<model::board::HexModel> _placesToBuild;
    List<request::action::build::BuildingSpaceStructureInfo> _entireBuildSchedule;
    List<request::action::build::BuildingSpaceStructureInfo> _spaceStructuresToBuild;
    List<RouteMap> _allRouteMaps;
    int32_t _reservedMoves = 0;
    model::player::aiplayer::aidecision::AIReservedShipsForMovePtr _reservedShips;
    int32_t _orbitalsLimit = 0;
    std::bitset<kKeyCount> _written;
};

using FlowDataPtr = std::shared_ptr<FlowData>;

}  // namespace tavimore::logic::ai::graph

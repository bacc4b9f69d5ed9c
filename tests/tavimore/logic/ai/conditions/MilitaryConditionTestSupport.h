/*
 * Builds the inputs that tests of military conditions put into a FlowData and turns the results
 * back into plain hex indexes. Tests name hexes by index; the helpers look them up in the scenario
 * and wrap them in the typed lists of routes, route maps and battle forecasts that the flow data
 * takes. One helper differs in that it changes the scenario: it adds an action to those open to a
 * player. The hexes and species must therefore be set up in the scenario before the helpers are
 * used.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TypedList.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleForecast.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace military_condition_test_support {

using tavimore::logic::ai::graph::FlowData;
using tavimore::model::board::HexModel;
using tavimore::model::combat::BattleForecast;
using tavimore::model::combat::Fleet;
using tavimore::model::PlayerColor;
using tavimore::model::player::aiplayer::aidecision::AIMoveRoute;
using tavimore::model::player::aiplayer::aidecision::AIRouteMap;
using tavimore::model::ship::ShipType;

// Null and empty lists both give an empty vector, so a test that must tell them apart has to look
// at the list itself.
inline std::vector<int32_t> indexesOf(const orvik::collection::TypedListPtr<HexModel>& hexes) {
    std::vector<int32_t> indexes;
    if (hexes) {
        for (const auto& hex : *hexes) indexes.push_back(hex->idx());
    }
    return indexes;
}

// The reverse of indexesOf: order and repeated indexes are kept, which matters for routes, where
// the order is the path.
inline orvik::collection::TypedListPtr<HexModel> hexesOf(const logic_test_support::AIScenario& s,
                                                         const std::vector<int32_t>& indexes) {
    auto list = orvik::collection::TypedList<HexModel>::create();
    for (int32_t index : indexes) list->add(s.hex(index));
    return list;
}

// Offers the seat its species' action of that class.
template <class Ability>
std::shared_ptr<Ability> offer(const logic_test_support::AIScenario& s, const std::shared_ptr<PlayerColor>& color) {
    auto player = s.player(color);
    // The species' own ability object is shared, not copied. Nothing is taken away, so offers add
    // up over several calls. The species must have an ability of the class asked for, since the
    // result is used unchecked.
    auto ability = orvik::collection::CollectionUtil::findObjectOfClass<Ability>(*player->species()->speciesAbilities());
    player->availableActions()->add(ability);
    return ability;
}

// A type listed twice adds two units, so {Interceptor, Interceptor} is a fleet of two. The colour
// is set before the units are added.
inline std::shared_ptr<Fleet> fleetOf(const std::shared_ptr<PlayerColor>& color,
                                      const std::vector<std::shared_ptr<ShipType>>& types) {
    auto fleet = std::make_shared<Fleet>();
    fleet->initializeWithPlayerColor(color);
    for (const auto& type : types) fleet->addFleetUnit(type);
    return fleet;
}

inline FlowData::List<BattleForecast> forecastsOf(std::vector<std::shared_ptr<BattleForecast>> forecasts) {
    auto list = orvik::collection::TypedList<BattleForecast>::create();
    for (const auto& forecast : forecasts) list->add(forecast);
    return list;
}

// A route of one ship along the hexes.
inline std::shared_ptr<AIMoveRoute> routeOf(const logic_test_support::AIScenario& s,
                                            const std::shared_ptr<PlayerColor>& color,
                                            const std::shared_ptr<ShipType>& type,
                                            const std::vector<int32_t>& indexes) {
    // The first index is where the ship stands and the last is its target: {b, 0, f} starts at b
    // and passes through 0.
    return std::make_shared<AIMoveRoute>(color, type, hexesOf(s, indexes));
}

// The outer vector holds maps, the inner ones the routes of one map. An empty argument gives an
// empty list, not null, and the two are separate cases for a condition.
inline FlowData::List<AIRouteMap> routeMapsOf(std::vector<std::vector<std::shared_ptr<AIMoveRoute>>> maps) {
    auto list = orvik::collection::TypedList<AIRouteMap>::create();
    for (const auto& routes : maps) {
        auto map = AIRouteMap::create();
        for (const auto& route : routes) map->add(route);
        list->add(map);
    }
    return list;
}

}  // namespace military_condition_test_support

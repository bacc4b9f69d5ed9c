/*
 * Gives the record tests short names for the request namespaces and model types, and builds the
 * two kinds of collection that some request constructors take. A test source brings the names in
 * with a using-directive for request_test_support and passes the builders' results straight to
 * constructors such as AssignHitsRequest or CleanupPopulationRequest. Each builder call creates a
 * new list, so records built by separate calls do not share one. The research namespace lies
 * inside action, so it can be reached by its own alias or through action.
 */
#pragma once

// Includes, names and small builders shared by the request record tests.

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/logic/request/action/move/MoveInfo.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace request_test_support {

namespace action = tavimore::logic::request::action;
namespace research = tavimore::logic::request::action::research;
namespace cleanup = tavimore::logic::request::cleanup;
namespace combat = tavimore::logic::request::combat;
namespace discovery = tavimore::logic::request::discovery;
namespace upkeep = tavimore::logic::request::upkeep;
using tavimore::model::ResourceType;
using tavimore::model::board::HexDirection;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;

// Adds the values one by one in the order given: ints({4, 5, 6}) yields a list of three with 4
// first. Empty braces yield an empty list, not null, which matters because the stored forms tell
// the two apart.
inline orvik::collection::ArrayListPtr ints(std::initializer_list<int32_t> values) {
    auto list = orvik::collection::ArrayList::create();
    // The list is untyped and holds runtime values, so each integer is wrapped before it is added.
    for (int32_t v : values) list->add(runtime::Value(v));
    return list;
}

// The typed counterpart of ints, for constructors that want a list of colours. It passes on the
// shared pointers it is given and creates no colours of its own.
inline orvik::collection::TypedListPtr<PlayerColor> colors(
    std::initializer_list<std::shared_ptr<PlayerColor>> values) {
    auto list = orvik::collection::TypedList<PlayerColor>::create();
    // Taken by reference to spare a reference count change for each pointer in the loop.
    for (const auto& v : values) list->add(v);
    return list;
}

}  // namespace request_test_support

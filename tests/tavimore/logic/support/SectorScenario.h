#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

namespace logic_test_support {

// Small boards for the tests of the rules and states: sectors made to
// order (number, wormhole edges, discovery, planets) laid on the hexes of
// a game model's board, which can first be swept clean of every tile.
namespace scenario {

using tavimore::model::GameModelNode;
using tavimore::model::ResourceType;
using tavimore::model::board::HexDirection;
using tavimore::model::board::HexModel;
using tavimore::model::board::sector::Orbital;
using tavimore::model::board::sector::Planet;
using tavimore::model::board::sector::PopulationPlace;
using tavimore::model::board::sector::Sector;
using tavimore::model::PlayerColor;

using Dir = std::shared_ptr<HexDirection>;
inline const Dir& F() { return HexDirection::Forward(); }
inline const Dir& FR() { return HexDirection::ForwardRight(); }
inline const Dir& BR() { return HexDirection::BackwardRight(); }
inline const Dir& B() { return HexDirection::Backward(); }
inline const Dir& BL() { return HexDirection::BackwardLeft(); }
inline const Dir& FL() { return HexDirection::ForwardLeft(); }
inline std::vector<Dir> allEdges() { return {F(), FR(), BR(), B(), BL(), FL()}; }

// One printed population place: its resources (all three for a universal
// place) and whether it is advanced.
struct Place {
    std::vector<std::shared_ptr<ResourceType>> resources;
    bool advanced = false;
};
inline Place money(bool advanced = false) { return {{ResourceType::Money()}, advanced}; }
inline Place science(bool advanced = false) { return {{ResourceType::Science()}, advanced}; }
inline Place materials(bool advanced = false) { return {{ResourceType::Materials()}, advanced}; }
inline Place universal() { return {{ResourceType::Money(), ResourceType::Science(), ResourceType::Materials()}}; }

inline std::shared_ptr<PopulationPlace> makePlace(const Place& place) {
    auto types = orvik::collection::ArrayList::create();
    for (const auto& type : place.resources) types->add(runtime::Value(type));
    auto result = std::make_shared<PopulationPlace>();
    result->initialize(*types, place.advanced);
    return result;
}

// A new tile, turned Forward, unowned.
inline std::shared_ptr<Sector> makeSector(int32_t number, const std::vector<Dir>& wormholes, bool discovery = false,
                                          const std::vector<std::vector<Place>>& planets = {}) {
    auto wormholeList = orvik::collection::ArrayList::create();
    for (const auto& direction : wormholes) wormholeList->add(runtime::Value(direction));
    auto planetList = orvik::collection::ArrayList::create();
    for (const auto& places : planets) {
        auto placeList = orvik::collection::ArrayList::create();
        for (const auto& place : places) placeList->add(runtime::Value(makePlace(place)));
        planetList->add(runtime::Value(std::make_shared<Planet>(placeList)));
    }
    auto sector = std::make_shared<Sector>();
    sector->initialize(number, 1, false, discovery, *planetList, *wormholeList);
    return sector;
}

// Hex indexes by column and row.
inline int32_t hexIndex(int32_t column, int32_t row) { return HexModel::idxWithColumnAndRow(column, row); }

inline std::shared_ptr<HexModel> hexAt(const GameModelNode& model, int32_t index) {
    return model.boardModel()->hexModelForIndex(index);
}

// Takes every tile off the board (the centre's included).
inline void clearBoard(const GameModelNode& model) {
    const auto& hexes = *model.boardModel()->hexModels();
    for (int32_t i = 0; i < hexes.size(); ++i) hexes.at(i)->setSector(nullptr);
}

// Lays the tile on the hex with that rotation and returns the hex. Only
// tile 1 may lie on the centre: the board finds no other tile there.
inline std::shared_ptr<HexModel> lay(const GameModelNode& model, int32_t index, const std::shared_ptr<Sector>& sector,
                                     const Dir& rotation = HexDirection::Forward()) {
    if (index == 0 && sector->sectorNumber() != 1) throw std::logic_error("only tile 1 lies on the centre");
    auto hex = hexAt(model, index);
    sector->setDirection(rotation);
    hex->setSector(sector);
    return hex;
}

inline void giveTechnology(const GameModelNode& model, const std::shared_ptr<PlayerColor>& color,
                           const std::string& name) {
    model.playerModelForColor(color)->technologyTrack()->addTechnology(model.technologyWithName(name));
}

// The numbers of a list of tiles, in order.
inline std::vector<int32_t> numbersOf(const orvik::collection::ArrayList& sectors) {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < sectors.size(); ++i) numbers.push_back(sectors.getAs<Sector>(i)->sectorNumber());
    return numbers;
}

// A stack of tiles made to order (element 0 on top), with no wormholes.
inline orvik::collection::TypedListPtr<Sector> stackOf(std::initializer_list<int32_t> numbers) {
    auto list = orvik::collection::TypedList<Sector>::create();
    for (int32_t number : numbers) list->add(makeSector(number, {}));
    return list;
}

}  // namespace scenario

}  // namespace logic_test_support

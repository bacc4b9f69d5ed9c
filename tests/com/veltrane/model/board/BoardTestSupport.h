/*
 * Builds small boards and tiles for tests from nested brace lists: types make a place, places a
 * planet, planets a sector. Each builder wraps its arguments in a new ArrayList and returns a new
 * shared object, so tests can change what they get without affecting each other.
 */
#pragma once

// Builders shared by the board, cell and tile tests.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "com/veltrane/model/ResourceType.h"
#include "com/veltrane/model/board/BoardModel.h"
#include "com/veltrane/model/board/HexDirection.h"
#include "com/veltrane/model/board/HexModel.h"
#include "com/veltrane/model/board/StandardBoardModelFactoryDelegate.h"
#include "com/veltrane/model/board/sector/Planet.h"
#include "com/veltrane/model/board/sector/PopulationPlace.h"
#include "com/veltrane/model/board/sector/Sector.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "runtime/Value.h"

namespace board_test {

using namespace com::veltrane::model;
using board::BoardModel;
using board::HexDirection;
using board::HexModel;
using board::sector::Planet;
using board::sector::PopulationPlace;
using board::sector::Sector;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using runtime::Value;

// Elements are added in the order written, and an empty brace list gives an empty list, not null.
inline ArrayListPtr list(std::initializer_list<Value> values) {
    auto l = std::make_shared<ArrayList>();
    for (const Value& v : values) l->add(v);
    return l;
}

// The types are those that the place accepts; more than one makes a place with a choice.
inline std::shared_ptr<PopulationPlace> place(std::initializer_list<Value> types, bool advanced = false) {
    auto p = std::make_shared<PopulationPlace>();
    p->initialize(*list(types), advanced);
    return p;
}

inline std::shared_ptr<Planet> planet(std::initializer_list<Value> places) {
    return std::make_shared<Planet>(list(places));
}

// Only the number, planets and wormholes vary; the other values are fixed, so a test that needs
// them different has to use setters afterwards.
inline std::shared_ptr<Sector> sector(int32_t number, std::initializer_list<Value> planets = {},
                                      std::initializer_list<Value> wormholes = {}) {
    auto s = std::make_shared<Sector>();
    s->initialize(number, 1, false, false, *list(planets), *list(wormholes));
    return s;
}

// The delegate gets an empty map, so the board is built without any extra data.
inline std::shared_ptr<BoardModel> standardBoard() {
    return board::StandardBoardModelFactoryDelegate().createBoardModelWithData(
        *std::make_shared<orvik::collection::HashMap>());
}

// "(column, row)"
inline std::string position(const HexModel& cell) {
    return "(" + std::to_string(cell.column()) + ", " + std::to_string(cell.row()) + ")";
}

// Takes column before row, like position prints them, and swaps them for the board's lookup, which
// wants the row first.
inline std::shared_ptr<HexModel> cellAt(const BoardModel& board, int32_t column, int32_t row) {
    return board.hexModelForRowAndColumn(row, column);
}

}  // namespace board_test

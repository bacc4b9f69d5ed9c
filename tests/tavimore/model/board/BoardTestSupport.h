/*
 * Builds boards, tiles, planets and places for the tests and prints cells as coordinates. The
 * pieces nest from the inside out: places go into a planet and planets into a tile, each wrapped
 * in a Value, and a test then sets the tile on a cell. The place, planet and tile builders make a
 * new object on each call, so a test can change one without touching the next.
 */
#pragma once

// Builders shared by the board, cell and tile tests.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/StandardBoardModelFactoryDelegate.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"

namespace board_test {

using namespace tavimore::model;
using board::BoardModel;
using board::HexDirection;
using board::HexModel;
using board::sector::Planet;
using board::sector::PopulationPlace;
using board::sector::Sector;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using runtime::Value;

inline ArrayListPtr list(std::initializer_list<Value> values) {
    auto l = ArrayList::create();
    for (const Value& v : values) l->add(v);
    return l;
}

// Entries keep their type T, so a test can use them without a cast, unlike those of list(), which
// are plain Values.
template <class T>
TypedListPtr<T> typed(std::initializer_list<std::shared_ptr<T>> elements) {
    auto l = TypedList<T>::create();
    for (const auto& e : elements) l->add(e);
    return l;
}

inline std::shared_ptr<PopulationPlace> place(std::initializer_list<Value> types, bool advanced = false) {
    auto p = std::make_shared<PopulationPlace>();
    p->initialize(*list(types), advanced);
    return p;
}

inline std::shared_ptr<Planet> planet(std::initializer_list<Value> places) {
    return std::make_shared<Planet>(list(places));
}

// Everything but the number, planets and wormholes is fixed, so two calls with the same arguments
// give separate tiles that compare equal. The equality test for cells relies on this.
inline std::shared_ptr<Sector> sector(int32_t number, std::initializer_list<Value> planets = {},
                                      std::initializer_list<Value> wormholes = {}) {
    auto s = std::make_shared<Sector>();
    s->initialize(number, 1, false, false, *list(planets), *list(wormholes));
    return s;
}

inline std::shared_ptr<BoardModel> standardBoard() {
    return board::StandardBoardModelFactoryDelegate().createBoardModelWithData(
        *orvik::collection::HashMap::create());
}

// "(column, row)"
inline std::string position(const HexModel& cell) {
    return "(" + std::to_string(cell.column()) + ", " + std::to_string(cell.row()) + ")";
}

// Swaps the arguments: tests name the column first, the board takes the row first. cellAt(board,
// 2, -1) asks for row -1, column 2.
inline std::shared_ptr<HexModel> cellAt(const BoardModel& board, int32_t column, int32_t row) {
    return board.hexModelForRowAndColumn(row, column);
}

}  // namespace board_test

#pragma once

// Builders shared by the fleet, hit and battle tests: a board cell holding
// ships, and the member keys of a written record read from the stream's own
// plain data.

#include "orvik/object/RapidJson.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../board/BoardTestSupport.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Value.h"

namespace combat_test_support {

using tavimore::model::board::BoardModel;
using tavimore::model::board::HexModel;
using tavimore::model::board::sector::Sector;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

// A count of ships of one type of one colour.
struct Ships {
    std::shared_ptr<PlayerColor> color;
    std::shared_ptr<ShipType> type;
    int32_t count;
};

// The centre cell of a new standard board, with a tile holding the ships.
// The board is returned too: the cell only links back to it.
inline std::pair<std::shared_ptr<BoardModel>, std::shared_ptr<HexModel>> battleHex(std::initializer_list<Ships> ships) {
    auto board = board_test::standardBoard();
    auto tile = board_test::sector(1);
    for (const Ships& s : ships) tile->setShips(s.count, *s.color, s.type->index());
    auto cell = board->hexCenter();
    cell->setSector(tile);
    return {board, cell};
}

// The member keys, in written order, of the record written under "value".
inline std::vector<std::string> memberKeys(const runtime::Value& value) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, "value");
    const rapidjson::Document& document = output.jsonData().document();
    const auto index = document["globalKeys"]["value"]["objectIndex"].GetUint();
    const rapidjson::Value& members = document["serializedObjects"][index]["members"];
    std::vector<std::string> keys;
    for (auto it = members.MemberBegin(); it != members.MemberEnd(); ++it) keys.emplace_back(it->name.GetString());
    return keys;
}

}  // namespace combat_test_support

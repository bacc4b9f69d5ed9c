#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/random/Random.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace logic_test_support {

// Whole boards of random tiles, for comparing the route searches (tests)
// and timing them (benchmark): every registered hex but a few left
// unexplored gets a tile with random wormholes, some owned by a seat, and
// random ships of the seats and the ancients (now and then the centre's
// defence). Sector numbers are unique: 1 on the centre, 100 + position elsewhere.
struct RandomBoardOdds {
    int32_t unexploredPercent = 8;
    int32_t wormholePercent = 70;
    int32_t ownedPercent = 30;
    int32_t shipsPercent = 35;
    int32_t ancientsPercent = 6;
    int32_t defencePercent = 2;
};

inline int32_t percentRoll(orvik::random::Random& random) {
    return static_cast<int32_t>(random.nextUnsignedInteger() % 100u);
}

inline void layRandomBoard(const tavimore::model::GameModelNode& model, orvik::random::Random& random,
                           const RandomBoardOdds& odds = {}) {
    using namespace scenario;
    using tavimore::model::ship::ShipType;
    clearBoard(model);
    std::vector<std::shared_ptr<PlayerColor>> seats;
    for (const auto& player : *model.playerModels()) seats.push_back(player->color());
    auto pick = [&](size_t n) { return static_cast<size_t>(random.nextUnsignedInteger() % n); };
    const auto& hexes = *model.boardModel()->hexModels();
    for (int32_t i = 0; i < hexes.size(); ++i) {
        auto hex = hexes.at(i);
        bool centre = hex->idx() == 0;
        if (!centre && percentRoll(random) < odds.unexploredPercent) continue;
        std::vector<Dir> wormholes;
        for (const auto& edge : allEdges()) {
            if (percentRoll(random) < odds.wormholePercent) wormholes.push_back(edge);
        }
        auto sector = makeSector(centre ? 1 : 100 + i, wormholes);
        if (percentRoll(random) < odds.ownedPercent) sector->setOwnerColor(seats[pick(seats.size())]);
        for (const auto& color : seats) {
            if (percentRoll(random) >= odds.shipsPercent) continue;
            sector->addShips(1 + static_cast<int32_t>(pick(3)), *color, *ShipType::all()[pick(3)]);
        }
        if (percentRoll(random) < odds.ancientsPercent) {
            sector->addShips(1 + static_cast<int32_t>(pick(2)), *PlayerColor::Ancient(), *ShipType::Interceptor());
        }
        if (percentRoll(random) < odds.defencePercent) {
            sector->addShips(1, *PlayerColor::Ancient(), *ShipType::Dreadnought());
        }
        lay(model, hex->idx(), sector, allEdges()[pick(6)]);
    }
}

}  // namespace logic_test_support

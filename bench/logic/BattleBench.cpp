// One whole battle between two mid-game fleets, as the computer opponents
// simulate thousands of them per decision: the combat phase in pure combat
// mode on one hex, every salvo assigned automatically.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/HitList.h"

using namespace logic_test_support::scenario;
using namespace logic_test_support::battle;
using quandrel::core::Node;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::model::ship::ShipType;

namespace {

// One stack of equal ships. reset() uses the same entries to take the survivors away and to place
// the full count again.
struct Group {
    std::shared_ptr<PlayerColor> color;
    std::shared_ptr<ShipType> type;
    int32_t count;
};

// First attacks with upgraded designs: 3 Interceptors, 2 Cruisers and a
// Dreadnought against Second's 2 Interceptors, 2 Cruisers, a Dreadnought and
// a Starbase, on an unowned tile without retreat hexes.
struct MidGameBattle {
    // Prepares the board, the designs and the answers but places no ships, so reset() has to run
    // before the first fight() too.
    MidGameBattle() : game(game_model_test_support::firstSeats(2), 2026) {
        clearBoard(*game.model);
        hex = lay(*game.model, hexIndex(0, -1), makeSector(101, allEdges()));
        const auto& model = *game.model;
        // Both colours get the same four designs, so the sides differ only in their ship counts
        // and in Second's Starbase.
        for (const auto& color : {PlayerColor::First(), PlayerColor::Second()}) {
            setDesign(model, color, ShipType::Interceptor(),
                      {cannon(1), computer(1), hull(0), drive(2), initiative(3)});
            setDesign(model, color, ShipType::Cruiser(),
                      {cannon(2), computer(1), shield(1), hull(1), hull(1), drive(1), initiative(2)});
            setDesign(model, color, ShipType::Dreadnought(),
                      {cannon(1), cannon(1), missile(2), computer(2), shield(1), hull(2), hull(1), drive(1),
                       initiative(1)});
            setDesign(model, color, ShipType::Starbase(), {cannon(2), computer(1), hull(2), initiative(4)});
        }
        // Second's groups come first, so reset() places them before First's. Each pair of colour
        // and type appears once.
        groups = {{PlayerColor::Second(), ShipType::Interceptor(), 2}, {PlayerColor::Second(), ShipType::Cruiser(), 2},
                  {PlayerColor::Second(), ShipType::Dreadnought(), 1}, {PlayerColor::Second(), ShipType::Starbase(), 1},
                  {PlayerColor::First(), ShipType::Interceptor(), 3},  {PlayerColor::First(), ShipType::Cruiser(), 2},
                  {PlayerColor::First(), ShipType::Dreadnought(), 1}};
        // Lets a battle run without outside input: each seat answers its hit assignments through
        // the rules' automatic choice. The lambda keeps a pointer to this object, which therefore
        // must not be copied or moved while the seats hold it.
        for (const auto& seat : game.seats) {
            seat->setStandingAnswer([this](quandrel::arbiter::request::Request& request) {
                auto* assign = dynamic_cast<AssignHitsRequest*>(&request);
                // The cast gives null for every other kind of request, which is then left
                // untouched.
                if (!assign) return false;
                auto target = game.model->fleetAtFleetIndex(assign->fleetIndex());
                assign->setAssignedHits(game.rules->autoAssignHitsWithHitIndexes(*assign->hitIndexes(), target,
                                                                                 nullptr, false, game.model));
                return true;
            });
        }
    }

    // The fleets back on the hex, as before the battle.
    void reset() {
        // Takes away whatever the last battle left, not the starting count: if 1 of First's 3
        // Interceptors survived, 1 is subtracted here and 3 are placed below. The player model's
        // count is set to zero separately from the sector's.
        auto& sector = *hex->sector();
        for (const auto& group : groups) {
            sector.subtractShips(sector.shipsPerPlayerAndType(*group.color, *group.type), *group.color, *group.type);
            auto player = game.model->playerModelForColor(group.color);
            player->setShips(0, *group.type);
        }
        for (const auto& group : groups) placeShips(*game.model, hex, group.color, group.type, group.count);
        // The benchmark reads the size of the hit list after each fight, so entries of an earlier
        // battle must not remain in it.
        game.model->hits()->clearHits();
        game.model->lastBattleResult()->clear();
    }

    // Each battle gets a phase node of its own, which must know its hex before the game runs it.
    void fight() {
        auto phase = Node::create<tavimore::logic::state::game::phase::combat::CombatPhaseStateNode>();
        phase->initWithBattlePlaceHexModel(hex);
        game.run(phase);
    }

    // Declared first and so destroyed last, after the hex pointer and the groups.
    logic_test_support::TestGame game;
    std::shared_ptr<HexModel> hex;
    std::vector<Group> groups;
};

void BM_WholeBattleBetweenMidGameFleets(benchmark::State& state) {
    MidGameBattle battle;
    int64_t salvos = 0;
    for (auto _ : state) {
        // The reset lies inside the timed loop, so the reported time is that of a battle plus
        // putting the fleets back.
        battle.reset();
        battle.fight();
        // Has to be read before the next reset() clears the list.
        salvos += battle.game.model->hits()->hitList()->size();
    }
    state.SetItemsProcessed(state.iterations());
    // The mean number of hit list entries per battle: 120 entries over 4 battles would show 30.
    state.counters["dice_per_battle"] =
        benchmark::Counter(static_cast<double>(salvos) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeBattleBetweenMidGameFleets);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ScreenFrames.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "orvik/collection/TypedMap.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleFixture.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/support/BattleControllerScene.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"

namespace {

using battletest::BattleFixture;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

// A battle as the battle controller shows it, drawn on the stage of an
// engine of the given platform at its size: the fixture's sector with two
// full fleets (eight interceptors, four cruisers and two dreadnoughts a
// side, the defender's four starbases too), or with `planets` the
// attacker's full fleet against the sector's colonised planets. The sides
// fire in turn without end: a salvo of one shot from every ship, then its
// landing on the other side's ships (or planets), then the other side's.
struct FiringBattle {
    FiringBattle(std::shared_ptr<engine::platform::Platform> p, double width, double height, bool planets)
        : fixture(planets), platform(std::move(p)) {
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        benchdisplay::drawFrame(*platform);
        auto& sector = *fixture.battleHex->sector();
        sector.setShips(8, *PlayerColor::First(), *ShipType::Interceptor());
        sector.setShips(4, *PlayerColor::First(), *ShipType::Cruiser());
        sector.setShips(2, *PlayerColor::First(), *ShipType::Dreadnought());
        if (!planets) {
            sector.setShips(8, *PlayerColor::Second(), *ShipType::Interceptor());
            sector.setShips(4, *PlayerColor::Second(), *ShipType::Cruiser());
            sector.setShips(2, *PlayerColor::Second(), *ShipType::Dreadnought());
            sector.setShips(4, *PlayerColor::Second(), *ShipType::Starbase());
        }
        for (const auto& planet : *sector.planets()) {
            for (const auto& place : *planet->populationPlaces()) place->setIsOccupied(true);
        }
        // The fixture's battle again, over the full fleets.
        auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
        battle->initialize(PlayerColor::Second(), PlayerColor::First(), fixture.battleHex, true);
        fixture.model->setBattleModel(battle);

        s.completeAll();
        s.sprite().width = width;
        s.sprite().height = height;
        s.sprite().battleHost = root;
        s.listen(events::BattleControllerEvent::FIRED);
        s.listen(events::BattleControllerEvent::RECEIVED_FIRE);
        s.controller->createBattleDisplay(false, true);
        for (bool attacker : {true, false}) {
            if (!fixture.fleet(attacker)) continue;
            auto& side = attacker ? attackerShots : defenderShots;
            for (const auto& type : ShipType::all()) {
                for (int32_t id : fixture.unitIDs(attacker, type)) side.push_back({fixture.hit(attacker, id, 6), id});
            }
        }
        for (int i = 0; i < 30; ++i) frame();
    }
    ~FiringBattle() {
        s.controller->destroyBattleDisplay(false, true);
        engine->dispose();
    }

    // One 60 Hz step of the battle's clock and a drawn frame; the next
    // stage of the firing once the last one has ended.
    void frame() {
        if (!s.events.empty() || !started) {
            s.events.clear();
            started = true;
            next();
        }
        s.clock.advanceTime(1.0 / 60);
        benchdisplay::drawFrame(*platform);
    }

    struct Shot {
        int32_t hit;
        int32_t unit;
    };

    void next() {
        const bool attackerFires = stage % 4 < 2;
        const auto& shots = attackerFires ? attackerShots : defenderShots;
        const auto& targets = attackerFires ? defenderShots : attackerShots;
        if (stage % 2 == 0) {
            auto hits = orvik::collection::ArrayList::create();
            for (const Shot& shot : shots) hits->add(runtime::Value(shot.hit));
            s.controller->fireSalvos(attackerFires ? PlayerColor::First() : PlayerColor::Second(), *hits);
        } else {
            auto landing = orvik::collection::TypedMap<int32_t, int32_t>::create();
            const int32_t planets = fixture.battleHex->sector()->planets()->size();
            for (size_t i = 0; i < shots.size(); ++i) {
                landing->set(shots[i].hit, targets.empty() ? static_cast<int32_t>(i) % planets
                                                           : targets[i % targets.size()].unit);
            }
            if (targets.empty()) {
                s.controller->receivePlanetSalvos(*landing);
            } else {
                s.controller->receiveSalvos(attackerFires ? PlayerColor::Second() : PlayerColor::First(), *landing);
            }
        }
        // A planet battle has no second side to fire.
        stage = defenderShots.empty() ? (stage + 1) % 2 : (stage + 1) % 4;
    }

    BattleFixture fixture;
    std::shared_ptr<engine::platform::Platform> platform;
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;
    displaytest::BattleControllerScene s{fixture.model, false};
    std::vector<Shot> attackerShots;
    std::vector<Shot> defenderShots;
    int32_t stage = 0;
    bool started = false;
};

// 0: two full fleets; 1: a full fleet against the planets.
void BM_BattleControllerFiringFrame(benchmark::State& state) {
    auto platform =
        std::make_shared<engine::platform::MemoryPlatform>(benchdisplay::kLaptopWidth, benchdisplay::kLaptopHeight);
    platform->recordingRenderer().setRecording(false);
    FiringBattle battle(platform, benchdisplay::kLaptopWidth, benchdisplay::kLaptopHeight, state.range(0) == 1);
    int32_t most = 0;
    for (auto _ : state) {
        battle.frame();
        most = std::max(most, battle.engine->lastDrawCalls());
    }
    state.counters["drawCalls"] = most;
}
BENCHMARK(BM_BattleControllerFiringFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BattleControllerFiringOnSoftwareGL(benchmark::State& state) {
    auto platform = benchdisplay::softwareGL(state);
    if (!platform) return;
    FiringBattle battle(platform, benchdisplay::kLaptopWidth, benchdisplay::kLaptopHeight, state.range(0) == 1);
    benchdisplay::WorstFrame worst;
    int32_t most = 0;
    for (auto _ : state) {
        worst.time([&battle] { battle.frame(); });
        most = std::max(most, battle.engine->lastDrawCalls());
    }
    worst.report(state);
    state.counters["drawCalls"] = most;
}
BENCHMARK(BM_BattleControllerFiringOnSoftwareGL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

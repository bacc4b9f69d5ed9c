#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tavimore/display/game/ui/popups/BattleResultPopupDisplay.h"
#include "tavimore/display/game/ui/popups/BuildPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/NewRoundPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::ui::popups::BattleResultPopupDisplay;
using tavimore::display::game::ui::popups::BuildPopupDisplay;
using tavimore::display::game::ui::popups::ExplorePopupDisplay;
using tavimore::display::game::ui::popups::NewRoundPopupDisplay;
using tavimore::display::game::ui::popups::PlanetInfoPopupDisplay;

namespace {

// The build popup as the popup controller fills it: four blueprints with
// stats, fixed parts and part tiles, costs and enabled flags.
// The asset store and texts of the running game, made once.
const std::shared_ptr<engine::assets::AssetStore>& assets() {
    static const std::shared_ptr<engine::assets::AssetStore> store = displaytest::popupAssets();
    return store;
}

std::shared_ptr<BuildPopupDisplay> filledBuildPopup() {
    using tavimore::model::ship::ShipType;
    auto popup = std::make_shared<BuildPopupDisplay>(*tavimore::model::Species::TerranRepublic(), assets(),
                                                     displaytest::popupTexts());
    for (const auto& type : ShipType::all()) {
        popup->setCount(*type, "x1/4");
        popup->setDefaultInitiative(*type, 2);
        for (const char* stat : {"initiative", "computer", "shield", "hull", "move", "source"}) {
            popup->setStat(*type, stat, "1", true);
        }
        popup->addPredefinedShipPart(*type, "3-source");
        for (const char* part : {"ion-cannon", "nuclear-drive", "hull", "[dummy]"}) {
            popup->addShipPart(*type, part, true);
        }
        popup->setCost(*type, "3");
    }
    popup->setEnabled(*ShipType::Starbase(), false);
    return popup;
}

// A steady frame of the UI layer with the fullest popup shown (the
// in-memory platform's renderer counts draws and draws nothing).
void BM_BuildPopupFrame(benchmark::State& state) {
    displaytest::PopupTouchScene scene;
    scene.root->addChild(filledBuildPopup());
    scene.frame(1.0 / 60);
    for (auto _ : state) {
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
}
BENCHMARK(BM_BuildPopupFrame)->Unit(benchmark::kMicrosecond);

// What the popup controller pays each time it shows the build choice.
void BM_BuildPopupBuildAndFill(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(filledBuildPopup());
    }
}
BENCHMARK(BM_BuildPopupBuildAndFill)->Unit(benchmark::kMicrosecond);

// An explored sector offered: the tile, its rim, the buttons and the planets.
void BM_ExplorePopupBuildAndFill(benchmark::State& state) {
    using tavimore::model::ResourceType;
    using tavimore::model::population::PopulationType;
    for (auto _ : state) {
        auto popup = std::make_shared<ExplorePopupDisplay>(204, 3, assets(), displaytest::popupTexts());
        popup->addPlanet(ResourceType::Money(), *PopulationType::Normal(), PopulationType::Advanced());
        popup->addPlanet(ResourceType::Science(), *PopulationType::Normal());
        popup->addPlanet(nullptr, *PopulationType::Advanced());
        popup->addWormholeImage(*tavimore::model::board::HexDirection::Forward())->setActive(true);
        popup->setVictoryPoints(2);
        benchmark::DoNotOptimize(popup);
    }
}
BENCHMARK(BM_ExplorePopupBuildAndFill)->Unit(benchmark::kMicrosecond);

// The planet name of every sector and type.
void BM_PlanetNamesOfEverySector(benchmark::State& state) {
    for (auto _ : state) {
        for (int32_t sector = 1; sector <= 318; ++sector) {
            benchmark::DoNotOptimize(PlanetInfoPopupDisplay::createName(sector, nullptr));
        }
    }
}
BENCHMARK(BM_PlanetNamesOfEverySector)->Unit(benchmark::kMicrosecond);

// A battle result of a big fight shown: three scrolling rows of ships under
// the fleet clip, five tokens; the ticker moves every frame.
void BM_BattleResultPopupFrame(benchmark::State& state) {
    using tavimore::model::ship::ShipType;
    displaytest::PopupTouchScene scene;
    auto popup = std::make_shared<BattleResultPopupDisplay>(assets(), displaytest::popupTexts());
    popup->setPlayer("Ingrid", *tavimore::model::Species::Zadur());
    for (const auto& type : {ShipType::Interceptor(), ShipType::Cruiser(), ShipType::Dreadnought()}) {
        for (int i = 0; i < 6; ++i) popup->addDestroyedShipImage(*tavimore::model::Species::TerranRepublic(), *type);
        popup->setDestroyedShipCount(*type, 6);
    }
    popup->setVPTokenCount(5);
    scene.root->addChild(popup);
    scene.frame(1.0 / 60);
    for (auto _ : state) {
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
}
BENCHMARK(BM_BattleResultPopupFrame)->Unit(benchmark::kMicrosecond);

// A new round of a six-player game with twenty technologies: the tiles draw
// from the popup's one batch.
void BM_NewRoundPopupFrame(benchmark::State& state) {
    using tavimore::model::research::technology::TechnologyCategory;
    displaytest::PopupTouchScene scene;
    auto popup = std::make_shared<NewRoundPopupDisplay>(4, assets(), displaytest::popupTexts());
    const char* techs[] = {"plasma-cannon", "phase-shield", "advanced-mining", "gluon-computer", "starbase"};
    for (int i = 0; i < 20; ++i) popup->addTechDisplay(techs[i % 5], *TechnologyCategory::Military(), 1, 8, 4);
    for (const auto& species : tavimore::model::Species::all()) {
        if (popup->playerAvatars().size() == 6) break;
        popup->addPlayerAvatar("Seat", *species, "7-9");
    }
    scene.root->addChild(popup);
    scene.frame(1.0 / 60);
    for (auto _ : state) {
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
}
BENCHMARK(BM_NewRoundPopupFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

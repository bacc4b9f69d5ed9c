#pragma once

#include <memory>
#include <vector>

#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ResourceType.h"

namespace displaytest {

// The resources bar as the UI controller leaves it for a player in round 5:
// a strong science economy, money income that cannot pay the upkeep of the
// next discs and an influence level that already eats into the storage.
inline void fillResources(tavimore::display::game::ui::resources::ResourcesDisplay& bar) {
    using tavimore::model::ResourceType;
    const int incomes[12] = {2, 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28};
    const int levels[3] = {5, 7, 3};
    const int storage[3] = {9, 14, 6};
    for (const auto& type : ResourceType::all()) {
        const int t = type->index();
        for (int j = 0; j < 12; ++j) {
            bar.setResourceProductionLevelValue(*type, j, incomes[j]);
        }
        bar.setResourceStorage(*type, storage[t]);
        bar.setResourceProductionLevel(*type, levels[t]);
    }
    const int upkeep[13] = {0, 0, -1, -2, -3, -5, -7, -10, -13, -17, -21, -25, -30};
    for (int i = 0; i <= 12; ++i) {
        bar.setInfluenceLevelValue(i, upkeep[i]);
    }
    bar.setInfluenceLevels(9, 6, 7);
    bar.setExchangeRatio(3, 1);
    bar.setMaxColonyShips(4);
    bar.setActiveColonyShips(2);
    bar.setResourcesExchangeEnabled(true);
    bar.setColonizationEnabled(false);
}

// The round order of a six-seat game in round 5 seen by the third seat:
// two seats have passed, the last is the traitor, the second owns the
// wormhole generator.
inline void fillRoundOrder(tavimore::display::game::ui::round::RoundOrderDisplay& strip) {
    using tavimore::model::Species;
    strip.setupPlayers({Species::TerranRepublic(), Species::Duduz(), Species::Vedeviz(), Species::Rerudo(),
                        Species::Zadur(), Species::Dazero()});
    strip.setTraitorIndex(-1);
    strip.setSelectedPlayerIndex(2);
    strip.setTraitorIndex(5);
    strip.setPassed(0, true);
    strip.setPassed(4, true);
    strip.setWormholeGeneratorVisible(1, true);
    strip.setRoundNumber(5);
    strip.setSelectedPlayerName("Vedeviz");
    strip.setTraitorVisible(false);
    strip.setVictoryPoints(19, 14);
}

// A reputation track of four places: an ally's ambassador, a revealed and
// a face-down reputation tile, an empty place; two free ambassadors.
inline void fillDiplomacy(tavimore::display::game::ui::diplomacy::DiplomacyTrackDisplay& panel) {
    panel.removeAllDiplomacyDisplays();
    panel.addDiplomacyDisplay(true, true, false, tavimore::model::Species::Duduz());
    panel.addDiplomacyDisplay(true, false, true);
    panel.setDiplomacyDisplayVPAt(1, 3);
    panel.addDiplomacyDisplay(true, true, true);
    panel.addDiplomacyDisplay(true, true);
    panel.setFreeAmbassadorCount(2);
    panel.setProposeButtonEnabled(true);
    panel.setRevealButtonEnabled(false);
}

}  // namespace displaytest

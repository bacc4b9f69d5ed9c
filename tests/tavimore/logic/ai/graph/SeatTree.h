/*
 * Seats a computer player of a chosen species and character in an AIScenario and has
 * DecisionTreeFactory build the decision graph for that seat. The constructor fixes the position,
 * and tree() later takes the player and the config from that same scenario. A test may therefore
 * change s between the two steps, and the graph is built from the scenario as it stands at the
 * call. The two aidecision factories live beside the scenario and are handed to each build.
 */
#pragma once

// A computer seat of a species and character in an AIScenario, and the
// graph the tree factory builds for it.

#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/trees/CommonDecisionTree.h"
#include "tavimore/logic/ai/trees/DecisionTreeFactory.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace seat_tree {

using tavimore::logic::ai::trees::CommonDecisionTreePtr;
using tavimore::logic::ai::trees::DecisionTreeFactory;
using tavimore::model::GamePhaseType;
using tavimore::model::player::AICharacter;
using tavimore::model::PlayerColor;
using tavimore::model::player::aiplayer::aidecision::AIShipSetFactory;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeScheduleFactory;
using tavimore::model::species::SpeciesFactory;

// The twelve seat species, Terran variants first.
inline std::vector<std::string> seatSpecies() {
    return {SpeciesFactory::terranRepublicSpecies(),     SpeciesFactory::terranDirectorateSpecies(),
            SpeciesFactory::terranFederationSpecies(),   SpeciesFactory::terranConglomerateSpecies(),
            SpeciesFactory::terranAllianceSpecies(),     SpeciesFactory::terranUnionSpecies(),
            SpeciesFactory::duduzSpecies(),              SpeciesFactory::vedevizSpecies(),
            SpeciesFactory::rerudoSpecies(),             SpeciesFactory::zidevaradSpecies(),
            SpeciesFactory::zadurSpecies(),              SpeciesFactory::dazeroSpecies()};
}

// The first seat, a computer of the species and character, in the action
// phase of round 0 (the second seat another species).
struct SeatTree {
    // The opponent is Zadur unless the seat itself is Zadur, when it is Dazero. Asking for Dazero
    // gives Dazero against Zadur, and asking for Zadur gives Zadur against Dazero.
    explicit SeatTree(const std::string& species,
                      const std::shared_ptr<AICharacter>& character = AICharacter::Medium())
        : s({{PlayerColor::First(), species},
             {PlayerColor::Second(), species == SpeciesFactory::zadurSpecies() ? SpeciesFactory::dazeroSpecies()
                                                                                : SpeciesFactory::zadurSpecies()}}) {
        s.seat(PlayerColor::First()).computer(character);
        s.phase(GamePhaseType::Action());
    }

    // Asks a fresh DecisionTreeFactory on each call, while the ship sets and schedules passed in
    // stay the same objects for the life of the SeatTree.
    CommonDecisionTreePtr tree() const {
        return DecisionTreeFactory().decisionTreeForPlayerModel(s.player(PlayerColor::First()), shipSets, schedules,
                                                                s.config());
    }

    logic_test_support::AIScenario s;
    std::shared_ptr<AIShipSetFactory> shipSets = std::make_shared<AIShipSetFactory>();
    std::shared_ptr<AIUpgradeScheduleFactory> schedules = std::make_shared<AIUpgradeScheduleFactory>();
};

}  // namespace seat_tree

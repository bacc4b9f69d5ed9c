/*
 * Supplies the inputs for the AI design tests and turns the ship sets and upgrade levels they get
 * back into plain strings. A test makes a species profile and a seat's AI profile, passes both to
 * a factory and compares the text of the result with literals. The text helpers return an empty
 * result for a null list, so a test that must tell null from empty has to check the pointer
 * itself.
 */
#pragma once

// Species profiles, seats' AI profiles and readable forms of ship sets and
// upgrade levels, for the tests of the AI design data.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerAvatar.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSet.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeSchedule.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace ai_design_test_support {

using tavimore::model::player::AICharacter;
using tavimore::model::player::AIPlayerProfile;
using tavimore::model::player::aiplayer::aidecision::AIShipSet;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeLevel;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeSchedule;
using tavimore::model::ship::ShipType;
using tavimore::model::species::PlayerSpeciesProfile;
using tavimore::model::species::SpeciesFactory;

// Each call makes a new profile, so two requests for one name use different objects, which is how
// the tests show that caches go by name. The name is not checked here, and unknown ones are passed
// on purpose.
inline std::shared_ptr<PlayerSpeciesProfile> species(const std::string& name) {
    return std::make_shared<PlayerSpeciesProfile>(name);
}

// Just the difficulty varies between seats; the name and the avatar are fixed.
inline std::shared_ptr<AIPlayerProfile> seat(const std::shared_ptr<AICharacter>& character = AICharacter::Medium()) {
    return std::make_shared<AIPlayerProfile>("computer", character, tavimore::model::player::PlayerAvatar::Beginner());
}

// The six Terran variants and the six alien species.
inline std::vector<std::string> terranNames() {
    return {SpeciesFactory::terranDirectorateSpecies(),  SpeciesFactory::terranFederationSpecies(),
            SpeciesFactory::terranUnionSpecies(),        SpeciesFactory::terranRepublicSpecies(),
            SpeciesFactory::terranConglomerateSpecies(), SpeciesFactory::terranAllianceSpecies()};
}
// Gives twelve names, Terran variants first. They must stay distinct, because a test compares the
// number of cached sets with the length of this list.
inline std::vector<std::string> allSpeciesNames() {
    auto names = terranNames();
    for (const std::string& name :
         {SpeciesFactory::duduzSpecies(), SpeciesFactory::vedevizSpecies(), SpeciesFactory::rerudoSpecies(),
          SpeciesFactory::zidevaradSpecies(), SpeciesFactory::zadurSpecies(), SpeciesFactory::dazeroSpecies()}) {
        names.push_back(name);
    }
    return names;
}

// "Dreadnought x2" per unit, in order.
inline std::vector<std::string> unitsText(const AIShipSet::Units* units) {
    std::vector<std::string> text;
    if (!units) return text;
    // Each unit needs a ship type, since its name is read without a null check.
    for (const auto& unit : *units)
        text.push_back(unit->shipType()->toString() + " x" + std::to_string(unit->shipsCount()));
    return text;
}

// One row of names per level; each level's type must be the one given.
inline std::vector<std::vector<std::string>> rows(const AIUpgradeSchedule::Levels* levels) {
    std::vector<std::vector<std::string>> out;
    if (!levels) return out;
    // A row holds part names alone, so a test that cares about the ship type compares it
    // separately. A level without parts still gives an empty row, which keeps the number of rows
    // equal to the number of levels.
    for (const auto& level : *levels) {
        std::vector<std::string> row;
        for (int32_t i = 0; i < level->shipParts()->size(); ++i) row.push_back(level->shipParts()->get(i).string());
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace ai_design_test_support

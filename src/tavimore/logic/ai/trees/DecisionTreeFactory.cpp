/*
 * Picks a graph builder by game phase and species, hands it the seat's data and returns the tree
 * ready for its walk. Outside upkeep the ship set and upgrade schedule obtained from their
 * factories go into the species tree; the upkeep tree takes neither. The key accessors at the end
 * are independent of this and only forward to the flow data's keys.
 */
#include "tavimore/logic/ai/trees/DecisionTreeFactory.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/graph/FlowDataKeys.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"
#include "tavimore/logic/ai/trees/CommonUpkeepDecisionTree.h"
#include "tavimore/logic/ai/trees/species/DazeroDecisionTree.h"
#include "tavimore/logic/ai/trees/species/DuduzDecisionTree.h"
#include "tavimore/logic/ai/trees/species/RerudoDecisionTree.h"
#include "tavimore/logic/ai/trees/species/TerranDecisionTree.h"
#include "tavimore/logic/ai/trees/species/VedevizDecisionTree.h"
#include "tavimore/logic/ai/trees/species/ZadurDecisionTree.h"
#include "tavimore/logic/ai/trees/species/ZidevaradDecisionTree.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace tavimore::logic::ai::trees {

namespace {

// Returns a tree that is still without a root; the caller must initialise it before it is walked.
// A name that matches nothing gives null, not an error.
std::shared_ptr<CommonDecisionTree> speciesTreeFor(const std::string& name) {
    using model::species::SpeciesFactory;
    // Terran is matched by a predicate because several names count as Terran, while each other
    // species is compared with one exact name.
    if (SpeciesFactory::isTerranSpeciesName(name)) return std::make_shared<species::TerranDecisionTree>();
    if (name == SpeciesFactory::dazeroSpecies()) return std::make_shared<species::DazeroDecisionTree>();
    if (name == SpeciesFactory::duduzSpecies()) return std::make_shared<species::DuduzDecisionTree>();
    if (name == SpeciesFactory::rerudoSpecies()) return std::make_shared<species::RerudoDecisionTree>();
    if (name == SpeciesFactory::zadurSpecies()) return std::make_shared<species::ZadurDecisionTree>();
    if (name == SpeciesFactory::zidevaradSpecies()) return std::make_shared<species::ZidevaradDecisionTree>();
    if (name == SpeciesFactory::vedevizSpecies()) return std::make_shared<species::VedevizDecisionTree>();
    return nullptr;
}

}  // namespace

std::shared_ptr<CommonDecisionTree> DecisionTreeFactory::decisionTreeForPlayerModel(
    const model::player::PlayerModelPtr& playerModel,
    const std::shared_ptr<model::player::aiplayer::aidecision::AIShipSetFactory>& aiShipSetFactory,
    const std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeScheduleFactory>& aiUpgradeScheduleFactory,
    const helper::AIConfig& aiConfig) const {
    const auto& seat = RulesSupport::present(playerModel);
    // The cast gives null when the seat's profile is not a computer player's, and that null is
    // passed on to both factories.
    auto aiProfile = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(seat.profile());
    auto shipSet = RulesSupport::present(aiShipSetFactory).aiShipSetForSpeciesProfile(seat.species(), aiProfile);
    auto schedule =
        RulesSupport::present(aiUpgradeScheduleFactory).aiUpgradeScheduleForSpeciesProfile(seat.species(), aiProfile);
    // The phase is read once, while the graph is built, so a tree made before a phase change keeps
    // the shape of the earlier phase.
    if (RulesSupport::present(aiConfig.gameModel()).gamePhase() == model::GamePhaseType::Upkeep()) {
        auto tree = std::make_shared<CommonUpkeepDecisionTree>();
        tree->initializeWithPlayerModel(playerModel, aiConfig);
        return tree;
    }
    // A null species fails here with an error, unlike an unknown species name, which gives a null
    // tree.
    auto tree = speciesTreeFor(RulesSupport::present(seat.species()).name());
    // The check keeps an unknown species from being dereferenced; the null then reaches the
    // caller, who has to test for it.
    if (tree) tree->initializeWithAIShipSetAndUpgradeSchedule(playerModel, shipSet, schedule, aiConfig);
    return tree;
}

// The same strings as the flow data's own keys.
#define TAVIMORE_FLOW_DATA_KEY(name)                 \
    const std::string& DecisionTreeFactory::name() { \
        return graph::FlowDataKeys::name();                 \
    }

// Each line defines one accessor that returns a reference to the string held by FlowDataKeys, so
// no text is repeated here. A new key needs a declaration in the header, an accessor of the same
// name in FlowDataKeys and a line in this list.
TAVIMORE_FLOW_DATA_KEY(reservedResources)
TAVIMORE_FLOW_DATA_KEY(researchPlan)
TAVIMORE_FLOW_DATA_KEY(potentialInfluencesToUse)
TAVIMORE_FLOW_DATA_KEY(playerColorsInContact)
TAVIMORE_FLOW_DATA_KEY(shipsToBuild)
TAVIMORE_FLOW_DATA_KEY(availableMustHaveTechnologyNames)
TAVIMORE_FLOW_DATA_KEY(foundUpgradeLevels)
TAVIMORE_FLOW_DATA_KEY(foundShipUnits)
TAVIMORE_FLOW_DATA_KEY(hexModelsForFight)
TAVIMORE_FLOW_DATA_KEY(battleForecasts)
TAVIMORE_FLOW_DATA_KEY(placesToBuild)
TAVIMORE_FLOW_DATA_KEY(entireBuildSchedule)
TAVIMORE_FLOW_DATA_KEY(spaceStructuresToBuild)
TAVIMORE_FLOW_DATA_KEY(allRouteMaps)
TAVIMORE_FLOW_DATA_KEY(reservedMoves)
TAVIMORE_FLOW_DATA_KEY(reservedShips)
TAVIMORE_FLOW_DATA_KEY(orbitalsLimit)

#undef TAVIMORE_FLOW_DATA_KEY

}  // namespace tavimore::logic::ai::trees

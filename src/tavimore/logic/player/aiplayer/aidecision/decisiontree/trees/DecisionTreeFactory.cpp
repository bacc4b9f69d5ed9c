/*
 * Chooses and prepares the decision graph for a computer player's seat. In the upkeep phase the
 * species makes no difference and the common upkeep tree is returned; in other phases the species
 * name picks a subclass of CommonDecisionTree, which is then initialized with the ship set and
 * upgrade schedule looked up for that species and profile. The caller receives the common base
 * type, or null when no species matches. The accessors at the end pass on the flow data's key
 * strings.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/DecisionTreeFactory.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/FlowDataKeys.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonUpkeepDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/DazeroDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/DuduzDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/RerudoDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/TerranDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/VedevizDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/ZadurDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/ZidevaradDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aihelper/AIConfig.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees {

namespace {

// The returned tree is only constructed, so the caller still has to initialize it. The tests run
// in order and the first match wins: a name accepted by the Terran test is not compared with the
// others. A further species needs its own line here, or its seats get null outside the upkeep
// phase.
std::shared_ptr<CommonDecisionTree> speciesTreeFor(const std::string& name) {
    using model::species::SpeciesFactory;
    // A predicate instead of one equality, so more than one name can lead to this tree.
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
    const AIConfig& aiConfig) const {
    const auto& seat = RulesSupport::present(playerModel);
    // The cast gives null when the profile is missing or is not an AIPlayerProfile. That null is
    // not rejected here but passed on to both lookups below.
    auto aiProfile = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(seat.profile());
    // Both lookups come before the phase test, so a call made during upkeep needs the two
    // factories as well.
    auto shipSet = RulesSupport::present(aiShipSetFactory).aiShipSetForSpeciesProfile(seat.species(), aiProfile);
    auto schedule =
        RulesSupport::present(aiUpgradeScheduleFactory).aiUpgradeScheduleForSpeciesProfile(seat.species(), aiProfile);
    if (RulesSupport::present(aiConfig.gameModel()).gamePhase() == model::GamePhaseType::Upkeep()) {
        // This tree takes just the player and the configuration. Returning it before the name
        // lookup means that a species without a tree of its own still gets one during upkeep.
        auto tree = std::make_shared<CommonUpkeepDecisionTree>();
        tree->initializeWithPlayerModel(playerModel, aiConfig);
        return tree;
    }
    auto tree = speciesTreeFor(RulesSupport::present(seat.species()).name());
    // Initializing after construction matters: the object is by now a complete species tree, so
    // virtual hooks called while the graph is built reach the species' overrides, which they could
    // not do from a base constructor. For an unmatched name the step is skipped and null is
    // returned, so callers must test the result.
    if (tree) tree->initializeWithAIShipSetAndUpgradeSchedule(playerModel, shipSet, schedule, aiConfig);
    return tree;
}

// The same strings as the flow data's own keys.
#define TAVIMORE_FLOW_DATA_KEY(name)                 \
    const std::string& DecisionTreeFactory::name() { \
        return FlowDataKeys::name();                 \
    }

// Each line defines one accessor, for example shipsToBuild() here returns
// FlowDataKeys::shipsToBuild(). The name must therefore exist in both classes, and since a
// reference is passed through, the flow data's accessor has to return a reference to a string that
// outlives the call.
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

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees

#pragma once

#include <string>

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree {

// Chooses the decision graph a computer seat walks, and names the keys of a
// walk's flow data: each key operation returns its key, the same text as
// its name. Conditions and strategies reach the flow data through the typed
// accessors of FlowData; the keys name its entries where a text is needed
// (FlowData::contains, writtenKeys).
//
// For now only the keys; the choice of the graph comes with the graphs.
class DecisionTreeFactory {
public:
    DecisionTreeFactory() = default;

    // In declaration order.
    static const std::string& reservedResources();
    static const std::string& researchPlan();
    static const std::string& potentialInfluencesToUse();
    static const std::string& playerColorsInContact();
    static const std::string& shipsToBuild();
    static const std::string& availableMustHaveTechnologyNames();
    static const std::string& foundUpgradeLevels();
    static const std::string& foundShipUnits();
    static const std::string& hexModelsForFight();
    static const std::string& battleForecasts();
    static const std::string& placesToBuild();
    static const std::string& entireBuildSchedule();
    static const std::string& spaceStructuresToBuild();
    static const std::string& allRouteMaps();
    static const std::string& reservedMoves();
    static const std::string& reservedShips();
    static const std::string& orbitalsLimit();
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree

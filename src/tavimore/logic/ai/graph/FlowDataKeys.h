#pragma once

#include <string>

namespace tavimore::logic::ai::graph {

// The keys of a walk's flow data, each the same text as its name. The
// conditions and the flow data read them here, below the trees; the tree
// factory hands out the same strings.
class FlowDataKeys {
public:
    FlowDataKeys() = delete;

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

}  // namespace tavimore::logic::ai::graph

/*
 * Defines the key strings, one accessor each, all generated by a single macro.
 */
#include "tavimore/logic/ai/graph/FlowDataKeys.h"

namespace tavimore::logic::ai::graph {

// The # operator turns the method's name into the key's text, so renaming an accessor also changes
// its key. The static local is built on the first call and every later call returns the same
// string, which lets FlowData hold its address.
#define TAVIMORE_FLOW_DATA_KEY(name)          \
    const std::string& FlowDataKeys::name() { \
        static const std::string key = #name; \
        return key;                           \
    }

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

}  // namespace tavimore::logic::ai::graph

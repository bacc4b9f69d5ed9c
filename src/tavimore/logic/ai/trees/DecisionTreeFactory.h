#pragma once

#include <memory>
#include <string>

#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::model::player::aiplayer::aidecision {
class AIShipSetFactory;
class AIUpgradeScheduleFactory;
}  // namespace tavimore::model::player::aiplayer::aidecision

namespace tavimore::logic::ai::trees {

class CommonDecisionTree;

// Chooses the decision graph a computer seat walks, and names the keys of a
// walk's flow data: each key operation returns its key, the same text as
// its name. Conditions and strategies reach the flow data through the typed
// accessors of FlowData; the keys name its entries where a text is needed
// (FlowData::contains, writtenKeys).
//
// The factory holds nothing: each call builds a new graph with new
// conditions, so nothing passes from one decision to the next.
class DecisionTreeFactory {
public:
    DecisionTreeFactory() = default;

    // The graph the seat walks now, built and ready. The seat's ship set and
    // then its upgrade schedule are asked first, in every phase (the
    // factories cache them). In the upkeep phase every seat gets the upkeep
    // graph; otherwise the graph of its species, tested in the order Terran
    // (any of the six), Dazero, Duduz, Rerudo, Zadur, Zidevarad, Vedeviz.
    // The seat's character does not change the choice. Null for any other
    // species name (only computer seats of the game's species ask); a null
    // seat, factory or model is the runtime's null-reference type error.
    std::shared_ptr<CommonDecisionTree> decisionTreeForPlayerModel(
        const model::player::PlayerModelPtr& playerModel,
        const std::shared_ptr<model::player::aiplayer::aidecision::AIShipSetFactory>& aiShipSetFactory,
        const std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeScheduleFactory>& aiUpgradeScheduleFactory,
        const helper::AIConfig& aiConfig) const;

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

}  // namespace tavimore::logic::ai::trees

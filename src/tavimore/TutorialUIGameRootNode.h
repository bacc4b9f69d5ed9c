#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/UIGameRootNode.h"

namespace tavimore {

// The scripted tutorial's local root: seed 87654321, no options, the
// tutorial deal and rules, save files of its own and, from
// createTutorialUIGameRootNode, three fixed rows: the person ("Cadet",
// Third, "terran_federation") and two Medium computer seats (Fourth,
// "terran_conglomerate"; Fifth, "terran_alliance"). Its seats stand in
// colour order.
class TutorialUIGameRootNode : public UIGameRootNode {
    ORVIK_CLASS(TutorialUIGameRootNode)
public:
    static constexpr uint32_t TUTORIAL_SEED = 87654321;

    TutorialUIGameRootNode(double uiScale, bool async, StorageFolder storage = StorageFolder::application(),
                           model::CataloguePtr catalogue = nullptr);
    ~TutorialUIGameRootNode() override;

    static std::string tutorialSavePlayersFilename() { return "save_tut_players_4.json"; }
    static std::string tutorialSaveRequestsFilename() { return "save_tut_requests_4.json"; }

    // A new tutorial with its three rows.
    static std::shared_ptr<TutorialUIGameRootNode> createTutorialUIGameRootNode(
        double uiScale, bool async, StorageFolder storage = StorageFolder::application());
    // The three rows, in order.
    static std::vector<PlayerRow> tutorialRows();

protected:
    std::string playersFilename() const override { return tutorialSavePlayersFilename(); }
    std::string requestsFilename() const override { return tutorialSaveRequestsFilename(); }

    std::shared_ptr<UIGameRootNode> createFreshRoot() const override;
    std::shared_ptr<model::GameModelNode> createGameModel(const PlayerModelList& playerModels) override;
    std::shared_ptr<logic::GameRulesNode> createGameRules() override;
    // The person's row gets the scripted tutorial seat.
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override;
};

}  // namespace tavimore

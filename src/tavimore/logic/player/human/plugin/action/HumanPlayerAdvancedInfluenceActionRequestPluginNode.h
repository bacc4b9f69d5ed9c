#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/RemovedInfluenceData.h"

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
class ResourceType;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::player::human::plugin::action {

// A chosen influence action, in two steps on the board, both previewed on
// the UI clone: first the person may take discs away from the seat's
// sectors (a sector whose population must be placed by choice opens the
// population clean-up popup), then place discs on sectors the seat may
// influence. Accept in the placing step queues the pending choice, an
// InfluenceRequest with the hexes taken (in the order taken) and placed (in
// the order placed), and, when cubes were placed in the popup, a
// CleanupPopulationRequest with one target per such cube; colonization is
// asked for after the action.
class HumanPlayerAdvancedInfluenceActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerAdvancedInfluenceActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerAdvancedInfluenceActionRequestPlugin";
    static constexpr int32_t NO_HEX = INT32_MIN;

    explicit HumanPlayerAdvancedInfluenceActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerAdvancedInfluenceActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // The counts from the influence factor, the UI clone (with the action's
    // own disc taken), the removable hexes, the listeners; tap info off.
    void activate() override;
    // Every field back, the clone removed, the listeners dropped; tap info on.
    void deactivate() override;

    // A tap on a hex of the board, in the current step.
    void onHexSelected(int32_t hexIdx);
    // A change reported by the clean-up popup.
    void onCleanupChanged(const std::shared_ptr<model::ResourceType>& resourceType, int32_t amount, bool done);

    // Makes the player the sector's owner, with one more disc in use, in that model.
    static void influenceSector(int32_t hexIndex, const std::shared_ptr<model::PlayerColor>& playerColor,
                                const std::shared_ptr<model::GameModelNode>& gameModel);

    bool removingInfluence() const noexcept { return _removingInfluence; }
    int32_t toRemoveCount() const noexcept { return _toRemoveCount; }
    int32_t toAddCount() const noexcept { return _toAddCount; }
    bool popupVisible() const noexcept { return _popupVisible; }
    int32_t selectedIdx() const noexcept { return _selectedIdx; }
    const std::vector<int32_t>& hexIdxesToRemove() const noexcept { return _hexIdxesToRemove; }
    const std::vector<RemovedInfluenceData>& removedHexData() const noexcept { return _removedHexData; }
    const std::vector<int32_t>& hexIdxesToAdd() const noexcept { return _hexIdxesToAdd; }
    const std::vector<int32_t>& addedHexIdxes() const noexcept { return _addedHexIdxes; }

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;
    void onBack() override;

private:
    int32_t influenceFactor() const;
    std::shared_ptr<model::GameModelNode> clone() const;
    std::shared_ptr<model::player::PlayerModel> clonePlayer() const;
    const std::shared_ptr<model::PlayerColor>& color() const;
    RemovedInfluenceData* findRemoved(int32_t hexIdx);
    bool anyRemovedInfluencedAgain() const;
    // Takes the disc off a hex on the clone through the rules.
    void removeDisc(int32_t hexIdx);

    void tapWhileRemoving(int32_t hexIdx);
    void tapWhilePlacing(int32_t hexIdx);
    void dropUnconnectedPlacements();
    void recomputePlaceable();

    void drawRemovalStep();
    void drawPlacingStep();
    void fillRemovalBar();
    void fillPlacingBar();
    void drawRemovalBoard();
    void drawPlacingBoard();
    // The removable hexes, then the placeable ones not among them.
    std::vector<int32_t> shownIdxes() const;

    void showCleanupPopup(int32_t populationPlaces, int32_t orbitals);
    void acceptCleanup();
    void queueAnswers();

    void onBoardHex(quandrel::event::Event& event);
    void onPopupCleanup(quandrel::event::Event& event);

    bool _removingInfluence = true;
    int32_t _toRemoveCount = -1;
    int32_t _toAddCount = -1;
    bool _popupVisible = false;
    bool _cleanupPopupDone = true;
    int32_t _selectedIdx = NO_HEX;
    std::vector<int32_t> _hexIdxesToRemove;
    std::vector<RemovedInfluenceData> _removedHexData;
    std::vector<int32_t> _hexIdxesToAdd;
    std::vector<int32_t> _addedHexIdxes;
};

}  // namespace tavimore::logic::player::human::plugin::action

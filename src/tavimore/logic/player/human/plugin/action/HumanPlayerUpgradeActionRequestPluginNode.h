#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::player::human::plugin::action {

// A chosen upgrade in the Action phase (or the one part of a reaction): the
// ships panel opens and the person drags parts from the supply onto slots
// of their blueprints, as many as the ability allows, and parts off the
// blueprints, as many as they like, each change made on the UI clone at
// once. Accept queues the pending choice and one UpgradeRequest with every
// removal, then every addition; cancel drops the clone.
class HumanPlayerUpgradeActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerUpgradeActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerUpgradeActionRequestPlugin";
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    // A part planned onto a blueprint's slot (at most one per slot).
    struct UpgradeData {
        std::string partName;
        ShipTypePtr shipType;
        int32_t slotIndex;
    };
    // A part planned off a blueprint's slot.
    struct DowngradeData {
        ShipTypePtr shipType;
        int32_t slotIndex;
    };

    explicit HumanPlayerUpgradeActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerUpgradeActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // Makes the UI clone (with the action's disc taken), switches part and
    // removal dragging on and listens to the UI controller's drags.
    void activate() override;
    void deactivate() override;

    // Open to the tutorial. A drop the rules do not accept on the clone (a
    // part the blueprint cannot take, a part not in the supply, a slot with
    // nothing to remove) is refused: the panel is redrawn, nothing is kept.
    virtual void onUpgradeStarted(const std::string& partName);
    virtual void onUpgradeFinished(const std::string& partName, const ShipTypePtr& shipType, int32_t slotIndex);
    virtual void onDowngradeFinished(const ShipTypePtr& shipType, int32_t slotIndex);
    void onUpgradeCanceled();
    // The round-order peek; null when it has ended.
    void onPlayerInfoSelected(const std::shared_ptr<model::PlayerColor>& playerColor);

    int32_t upgradeCount() const noexcept { return _upgradeCount; }
    const std::vector<UpgradeData>& upgradeData() const noexcept { return _upgradeData; }
    const std::vector<DowngradeData>& downgradeData() const noexcept { return _downgradeData; }

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;

    std::vector<UpgradeData> _upgradeData;

private:
    void onStartedEvent(quandrel::event::Event& event);
    void onCanceledEvent(quandrel::event::Event& event);
    void onFinishedEvent(quandrel::event::Event& event);
    void onDowngradeEvent(quandrel::event::Event& event);
    void onPlayerInfoEvent(quandrel::event::Event& event);
    int32_t upgradeFactor() const;
    // Drops a planned addition on that slot, if any: the addition is given
    // back and the part it placed returns to the clone's supply.
    bool withdrawPlanned(const ShipTypePtr& shipType, int32_t slotIndex);
    // Accept, dragging and the panel after a change.
    void afterChange();
    void redrawPanel();

    int32_t _upgradeCount = -1;
    bool _shipsVisible = false;
    std::vector<DowngradeData> _downgradeData;
};

}  // namespace tavimore::logic::player::human::plugin::action

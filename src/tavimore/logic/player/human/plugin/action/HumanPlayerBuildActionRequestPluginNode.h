#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::logic::player::human::plugin::action {

// A chosen build in the Action phase (or the one build of a reaction): the
// person builds one unit at a time — a sector where something can be
// built, then a ship or a structure in the build popup — each paid and
// placed on the UI clone and animated on the board. Accept queues the
// pending choice and one BuildRequest with a count-1 entry per unit;
// cancel redraws the touched hexes from the live model.
class HumanPlayerBuildActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerBuildActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerBuildActionRequestPlugin";
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;
    using StructureTypePtr = std::shared_ptr<model::structure::SpaceStructureType>;

    // One unit built: exactly one of the two types is set.
    struct BuildData {
        int32_t idx;
        ShipTypePtr shipType;
        StructureTypePtr structureType;
    };

    explicit HumanPlayerBuildActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerBuildActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // Makes the UI clone (with the action's disc taken) and listens to hex
    // taps and the build popup.
    void activate() override;
    // Removes the clone, stops listening and forgets the builds.
    void deactivate() override;

    // Open to the tutorial: a tap on a hex, the popup's ship or structure.
    virtual void onHexSelected(int32_t hexIdx);
    virtual void onShipSelected(const ShipTypePtr& shipType);
    virtual void onStructureSelected(const StructureTypePtr& structureType);

    int32_t buildsLeft() const noexcept { return _buildsLeft; }
    int32_t selectedIdx() const noexcept { return _selectedIdx; }
    const std::vector<BuildData>& buildData() const noexcept { return _buildData; }
    // The hexes of the clone's board where a ship or a structure may be built.
    std::vector<int32_t> createHexIdxesForBuild() const;

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;
    void onBack() override;
    virtual void refreshUIForHexSelection();
    virtual void refreshUIForBuildSelection();

    // Unit tests and the tutorial read them; the accept turns them into the answer.
    std::vector<BuildData> _buildData;

private:
    void onHexEvent(quandrel::event::Event& event);
    void onShipEvent(quandrel::event::Event& event);
    void onStructureEvent(quandrel::event::Event& event);
    void fillBar(std::function<void()> fill);
    void build(const BuildData& data);
    // After the popup has gone: the board's flash, then the hex choice.
    void animateBuild(const BuildData& data);
    int32_t buildFactor() const;

    int32_t _selectedIdx;
    int32_t _buildsLeft = -1;
    // From a build's choice until its animation has ended.
    bool _building = false;
    bool _settingUp = false;
};

}  // namespace tavimore::logic::player::human::plugin::action

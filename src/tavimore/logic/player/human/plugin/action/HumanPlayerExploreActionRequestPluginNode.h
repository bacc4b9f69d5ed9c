#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::model::board {
class HexDirection;
class HexModel;
}  // namespace tavimore::model::board
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model::speciesability {
class ExploreSpeciesAbility;
}

namespace tavimore::logic::player::human::plugin::action {

// A chosen explore action: hex by hex, the person picks an empty hex next
// to their sectors, keeps or rejects the sector (or one of two) drawn for
// it, turns the kept one until its wormholes connect and decides whether to
// take control of it. Every step is previewed on the UI clone; when the
// last hex is done the pending choice and one explore answer per hex are
// queued, and the explore state applies them to the live model.
class HumanPlayerExploreActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerExploreActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerExploreActionRequestPlugin";
    static constexpr int32_t NO_HEX = std::numeric_limits<int32_t>::min();

    // One finished hex. A nothing-to-explore record has hex 0 and is rejected.
    struct ExploreData {
        int32_t idx = 0;
        int32_t sectorNumber = -1;
        std::shared_ptr<model::board::HexDirection> direction;
        bool takeControl = false;
        bool rejected = true;
    };

    // Where the interaction stands.
    enum class Step { Inactive, HexChoice, Focusing, SectorChoice, Turning, ControlChoice, Finished };

    explicit HumanPlayerExploreActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerExploreActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // Makes the UI clone, takes the action's own disc on it, switches
    // tap-to-info off and listens to the board and the explore popup.
    void activate() override;
    void deactivate() override;

    // The board's and the popup's reports (open to the tutorial's steps).
    virtual void onHexSelected(int32_t hexIdx);
    virtual void onSectorSelected(int32_t index);
    void onHexRotationBegan();
    void onHexRotationChanged(const std::shared_ptr<model::board::HexDirection>& rotation);
    // The board has focused on the selected hex.
    void onFocused();

    // The placed sector joins, through a wormhole, a neighbour from which
    // the player could have explored the hex.
    virtual bool isSelectedHexConnected() const;
    // The player may hold the placed sector: a disc for it (or it is held
    // already) and no ancients there that the player cannot stand with.
    bool isSelectedHexControllable() const;
    // The empty hexes the player may explore now on the clone, without
    // duplicates, in index order.
    std::vector<int32_t> createIdxesToExplore() const;

    Step step() const noexcept { return _step; }
    int32_t selectedIdx() const noexcept { return _selectedIdx; }
    int32_t exploresLeft() const noexcept { return _exploresLeft; }
    const std::vector<ExploreData>& exploreData() const noexcept { return _exploreData; }
    // The records that keep a sector.
    int32_t getExploredCount() const;

protected:
    // The hex choice.
    void setupDisplays() override;
    void onAccept() override;
    void onCancel() override;
    void onBack() override;
    // The back flag the turning step enables with (the tutorial says false).
    virtual bool isBackForRotation() const;

    int32_t _selectedIdx = NO_HEX;

private:
    // The live player's explore ability (a type error without one).
    const model::speciesability::ExploreSpeciesAbility& ability() const;
    model::GameModelNode& clone() const;
    std::shared_ptr<model::board::HexModel> selectedHex() const;
    std::shared_ptr<model::board::sector::Sector> selectedSector() const;
    const std::shared_ptr<model::PlayerColor>& color() const;
    bool hasFreeDisc() const;
    void changeCloneInfluence(int32_t delta) const;
    void setSelectedOwner(bool owned) const;
    bool ownsSelected() const;

    void refreshUIForHexSelection();
    void fillHexSelection();
    void refreshUIForSectorSelection();
    void refreshUIForRotation();
    void fillRotation();
    void refreshUIForTakeControl();
    void updateWormholes(int32_t idx);
    void redrawSelectedStats();
    // After a hex is done: nothing-to-explore records when no hex is left,
    // then the next hex or the end of the action.
    void nextHexOrFinish();
    void finishAction();
    // The ring's stack of a hex on the clone ("unhandled hex type: ").
    orvik::collection::TypedList<model::board::sector::Sector>& stackOf(const model::board::HexModel& hex) const;

    void onHexEvent(quandrel::event::Event& event);
    void onRotationBeganEvent(quandrel::event::Event& event);
    void onRotationChangedEvent(quandrel::event::Event& event);
    void onExplorationEvent(quandrel::event::Event& event);

    Step _step = Step::Inactive;
    int32_t _exploresLeft = -1;
    std::shared_ptr<model::board::HexDirection> _lastRotation;
    std::vector<ExploreData> _exploreData;
    // Scratch of the explorable-hex computation.
    mutable std::vector<int32_t> _scratchIdxes;
};

}  // namespace tavimore::logic::player::human::plugin::action

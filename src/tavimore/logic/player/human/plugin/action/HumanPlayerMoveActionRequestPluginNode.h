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

namespace tavimore::logic::player::human::plugin::action {

// A chosen move in the Action phase (or the one move of a reaction): the
// person moves ships one at a time — a sector with movable ships, the ship
// type in the move popup, a destination — each move carried out on the UI
// clone and animated on the board, the moves left shrinking by the route's
// cost. Accept queues the pending choice and one MoveRequest with every
// move; cancel redraws the touched hexes from the live model.
class HumanPlayerMoveActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerMoveActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerMoveActionRequestPlugin";
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    // One ship moved.
    struct MoveData {
        int32_t sourceIdx;
        int32_t destinationIdx;
        ShipTypePtr shipType;
    };

    explicit HumanPlayerMoveActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerMoveActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // Makes the UI clone (with the action's disc taken) and listens to hex
    // taps and the move popup.
    void activate() override;
    // Removes the clone, stops listening and forgets the moves.
    void deactivate() override;

    // Open to the tutorial: a tap on a hex, the move popup's choice, the
    // accept of the source choice and the source choice itself.
    virtual void onHexSelected(int32_t hexIdx);
    virtual void onShipTypeSelected(const ShipTypePtr& shipType);
    virtual bool isAcceptForSourceSelection() const;
    virtual void refreshUIForSourceSelection();

    int32_t movesLeft() const noexcept { return _movesLeft; }
    const std::vector<MoveData>& moveData() const noexcept { return _moveData; }
    int32_t sourceIdx() const noexcept { return _sourceIdx; }
    int32_t destinationIdx() const noexcept { return _destinationIdx; }
    const ShipTypePtr& shipType() const noexcept { return _shipType; }
    // The hexes of the clone's board with a ship the person may move away.
    std::vector<int32_t> createHexIdxesWithShipsToMove() const;
    // The chosen type's destinations from the source with the moves left
    // (the source among them).
    std::vector<int32_t> destinationHexIdxes() const;

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;
    void onBack() override;
    virtual void refreshUIForShipSelection();
    virtual void refreshUIForDestinationSelection();

    int32_t _sourceIdx;
    int32_t _destinationIdx;
    std::vector<MoveData> _moveData;

private:
    void onHexEvent(quandrel::event::Event& event);
    void onShipEvent(quandrel::event::Event& event);
    // Fills the bar: at once inside setupDisplays (the bar is hidden), else
    // in one animated callWhileHidden.
    void fillBar(std::function<void()> fill);
    void makeMove(int32_t destinationIdx);
    int32_t moveFactor() const;

    ShipTypePtr _shipType;
    int32_t _movesLeft = -1;
    // A move's animation runs: taps wait for the source choice.
    bool _moving = false;
    bool _settingUp = false;
};

}  // namespace tavimore::logic::player::human::plugin::action

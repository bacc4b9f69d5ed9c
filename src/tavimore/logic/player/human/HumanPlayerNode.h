#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"

namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::logic::player::human {

// The seat of a person at the device. It holds no interaction itself: its
// plugins (its children, asked in registration order) turn each request into
// work on the game screen's controllers and hand their finished answers back
// through the queue below, which the first plugin, the sender, gives out one
// per live request while it is marked ready. The four flags carry a decision
// from one request to the next.
//
// Queued answers are handed to the engine as they are (the log keeps the
// very objects), so nothing changes an answer once it is queued.
class HumanPlayerNode : public TavimorePlayerNode {
    ORVIK_CLASS(HumanPlayerNode)
public:
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;
    using Requests = orvik::collection::TypedList<quandrel::arbiter::request::Request>;

    // Named after the player's colour; the sender first, then registerPlugins().
    explicit HumanPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel = nullptr);
    ~HumanPlayerNode() override;

    // Appends to the queue, raising the ready flag when asked. Plain error
    // "cannon add, already sending" while the flag is up.
    void addRequest(const RequestPtr& request, bool readyToSend = false);
    bool readyToSend() const noexcept { return _readyToSend; }
    const std::shared_ptr<Requests>& requestsToSend() const noexcept { return _requestsToSend; }
    // The head of the queue as this seat's answer (the flag drops with the
    // last one). Plain errors "not ready to send", "no requests to send".
    runtime::Value sendNextRequestResponse();
    // Plain error "cannot clear, already sending" while the flag is up.
    void clearRequests();

    bool requestColonizationAfterAction() const noexcept { return _requestColonizationAfterAction; }
    void setRequestColonizationAfterAction(bool value) noexcept { _requestColonizationAfterAction = value; }
    bool upkeepColonizationProcessed() const noexcept { return _upkeepColonizationProcessed; }
    void setUpkeepColonizationProcessed(bool value) noexcept { _upkeepColonizationProcessed = value; }
    bool upkeepDiplomacyProcessed() const noexcept { return _upkeepDiplomacyProcessed; }
    void setUpkeepDiplomacyProcessed(bool value) noexcept { _upkeepDiplomacyProcessed = value; }
    bool upkeepTradeProcessed() const noexcept { return _upkeepTradeProcessed; }
    void setUpkeepTradeProcessed(bool value) noexcept { _upkeepTradeProcessed = value; }

    // Queries for the plugins; a model left out is the UI clone if one
    // exists, else the live model, and one call keeps to that one model.
    // In place: every HexModel of the list becomes its idx.
    static void convertHexModelsToHexIdxes(orvik::collection::List& list);
    // In place: every Sector of the list becomes its sectorNumber.
    static void convertSectorsToUniqueIDs(orvik::collection::List& list);
    // The hex of each sector on the board, in board order, once if any of
    // its planets can be colonised; appended to result (new when null).
    orvik::collection::ArrayListPtr colonizableHexIdxes(const GameModelPtr& gameModel = nullptr,
                                                        orvik::collection::ArrayListPtr result = nullptr) const;
    bool canMoveAnyShipAt(int32_t idx, const GameModelPtr& gameModel = nullptr) const;
    bool canMove(const GameModelPtr& gameModel = nullptr) const;
    bool canBuild(const GameModelPtr& gameModel = nullptr) const;
    bool canBuildOn(int32_t idx, const GameModelPtr& gameModel = nullptr) const;
    bool canBuildShipOn(const std::shared_ptr<model::ship::ShipType>& shipType, int32_t idx,
                        const GameModelPtr& gameModel = nullptr) const;
    bool canBuildStructureOn(const std::shared_ptr<model::structure::SpaceStructureType>& structureType, int32_t idx,
                             const GameModelPtr& gameModel = nullptr) const;

protected:
    // The normal plugins after the sender, in the order they are asked
    // (open to the tutorial seat, which puts its own first).
    virtual void registerPlugins();

    // A seat whose subclass registers its plugins itself: only the sender
    // is registered here, since a base constructor cannot reach the
    // subclass's registerPlugins().
    struct SenderOnly {};
    HumanPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel, SenderOnly);

private:
    bool _requestColonizationAfterAction = false;
    bool _upkeepColonizationProcessed = false;
    bool _upkeepDiplomacyProcessed = false;
    bool _upkeepTradeProcessed = false;
    bool _readyToSend = false;
    std::shared_ptr<Requests> _requestsToSend;
};

using HumanPlayerNodePtr = std::shared_ptr<HumanPlayerNode>;

}  // namespace tavimore::logic::player::human

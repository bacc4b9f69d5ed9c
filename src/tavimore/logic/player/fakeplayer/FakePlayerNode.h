#pragma once

#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"

namespace tavimore::logic::player::fakeplayer {

// A seat of a simulated battle or exploration. It never thinks: it answers
// from a queue of prepared answers (requests with their answer fields set,
// head first) and otherwise with the rules' automatic hit assignment and no
// retreat by choice. Its plugins, in order: hits, planet hits, retreat,
// discovery, then any request from the queue.
class FakePlayerNode : public TavimorePlayerNode {
    ORVIK_CLASS(FakePlayerNode)
public:
    using RequestList = orvik::collection::TypedList<quandrel::arbiter::request::Request>;

    explicit FakePlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel = nullptr,
                            std::string name = "FakePlayer");
    ~FakePlayerNode() override;

    // The queue; the simulator replaces it with a copy of its own list. None
    // counts as empty.
    const orvik::collection::TypedListPtr<quandrel::arbiter::request::Request>& requestsToSimulate() const noexcept {
        return _requestsToSimulate;
    }
    void setRequestsToSimulate(orvik::collection::TypedListPtr<quandrel::arbiter::request::Request> requests) noexcept {
        _requestsToSimulate = std::move(requests);
    }
    // The head of the queue, or null when it is empty.
    std::shared_ptr<quandrel::arbiter::request::Request> topRequestToSimulate() const;
    // Removes and returns the head, or null when the queue is empty.
    std::shared_ptr<quandrel::arbiter::request::Request> nextRequestToSimulate();

private:
    orvik::collection::TypedListPtr<quandrel::arbiter::request::Request> _requestsToSimulate = RequestList::create();
};

using FakePlayerNodePtr = std::shared_ptr<FakePlayerNode>;

}  // namespace tavimore::logic::player::fakeplayer

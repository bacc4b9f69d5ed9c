#pragma once

#include <memory>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/player/PlayerModel.h"

namespace humantest {

// First's person's seat under a stand-in root of a four-seat game on the
// standard rules, with "UIClones" and the recording bar, UI and popup
// controllers under "Controllers". The seat is asked directly, as the
// arbiter would ask it.
struct HumanSeatFixture {
    HumanSeatFixture() {
        auto container = quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
        container->addNode(bar);
        container->addNode(ui);
        container->addNode(popups);
        game.root->addNode(container);
        game.root->addNode(quandrel::core::Node::create<quandrel::core::ContainerNode>("UIClones"));
        game.root->addNode(seat);
    }

    std::shared_ptr<tavimore::model::player::PlayerModel> player() const {
        return game.model->playerModelForColor(tavimore::model::PlayerColor::First());
    }
    // Asks as the arbiter does: a pause answer pauses `engine` once.
    runtime::Value ask(const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
        seat->setArbiter(engine);
        seat->setRequest(request);
        runtime::Value answer = seat->processRequest();
        if (paused(answer)) engine->pauseExecution();
        return answer;
    }
    // The bar's animations end; the engine, once resumed, asks again.
    runtime::Value settleAndAskAgain(const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
        bar->settle();
        return engine->isPaused() ? runtime::Value() : ask(request);
    }
    static bool paused(const runtime::Value& answer) {
        return answer.isString() && answer.string() == quandrel::arbiter::ArbiterNode::PAUSE_EXECUTION_RESPONSE;
    }
    static std::shared_ptr<quandrel::arbiter::request::Request> answered(const runtime::Value& answer) {
        return answer.cast<quandrel::arbiter::request::Request>();
    }

    logic_test_support::TestGame game{game_model_test_support::firstSeats(4)};
    std::shared_ptr<quandrel::arbiter::AsyncArbiterNode> engine =
        quandrel::core::Node::create<quandrel::arbiter::AsyncArbiterNode>("TestArbiter");
    std::shared_ptr<FakeActionBarController> bar = quandrel::core::Node::create<FakeActionBarController>();
    std::shared_ptr<FakeUIController> ui = quandrel::core::Node::create<FakeUIController>();
    std::shared_ptr<FakePopupController> popups = quandrel::core::Node::create<FakePopupController>();
    std::shared_ptr<tavimore::logic::player::human::HumanPlayerNode> seat =
        quandrel::core::Node::create<tavimore::logic::player::human::HumanPlayerNode>(player());
};

}  // namespace humantest

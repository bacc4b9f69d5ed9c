#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace humantest {

// The person's seat in its Action phase on an empty board, with a stand-in
// board node under "Controllers" whose taps the test dispatches (it draws
// nothing, so the plugins go on without the board's animations).
struct ActionPluginFixture : HumanSeatFixture {
    ActionPluginFixture() {
        logic_test_support::scenario::clearBoard(*game.model);
        game.model->setCurrentPlayerColor(tavimore::model::PlayerColor::First());
        game.model->setGamePhase(tavimore::model::GamePhaseType::Action());
        bar->parentNode()->addNode(board);
    }

    // The ability (first) and a pass are the available actions; the request has the ability chosen.
    std::shared_ptr<tavimore::logic::request::action::ChooseActionRequest> chosen(
        const std::shared_ptr<tavimore::model::speciesability::SpeciesAbility>& ability) {
        auto actions = player()->availableActions();
        actions->clear();
        actions->add(ability);
        actions->add(std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>());
        auto request = std::make_shared<tavimore::logic::request::action::ChooseActionRequest>(
            tavimore::model::PlayerColor::First());
        request->setChoseActionIndex(0);
        return request;
    }
    // The person taps a hex of the board.
    void tap(int32_t hexIdx) {
        auto event = std::make_shared<controllers::event::BoardControllerHexEvent>(
            controllers::event::BoardControllerHexEvent::SELECTED);
        board->dispatchEvent(event->resetHex(hexIdx));
    }
    // A popup has left.
    void popupHidden() {
        auto event = std::make_shared<quandrel::event::Event>(controllers::event::PopupControllerEvent::HIDE);
        popups->dispatchEvent(*event);
    }
    // The live model as it would be stored.
    std::string stored() const {
        orvik::object::ObjectOutputStream output;
        output.writeObject(runtime::Value(game.model), "model");
        return output.takeJsonData().toJSONString();
    }
    static bool called(const CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    static int count(const CallLog& log, const std::string& call) {
        return static_cast<int>(std::count(log.calls.begin(), log.calls.end(), call));
    }

    std::shared_ptr<quandrel::core::ContainerNode> board =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("BoardController");
};

}  // namespace humantest

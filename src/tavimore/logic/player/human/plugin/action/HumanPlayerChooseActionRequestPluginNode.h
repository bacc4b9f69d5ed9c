#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace quandrel::event {
class Event;
}
namespace runtime {
class ClassInfo;
}
namespace tavimore::logic::player {
class TavimoreRequestRecorderNode;
}
namespace tavimore::logic::request::action {
class ChooseActionRequest;
}

namespace tavimore::logic::player::human::plugin::action {

// The first question of a person's turn in the Action phase (an unset
// ChooseActionRequest): it refills the action bar and the HUD, offers undo
// when allowed and waits for an action picked on the bar or one of the
// HUD's free-action shortcuts; it writes the chosen index and hands the
// request on (by re-evaluation) to the plugin of that action. After an
// accepted explore or influence it opens colonization by itself.
class HumanPlayerChooseActionRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerChooseActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerChooseActionRequestPlugin";

    explicit HumanPlayerChooseActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerChooseActionRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Listens to the bar's actions and the UI controller's three shortcuts.
    void activate() override;
    void deactivate() override;
    runtime::Value processRequest() override;

    std::shared_ptr<TavimoreRequestRecorderNode> recorder() const noexcept { return _recorder.lock(); }
    bool displaysRefreshed() const noexcept { return _displaysRefreshed; }
    // Whether the person may undo now (the recorder's last answer is this
    // seat's, and it took an action this round that was not an exploration).
    bool undoAllowed() const;

    // The bar's action (open to the tutorial's steps). Plain error "invalid
    // action selected, action id: <id>" for an action the player lacks.
    virtual void onActionTriggered(const std::string& actionID);
    // The HUD shortcuts: colonize, exchange, propose diplomacy.
    void onColonizationSelected();
    void onExchangeSelected();
    void onProposeDiplomacySelected();

protected:
    // Refills the bar (hidden meanwhile) and the HUD; open to the tutorial,
    // which shows a page first.
    virtual void refreshDisplays();

private:
    void onBarAction(quandrel::event::Event& event);
    // Writes the index of the first action of exactly that class (the plain
    // error `failure` without one) and finishes: the bar hides, undo goes off.
    void choose(const runtime::ClassInfo& actionClass, const std::string& failure);
    std::shared_ptr<request::action::ChooseActionRequest> chooseActionRequest() const;

    bool _displaysRefreshed = false;
    bool _listening = false;
    std::weak_ptr<TavimoreRequestRecorderNode> _recorder;
};

}  // namespace tavimore::logic::player::human::plugin::action

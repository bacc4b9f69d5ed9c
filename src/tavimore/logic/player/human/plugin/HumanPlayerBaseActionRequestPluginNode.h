#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace quandrel::event {
class Event;
}
namespace tavimore::logic::request::action {
class ChooseActionRequest;
}
namespace tavimore::model {
class GamePhaseType;
}
namespace tavimore::model::speciesability {
class SpeciesAbility;
}

namespace tavimore::logic::player::human::plugin {

// The template of every plugin that carries out an action once it has been
// chosen (its index written into the pending ChooseActionRequest): it takes
// the request of its action class and phase and pauses the engine, builds
// its displays while the action bar is hidden, routes the bar's accept,
// cancel and back to three hooks, and ends by hiding the bar and resuming
// the engine. Subclasses queue their answers on the seat in onAccept.
class HumanPlayerBaseActionRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerBaseActionRequestPluginNode)
public:
    explicit HumanPlayerBaseActionRequestPluginNode(std::string name = "HumanPlayerBaseActionRequestPluginNode");
    ~HumanPlayerBaseActionRequestPluginNode() override;

    // A ChooseActionRequest with its index set, whose entry among the live
    // current player's available actions this plugin's action and phase fit.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Listens to the bar's triggered actions; subclasses call it first.
    void activate() override;
    // Plain error "invalid state, processRequest() called twice?" when
    // cancelled or already set up; else sets up while the bar is hidden
    // and answers with the pause.
    runtime::Value processRequest() override;
    // Clears both flags and stops listening; subclasses call it.
    void deactivate() override;

    // Definition error "abstract method" here.
    virtual bool canHandleAction(const model::speciesability::SpeciesAbility& action) const;
    virtual bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const;

    // The pending request as a ChooseActionRequest (null for another kind).
    std::shared_ptr<request::action::ChooseActionRequest> chooseActionRequest() const;
    bool displaysSetUp() const noexcept { return _displaysSetUp; }
    bool canceled() const noexcept { return _canceled; }

    // The bar's triggered action: "accept", "cancel" and "back" reach the
    // hooks, anything else is ignored.
    void onActionTriggered(const std::string& actionID);

protected:
    // Runs while the bar is hidden; empty here.
    virtual void setupDisplays();
    // Empty here. A subclass returns at once while the seat is ready to send.
    virtual void onAccept();
    // Marks the plugin cancelled and writes the unset index back; it does
    // not finish: the subclass restores its displays and finishes.
    virtual void onCancel();
    // Empty here; never finishes.
    virtual void onBack();
    // Hides the bar and, once it is hidden, resumes the engine. Subclasses
    // call it first and then hide their own displays.
    virtual void cleanUpDisplays();
    // Ends the interaction (cleanUpDisplays); not to be replaced.
    void finishProcessing();

    bool _canceled = false;

private:
    void onBarAction(quandrel::event::Event& event);

    bool _displaysSetUp = false;
};

}  // namespace tavimore::logic::player::human::plugin

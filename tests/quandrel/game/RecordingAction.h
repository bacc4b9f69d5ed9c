#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quandrel/game/GameActionNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::tests {

// A game action that writes its hooks ("A.actionUpdated 0.25") and, once
// listen() was called, its events ("A startedGameActionEvent") to a journal;
// behaviours given as callables run inside the hooks.
class RecordingAction : public game::GameActionNode {
    ORVIK_CLASS(RecordingAction)
public:
    explicit RecordingAction(std::vector<std::string>* journal, std::string name = "A",
                             int32_t priority = DEFAULT_PRIORITY);

    // Adds journal listeners for the four event types.
    void listen();

    std::function<void(RecordingAction&, double)> onUpdate;
    std::function<void(RecordingAction&)> onStarted;
    std::function<void(RecordingAction&)> onStepFinished;

    using GameActionNode::cancelAction;
    using GameActionNode::finishAction;
    using GameActionNode::finishStep;

protected:
    void actionStarted() override;
    void stepStarted() override;
    void actionUpdated(double dt) override;
    void stepFinished() override;
    void actionFinished() override;
    void actionCanceled() override;

private:
    void note(const std::string& what);
    std::vector<std::string>* _journal;
};

std::string formatTime(double t);

}  // namespace quandrel::tests

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "quandrel/game/GameActionNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::game {

// A game action whose hooks call callbacks, for per-frame work without a
// subclass. Each hook calls its callback when one is set and does nothing
// otherwise. The callbacks cannot end a step, finish or cancel the action:
// it runs until it is reset or taken out of its loop.
class DelegateActionNode : public GameActionNode {
    ORVIK_CLASS(DelegateActionNode)
public:
    using UpdateFunction = std::function<void(double)>;
    using Function = std::function<void()>;

    explicit DelegateActionNode(int32_t priority = DEFAULT_PRIORITY, std::string name = "DelegateAction",
                                UpdateFunction onActionUpdatedFunction = nullptr);

    // Called with the update's time.
    const UpdateFunction& onActionUpdatedFunction() const noexcept;
    void setOnActionUpdatedFunction(UpdateFunction f);
    const Function& onActionStartedFunction() const noexcept { return get(_onActionStartedFunction); }
    void setOnActionStartedFunction(Function f) { set(_onActionStartedFunction, std::move(f)); }
    const Function& onStepStartedFunction() const noexcept { return get(_onStepStartedFunction); }
    void setOnStepStartedFunction(Function f) { set(_onStepStartedFunction, std::move(f)); }
    const Function& onStepFinishedFunction() const noexcept { return get(_onStepFinishedFunction); }
    void setOnStepFinishedFunction(Function f) { set(_onStepFinishedFunction, std::move(f)); }
    const Function& onActionFinishedFunction() const noexcept { return get(_onActionFinishedFunction); }
    void setOnActionFinishedFunction(Function f) { set(_onActionFinishedFunction, std::move(f)); }
    const Function& onActionCanceledFunction() const noexcept { return get(_onActionCanceledFunction); }
    void setOnActionCanceledFunction(Function f) { set(_onActionCanceledFunction, std::move(f)); }

protected:
    void actionUpdated(double dt) override;
    void actionStarted() override;
    void stepStarted() override;
    void stepFinished() override;
    void actionFinished() override;
    void actionCanceled() override;

private:
    // Held through shared pointers, so that a call keeps its function alive
    // when the callback replaces itself, without copying it on every frame.
    using FunctionPtr = std::shared_ptr<const Function>;
    static const Function& get(const FunctionPtr& f) noexcept;
    static void set(FunctionPtr& slot, Function f);
    static void call(const FunctionPtr& f);

    std::shared_ptr<const UpdateFunction> _onActionUpdatedFunction;
    FunctionPtr _onActionStartedFunction;
    FunctionPtr _onStepStartedFunction;
    FunctionPtr _onStepFinishedFunction;
    FunctionPtr _onActionFinishedFunction;
    FunctionPtr _onActionCanceledFunction;
};

using DelegateActionNodePtr = std::shared_ptr<DelegateActionNode>;

}  // namespace quandrel::game

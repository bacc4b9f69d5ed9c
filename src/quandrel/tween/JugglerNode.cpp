#include "quandrel/tween/JugglerNode.h"

#include "quandrel/transition/CompoundTransition.h"
#include "quandrel/tween/AbstractTweenNode.h"
#include "quandrel/tween/JugglerStepActionNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::tween {

ORVIK_DEFINE_CLASS(JugglerNode, "quandrel.tween::JugglerNode", core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<JugglerNode>()); }))

namespace {

// The compound that every juggler of the thread hands to its tweens, emptied
// before each tween. A juggler stepped from inside another's step (from a
// tween's listener) works with a compound of its own.
struct SharedCompound {
    std::shared_ptr<transition::CompoundTransition> compound = std::make_shared<transition::CompoundTransition>();
    int32_t users = 0;
};

SharedCompound& sharedCompound() {
    thread_local SharedCompound shared;
    return shared;
}

}  // namespace

JugglerNode::JugglerNode(int32_t actionPriority, std::string name)
    : ContainerNode(std::move(name)), _actionPriority(actionPriority) {
    _stepAction = Node::create<JugglerStepActionNode>(this, this->name() + "StepAction");
}

JugglerNode::~JugglerNode() {
    // The step action may outlive the juggler in a game loop.
    _stepAction->_juggler = nullptr;
}

void JugglerNode::step(double dt) {
    if (_paused) {
        return;
    }
    // A listener may take the juggler out of the tree during the step.
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();
    const double t = dt / _timeScale;

    SharedCompound& shared = sharedCompound();
    std::shared_ptr<transition::CompoundTransition> nested;
    transition::CompoundTransition* compound = shared.compound.get();
    if (shared.users > 0) {
        nested = std::make_shared<transition::CompoundTransition>();
        compound = nested.get();
    }
    struct Use {
        int32_t& users;
        explicit Use(int32_t& u) noexcept : users(u) { ++users; }
        ~Use() { --users; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    } use(shared.users);

    int32_t n = nodeCount();
    int32_t i = 0;
    while (i < n && i < nodeCount()) {
        core::NodePtr child = nodes()[static_cast<size_t>(i)];
        auto* tween = dynamic_cast<AbstractTweenNode*>(child.get());
        if (!tween) {
            ++i;
            continue;
        }
        compound->removeAllTransitions();
        tween->advance(t, *compound);
        if (tween->runFinished() && tween->autoReset() && tween->parentNode() == this) {
            tween->reset();
        }
        if (i < nodeCount() && nodes()[static_cast<size_t>(i)].get() == tween) {
            ++i;
        } else {
            // Gone (dropped, or taken away by a listener): the walk stays here.
            --n;
        }
    }
}

}  // namespace quandrel::tween

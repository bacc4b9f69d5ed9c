#pragma once

#include <memory>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/Value.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/seats/AIConcurrencyPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerPluginNode.h"

namespace tavimore::logic::ai::seats {

// A thinking plugin of the computer seat for requests of class Req, answered
// by decisions of class Decision: the plugin takes Req, makes the decision
// (without arguments unless it says otherwise in decisionFor), and says in
// copyAnswerFields which fields of a queued answer go into the live request
// and in setFallback what the live request answers when nothing usable was
// computed. The concrete plugin stays a registered class of its own.
//
// With Decision void the plugin does not think: it derives from the plain
// seat plugin, neither reads nor changes the queue, and answers the live
// request at once in setAnswer (a null live request is the null-reference
// type error).
template <class Req, class Decision>
class AIRequestPluginNode : public AIConcurrencyPluginNode {
public:
    using AIConcurrencyPluginNode::AIConcurrencyPluginNode;

    bool canHandleRequest(const RequestPtr& request) override {
        return std::dynamic_pointer_cast<Req>(request) != nullptr;
    }
    // The live request when it is one; null otherwise.
    std::shared_ptr<Req> liveRequest() const { return std::dynamic_pointer_cast<Req>(request()); }

protected:
    virtual std::shared_ptr<Decision> decisionFor(const Req&) { return std::make_shared<Decision>(); }
    virtual void copyAnswerFields(const Req& head, Req& live) = 0;
    virtual void setFallback(Req& live) = 0;

    ai::decisions::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) final {
        return decisionFor(dynamic_cast<const Req&>(live));
    }
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) final {
        copyAnswerFields(dynamic_cast<const Req&>(head), dynamic_cast<Req&>(live));
    }
    void fallBack(quandrel::arbiter::request::Request& live) final { setFallback(dynamic_cast<Req&>(live)); }
};

template <class Req>
class AIRequestPluginNode<Req, void> : public AIPlayerPluginNode {
public:
    using AIPlayerPluginNode::AIPlayerPluginNode;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override {
        return std::dynamic_pointer_cast<Req>(request) != nullptr;
    }
    // The live request when it is one; null otherwise.
    std::shared_ptr<Req> liveRequest() const { return std::dynamic_pointer_cast<Req>(request()); }

    runtime::Value processRequest() final {
        auto live = liveRequest();
        if (!live) RulesSupport::throwNullReference();
        setAnswer(*live);
        return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(live));
    }

protected:
    virtual void setAnswer(Req& live) = 0;
};

}  // namespace tavimore::logic::ai::seats

#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::tween {

class AbstractTweenNode;

// The progress of a tween, dispatched on the tween; never bubbles.
class TweenEvent : public event::Event {
    ORVIK_CLASS(TweenEvent)
public:
    static constexpr const char* STARTED = "startedTweenEvent";
    static constexpr const char* FINISHED = "finishedTweenEvent";
    static constexpr const char* ADVANCED = "advancedTweenEvent";
    static constexpr const char* REPEATED = "repeatedTweenEvent";
    static constexpr const char* INVALIDATED = "invalidatedTweenEvent";

    explicit TweenEvent(std::string type);

    // The target as a tween, or null.
    AbstractTweenNode* tween() const noexcept;
};

}  // namespace quandrel::tween

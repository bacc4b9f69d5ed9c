#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter {

class ArbiterNode;

// An event of the turn engine, dispatched on its arbiter; never bubbles.
class ArbiterEvent : public event::Event {
    ORVIK_CLASS(ArbiterEvent)
public:
    explicit ArbiterEvent(std::string type);

    // The target as an arbiter, or null.
    ArbiterNode* arbiter() const noexcept;
};

}  // namespace quandrel::arbiter

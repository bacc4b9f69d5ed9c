/*
 * Turns the events a tween dispatches into short text lines, so that a test can compare their
 * order, number and progress values in one list.
 */
#pragma once

#include <string>
#include <vector>

#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "quandrel/tween/AbstractTweenNode.h"
#include "quandrel/tween/TweenEvent.h"
#include "runtime/Number.h"

namespace quandrel::tests {

// Records a tween's events as "started", "advanced <progress>", "repeated",
// "finished" and "invalidated".
struct TweenLog {
    std::vector<std::string> lines;

    void watch(tween::AbstractTweenNode& t) {
        using tween::TweenEvent;
        for (const char* type : {TweenEvent::STARTED, TweenEvent::ADVANCED, TweenEvent::REPEATED,
                                 TweenEvent::FINISHED, TweenEvent::INVALIDATED}) {
            // The listener holds a plain pointer to this log, so the log must stay at its address
            // for as long as the tween may dispatch to it.
            t.addEventListener(type, event::Listener::keyed(this, reinterpret_cast<std::intptr_t>(type),
                                                            [this](event::Event& e) { record(e); }));
        }
    }
    void record(event::Event& e) {
        auto* t = static_cast<tween::TweenEvent&>(e).tween();
        // Cuts the common suffix off the type: "repeatedTweenEvent" has 18 characters, and
        // dropping the last 10 leaves "repeated".
        std::string type = e.type().substr(0, e.type().size() - std::string("TweenEvent").size());
        if (type == "advanced") {
            type += " " + runtime::Number::toString(t->progress());
        }
        lines.push_back(type);
    }
};

}  // namespace quandrel::tests

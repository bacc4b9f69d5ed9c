#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/EventDispatcher.h"
#include "quandrel/event/Listener.h"

namespace quandrel::tests {

// Records deliveries as "label type target" lines, where target is the
// target node's name ("-" when there is none).
class EventLog {
public:
    static std::string nameOf(const event::IEventDispatcher* d) {
        if (const auto* n = dynamic_cast<const core::Node*>(d)) {
            return n->name();
        }
        return d ? "?" : "-";
    }

    // A listener that logs under label; each call makes a distinct listener.
    event::Listener listener(std::string label) {
        return event::Listener::keyed(this, ++_slots, [this, label](event::Event& e) {
            lines.push_back(label + " " + e.type() + " " + nameOf(e.target()));
        });
    }
    void on(event::EventDispatcher& d, const std::string& type, std::string label) {
        d.addEventListener(type, listener(std::move(label)));
    }

    std::vector<std::string> lines;

private:
    std::intptr_t _slots = 0;
};

}  // namespace quandrel::tests

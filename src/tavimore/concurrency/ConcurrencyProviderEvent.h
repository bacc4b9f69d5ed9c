#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::concurrency {

class ConcurrencyProviderNode;

// A concurrency provider's report: its background worker runs (async
// providers only), or computedRequests holds the answer of the last
// decision. Never bubbles.
class ConcurrencyProviderEvent : public quandrel::event::Event {
    ORVIK_CLASS(ConcurrencyProviderEvent)
public:
    static constexpr const char* CONCURRENCY_INITIALIZED = "concurrencyInitializedConcurrencyProviderEvent";
    static constexpr const char* CONCURRENCY_FINISHED = "concurrencyFinishedConcurrencyProviderEvent";

    explicit ConcurrencyProviderEvent(std::string type = CONCURRENCY_FINISHED);

    // The provider that sent it (the target), or null.
    ConcurrencyProviderNode* concurrencyProvider() const noexcept;
};

}  // namespace tavimore::concurrency

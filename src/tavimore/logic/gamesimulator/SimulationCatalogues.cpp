/*
 * Lends catalogues from a per-thread pool by wrapping the owning pointer in a second one, whose
 * deleter puts the catalogue back instead of destroying it.
 */
#include "tavimore/logic/gamesimulator/SimulationCatalogues.h"

#include <cstddef>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace tavimore::logic::gamesimulator {

namespace {

// More idle catalogues than simulators alive at once on a thread are never used.
constexpr size_t MAX_IDLE = 4;

struct Pool {
    std::vector<model::CataloguePtr> idle;
};

const std::shared_ptr<Pool>& threadPool() {
    thread_local const std::shared_ptr<Pool> pool = std::make_shared<Pool>();
    return pool;
}

}  // namespace

model::CataloguePtr SimulationCatalogues::borrow() {
    const auto& pool = threadPool();
    model::CataloguePtr owned;
    if (!pool->idle.empty()) {
        owned = std::move(pool->idle.back());
        pool->idle.pop_back();
    } else {
        owned = model::Catalogue::create();
    }
    // Taken before owned is moved into the deleter, which would leave it null.
    const model::Catalogue* catalogue = owned.get();
    // A weak reference, so a catalogue still on loan does not keep the pool alive.
    std::weak_ptr<Pool> home = pool;
    const std::thread::id thread = std::this_thread::get_id();
    return model::CataloguePtr(catalogue, [owned = std::move(owned), home, thread](const model::Catalogue*) mutable {
        if (std::this_thread::get_id() != thread) return;
        auto pool = home.lock();
        // A catalogue returned when four are already idle is freed along with the deleter.
        if (pool && pool->idle.size() < MAX_IDLE) pool->idle.push_back(std::move(owned));
    });
}

int32_t SimulationCatalogues::idleCount() {
    return static_cast<int32_t>(threadPool()->idle.size());
}

}  // namespace tavimore::logic::gamesimulator

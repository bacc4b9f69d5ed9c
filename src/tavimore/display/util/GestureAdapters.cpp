/*
 * Wires the three adapters into one touches manager and makes it the current one, or takes it down
 * again.
 */
#include "tavimore/display/util/GestureAdapters.h"

#include "engine/core/Engine.h"
#include "tavimore/display/util/DisplayInputAdapter.h"
#include "tavimore/display/util/DisplayListAdapter.h"
#include "tavimore/display/util/DisplayStageHitTester.h"

namespace tavimore::display::util {

std::shared_ptr<engine::input::TouchesManager> GestureAdapters::install(
    const std::shared_ptr<engine::core::Engine>& engine) {
    // Built first because its constructor rejects a null engine, before engine->stage() below
    // would dereference it.
    auto hitTester = std::make_shared<DisplayStageHitTester>(engine);
    auto manager = std::make_shared<engine::input::TouchesManager>();
    manager->setHierarchyAdapter(std::make_shared<DisplayListAdapter>());
    manager->addHitTester(hitTester, -1);
    manager->setInputAdapter(std::make_shared<DisplayInputAdapter>(engine->stage()));
    engine::input::TouchesManager::install(manager);
    return manager;
}

void GestureAdapters::uninstall() {
    // Callers of install may still hold the manager, so its input is detached before it stops
    // being current.
    if (auto manager = engine::input::TouchesManager::current()) manager->setInputAdapter(nullptr);
    engine::input::TouchesManager::install(nullptr);
}

}  // namespace tavimore::display::util

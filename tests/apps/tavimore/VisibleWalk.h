#pragma once

#include <cstdint>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/DisplayObjectContainer.h"

namespace e2e {

// Visits an object and everything under it that a person can see, parents first.
template <class F>
void walk(const engine::displaylist::DisplayObject& object, const F& visit) {
    if (!object.hasVisibleArea()) return;
    visit(object);
    if (const auto* container = dynamic_cast<const engine::displaylist::DisplayObjectContainer*>(&object)) {
        for (int32_t i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i), visit);
    }
}

}  // namespace e2e

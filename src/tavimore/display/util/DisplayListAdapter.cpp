/*
 * Answers two questions about the display tree: whether the target holds an object, and which
 * objects a touch on an object concerns. Both hierarchy calls share appendHierarchy.
 */
#include "tavimore/display/util/DisplayListAdapter.h"

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/DisplayObjectContainer.h"

namespace tavimore::display::util {

using engine::displaylist::DisplayObject;

DisplayListAdapter::DisplayListAdapter(const std::shared_ptr<DisplayObject>& target, bool fullHierarchy)
    : _target(target), _fullHierarchy(fullHierarchy) {}

// The cast yields null for an unset or dead target and for one that is no container, so all three
// answer false.
bool DisplayListAdapter::contains(const DisplayObject* object) const noexcept {
    auto container = std::dynamic_pointer_cast<engine::displaylist::DisplayObjectContainer>(_target.lock());
    return container && object && container->contains(object);
}

std::vector<DisplayObject*> DisplayListAdapter::getHierarchy(DisplayObject* object) const {
    std::vector<DisplayObject*> chain;
    if (object) appendHierarchy(*object, chain);
    return chain;
}

void DisplayListAdapter::hierarchy(DisplayObject& object, std::vector<DisplayObject*>& out) {
    appendHierarchy(object, out);
}

// Appends without clearing `out`, nearest first: for a button in a panel on the stage, button,
// panel, stage.
void DisplayListAdapter::appendHierarchy(DisplayObject& object, std::vector<DisplayObject*>& out) const {
    out.push_back(&object);
    if (!_fullHierarchy) return;
    for (DisplayObject* o = object.parent(); o; o = o->parent()) out.push_back(o);
}

}  // namespace tavimore::display::util

#pragma once

#include <memory>
#include <vector>

#include "engine/input/TouchesManager.h"

namespace engine::displaylist {
class DisplayObject;
}

namespace tavimore::display::util {

// Tells the gesture recognisers which display objects a touch concerns. The
// application's adapter (no target, no full hierarchy) gives a touch only
// to the object it hit, never to that object's ancestors: a gesture on an
// object recognises only the touches whose hit target is that object
// itself, so a board tap counts only where no panel lies under the finger.
class DisplayListAdapter : public engine::input::TouchHierarchyAdapter {
public:
    explicit DisplayListAdapter(const std::shared_ptr<engine::displaylist::DisplayObject>& target = nullptr,
                                bool fullHierarchy = false);

    // The main target while it lives, or null.
    std::shared_ptr<engine::displaylist::DisplayObject> target() const noexcept { return _target.lock(); }
    bool fullHierarchy() const noexcept { return _fullHierarchy; }
    // Whether the main target is a container holding the object at any depth (or is it).
    bool contains(const engine::displaylist::DisplayObject* object) const noexcept;
    // The object, followed with the full hierarchy by each of its ancestors
    // up to the root; empty for none.
    std::vector<engine::displaylist::DisplayObject*> getHierarchy(engine::displaylist::DisplayObject* object) const;

    void hierarchy(engine::displaylist::DisplayObject& object,
                   std::vector<engine::displaylist::DisplayObject*>& out) override;

private:
    void appendHierarchy(engine::displaylist::DisplayObject& object,
                         std::vector<engine::displaylist::DisplayObject*>& out) const;

    std::weak_ptr<engine::displaylist::DisplayObject> _target;
    bool _fullHierarchy;
};

}  // namespace tavimore::display::util

#pragma once

#include <memory>
#include <string>

#include "engine/displaylist/DisplayObject.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace quandrel::display {

class ScreenEvent;
class ScreenNavigatorNode;

// A node that owns one display object of the display engine and is
// activated and deactivated by its navigator, possibly with an animation.
// Activation and deactivation may end at once or on a later frame; they end
// with dispatchActivatedEvent or dispatchDeactivatedEvent, until which the
// navigator's transition waits.
//
// Subclasses supply active, display, activate and deactivate (the base
// throws "abstract method call"); setUpDisplay and cleanUpDisplay run every
// time the screen is shown or hidden, not once per screen.
class ScreenNode : public core::Node {
    ORVIK_CLASS(ScreenNode)
public:
    explicit ScreenNode(std::string name = "Screen");
    ~ScreenNode() override;

    virtual bool active() const;
    // The screen's root display object: the same object on every request
    // while the screen is in the navigator.
    virtual std::shared_ptr<engine::displaylist::DisplayObject> display();
    // The display has just been added to the navigator's display container,
    // whose width and height are given; before the visual transition.
    virtual void setUpDisplay(double width, double height);
    // The transition away from the screen has finished; the display is taken
    // out of the container right after.
    virtual void cleanUpDisplay();
    virtual void activate(bool animated);
    virtual void deactivate(bool animated);

    // The parent as a navigator, or null.
    ScreenNavigatorNode* navigator() const noexcept;

protected:
    void dispatchActivatedEvent(bool animated);
    void dispatchDeactivatedEvent(bool animated);

private:
    void dispatchOwn(const std::shared_ptr<ScreenEvent>& own, bool animated);

    std::shared_ptr<ScreenEvent> _activatedEvent;
    std::shared_ptr<ScreenEvent> _deactivatedEvent;
};

using ScreenNodePtr = std::shared_ptr<ScreenNode>;

}  // namespace quandrel::display

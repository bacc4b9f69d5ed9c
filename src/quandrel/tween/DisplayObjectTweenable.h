#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/displaylist/DisplayObject.h"
#include "quandrel/tween/ITweenable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::tween {

// Makes a display object of the engine a tween target: "x", "y", "scaleX",
// "scaleY", "scale", "rotation", "pivotX", "pivotY", "alpha", "width" and
// "height" read and write the object's properties of those names.
//
//   auto tween = Node::create<TweenNode>(DisplayObjectTweenable::of(sprite), 0.3);
//   tween->animateTo("alpha", 0);
//
// The adapter holds its display object, so a tween that targets it keeps
// the object alive until the tween is reset.
class DisplayObjectTweenable : public runtime::Object, public ITweenable {
    ORVIK_CLASS(DisplayObjectTweenable)
public:
    explicit DisplayObjectTweenable(std::shared_ptr<engine::displaylist::DisplayObject> displayObject);
    static std::shared_ptr<DisplayObjectTweenable> of(std::shared_ptr<engine::displaylist::DisplayObject> displayObject);

    const std::shared_ptr<engine::displaylist::DisplayObject>& displayObject() const noexcept { return _displayObject; }

    std::optional<double> tweenProperty(std::string_view name) const override;
    // A reference error "Error #1056: Cannot create property <name> on
    // engine.display::<Class>." for a name that is not one of the above.
    void setTweenProperty(std::string_view name, double value) override;

    // The same on any display object, without an adapter.
    static std::optional<double> read(const engine::displaylist::DisplayObject& object, std::string_view name);
    static void write(engine::displaylist::DisplayObject& object, std::string_view name, double value);

private:
    std::shared_ptr<engine::displaylist::DisplayObject> _displayObject;
};

}  // namespace quandrel::tween

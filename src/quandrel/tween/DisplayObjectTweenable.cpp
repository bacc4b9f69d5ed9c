/*
 * Lets tweens read and write a display object's numeric properties by name. Both directions look
 * the name up in one table of member-function pointers and call the getter or setter found there.
 * The instance methods only forward to the static read and write, passing the held object. An
 * unknown name yields no value on reading but an error on writing.
 */
#include "quandrel/tween/DisplayObjectTweenable.h"

#include <string>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ReferenceError.h"
#include "runtime/error/TypeError.h"

namespace quandrel::tween {

ORVIK_DEFINE_CLASS(DisplayObjectTweenable, "quandrel.tween::DisplayObjectTweenable", runtime::Object,
                   .implements<ITweenable>())

using engine::displaylist::DisplayObject;

namespace {

// One table row pairs a name with its getter and setter, so a new row opens a property to read and
// write alike.
struct Accessor {
    std::string_view name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// The properties a tween reaches, by name.
const Accessor kAccessors[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"scale", &DisplayObject::scale, &DisplayObject::setScale},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    {"pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX},
    {"pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
};

// Linear search by exact, case-sensitive name; null means no such row, and both callers test for
// it.
const Accessor* find(std::string_view name) noexcept {
    for (const Accessor& a : kAccessors) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

}  // namespace

DisplayObjectTweenable::DisplayObjectTweenable(std::shared_ptr<DisplayObject> displayObject)
    : _displayObject(std::move(displayObject)) {
    // Refusing null here lets tweenProperty and setTweenProperty dereference the pointer without a
    // test.
    if (!_displayObject) {
        throw runtime::error::TypeError::nullReference();
    }
}

std::shared_ptr<DisplayObjectTweenable> DisplayObjectTweenable::of(std::shared_ptr<DisplayObject> displayObject) {
    return std::make_shared<DisplayObjectTweenable>(std::move(displayObject));
}

std::optional<double> DisplayObjectTweenable::tweenProperty(std::string_view name) const {
    return read(*_displayObject, name);
}

void DisplayObjectTweenable::setTweenProperty(std::string_view name, double value) {
    write(*_displayObject, name, value);
}

// The empty optional keeps an unknown name distinct from a property whose value is 0.
std::optional<double> DisplayObjectTweenable::read(const DisplayObject& object, std::string_view name) {
    if (const Accessor* a = find(name)) {
        return (object.*(a->get))();
    }
    return std::nullopt;
}

void DisplayObjectTweenable::write(DisplayObject& object, std::string_view name, double value) {
    const Accessor* a = find(name);
    // Must come before the setter call, which dereferences the row. The message names the object's
    // runtime class.
    if (!a) {
        throw runtime::error::ReferenceError("Error #1056: Cannot create property " + std::string(name) + " on " +
                                             object.getClass().qualifiedName() + ".");
    }
    (object.*(a->set))(value);
}

}  // namespace quandrel::tween

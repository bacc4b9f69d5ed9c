#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "engine/render/BlendMode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace engine::render {
class RenderState;
}

namespace engine::displaylist {

class DisplayObjectContainer;
class QuadBatch;
class Stage;

// A node of the engine's display tree: position, scale, rotation around a
// pivot, alpha, visibility, touchability and a name, placed in at most one
// container. Containers own their children; the parent link is a plain
// pointer that the container clears. Always made with std::make_shared.
//
// Notices (see notice::Notice): "added" and "removed" bubble to every
// ancestor; "addedToStage" and "removedFromStage" reach every object of the
// subtree that joins or leaves the stage, parents before children.
//
// Drawing: a container draws each child that has a visible area inside the
// child's transformation (pushed onto the render state's matrix stack) and
// blend mode, and passes it the product of its ancestors' alphas; the child
// applies its own alpha. A subclass that changes the render state's matrix
// or blend mode while drawing restores it before it returns.
class DisplayObject : public runtime::Object, public notice::NoticeDispatcher {
    ORVIK_CLASS(DisplayObject)
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    const std::string& name() const noexcept { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const noexcept { return _x; }
    void setX(double x) noexcept { _x = x; _transformValid = false; }
    double y() const noexcept { return _y; }
    void setY(double y) noexcept { _y = y; _transformValid = false; }
    // A negative scale mirrors the object on that axis.
    double scaleX() const noexcept { return _scaleX; }
    void setScaleX(double s) noexcept { _scaleX = s; _transformValid = false; }
    double scaleY() const noexcept { return _scaleY; }
    void setScaleY(double s) noexcept { _scaleY = s; _transformValid = false; }
    // The horizontal scale; setting it sets both scales.
    double scale() const noexcept { return _scaleX; }
    void setScale(double s) noexcept { _scaleX = _scaleY = s; _transformValid = false; }
    // Radians, clockwise (y points down).
    double rotation() const noexcept { return _rotation; }
    void setRotation(double r) noexcept { _rotation = r; _transformValid = false; }
    // The point of the object's own space that sits at (x, y) and around which it scales and turns.
    double pivotX() const noexcept { return _pivotX; }
    void setPivotX(double p) noexcept { _pivotX = p; _transformValid = false; }
    double pivotY() const noexcept { return _pivotY; }
    void setPivotY(double p) noexcept { _pivotY = p; _transformValid = false; }
    // Sets x and y in one call.
    void setPosition(double x, double y) noexcept { _x = x; _y = y; _transformValid = false; }
    // Kept within 0 … 1.
    double alpha() const noexcept { return _alpha; }
    void setAlpha(double a) noexcept;
    // An invisible object is neither drawn nor touched.
    bool visible() const noexcept { return _visible; }
    void setVisible(bool v) noexcept { _visible = v; }
    // Whether the object (and, for a container, its children) takes touches.
    bool touchable() const noexcept { return _touchable; }
    void setTouchable(bool t) noexcept { _touchable = t; }
    // `Auto` (the default) draws in the mode of the parent.
    render::BlendMode blendMode() const noexcept { return _blendMode; }
    void setBlendMode(render::BlendMode mode) noexcept { _blendMode = mode; }
    // Visible, not transparent and not scaled to nothing: worth drawing.
    bool hasVisibleArea() const noexcept {
        return _visible && _alpha != 0 && _scaleX != 0 && _scaleY != 0;
    }

    // Width and height of the bounds in the parent's space. Setting one
    // changes the scale on that axis; an object without extent keeps its scale.
    // Classes with a size of their own (text fields, sliced images) lay
    // themselves out anew instead.
    double width() const;
    virtual void setWidth(double width);
    double height() const;
    virtual void setHeight(double height);

    // The container holding this object, or null.
    DisplayObjectContainer* parent() const noexcept { return _parent; }
    // The top-most ancestor (this object when it has no parent).
    DisplayObject* base() const noexcept;
    // The top-most ancestor below the stage (on the engine's stage: the
    // engine's root object), or null when the object is not on a stage.
    DisplayObject* root() const noexcept;
    // The stage the object is on, or null.
    Stage* stage() const noexcept;
    // True while the object or one of its ancestors is being taken off the
    // stage: during the "removedFromStage" notices, when the subtree is still
    // attached. Searches that must not pick what is about to leave test it.
    bool isLeavingStage() const noexcept;
    // True while this very object is the top of a subtree leaving the stage.
    bool isLeavingStageTop() const noexcept { return _leavingStage; }
    // Takes the object out of its container (with the notices); returns it, or null without a parent.
    std::shared_ptr<DisplayObject> removeFromParent();

    // The object's own transformation (into its parent's space); kept until a
    // property changes. A point p of the object's space lands at
    // (x, y) + rotation(scale × (p − pivot)) in the parent: the pivot is a
    // point of the object's own space that sits at (x, y), and a negative
    // scale mirrors the object around it (a box (0, 0, w, h) scaled by -1 on
    // x, pivot 0, spans x − w to x). So the images of two opposite corners of a
    // box span the box's exact bounds under translations, scales, mirrors and
    // quarter turns: the rule by which widgets with a declared size report
    // their bounds.
    const runtime::geom::Matrix& transformationMatrix() const noexcept;
    // From this object's space into the target's space; null: into the
    // space of the top-most ancestor (the stage's for an object on stage).
    // An argument error when the two are in different trees.
    runtime::geom::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The axis-aligned box around everything the object draws, in the
    // target's space (null as above). An object that draws nothing is a
    // box of no size at its origin.
    virtual runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const;
    runtime::geom::Point localToGlobal(const runtime::geom::Point& local) const;
    runtime::geom::Point globalToLocal(const runtime::geom::Point& global) const;

    // The object hit by a point of its own space, or null: for touches
    // (`forTouch`) an invisible or untouchable object is never hit. Here:
    // this object where its bounds in its own space contain the point (the
    // near edges included, the far edges not).
    virtual DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false);

    // Draws the object with the render state, whose matrix already holds this
    // object's transformation; `parentAlpha` is the product of the
    // ancestors' alphas (this object's own alpha is still to be applied).
    // Draws nothing here.
    virtual void render(render::RenderState& state, double parentAlpha);
    // Adds what the object draws to quad batches, for a flattened ancestor:
    // `matrix` maps this object's space into the batches' space,
    // `parentAlpha` as in render, `blendMode` the mode in force (its own
    // already applied). Here: nothing, as the object draws nothing. A class
    // that draws what quads cannot hold throws an argument error.
    virtual void compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches, const runtime::geom::Matrix& matrix,
                             double parentAlpha, render::BlendMode blendMode) const;

    // Frees what the object holds for drawing and removes its listeners;
    // a container disposes its children too. The object stays in the tree.
    virtual void dispose();

    // Bubbling notices go on to every ancestor after this object (unless stopped).
    void dispatchNotice(notice::Notice& notice) override;
    // Dispatches a non-bubbling notice on this object and every descendant
    // that listens for its type, parents before children and in child order;
    // the receivers are chosen before the first is called. An argument error
    // for a bubbling notice.
    void broadcastNotice(notice::Notice& notice);

protected:
    // Adds this object (when it listens for the type) and its descendants, in broadcast order.
    // Each entry keeps its object alive through the dispatch (null for an
    // object that no shared pointer owns).
    using Receivers = std::vector<std::pair<DisplayObject*, runtime::ObjectPtr>>;
    virtual void collectListeners(const std::string& type, Receivers& out);
    virtual Stage* asStage() noexcept { return nullptr; }

private:
    friend class DisplayObjectContainer;
    DisplayObjectContainer* _parent = nullptr;
    std::string _name;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _alpha = 1;
    mutable runtime::geom::Matrix _transform;
    mutable bool _transformValid = false;
    render::BlendMode _blendMode = render::BlendMode::Auto;
    bool _visible = true;
    bool _touchable = true;
    bool _leavingStage = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine::displaylist

/*
 * Implements one node of the display tree: sizing through scale, walks up the parent links,
 * changes of coordinate space, and notice delivery. Bounds and point conversion rest on
 * getTransformationMatrix, which chains the cached matrices of the nodes between two spaces.
 * Bubbling notices climb towards the top-most ancestor; broadcasts go down through
 * collectListeners, which containers extend to their children. Both gather their receivers before
 * the first listener runs.
 */
#include "engine/displaylist/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Stage.h"
#include "engine/notice/ScratchLease.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(DisplayObject, "engine.display::DisplayObject", runtime::Object)

using runtime::geom::Point;
using runtime::geom::Rectangle;

DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(double a) noexcept {
    _alpha = a > 1 ? 1 : (a < 0 ? 0 : a);
}

double DisplayObject::width() const {
    return getBounds(_parent).width;
}

double DisplayObject::height() const {
    return getBounds(_parent).height;
}

void DisplayObject::setWidth(double width) {
    double actual;
    // A zero or NaN scale cannot be divided out, so the width is measured at scale 1; an object
    // without extent then stays at 1.
    if (_scaleX == 0 || std::isnan(_scaleX)) {
        setScaleX(1);
        actual = this->width();
    } else {
        actual = std::abs(this->width() / _scaleX);
    }
    if (actual != 0 && std::isfinite(actual)) {
        setScaleX(width / actual);
    }
}

void DisplayObject::setHeight(double height) {
    double actual;
    if (_scaleY == 0 || std::isnan(_scaleY)) {
        setScaleY(1);
        actual = this->height();
    } else {
        actual = std::abs(this->height() / _scaleY);
    }
    if (actual != 0 && std::isfinite(actual)) {
        setScaleY(height / actual);
    }
}

DisplayObject* DisplayObject::base() const noexcept {
    const DisplayObject* o = this;
    while (o->_parent) {
        o = o->_parent;
    }
    return const_cast<DisplayObject*>(o);
}

DisplayObject* DisplayObject::root() const noexcept {
    const DisplayObject* o = this;
    while (o->_parent) {
        if (o->_parent->asStage()) {
            return const_cast<DisplayObject*>(o);
        }
        o = o->_parent;
    }
    return nullptr;
}

Stage* DisplayObject::stage() const noexcept {
    return base()->asStage();
}

bool DisplayObject::isLeavingStage() const noexcept {
    // The flag sits on the top object of the leaving subtree, so a descendant learns of it by
    // walking up.
    for (const DisplayObject* o = this; o; o = o->_parent) {
        if (o->_leavingStage) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObject::removeFromParent() {
    if (!_parent) {
        return nullptr;
    }
    return _parent->removeChild(this);
}

const runtime::geom::Matrix& DisplayObject::transformationMatrix() const noexcept {
    // The setters of position, scale, rotation and pivot just clear the flag, so several changes
    // in a row cost one composition at the next read.
    if (!_transformValid) {
        _transform = runtime::geom::Matrix::compose(_x, _y, _scaleX, _scaleY, _rotation, _pivotX, _pivotY);
        _transformValid = true;
    }
    return _transform;
}

runtime::geom::Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) {
        return runtime::geom::Matrix();
    }
    if (targetSpace == _parent || (!targetSpace && !_parent)) {
        return transformationMatrix();
    }
    if (!targetSpace) {
        runtime::geom::Matrix m;
        for (const DisplayObject* o = this; o; o = o->_parent) {
            // Own matrix first, ancestors after: at x 10 inside a parent at x 5 with scale 2, the
            // origin goes to 10, then to 5 + 2 × 10 = 25.
            m = m.then(o->transformationMatrix());
        }
        return m;
    }
    if (targetSpace->_parent == this) {
        return targetSpace->transformationMatrix().inverted();
    }
    // Through the nearest common ancestor.
    std::vector<const DisplayObject*> ancestors;
    // The list starts with this object, so a target deeper in its own subtree finds it as the
    // common ancestor and `up` stays the identity.
    for (const DisplayObject* o = this; o; o = o->_parent) {
        ancestors.push_back(o);
    }
    const DisplayObject* common = nullptr;
    for (const DisplayObject* o = targetSpace; o && !common; o = o->_parent) {
        if (std::find(ancestors.begin(), ancestors.end(), o) != ancestors.end()) {
            common = o;
        }
    }
    if (!common) {
        throw runtime::error::ArgumentError("object not connected to target");
    }
    runtime::geom::Matrix up;
    for (const DisplayObject* o = this; o != common; o = o->_parent) {
        up = up.then(o->transformationMatrix());
    }
    runtime::geom::Matrix targetUp;
    for (const DisplayObject* o = targetSpace; o != common; o = o->_parent) {
        targetUp = targetUp.then(o->transformationMatrix());
    }
    // Climbs to the common ancestor, then enters the target's space by undoing the target's own
    // climb.
    return up.then(targetUp.inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    return Rectangle(m.tx, m.ty, 0, 0);
}

Point DisplayObject::localToGlobal(const Point& local) const {
    runtime::geom::Matrix m = getTransformationMatrix(nullptr);
    return Point(m.transformX(local.x, local.y), m.transformY(local.x, local.y));
}

Point DisplayObject::globalToLocal(const Point& global) const {
    runtime::geom::Matrix m = getTransformationMatrix(nullptr).inverted();
    return Point(m.transformX(global.x, global.y), m.transformY(global.x, global.y));
}

DisplayObject* DisplayObject::hitTest(const Point& p, bool forTouch) {
    if (forTouch && (!_visible || !_touchable)) {
        return nullptr;
    }
    // Uses the virtual getBounds, so a subclass with an extent can be hit without overriding this.
    // The box of no size from this class contains no point, as the far edges are excluded.
    Rectangle r = getBounds(this);
    if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) {
        return this;
    }
    return nullptr;
}

void DisplayObject::render(render::RenderState&, double) {}

void DisplayObject::compileInto(std::vector<std::shared_ptr<QuadBatch>>&, const runtime::geom::Matrix&, double,
                                render::BlendMode) const {}

void DisplayObject::dispose() {
    removeNoticeListeners();
}

void DisplayObject::dispatchNotice(notice::Notice& notice) {
    if (!notice.bubbles()) {
        // Holds the object until its listeners have run, as one of them may drop the last other
        // reference.
        runtime::ObjectPtr keep = weak_from_this().lock();
        NoticeDispatcher::dispatchNotice(notice);
        return;
    }
    // The chain is fixed before the first listener runs, so listeners may
    // move or drop objects of it.
    notice::ScratchLease<std::pair<DisplayObject*, runtime::ObjectPtr>> chain;
    for (DisplayObject* o = this; o; o = o->_parent) {
        chain->emplace_back(o, o->weak_from_this().lock());
    }
    beginDispatch(notice, *this);
    for (auto& [object, keep] : *chain) {
        object->invokeListeners(notice);
        if (notice.stopsPropagation()) {
            break;
        }
    }
}

void DisplayObject::broadcastNotice(notice::Notice& notice) {
    if (notice.bubbles()) {
        throw runtime::error::ArgumentError("a broadcast notice must not bubble");
    }
    notice::ScratchLease<std::pair<DisplayObject*, runtime::ObjectPtr>> receivers;
    collectListeners(notice.type(), *receivers);
    for (auto& [object, keep] : *receivers) {
        // The qualified call skips the virtual override, since the list already keeps each
        // receiver alive. A receiver that an earlier listener took out of the tree still gets the
        // notice.
        object->NoticeDispatcher::dispatchNotice(notice);
    }
}

void DisplayObject::collectListeners(const std::string& type, Receivers& out) {
    if (hasNoticeListener(type)) {
        out.emplace_back(this, weak_from_this().lock());
    }
}

}  // namespace engine::displaylist

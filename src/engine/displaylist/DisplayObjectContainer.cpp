/*
 * Keeps an ordered list of children and carries tree changes, bounds, hit tests, drawing and
 * disposal through it. The list and each child's parent link change together, and list order is
 * drawing order, so the last child lies on top. Adding links the child before its notices go out,
 * while removing sends the notices before unlinking, so both reach the ancestors. Listeners may
 * change the tree during these calls, hence the repeated checks of parent and index. A flattened
 * container draws stored batches instead of its children.
 */
#include "engine/displaylist/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "engine/displaylist/Stage.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(DisplayObjectContainer, "engine.display::DisplayObjectContainer", DisplayObject)

using runtime::geom::Rectangle;

namespace {

[[noreturn]] void throwBadIndex(int32_t index) {
    throw runtime::error::RangeError("invalid child index: " + std::to_string(index));
}

}  // namespace

// Children can outlive the container when others hold them, so their plain parent pointers are
// cleared here rather than left dangling.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : _children) {
        if (child->_parent == this) {
            child->_parent = nullptr;
        }
    }
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

// Validates everything before touching the tree, so a rejected null, index, stage or ancestor
// leaves both containers as they were. `child` is held by value, which keeps it alive between
// leaving its old parent and joining this one.
DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int32_t index) {
    if (!child) {
        throw runtime::error::ArgumentError("child must not be null");
    }
    if (index < 0 || index > numChildren()) {
        throwBadIndex(index);
    }
    if (child->asStage()) {
        throw runtime::error::ArgumentError("a stage cannot be added to a container");
    }
    // A loop in the parent links would make the upward walks, such as base(), run forever.
    for (const DisplayObject* o = this; o; o = o->_parent) {
        if (o == child.get()) {
            throw runtime::error::ArgumentError(
                "an object cannot be added as a child to itself or one of its descendants");
        }
    }
    if (child->_parent == this) {
        // A child already here just moves, without notices. Since it is counted in the list, the
        // last valid index is one lower: with three children, addChild on the first passes 3,
        // which becomes 2, and puts it on top.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->_parent) {
        child->removeFromParent();
        // The notices sent on removal run listeners, and one of them may have given the child a
        // new parent.
        if (child->_parent) {
            throw runtime::error::IllegalOperationError("child was added elsewhere while leaving its parent");
        }
        // The old parent's listeners may have changed this list as well.
        index = std::min(index, numChildren());
    }
    _children.insert(_children.begin() + index, child);
    child->_parent = this;

    notice::Notice added(notice::Notice::ADDED, true);
    child->dispatchNotice(added);
    // A listener of "added" may have taken the child out again, in which case "addedToStage" must
    // not follow from here.
    if (child->_parent == this && child->stage()) {
        notice::Notice addedToStage(notice::Notice::ADDED_TO_STAGE);
        child->broadcastNotice(addedToStage);
    }
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int32_t index = getChildIndex(child);
    if (index < 0) {
        return nullptr;
    }
    return removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int32_t index) {
    if (index < 0 || index >= numChildren()) {
        throwBadIndex(index);
    }
    // A copy, not a reference into the list: listeners may change the list, and the child must
    // survive the erase to be returned.
    DisplayObjectPtr child = _children[static_cast<size_t>(index)];

    notice::Notice removed(notice::Notice::REMOVED, true);
    child->dispatchNotice(removed);
    if (child->_parent == this && child->stage()) {
        // Restores the former value on leaving the block, also when a listener throws. If a
        // listener removes the same child again, the inner guard puts back true and the outer one
        // the original value.
        struct Leaving {
            DisplayObject& object;
            bool before;
            ~Leaving() { object._leavingStage = before; }
        } leaving{*child, child->_leavingStage};
        child->_leavingStage = true;
        notice::Notice removedFromStage(notice::Notice::REMOVED_FROM_STAGE);
        child->broadcastNotice(removedFromStage);
    }
    // Listeners may have moved the child already.
    int32_t now = getChildIndex(child.get());
    // The index passed in may be stale by now, so the position was looked up again; -1 means a
    // listener already took the child out, and its new parent link must be left alone.
    if (now >= 0) {
        _children.erase(_children.begin() + now);
        child->_parent = nullptr;
    }
    return child;
}

// Removes from the front, one pass for each child present at the start. With three children and a
// listener that adds one at each removal, it ends after three passes with the three new ones left.
void DisplayObjectContainer::removeChildren() {
    // Bounded, so that listeners that add children cannot keep it going.
    for (size_t n = _children.size(); n > 0 && !_children.empty(); --n) {
        removeChildAt(0);
    }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int32_t index) const {
    if (index < 0 || index >= numChildren()) {
        throwBadIndex(index);
    }
    return _children[static_cast<size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

int32_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const noexcept {
    // The parent link rules out foreign objects without a search. Null gives -1 too, which
    // removeChild turns into a null result and setChildIndex into an argument error.
    if (!child || child->_parent != this) {
        return -1;
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int32_t index) {
    int32_t old = getChildIndex(child);
    if (old < 0) {
        throw runtime::error::ArgumentError("not a child of this container");
    }
    if (index < 0 || index >= numChildren()) {
        throwBadIndex(index);
    }
    if (old == index) {
        return;
    }
    DisplayObjectPtr keep = _children[static_cast<size_t>(old)];
    // The index is the final position, counted after the erase: moving a in [a, b, c] to 2 leaves
    // [b, c], then gives [b, c, a].
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, std::move(keep));
}

// The walk starts at the object itself, so a container contains itself; null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const noexcept {
    for (const DisplayObject* o = object; o; o = o->_parent) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (_children.empty()) {
        return DisplayObject::getBounds(targetSpace);
    }
    // Starting from infinities lets the first child set all four edges. Boxes (0, 0, 10, 10) and
    // (30, 5, 10, 10) give (0, 0, 40, 15). Invisible children count, and an empty one still adds
    // its origin.
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto& child : _children) {
        Rectangle r = child->getBounds(targetSpace);
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.x + r.width);
        maxY = std::max(maxY, r.y + r.height);
    }
    return Rectangle(minX, minY, maxX - minX, maxY - minY);
}

DisplayObject* DisplayObjectContainer::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    // Goes from the last child to the first, so the top-most one wins. The container itself is
    // never the result, just a descendant that was hit.
    for (size_t i = _children.size(); i-- > 0;) {
        DisplayObject* child = _children[i].get();
        // Takes the point into the child's space: for a child at x 100 with scale 2 and pivot 0, x
        // 140 becomes (140 − 100) / 2 = 20.
        runtime::geom::Matrix m = child->transformationMatrix().inverted();
        runtime::geom::Point local(m.transformX(p.x, p.y), m.transformY(p.x, p.y));
        if (DisplayObject* hit = child->hitTest(local, forTouch)) {
            return hit;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::render(render::RenderState& state, double parentAlpha) {
    double alpha = parentAlpha * this->alpha();
    // While flattened, the children are not visited, so changes to them show only after another
    // flatten or an unflatten.
    if (_flattened) {
        state.finishQuadBatch();
        for (const auto& batch : _flattenedBatches) {
            render::BlendMode mode = batch->blendMode();
            batch->renderCustom(state, state.modelviewMatrix(), alpha,
                                mode == render::BlendMode::Auto ? state.blendMode() : mode);
        }
        return;
    }
    // Put back after each child that sets its own mode, so that a following sibling with `Auto`
    // draws in the container's mode and not in its neighbour's.
    const render::BlendMode before = state.blendMode();
    // By index and holding each child: drawing should not change the tree,
    // but a subclass that does must not break the walk.
    for (size_t i = 0; i < _children.size(); ++i) {
        DisplayObjectPtr child = _children[i];
        if (!child->hasVisibleArea()) {
            continue;
        }
        render::BlendMode mode = child->blendMode();
        if (mode != render::BlendMode::Auto) {
            state.setBlendMode(mode);
        }
        state.pushMatrix();
        state.prependMatrix(child->transformationMatrix());
        child->render(state, alpha);
        state.popMatrix();
        if (mode != render::BlendMode::Auto) {
            state.setBlendMode(before);
        }
    }
}

// Mirrors the walk of render, but passes matrix, alpha and mode down as arguments instead of
// through a render state. A flattened descendant is compiled from its children, not from its
// stored batches.
void DisplayObjectContainer::compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches,
                                         const runtime::geom::Matrix& matrix, double parentAlpha,
                                         render::BlendMode blendMode) const {
    double alpha = parentAlpha * this->alpha();
    for (const auto& child : _children) {
        if (!child->hasVisibleArea()) {
            continue;
        }
        render::BlendMode mode = child->blendMode() == render::BlendMode::Auto ? blendMode : child->blendMode();
        child->compileInto(batches, child->transformationMatrix().then(matrix), alpha, mode);
    }
}

void DisplayObjectContainer::flatten() {
    // Compiled before the old batches are disposed: if a descendant throws because quads cannot
    // hold it, the container keeps its previous state.
    std::vector<std::shared_ptr<QuadBatch>> batches = QuadBatch::compile(*this);
    for (auto& old : _flattenedBatches) {
        old->dispose();
    }
    _flattenedBatches = std::move(batches);
    _flattened = true;
}

void DisplayObjectContainer::unflatten() {
    for (auto& old : _flattenedBatches) {
        old->dispose();
    }
    _flattenedBatches.clear();
    _flattened = false;
}

void DisplayObjectContainer::dispose() {
    unflatten();
    for (size_t i = 0; i < _children.size(); ++i) {
        // Holds the child and rechecks the size on each pass, in case a subclass's dispose changes
        // the list.
        DisplayObjectPtr child = _children[i];
        child->dispose();
    }
    DisplayObject::dispose();
}

void DisplayObjectContainer::collectListeners(const std::string& type, Receivers& out) {
    // Adding itself before descending gives the order broadcasts promise, parents before children.
    DisplayObject::collectListeners(type, out);
    for (const auto& child : _children) {
        child->collectListeners(type, out);
    }
}

}  // namespace engine::displaylist

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/DisplayObject.h"

namespace engine::displaylist {

// A display object with an ordered list of children, drawn first to last
// (the last child on top). It owns its children.
class DisplayObjectContainer : public DisplayObject {
    ORVIK_CLASS(DisplayObjectContainer)
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    int32_t numChildren() const noexcept { return static_cast<int32_t>(_children.size()); }
    // The children in order; do not keep the reference across changes of the list.
    const std::vector<DisplayObjectPtr>& children() const noexcept { return _children; }

    // Adds the child on top. A child of another container leaves it first
    // (with its notices); a child of this container moves to the top without
    // notices. Then "added" is dispatched on the child and, when it is now
    // on a stage, "addedToStage" is broadcast to its subtree. Returns the child.
    // Errors: a null child (argument error), this object or one of its
    // ancestors (argument error), a stage (argument error).
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    // As addChild, at the index 0 … numChildren (a range error otherwise).
    // A child of this container is moved so that it ends at that index, or last.
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int32_t index);
    // Removes a child: "removed" is dispatched on it and, when it is on a
    // stage, "removedFromStage" is broadcast to its subtree while it is still
    // attached; then it leaves the list. Returns the child, or null when the
    // object is null or not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
    // A range error for an index outside 0 … numChildren - 1.
    DisplayObjectPtr removeChildAt(int32_t index);
    // Removes every child, first to last.
    void removeChildren();

    // A range error for an index outside 0 … numChildren - 1.
    DisplayObjectPtr getChildAt(int32_t index) const;
    // The first child with this name, or null.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // The child's index, or -1 when it is not a child of this container.
    int32_t getChildIndex(const DisplayObject* child) const noexcept;
    // Moves a child to the index 0 … numChildren - 1, without notices.
    // Errors: not a child (argument error), a bad index (range error).
    void setChildIndex(const DisplayObject* child, int32_t index);
    // Whether the object is this container or one of its descendants.
    bool contains(const DisplayObject* object) const noexcept;

    // The union of the children's bounds; without children, a box of no size at the origin.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // The top-most child hit at the point (children tested last to first),
    // or null; the container itself is hit only through a child.
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    // Draws the children that have a visible area, first to last, each in its
    // transformation and blend mode; a flattened container draws its batches.
    void render(render::RenderState& state, double parentAlpha) override;
    void compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches, const runtime::geom::Matrix& matrix,
                     double parentAlpha, render::BlendMode blendMode) const override;
    // Disposes the children (they stay children) and the flattened batches.
    void dispose() override;

    // Compiles the children into static quad batches now and draws those
    // from then on, in one draw call per texture and state run, without
    // visiting the children: changes of the children show only after the
    // next flatten. Argument errors from children that quads cannot hold.
    void flatten();
    // Draws the children again and frees the batches.
    void unflatten();
    bool isFlattened() const noexcept { return _flattened; }
    // The batches of a flattened container (empty otherwise).
    const std::vector<std::shared_ptr<QuadBatch>>& flattenedBatches() const noexcept { return _flattenedBatches; }

protected:
    void collectListeners(const std::string& type, Receivers& out) override;

private:
    std::vector<DisplayObjectPtr> _children;
    std::vector<std::shared_ptr<QuadBatch>> _flattenedBatches;
    bool _flattened = false;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace engine::displaylist

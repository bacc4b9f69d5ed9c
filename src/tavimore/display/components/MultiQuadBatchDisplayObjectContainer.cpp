/*
 * Keeps a container's contents gathered in one batch that is rebuilt only after a change.
 * Invalidation empties the batch, waits for the next frame notice and announces itself; validation
 * refills the batch through batchContents, which subclasses supply. If drawing or a merge into
 * another container comes before that frame, it validates first.
 */
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(MultiQuadBatchDisplayObjectContainer,
                   "com.veltrane.display.components::MultiQuadBatchDisplayObjectContainer",
                   engine::displaylist::Sprite)

using engine::notice::Notice;

MultiQuadBatchDisplayObjectContainer::MultiQuadBatchDisplayObjectContainer(
    std::vector<MultiQuadBatchIndex> indexesToRender)
    : _batch(std::make_unique<MultiQuadBatch>(std::move(indexesToRender))) {
    addNoticeListener(CONTENTS_INVALIDATED_EVENT, [this](Notice& n) { onChildContentsInvalidated(n); });
    addNoticeListener(Notice::ADDED, [this](Notice& n) { onAddedToParent(n); });
    addNoticeListener(Notice::REMOVED, [this](Notice& n) { onRemovedFromParent(n); });
}

MultiQuadBatchDisplayObjectContainer::~MultiQuadBatchDisplayObjectContainer() = default;

void MultiQuadBatchDisplayObjectContainer::dispose() {
    if (_batch) {
        while (numChildren() > 0) {
            removeChildAt(numChildren() - 1)->dispose();
        }
        _batch->dispose();
        _batch.reset();
    }
    // Comes after the children are removed, since a removal notice handled by invalidateFor
    // registers a frame listener again.
    dropFrameListener();
    Sprite::dispose();
}

// Dropping the old listener first leaves one pending validation however often this is called. The
// notice goes out last, when this container is already marked invalid and its batch is empty.
void MultiQuadBatchDisplayObjectContainer::invalidateContents() {
    _contentsValid = false;
    if (_batch) {
        _batch->clear();
    }
    dropFrameListener();
    _frameListener = addNoticeListener(Notice::ENTER_FRAME, [this](Notice& n) { onEnterFrameContentsValidation(n); });
    Notice invalidated(CONTENTS_INVALIDATED_EVENT, true);
    dispatchNotice(invalidated);
}

// Appends without clearing, so it relies on invalidateContents having emptied the batch:
// validating 10 quads twice in a row would leave 20.
void MultiQuadBatchDisplayObjectContainer::validateContents() {
    dropFrameListener();
    if (_batch) {
        batchContents(*_batch);
    }
    _contentsValid = true;
}

// Draws nothing in the ordinary pass; the contents reach the screen through renderBatch or through
// a container that merged them with batchChild.
void MultiQuadBatchDisplayObjectContainer::render(engine::render::RenderState&, double) {}

void MultiQuadBatchDisplayObjectContainer::batchContents(MultiQuadBatch&) {
    throw runtime::error::Error("abstract method");
}

void MultiQuadBatchDisplayObjectContainer::onAddedToParent(Notice& notice) {
    invalidateFor(notice);
}

void MultiQuadBatchDisplayObjectContainer::onRemovedFromParent(Notice& notice) {
    invalidateFor(notice);
}

void MultiQuadBatchDisplayObjectContainer::onChildContentsInvalidated(Notice& notice) {
    invalidateFor(notice);
}

void MultiQuadBatchDisplayObjectContainer::onEnterFrameContentsValidation(Notice&) {
    validateContents();
}

void MultiQuadBatchDisplayObjectContainer::invalidateFor(Notice& notice) {
    // Without this test the container's own invalidation notice would call invalidateContents
    // again without end.
    if (notice.target() != this) {
        invalidateContents();
    }
}

void MultiQuadBatchDisplayObjectContainer::dropFrameListener() {
    if (_frameListener) {
        removeNoticeListener(_frameListener);
        _frameListener = 0;
    }
}

void MultiQuadBatchDisplayObjectContainer::renderBatch(engine::render::RenderState& state, double parentAlpha) {
    if (!_contentsValid) {
        validateContents();
    }
    if (_batch) {
        _batch->render(state, parentAlpha * alpha());
    }
}

// Matrix and alpha are read at the moment of merging, so later changes to the child's show only
// after another merge. An alpha of 0.8 and a child at 0.5 pass on 0.4.
void MultiQuadBatchDisplayObjectContainer::batchChild(MultiQuadBatch& batch,
                                                      MultiQuadBatchDisplayObjectContainer& child, double alpha) {
    if (!child._contentsValid) {
        child.validateContents();
    }
    if (child._batch) {
        runtime::geom::Matrix m = child.getTransformationMatrix(this);
        batch.addMultiQuadBatch(*child._batch, &m, alpha * child.alpha());
    }
}

}  // namespace tavimore::display::components

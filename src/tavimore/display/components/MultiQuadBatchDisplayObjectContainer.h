#pragma once

#include <memory>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "tavimore/display/components/MultiQuadBatch.h"

namespace tavimore::display::components {

// The base of every batched display: it owns one MultiQuadBatch and
// rebuilds it on demand through batchContents (contents invalidation).
//
// A change below it (a descendant added or removed at any depth, or a
// descendant's CONTENTS_INVALIDATED_EVENT) invalidates it: the batch is
// emptied at once and the container dispatches its own bubbling
// CONTENTS_INVALIDATED_EVENT, so every batched ancestor invalidates too. An
// invalid container rebuilds once: at the next "enterFrame" (which reaches
// only displays on the stage), or earlier when it is drawn (renderBatch) or
// batched by its parent (batchChild), whichever comes first. Its own
// insertion into or removal from a parent does not invalidate it. A new
// container is valid with an empty batch.
//
// The base draws nothing: its children are drawn only through the batch. A
// subclass's render usually calls renderBatch; a batched parent merges a
// nested batched child with batchChild instead of drawing it.
class MultiQuadBatchDisplayObjectContainer : public engine::displaylist::Sprite {
    ORVIK_CLASS(MultiQuadBatchDisplayObjectContainer)
public:
    static constexpr const char* CONTENTS_INVALIDATED_EVENT =
        "contentsInvalidatedMultiQuadBatchDisplayObjectContainerEvent";

    explicit MultiQuadBatchDisplayObjectContainer(std::vector<MultiQuadBatchIndex> indexesToRender = {});
    ~MultiQuadBatchDisplayObjectContainer() override;

    // Null after dispose.
    MultiQuadBatch* batch() const noexcept { return _batch.get(); }
    bool contentsValid() const noexcept { return _contentsValid; }

    // Removes and disposes every child and the batch (once), then the container's own.
    void dispose() override;
    virtual void invalidateContents();
    virtual void validateContents();

    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    // Adds the display's quads to the batch. Here: the error "abstract method".
    virtual void batchContents(MultiQuadBatch& batch);
    virtual void onAddedToParent(engine::notice::Notice& notice);
    virtual void onRemovedFromParent(engine::notice::Notice& notice);
    virtual void onChildContentsInvalidated(engine::notice::Notice& notice);
    virtual void onEnterFrameContentsValidation(engine::notice::Notice& notice);

    // Validates when needed, then draws the batch at parentAlpha × this alpha.
    void renderBatch(engine::render::RenderState& state, double parentAlpha);
    // A nested batched display's batches merged into `batch` (validated
    // first when needed), in the child's transformation relative to this
    // container, at `alpha` × the child's alpha.
    void batchChild(MultiQuadBatch& batch, MultiQuadBatchDisplayObjectContainer& child, double alpha = 1);

private:
    void invalidateFor(engine::notice::Notice& notice);
    void dropFrameListener();

    std::unique_ptr<MultiQuadBatch> _batch;
    bool _contentsValid = true;
    ListenerId _frameListener = 0;
};

}  // namespace tavimore::display::components

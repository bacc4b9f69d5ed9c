/*
 * Sorts incoming quads into a table of entries and draws them later in an order fixed at
 * construction. The add methods first get the entry for their key, creating it on first use, then
 * let roomFor choose the batch that receives the quads. Drawing and clearing walk the render keys
 * instead of the table, so the order in which quads arrive under different keys does not affect
 * the drawing order.
 */
#include "tavimore/display/components/MultiQuadBatch.h"

#include "engine/displaylist/Quad.h"
#include "engine/render/RenderState.h"
#include "engine/texture/ConcreteTexture.h"

namespace tavimore::display::components {

using engine::displaylist::QuadBatch;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;

MultiQuadBatch::MultiQuadBatch(std::vector<MultiQuadBatchIndex> indexesToRender)
    : _renderKeys(std::move(indexesToRender)) {}

MultiQuadBatch::~MultiQuadBatch() = default;

MultiQuadBatch::Entry* MultiQuadBatch::find(BlendMode blendMode, TextureSmoothing smoothing, bool tinted) noexcept {
    for (Entry& e : _entries) {
        if (e.key.matches(blendMode, smoothing, tinted)) {
            return &e;
        }
    }
    return nullptr;
}

MultiQuadBatch::Entry& MultiQuadBatch::entry(BlendMode blendMode, TextureSmoothing smoothing, bool tinted) {
    if (Entry* e = find(blendMode, smoothing, tinted)) {
        return *e;
    }
    // Growing the vector can move the entries, so a returned reference holds only until the next
    // new key; callers finish with it before asking for another.
    _entries.push_back(Entry{MultiQuadBatchIndex(blendMode, smoothing, tinted), {}});
    return _entries.back();
}

// Looks at the last batch alone, which keeps quads of one key in the order they were added: pages
// A, B, A give three batches, not two. With 16380 quads in the last batch, 3 more of the same page
// still fit, while 4 start a new one. An empty last batch accepts any page.
QuadBatch& MultiQuadBatch::roomFor(Entry& e, const engine::texture::ConcreteTexture* page, int32_t numQuads) {
    if (!e.batches.empty()) {
        QuadBatch& last = *e.batches.back();
        if (last.numQuads() + numQuads <= kMaxQuads && (last.numQuads() == 0 || last.texture() == page)) {
            return last;
        }
    }
    auto batch = std::make_shared<QuadBatch>();
    batch->setForceTinted(true);
    e.batches.push_back(batch);
    return *batch;
}

void MultiQuadBatch::addQuad(const engine::displaylist::Quad& quad, const engine::texture::Texture* texture,
                             double parentAlpha, TextureSmoothing smoothing,
                             const runtime::geom::Matrix* modelViewMatrix, BlendMode blendMode) {
    // Leaving before the look-up keeps an unseen quad from creating a key or an empty batch.
    if (!quad.hasVisibleArea()) {
        return;
    }
    if (!texture) {
        texture = quad.quadTexture();
    }
    Entry& e = entry(blendMode, smoothing, true);
    QuadBatch& batch = roomFor(e, texture ? &texture->root() : nullptr, 1);
    batch.addQuad(quad, parentAlpha, texture, smoothing, modelViewMatrix, blendMode);
}

void MultiQuadBatch::addQuadBatch(const QuadBatch& source, double parentAlpha,
                                  const runtime::geom::Matrix* modelViewMatrix, BlendMode blendMode) {
    if (!source.hasVisibleArea() || source.numQuads() == 0) {
        return;
    }
    Entry& e = entry(blendMode, TextureSmoothing::Bilinear, true);
    QuadBatch& batch = roomFor(e, source.texture(), source.numQuads());
    batch.addQuadBatch(source, parentAlpha, modelViewMatrix, blendMode);
}

void MultiQuadBatch::addMultiQuadBatch(const MultiQuadBatch& other, const runtime::geom::Matrix* matrix,
                                       double parentAlpha) {
    // Merging into itself would append to the very vectors the loops below are iterating over.
    if (&other == this) {
        return;
    }
    for (const Entry& source : other._entries) {
        const MultiQuadBatchIndex& k = source.key;
        for (const auto& sourceBatch : source.batches) {
            if (sourceBatch->numQuads() == 0) {
                continue;
            }
            Entry& e = entry(k.blendMode(), k.smoothing(), k.tinted());
            QuadBatch& batch = roomFor(e, sourceBatch->texture(), sourceBatch->numQuads());
            batch.addQuadBatch(*sourceBatch, parentAlpha, matrix, sourceBatch->blendMode());
        }
    }
}

void MultiQuadBatch::render(engine::render::RenderState& state, double parentAlpha) {
    const BlendMode before = state.blendMode();
    for (const MultiQuadBatchIndex& key : _renderKeys) {
        // A render key under which nothing was added has no entry and is skipped.
        Entry* e = find(key.blendMode(), key.smoothing(), key.tinted());
        if (!e) {
            continue;
        }
        for (const auto& batch : e->batches) {
            state.setBlendMode(batch->blendMode());
            batch->render(state, parentAlpha);
        }
    }
    state.setBlendMode(before);
}

void MultiQuadBatch::clear() {
    for (const MultiQuadBatchIndex& key : _renderKeys) {
        if (Entry* e = find(key.blendMode(), key.smoothing(), key.tinted())) {
            for (const auto& batch : e->batches) {
                batch->dispose();
            }
        }
    }
    _entries.clear();
}

void MultiQuadBatch::dispose() {
    if (_disposed) {
        return;
    }
    // Must run while the render keys are still there, because clear uses them to find the batches
    // to dispose.
    clear();
    _renderKeys.clear();
    _disposed = true;
}

// The returned pointer leads into the table, so adding under a new key or clearing can leave it
// dangling.
const std::vector<std::shared_ptr<QuadBatch>>* MultiQuadBatch::batches(const MultiQuadBatchIndex& key) const noexcept {
    for (const Entry& e : _entries) {
        if (e.key.matches(key.blendMode(), key.smoothing(), key.tinted())) {
            return &e.batches;
        }
    }
    return nullptr;
}

}  // namespace tavimore::display::components

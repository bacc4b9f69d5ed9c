#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "engine/render/BlendMode.h"
#include "engine/render/TextureSmoothing.h"
#include "runtime/geom/Matrix.h"
#include "tavimore/display/components/MultiQuadBatchIndex.h"

namespace engine::displaylist {
class Quad;
}
namespace engine::render {
class RenderState;
}
namespace engine::texture {
class ConcreteTexture;
class Texture;
}

namespace tavimore::display::components {

// Quads gathered into the engine's quad batches by render state, drawn in a
// few calls: each key (MultiQuadBatchIndex) holds a list of batches in
// creation order, of which only the last takes new quads, and `render` draws
// the lists of the render keys in the order of those keys (the order of
// blend groups). Quads and batches added under keys that are not render keys
// stay in the table and are never drawn; a batch made without render keys
// draws nothing and serves to gather quads that are later merged into other
// batches (addMultiQuadBatch takes all keys).
//
// Every look-up key is tinted (the batches force tinting). A batch holds at
// most 16383 quads; one texture page per batch: a quad of another page than
// the last batch's starts a new batch under the same key. Plain object of one
// thread; no scratch state is shared between instances.
class MultiQuadBatch {
public:
    static constexpr int32_t kMaxQuads = engine::displaylist::QuadBatch::kMaxQuads;

    struct Entry {
        MultiQuadBatchIndex key;
        std::vector<std::shared_ptr<engine::displaylist::QuadBatch>> batches;
    };

    explicit MultiQuadBatch(std::vector<MultiQuadBatchIndex> indexesToRender = {});
    ~MultiQuadBatch();
    MultiQuadBatch(const MultiQuadBatch&) = delete;
    MultiQuadBatch& operator=(const MultiQuadBatch&) = delete;

    // Under (blendMode, smoothing, tinted): the quad with its texture (its
    // own when null), its alpha × parentAlpha baked into its colours,
    // transformed by `modelViewMatrix` or, when null, by its own
    // transformation. An invisible quad changes nothing.
    void addQuad(const engine::displaylist::Quad& quad, const engine::texture::Texture* texture, double parentAlpha,
                 engine::render::TextureSmoothing smoothing, const runtime::geom::Matrix* modelViewMatrix,
                 engine::render::BlendMode blendMode);
    // Under (blendMode, bilinear, tinted), whatever the source's smoothing:
    // all its quads, their alpha × the source's alpha × parentAlpha. A new
    // batch when the last one's quads and the source's would pass 16383.
    void addQuadBatch(const engine::displaylist::QuadBatch& batch, double parentAlpha,
                      const runtime::geom::Matrix* modelViewMatrix, engine::render::BlendMode blendMode);
    // Every batch of the other's table (all its keys, render keys or not, in
    // its table's order; each key's batches in order) appended to this one's
    // last batch of the same key, or to a new one when they would not fit.
    // `matrix` null: the source batches' own transformation (the identity).
    void addMultiQuadBatch(const MultiQuadBatch& other, const runtime::geom::Matrix* matrix = nullptr,
                           double parentAlpha = 1);

    // The render keys' batches, each in its own call with its blend mode
    // (the render state's mode is restored afterwards).
    void render(engine::render::RenderState& state, double parentAlpha);
    // Disposes the render keys' batches and empties the table (the others
    // were never drawn: they are only dropped).
    void clear();
    bool isEmpty() const noexcept { return _entries.empty(); }
    // clear, then forgets the render keys; a second call does nothing.
    void dispose();

    const std::vector<MultiQuadBatchIndex>& renderKeys() const noexcept { return _renderKeys; }
    // The table in the order its keys were first used.
    const std::vector<Entry>& entries() const noexcept { return _entries; }
    // The batches under a key, or null.
    const std::vector<std::shared_ptr<engine::displaylist::QuadBatch>>* batches(
        const MultiQuadBatchIndex& key) const noexcept;

private:
    Entry* find(engine::render::BlendMode blendMode, engine::render::TextureSmoothing smoothing,
                bool tinted) noexcept;
    Entry& entry(engine::render::BlendMode blendMode, engine::render::TextureSmoothing smoothing, bool tinted);
    // The last batch of the entry when `numQuads` of that page fit it, else a new one.
    engine::displaylist::QuadBatch& roomFor(Entry& entry, const engine::texture::ConcreteTexture* page,
                                            int32_t numQuads);

    std::vector<MultiQuadBatchIndex> _renderKeys;
    std::vector<Entry> _entries;
    bool _disposed = false;
};

}  // namespace tavimore::display::components

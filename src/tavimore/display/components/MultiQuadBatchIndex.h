#pragma once

#include <cstdint>

#include "engine/render/BlendMode.h"
#include "engine/render/TextureSmoothing.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::display::components {

// The render state under which a MultiQuadBatch keeps its quad batches:
// blend mode, texture smoothing and tinting. Equal keys agree in all three;
// the hash is cached (recalculateHash after a change). A plain value: copy
// it freely.
class MultiQuadBatchIndex : public runtime::Object, public orvik::object::Equalable, public orvik::object::Hashable {
    ORVIK_CLASS(MultiQuadBatchIndex)
public:
    MultiQuadBatchIndex(engine::render::BlendMode blendMode = engine::render::BlendMode::Normal,
                        engine::render::TextureSmoothing smoothing = engine::render::TextureSmoothing::Bilinear,
                        bool tinted = true);

    engine::render::BlendMode blendMode() const noexcept { return _blendMode; }
    engine::render::TextureSmoothing smoothing() const noexcept { return _smoothing; }
    bool tinted() const noexcept { return _tinted; }
    // Changes the key; the hash follows at recalculateHash.
    void setTo(engine::render::BlendMode blendMode, engine::render::TextureSmoothing smoothing, bool tinted) noexcept;
    bool matches(engine::render::BlendMode blendMode, engine::render::TextureSmoothing smoothing,
                 bool tinted) const noexcept {
        return _blendMode == blendMode && _smoothing == smoothing && _tinted == tinted;
    }

    // 1 when tinted, else 0; then for the blend mode's name and the
    // smoothing's name: (hash << 4) ^ (hash >> 28, the sign kept) ^ the
    // name's text hash; kept as an unsigned 32-bit value.
    void recalculateHash() noexcept;
    uint32_t hash() const noexcept { return _hash; }

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override { return static_cast<int32_t>(_hash); }
    std::string toString() const override;

private:
    engine::render::BlendMode _blendMode;
    engine::render::TextureSmoothing _smoothing;
    bool _tinted;
    uint32_t _hash = 0;
};

}  // namespace tavimore::display::components

#pragma once

#include <memory>

#include "engine/texture/Texture.h"
#include "runtime/geom/Rectangle.h"

namespace engine::texture {

// A region of another texture (itself a region or a whole texture), in the
// parent's points. It shares the parent's pixels and keeps the parent alive.
class SubTexture : public Texture {
    ORVIK_CLASS(SubTexture)
public:
    // Argument errors for a null parent ("parent texture must not be null")
    // and for a region without size or with a non-finite number ("invalid region").
    SubTexture(TexturePtr parent, const runtime::geom::Rectangle& region);

    const TexturePtr& parent() const noexcept { return _parent; }
    const runtime::geom::Rectangle& region() const noexcept { return _region; }
    const ConcreteTexture& root() const noexcept override { return _root; }
    // Maps this texture's coordinates (0 … 1) into its parent's.
    runtime::geom::Matrix transformationMatrix() const noexcept;

private:
    TexturePtr _parent;
    runtime::geom::Rectangle _region;
    const ConcreteTexture& _root;
};

}  // namespace engine::texture

/*
 * Builds and compares the keys by which quad batches are told apart. The constructor stores the
 * three settings and hashes them at once; setTo stores only, so recalculateHash must follow before
 * the key is used for a hash lookup.
 */
#include "tavimore/display/components/MultiQuadBatchIndex.h"

#include "runtime/ClassBuilder.h"
#include "runtime/String.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(MultiQuadBatchIndex, "com.veltrane.display.components::MultiQuadBatchIndex", runtime::Object,
                   .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Hashable>())

namespace {

// The shift is done on the signed value, so a set top bit fills the upper bits of spread:
// 0x80000000 gives 0xFFFFFFF8, where an unsigned shift would give 8.
uint32_t mix(uint32_t hash, const char* text) noexcept {
    auto signedHash = static_cast<int32_t>(hash);
    auto spread = static_cast<uint32_t>(signedHash >> 28);
    return (hash << 4) ^ spread ^ static_cast<uint32_t>(runtime::String::hashCode(text));
}

}  // namespace

MultiQuadBatchIndex::MultiQuadBatchIndex(engine::render::BlendMode blendMode,
                                         engine::render::TextureSmoothing smoothing, bool tinted)
    : _blendMode(blendMode), _smoothing(smoothing), _tinted(tinted) {
    recalculateHash();
}

void MultiQuadBatchIndex::setTo(engine::render::BlendMode blendMode, engine::render::TextureSmoothing smoothing,
                                bool tinted) noexcept {
    _blendMode = blendMode;
    _smoothing = smoothing;
    _tinted = tinted;
}

void MultiQuadBatchIndex::recalculateHash() noexcept {
    uint32_t hash = _tinted ? 1 : 0;
    hash = mix(hash, engine::render::blendModeName(_blendMode));
    hash = mix(hash, engine::render::textureSmoothingName(_smoothing));
    _hash = hash;
}

// Compares the settings themselves and not the cached hash, so after setTo two keys can be equal
// while their hashes still differ.
bool MultiQuadBatchIndex::equals(const runtime::Value& other) const {
    auto key = other.as<MultiQuadBatchIndex>();
    return key && key->matches(_blendMode, _smoothing, _tinted);
}

std::string MultiQuadBatchIndex::toString() const {
    return std::string(engine::render::blendModeName(_blendMode)) + "/" +
           engine::render::textureSmoothingName(_smoothing) + (_tinted ? "/tinted" : "");
}

}  // namespace tavimore::display::components

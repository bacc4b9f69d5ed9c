#include "tavimore/display/components/ParallaxBackgroundDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/QuadBatch.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(ParallaxBackgroundDisplay, "com.veltrane.display.components::ParallaxBackgroundDisplay",
                   FixedSizeSprite)

namespace {

using engine::displaylist::Image;
using engine::displaylist::QuadBatch;

constexpr double kTile = 1280;

FixedSizeSpritePtr layer(double w, double h) {
    auto result = std::make_shared<FixedSizeSprite>(w, h, true);
    result->setTouchable(false);
    return result;
}

}  // namespace

ParallaxBackgroundDisplay::ParallaxBackgroundDisplay(double starsWidth, double starsHeight, double smallStarsWidth,
                                                     double smallStarsHeight, double nebulasWidth,
                                                     double nebulasHeight, double backgroundWidth,
                                                     double backgroundHeight,
                                                     std::shared_ptr<const engine::assets::AssetStore> assets,
                                                     orvik::random::Random& random,
                                                     double bigStarsPerThousandPointsSquare,
                                                     double smallStarsPerThousandPointsSquare)
    : FixedSizeSprite(0, 0, false), _assets(std::move(assets)) {
    if (!_assets) {
        throw runtime::error::ArgumentError("the parallax background needs an asset store");
    }
    const auto stars = _assets->textures(STARS_PREFIX);
    if (stars.size() < _stamps.size()) {
        throw runtime::error::ArgumentError(std::string("the parallax background needs four textures under ") +
                                            STARS_PREFIX);
    }
    for (size_t i = 0; i < _stamps.size(); ++i) {
        _stamps[i] = std::make_shared<Image>(stars[i]);
        _stamps[i]->setPivotX(_stamps[i]->width() / 2);
        _stamps[i]->setPivotY(_stamps[i]->height() / 2);
    }
    // This order fixes the sky for a seed.
    _bigStars = makeStarLayer(starsWidth, starsHeight, BIG_STAR_PROBABILITIES, bigStarsPerThousandPointsSquare, random);
    _smallStars = makeStarLayer(smallStarsWidth, smallStarsHeight, SMALL_STAR_PROBABILITIES,
                                smallStarsPerThousandPointsSquare, random);
    _nebulas = makeTileLayer(nebulasWidth, nebulasHeight, NEBULA_PREFIX, NEBULA_SCALE, true, random);
    _background = makeTileLayer(backgroundWidth, backgroundHeight, GALAXY_PREFIX, BACKGROUND_SCALE, false, random);
    for (FixedSizeSprite* l : layers()) addChild(l->selfAs<FixedSizeSprite>());
    setTouchable(false);
    updateSize();
}

double ParallaxBackgroundDisplay::adjustedWidth(double width) { return (std::trunc(width / kTile) + 1) * kTile; }

double ParallaxBackgroundDisplay::adjustedHeight(double height) { return (std::trunc(height / kTile) + 1) * kTile; }

int32_t ParallaxBackgroundDisplay::stampIndex(double number, const std::array<double, 4>& probabilities) {
    for (size_t i = 0; i < probabilities.size(); ++i) {
        if (probabilities[i] > number) return static_cast<int32_t>(i);
    }
    throw runtime::error::ArgumentError("invalid 'number' or probabilities array");
}

FixedSizeSpritePtr ParallaxBackgroundDisplay::makeStarLayer(double w, double h,
                                                            const std::array<double, 4>& probabilities,
                                                            double density, orvik::random::Random& random) {
    auto result = layer(w, h);
    const auto count = static_cast<int64_t>(w * h / 1000 * density);
    auto batch = std::make_shared<QuadBatch>();
    batch->setBatchable(true);
    for (int64_t n = 0; n < count; ++n) {
        const double r = random.nextNumber();
        const int32_t i = stampIndex(r, probabilities);
        const double x = random.nextNumber() * w;
        const double y = random.nextNumber() * h;
        // Within its band the number spreads the alpha evenly from 0 to 1.
        const double low = i == 0 ? 0 : probabilities[i - 1];
        const double alpha = (r - low) / (probabilities[i] - low);
        if (batch->numQuads() >= QuadBatch::kMaxQuads) {
            result->addChild(batch);
            batch = std::make_shared<QuadBatch>();
            batch->setBatchable(true);
        }
        Image& stamp = *_stamps[i];
        stamp.setPosition(x, y);
        stamp.setAlpha(alpha);
        batch->addQuad(stamp);
    }
    result->addChild(batch);
    return result;
}

FixedSizeSpritePtr ParallaxBackgroundDisplay::makeTileLayer(double w, double h, const char* prefix, double scale,
                                                            bool nebula, orvik::random::Random& random) {
    const auto textures = _assets->textures(prefix);
    if (textures.empty()) {
        throw runtime::error::ArgumentError(std::string("the parallax background needs a texture under ") + prefix);
    }
    const double tw = textures.front()->width();
    const double th = textures.front()->height();
    const auto columns = static_cast<int32_t>(w / scale / tw);
    const auto rows = static_cast<int32_t>(h / scale / th);
    auto result = layer(columns * tw, rows * th);
    for (int32_t column = 0; column < columns; ++column) {
        for (int32_t row = 0; row < rows; ++row) {
            auto tile = std::make_shared<Image>(textures[random.nextUnsignedInteger() % textures.size()]);
            tile->setPivotX(tile->width() / 2);
            tile->setPivotY(tile->height() / 2);
            tile->setPosition(column * tw + tw / 2, row * th + th / 2);
            if (nebula) {
                tile->setAlpha(0.75);
            } else {
                tile->setBlendMode(engine::render::BlendMode::None);
            }
            if (random.nextUnsignedInteger() % 2 == 1) tile->setScaleX(-1);
            if (random.nextUnsignedInteger() % 2 == 1) tile->setScaleY(-1);
            if (random.nextUnsignedInteger() % 2 == 1) tile->setRotation(std::numbers::pi / 2);
            result->addChild(tile);
        }
    }
    result->setScale(scale);
    return result;
}

std::array<FixedSizeSprite*, 4> ParallaxBackgroundDisplay::layers() const noexcept {
    return {_background.get(), _nebulas.get(), _smallStars.get(), _bigStars.get()};
}

void ParallaxBackgroundDisplay::updateSize() {
    double w = 0, h = 0;
    for (FixedSizeSprite* l : layers()) {
        w = std::max(w, l->w());
        h = std::max(h, l->h());
    }
    setW(w);
    setH(h);
}

void ParallaxBackgroundDisplay::setHorizontalAlign(double value) {
    if (value == _horizontalAlign) return;
    _horizontalAlign = value;
    for (FixedSizeSprite* l : layers()) l->setX((w() - l->w() * l->scaleX()) * value);
}

void ParallaxBackgroundDisplay::setVerticalAlign(double value) {
    if (value == _verticalAlign) return;
    _verticalAlign = value;
    for (FixedSizeSprite* l : layers()) l->setY((h() - l->h() * l->scaleY()) * value);
}

void ParallaxBackgroundDisplay::cloneHorizontally() {
    for (FixedSizeSprite* stars : {_bigStars.get(), _smallStars.get()}) {
        const double c = stars->w();
        const int32_t n = stars->numChildren();
        for (int32_t i = 0; i < n; ++i) {
            const auto& batch = static_cast<const QuadBatch&>(*stars->getChildAt(i));
            auto copy = std::make_shared<QuadBatch>();
            copy->setBatchable(batch.batchable());
            const runtime::geom::Matrix identity;
            copy->addQuadBatch(batch, 1, &identity);
            copy->setPosition(batch.x() + c, batch.y());
            stars->addChild(copy);
        }
        stars->setW(2 * c);
        stars->unflatten();
    }
    for (FixedSizeSprite* tiles : {_nebulas.get(), _background.get()}) {
        const double c = tiles->w();
        const int32_t n = tiles->numChildren();
        for (int32_t i = 0; i < n; ++i) {
            const auto& tile = static_cast<const Image&>(*tiles->getChildAt(i));
            auto copy = std::make_shared<Image>(tile.texture());
            copy->setPivotX(tile.pivotX());
            copy->setPivotY(tile.pivotY());
            copy->setScaleX(tile.scaleX());
            copy->setScaleY(tile.scaleY());
            copy->setRotation(tile.rotation());
            copy->setAlpha(tile.alpha());
            copy->setBlendMode(tile.blendMode());
            copy->setPosition(tile.x() + c, tile.y());
            tiles->addChild(copy);
        }
        tiles->setW(2 * c);
        tiles->unflatten();
    }
    updateSize();
}

void ParallaxBackgroundDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    for (FixedSizeSprite* l : layers()) {
        if (!l->isFlattened()) l->flatten();
    }
    FixedSizeSprite::render(state, parentAlpha);
}

void ParallaxBackgroundDisplay::dispose() {
    runtime::Trace::line("ParallaxBackgroundDisplay: disposed");
    FixedSizeSprite::dispose();
}

}  // namespace tavimore::display::components

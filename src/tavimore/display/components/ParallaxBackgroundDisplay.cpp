/*
 * Builds a four-layer sky from random numbers and draws it with as few passes as it can. The
 * constructor fills two star layers with quad batches and two tile layers with images, then adds
 * them bottom up. On each drawing, render first compiles any layer not yet flattened, then tries
 * renderComposedTiles, which merges both tile layers into one vertex buffer; if that declines, the
 * base class draws all four layers. The align setters and cloneHorizontally change the same layers
 * between drawings, and cloned layers are compiled again at the next one.
 */
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/texture/ConcreteTexture.h"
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

// The step of adjustedWidth and adjustedHeight only; the tile layers take their grid from their
// textures.
constexpr double kTile = 1280;

FixedSizeSpritePtr layer(double w, double h) {
    auto result = std::make_shared<FixedSizeSprite>(w, h, true);
    result->setTouchable(false);
    return result;
}

// The nebula "over" the galaxy, both premultiplied, written with blending
// off: what drawing the opaque galaxy and then the nebula with the normal
// blend gives, but for one rounding to the framebuffer's bytes instead of two.
const engine::render::ProgramSource& tilesProgramSource() {
    // The two attribute names must stay the same as in tileLayout, which describes the vertices
    // this program reads.
    static const engine::render::ProgramSource source =
        engine::render::ProgramSource::twoLayers("aGalaxyCoords", "aNebulaCoords");
    return source;
}

// Adds a cut to an ascending list inside (low, high), once.
void addCut(std::vector<double>& cuts, double value, double low, double high) {
    // The negated test drops a NaN as well. Values equal to low or high are dropped because the
    // caller adds both ends itself.
    if (!(value > low && value < high)) return;
    size_t i = cuts.size();
    while (i > 0 && cuts[i - 1] > value) --i;
    // With cuts 0, 10, 20, the value 10 stops behind the equal entry and is dropped, while 15 goes
    // in between 10 and 20. Without this test, tiles that share an edge would make rectangles of
    // zero width.
    if (i > 0 && cuts[i - 1] == value) return;
    cuts.insert(cuts.begin() + static_cast<std::ptrdiff_t>(i), value);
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
    // Further textures are ignored. The store's order matters: the index of a texture here is the
    // index stampIndex picks from the probability tables.
    if (stars.size() < _stamps.size()) {
        throw runtime::error::ArgumentError(std::string("the parallax background needs four textures under ") +
                                            STARS_PREFIX);
    }
    for (size_t i = 0; i < _stamps.size(); ++i) {
        _stamps[i] = std::make_shared<Image>(stars[i]);
        // With the pivot in the middle, a star's random position is its centre, so stars near a
        // layer's edge are cut by its clip.
        _stamps[i]->setPivotX(_stamps[i]->width() / 2);
        _stamps[i]->setPivotY(_stamps[i]->height() / 2);
    }
    // This order fixes the sky for a seed.
    _bigStars = makeStarLayer(starsWidth, starsHeight, BIG_STAR_PROBABILITIES, bigStarsPerThousandPointsSquare, random);
    _smallStars = makeStarLayer(smallStarsWidth, smallStarsHeight, SMALL_STAR_PROBABILITIES,
                                smallStarsPerThousandPointsSquare, random);
    _nebulas = makeTileLayer(nebulasWidth, nebulasHeight, NEBULA_PREFIX, NEBULA_SCALE, true, random);
    _background = makeTileLayer(backgroundWidth, backgroundHeight, GALAXY_PREFIX, BACKGROUND_SCALE, false, random);
    // Children go in as layers() lists them, galaxy at index 0 and nebulae at 1;
    // renderComposedTiles declines any other order.
    for (FixedSizeSprite* l : layers()) addChild(l->selfAs<FixedSizeSprite>());
    setTouchable(false);
    // The base was built as 0 × 0, so the declared size is known only now that all layers exist.
    updateSize();
}

// 1000 gives 1280, 1280 gives 2560 and 1300 gives 2560.
double ParallaxBackgroundDisplay::adjustedWidth(double width) { return (std::trunc(width / kTile) + 1) * kTile; }

double ParallaxBackgroundDisplay::adjustedHeight(double height) { return (std::trunc(height / kTile) + 1) * kTile; }

// With the small-star table 0, 0.05, 0.45, 1, the number 0.3 gives index 2, and index 0 is out of
// reach for numbers from 0 up. Both tables end in 1, so a number must be below 1 or this throws.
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
    // The fraction is dropped: 1000 × 2000 points at density 0.25 give 500 stars.
    const auto count = static_cast<int64_t>(w * h / 1000 * density);
    auto batch = std::make_shared<QuadBatch>();
    batch->setBatchable(true);
    for (int64_t n = 0; n < count; ++n) {
        // Each star takes three numbers in a fixed order: stamp and alpha, x, y. Taking one more
        // or fewer would change the rest of this layer and the layers made after it.
        const double r = random.nextNumber();
        const int32_t i = stampIndex(r, probabilities);
        const double x = random.nextNumber() * w;
        const double y = random.nextNumber() * h;
        // Within its band the number spreads the alpha evenly from 0 to 1.
        const double low = i == 0 ? 0 : probabilities[i - 1];
        // For the big-star table, r = 0.3 falls in the band 0.1 to 0.5 and gives alpha 0.5. The
        // divisor is above zero, since stampIndex picked an entry greater than r and low is not
        // greater than r.
        const double alpha = (r - low) / (probabilities[i] - low);
        // A full batch goes into the layer and a new one takes over. The last batch is added after
        // the loop, even when it is empty, so a star layer has at least one child.
        if (batch->numQuads() >= QuadBatch::kMaxQuads) {
            result->addChild(batch);
            batch = std::make_shared<QuadBatch>();
            batch->setBatchable(true);
        }
        // The four stamps are shared by both star layers; position and alpha are set anew before
        // each copy, so nothing carries over from the previous star.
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
    // The first texture sets the grid for the whole layer. Textures under one prefix need this
    // same size, and a square one, for mixed and quarter-turned tiles to meet without gaps.
    const double tw = textures.front()->width();
    const double th = textures.front()->height();
    // Only whole tiles count: a width of 5000 at scale 5 with tiles 256 wide gives 3 columns, so
    // the layer is 768 wide before its scale and 3840 as drawn. A size below one tile leaves the
    // layer empty.
    const auto columns = static_cast<int32_t>(w / scale / tw);
    const auto rows = static_cast<int32_t>(h / scale / th);
    auto result = layer(columns * tw, rows * th);
    for (int32_t column = 0; column < columns; ++column) {
        for (int32_t row = 0; row < rows; ++row) {
            auto tile = std::make_shared<Image>(textures[random.nextUnsignedInteger() % textures.size()]);
            // Turning and mirroring about the centre keeps the tile in its own grid cell.
            tile->setPivotX(tile->width() / 2);
            tile->setPivotY(tile->height() / 2);
            tile->setPosition(column * tw + tw / 2, row * th + th / 2);
            // collectTiles asks for these very modes, None for the galaxy and Auto for the
            // nebulae; another mode here would send every drawing through the layer-by-layer path.
            if (nebula) {
                tile->setAlpha(0.75);
            } else {
                tile->setBlendMode(engine::render::BlendMode::None);
            }
            // Each flip and the turn take a number of their own, whatever the outcome, so each
            // tile uses four numbers and the sequence stays in step.
            if (random.nextUnsignedInteger() % 2 == 1) tile->setScaleX(-1);
            if (random.nextUnsignedInteger() % 2 == 1) tile->setScaleY(-1);
            if (random.nextUnsignedInteger() % 2 == 1) tile->setRotation(std::numbers::pi / 2);
            result->addChild(tile);
        }
    }
    result->setScale(scale);
    return result;
}

// Bottom up; the constructor takes the child order from here. The pointers are borrowed from the
// shared members.
std::array<FixedSizeSprite*, 4> ParallaxBackgroundDisplay::layers() const noexcept {
    return {_background.get(), _nebulas.get(), _smallStars.get(), _bigStars.get()};
}

// Takes the largest w and h before any layer's scale, so a layer 768 wide at scale 5 counts as
// 768.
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
    // In a backdrop 2000 wide at 0.5, a layer drawn 1000 wide gets x = 500 and one drawn 3000 wide
    // gets x = -500. Layers are placed only when the fraction changes; cloneHorizontally leaves
    // their positions alone.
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
        // The count is taken before the loop because the copies are added to the same layer;
        // reading it anew each time would never end.
        const int32_t n = stars->numChildren();
        for (int32_t i = 0; i < n; ++i) {
            // The cast relies on makeStarLayer putting nothing but quad batches into a star layer.
            const auto& batch = static_cast<const QuadBatch&>(*stars->getChildAt(i));
            auto copy = std::make_shared<QuadBatch>();
            copy->setBatchable(batch.batchable());
            const runtime::geom::Matrix identity;
            copy->addQuadBatch(batch, 1, &identity);
            copy->setPosition(batch.x() + c, batch.y());
            stars->addChild(copy);
        }
        // The layer clips to its box, so without the doubled width the copies would stay hidden. A
        // second call doubles the content again.
        stars->setW(2 * c);
        // Drops the compiled copy, which lacks the new children; the next render compiles the
        // layer again.
        stars->unflatten();
    }
    for (FixedSizeSprite* tiles : {_nebulas.get(), _background.get()}) {
        // The width before the layer's scale, which is the space the tiles' own positions are in.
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

const engine::render::VertexLayout& ParallaxBackgroundDisplay::tileLayout() noexcept {
    static const engine::render::VertexLayout layout =
        engine::render::VertexLayout::twoLayers("aGalaxyCoords", "aNebulaCoords");
    // Eight floats of four bytes. A change to the vertex must be made here, in the layout and in
    // addQuad together.
    static_assert(kTileFloatsPerVertex * sizeof(float) == 32);
    return layout;
}

void ParallaxBackgroundDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    for (FixedSizeSprite* l : layers()) {
        if (!l->isFlattened()) l->flatten();
    }
    // Includes the backdrop's own alpha for the paths that bypass the container; the fallback gets
    // parentAlpha without it.
    const double alpha = parentAlpha * this->alpha();
    if (!renderComposedTiles(state, alpha)) {
        FixedSizeSprite::render(state, parentAlpha);
        return;
    }
    // The rest as the container draws its children.
    const engine::render::BlendMode before = state.blendMode();
    for (int32_t i = 0; i < numChildren(); ++i) {
        engine::displaylist::DisplayObjectPtr child = getChildAt(i);
        if (child == _background || child == _nebulas || !child->hasVisibleArea()) continue;
        const engine::render::BlendMode mode = child->blendMode();
        // An Auto child draws with the mode already in force. Any other mode is undone after the
        // child, so it does not leak into the next one.
        if (mode != engine::render::BlendMode::Auto) state.setBlendMode(mode);
        state.pushMatrix();
        state.prependMatrix(child->transformationMatrix());
        child->render(state, alpha);
        state.popMatrix();
        if (mode != engine::render::BlendMode::Auto) state.setBlendMode(before);
    }
}

bool ParallaxBackgroundDisplay::collectTiles(const FixedSizeSprite& layer, engine::render::BlendMode blendMode,
                                             const engine::texture::ConcreteTexture*& page, std::vector<Tile>& tiles) {
    tiles.clear();
    const runtime::geom::Matrix toSky = layer.transformationMatrix();
    for (int32_t i = 0; i < layer.numChildren(); ++i) {
        const auto* tile = dynamic_cast<const Image*>(layer.getChildAt(i).get());
        // Checked before visibility, so even a hidden tile with another blend mode makes the pass
        // decline. A hidden tile's atlas page, however, does not count.
        if (!tile || !tile->texture() || tile->blendMode() != blendMode) return false;
        if (!tile->hasVisibleArea()) continue;
        const engine::texture::Texture& texture = *tile->texture();
        // The caller passes the same page pointer for both layers, so the nebulae must share the
        // page that the galaxy's tiles set.
        if (page && page != &texture.root()) return false;
        page = &texture.root();
        const runtime::geom::Matrix m = tile->transformationMatrix().then(toSky);
        const double w = texture.width(), h = texture.height();
        // Two opposite corners are enough because tiles are only mirrored or turned by quarters. A
        // mirrored tile maps its left corner to the right, hence the minimum and maximum below.
        const double x0 = m.transformX(0, 0), y0 = m.transformY(0, 0);
        const double x1 = m.transformX(w, h), y1 = m.transformY(w, h);
        const runtime::geom::Matrix normalized(1 / texture.width(), 0, 0, 1 / texture.height(), 0, 0);
        // Read left to right: from the backdrop back into the tile, to the range 0 to 1 over the
        // texture, then to the texture's part of the atlas page.
        tiles.push_back({std::fmin(x0, x1), std::fmin(y0, y1), std::fmax(x0, x1), std::fmax(y0, y1),
                         m.inverted().then(normalized).then(texture.transformationMatrixToRoot()), tile->alpha()});
    }
    return true;
}

bool ParallaxBackgroundDisplay::renderComposedTiles(engine::render::RenderState& state, double alpha) {
    using engine::render::BlendMode;
    FixedSizeSprite& galaxy = *_background;
    FixedSizeSprite& nebulas = *_nebulas;
    engine::render::Renderer& renderer = state.renderer();
    if (!renderer.hasContext() || state.blendMode() != BlendMode::Normal) return false;
    // The pass paints both layers before all others, which matches the child order only when they
    // are the two lowest.
    if (getChildIndex(_background.get()) != 0 || getChildIndex(_nebulas.get()) != 1) return false;
    for (const FixedSizeSprite* l : {&galaxy, &nebulas}) {
        const runtime::geom::Matrix m = l->transformationMatrix();
        if (!l->hasVisibleArea() || l->blendMode() != BlendMode::Auto || m.b != 0 || m.c != 0 || m.a <= 0 ||
            m.d <= 0) {
            return false;
        }
    }
    // The screen's part of the backdrop, in its space.
    const runtime::geom::Matrix& toStage = state.modelviewMatrix();
    if (toStage.b != 0 || toStage.c != 0 || toStage.a <= 0 || toStage.d <= 0) return false;
    const runtime::geom::Rectangle screen =
        state.hasClipRect() ? state.clipRect() : runtime::geom::Rectangle(0, 0, state.stageWidth(), state.stageHeight());
    // Undoes the stage matrix, whose scales were just found positive. With tx = -200, scale 2 and
    // a screen from 0 to 800, the backdrop's visible part runs from 100 to 500.
    const double sx0 = (screen.x - toStage.tx) / toStage.a, sx1 = (screen.x + screen.width - toStage.tx) / toStage.a;
    const double sy0 = (screen.y - toStage.ty) / toStage.d, sy1 = (screen.y + screen.height - toStage.ty) / toStage.d;
    // Each layer's box (its clip) there.
    const runtime::geom::Matrix gm = galaxy.transformationMatrix(), nm = nebulas.transformationMatrix();
    // Each box is the layer's clip cut down to the screen; a layer outside the screen ends up with
    // its start at or beyond its end and counts as not showing.
    const double gx0 = std::fmax(gm.tx, sx0), gx1 = std::fmin(gm.tx + galaxy.w() * gm.a, sx1);
    const double gy0 = std::fmax(gm.ty, sy0), gy1 = std::fmin(gm.ty + galaxy.h() * gm.d, sy1);
    const double nx0 = std::fmax(nm.tx, sx0), nx1 = std::fmin(nm.tx + nebulas.w() * nm.a, sx1);
    const double ny0 = std::fmax(nm.ty, sy0), ny1 = std::fmin(nm.ty + nebulas.h() * nm.d, sy1);
    const bool galaxyShows = gx0 < gx1 && gy0 < gy1, nebulasShow = nx0 < nx1 && ny0 < ny1;
    if (!galaxyShows && !nebulasShow) return false;
    // What either box shows.
    const double x0 = galaxyShows ? (nebulasShow ? std::fmin(gx0, nx0) : gx0) : nx0;
    const double x1 = galaxyShows ? (nebulasShow ? std::fmax(gx1, nx1) : gx1) : nx1;
    const double y0 = galaxyShows ? (nebulasShow ? std::fmin(gy0, ny0) : gy0) : ny0;
    const double y1 = galaxyShows ? (nebulasShow ? std::fmax(gy1, ny1) : gy1) : ny1;

    const engine::texture::ConcreteTexture* page = nullptr;
    if (!collectTiles(galaxy, BlendMode::None, page, _galaxyTiles) ||
        !collectTiles(nebulas, BlendMode::Auto, page, _nebulaTiles) || !page) {
        return false;
    }

    // Both lists start and end with the outer bounds, and addCut keeps the inside ascending.
    // Bounds 0 and 1000 with tile edges at 400, 600 and 900 give four columns: 0–400, 400–600,
    // 600–900 and 900–1000.
    _cutsX.clear();
    _cutsY.clear();
    _cutsX.push_back(x0);
    _cutsY.push_back(y0);
    for (const std::vector<Tile>* tiles : {&_galaxyTiles, &_nebulaTiles}) {
        for (const Tile& t : *tiles) {
            addCut(_cutsX, t.left, x0, x1);
            addCut(_cutsX, t.right, x0, x1);
            addCut(_cutsY, t.top, y0, y1);
            addCut(_cutsY, t.bottom, y0, y1);
        }
    }
    // A layer's box can end inside a tile, so its edges are cuts too; otherwise a rectangle could
    // lie half in and half out of the layer.
    for (double x : {gx0, gx1, nx0, nx1}) addCut(_cutsX, x, x0, x1);
    for (double y : {gy0, gy1, ny0, ny1}) addCut(_cutsY, y, y0, y1);
    _cutsX.push_back(x1);
    _cutsY.push_back(y1);

    const double galaxyAlpha = alpha * galaxy.alpha(), nebulaAlpha = alpha * nebulas.alpha();
    auto find = [](const std::vector<Tile>& tiles, bool shows, double x0, double x1, double y0, double y1, double x,
                   double y) -> const Tile* {
        // Starts are inside and ends outside, so a point on a shared edge belongs to one tile
        // only.
        if (!shows || x < x0 || x >= x1 || y < y0 || y >= y1) return nullptr;
        for (const Tile& t : tiles) {
            if (x >= t.left && x < t.right && y >= t.top && y < t.bottom) return &t;
        }
        return nullptr;
    };
    auto addQuad = [](std::vector<float>& out, double left, double top, double right, double bottom, float ga,
                      float na, const Tile* g, const Tile* n) {
        // The corner order top left, top right, bottom left, bottom right has to agree with the
        // shared quad index buffer.
        for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
            out.push_back(static_cast<float>(x));
            out.push_back(static_cast<float>(y));
            out.push_back(ga);
            out.push_back(na);
            out.push_back(g ? static_cast<float>(g->toPage.transformX(x, y)) : 0.0f);
            out.push_back(g ? static_cast<float>(g->toPage.transformY(x, y)) : 0.0f);
            out.push_back(n ? static_cast<float>(n->toPage.transformX(x, y)) : 0.0f);
            out.push_back(n ? static_cast<float>(n->toPage.transformY(x, y)) : 0.0f);
        }
    };
    // The galaxy's rectangles first, then those of nebulae alone, drawn
    // blended over what lies beneath.
    _tileVertices.clear();
    _nebulaVertices.clear();
    for (size_t row = 0; row + 1 < _cutsY.size(); ++row) {
        // Every tile and box edge is a cut, so a rectangle lies wholly inside or outside each
        // tile, and its midpoint answers for all of it.
        const double top = _cutsY[row], bottom = _cutsY[row + 1], my = (top + bottom) / 2;
        for (size_t column = 0; column + 1 < _cutsX.size(); ++column) {
            const double left = _cutsX[column], right = _cutsX[column + 1], mx = (left + right) / 2;
            const Tile* g = find(_galaxyTiles, galaxyShows, gx0, gx1, gy0, gy1, mx, my);
            const Tile* n = find(_nebulaTiles, nebulasShow, nx0, nx1, ny0, ny1, mx, my);
            const float na = n ? static_cast<float>(nebulaAlpha * n->alpha) : 0.0f;
            if (g) {
                addQuad(_tileVertices, left, top, right, bottom, static_cast<float>(galaxyAlpha * g->alpha), na, g, n);
            } else if (n) {
                addQuad(_nebulaVertices, left, top, right, bottom, 0.0f, na, nullptr, n);
            }
        }
    }
    constexpr size_t perQuad = 4 * kTileFloatsPerVertex;
    const auto opaqueQuads = static_cast<int32_t>(_tileVertices.size() / perQuad);
    const auto blendedQuads = static_cast<int32_t>(_nebulaVertices.size() / perQuad);
    // The render state's quad indices reach this far.
    if (opaqueQuads + blendedQuads > 16383) return false;
    _tileVertices.insert(_tileVertices.end(), _nebulaVertices.begin(), _nebulaVertices.end());
    // Quads batched earlier have to be drawn before the calls below, or they would land on top of
    // the sky.
    state.finishQuadBatch();
    // No tile in view counts as drawn; the caller goes on with the stars.
    if (_tileVertices.empty()) return true;
    if (!_tileBuffer.isValidIn(renderer)) {
        renderer.createBuffer(_tileBuffer, engine::render::GpuHandle::Kind::VertexBuffer);
        // A new buffer is empty, so the record of the last upload is cleared to force one even if
        // the vertices are unchanged.
        _uploadedVertices.clear();
    }
    // A sky at rest yields the same vertices each frame and skips the upload.
    if (_uploadedVertices != _tileVertices) {
        renderer.uploadBuffer(_tileBuffer, _tileVertices.data(), _tileVertices.size() * sizeof(float));
        _uploadedVertices = _tileVertices;
    }
    engine::render::DrawCall call;
    call.program = state.program(TILES_PROGRAM_NAME, tilesProgramSource());
    call.vertexBuffer = &_tileBuffer;
    call.layout = &tileLayout();
    call.indexBuffer = &state.quadIndexBuffer();
    call.texture = &page->gpuHandle(renderer);
    call.smoothing = engine::render::TextureSmoothing::Bilinear;
    call.repeat = false;
    call.mvp = state.mvpMatrix();
    call.modelview = toStage;
    if (opaqueQuads > 0) {
        call.indexCount = opaqueQuads * 6;
        call.blendMode = BlendMode::None;
        call.blend = engine::render::blendFactors(BlendMode::None, true);
        call.label = "parallax sky tiles";
        state.draw(call);
    }
    if (blendedQuads > 0) {
        // The blended quads follow the opaque ones in the same buffer: after 3 opaque quads they
        // start at index 18. The other settings of the call carry over.
        call.firstIndex = opaqueQuads * 6;
        call.indexCount = blendedQuads * 6;
        call.blendMode = BlendMode::Normal;
        call.blend = engine::render::blendFactors(BlendMode::Normal, true);
        call.label = "parallax sky nebulae";
        state.draw(call);
    }
    return true;
}

void ParallaxBackgroundDisplay::dispose() {
    runtime::Trace::line("ParallaxBackgroundDisplay: disposed");
    // Lets go of the vertex buffer. A later render would find the handle not valid and build the
    // buffer again.
    _tileBuffer = engine::render::GpuHandle();
    FixedSizeSprite::dispose();
}

}  // namespace tavimore::display::components

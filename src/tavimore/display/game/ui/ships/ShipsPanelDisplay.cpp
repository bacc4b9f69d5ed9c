/*
 * Builds and draws the ships side of the HUD: a grid of part tiles, two structure rows with costs
 * and a column of ship cards. The constructor creates the child tree once; later calls change
 * tiles and rows and mark the contents invalid, and the next render has batchContents refill the
 * contents batch and the glow batch together. The window backgrounds go separately through
 * rebuildBackground into GPU buffers, which depend on the graphics context and not on the
 * contents. Tiles and their names live in two parallel lists that must stay in step.
 */
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"

#include <cmath>
#include <numbers>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/BatchPieces.h"
#include "tavimore/display/game/ui/HudPanelParts.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::ui::ships {

ORVIK_DEFINE_CLASS(ShipsPanelDisplay, "com.veltrane.display.game.ui.ships::ShipsPanelDisplay",
                   tavimore::display::components::MultiQuadBatchDisplayObjectContainer)

using components::ShipPartDisplay;
using components::ShipSchemeDisplay;
using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using engine::text::TextField;
using runtime::geom::Rectangle;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;
using tavimore::display::components::PanelButton;

namespace {

constexpr uint32_t kGlowBlue = 0x87D9F8;
constexpr uint32_t kMaterials = 0x00C603;
constexpr double kSlotPitch = 35;
constexpr double kUnavailable = 0.4;
// The structure pictures are drawn smaller, so that two rows fit the area under the slots.
constexpr double kStructureScale = 0.75;
constexpr double kMonolithTop = 418;
constexpr double kOrbitalTop = 452;

// Refuses a null texture, so a missing asset stops construction with its name in the message.
// setupUnusedPartAt looks its texture up without this check.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const std::string& name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + name);
    }
    return texture;
}

std::shared_ptr<engine::ui::ThreeSliceImage> separator(const engine::assets::AssetStore& assets, double width) {
    auto image = std::make_shared<engine::ui::ThreeSliceImage>(required(assets, "ui/thin_edge"), 6, 2);
    image->setWidth(width);
    image->setBlendMode(BlendMode::Add);
    return image;
}

// The nearest of the boxes that overlap `rect`, the later one on a tie; −1 for none.
template <typename BoxAt>
int32_t nearestOverlap(const Rectangle& rect, int32_t count, const BoxAt& boxAt) {
    int32_t best = -1;
    double bestDistance = 0;
    const double cx = rect.x + rect.width / 2;
    const double cy = rect.y + rect.height / 2;
    for (int32_t i = 0; i < count; ++i) {
        std::optional<Rectangle> box = boxAt(i);
        if (!box) {
            continue;
        }
        const double w = std::min(box->right(), rect.right()) - std::max(box->x, rect.x);
        const double h = std::min(box->bottom(), rect.bottom()) - std::max(box->y, rect.y);
        // Boxes that merely touch give 0 here and do not count; the negated form also drops a NaN
        // extent.
        if (!(w > 0 && h > 0)) {
            continue;
        }
        const double d =
            orvik::geom::GeomUtil::distanceBetweenPoints(box->x + box->width / 2, box->y + box->height / 2, cx, cy);
        // Less-or-equal gives a tie to the later index. Boxes spanning x 0 to 10 and 10 to 20,
        // level with a rectangle from 5 to 15, both lie 5 from its centre, so index 1 wins.
        // bestDistance means nothing until best is set, hence the first test.
        if (best < 0 || d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// Keeps the address of the asset store, which must outlive the panel because setupUnusedPartAt
// reads it later. Slots start hidden and without a name, and the costs read 10 and 8 until their
// setters are called.
ShipsPanelDisplay::ShipsPanelDisplay(const engine::assets::AssetStore& assets,
                                     const tavimore::locale::LocaleService& texts)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true),
                                            MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true)}),
      _assets(&assets),
      _glowBatch(std::make_unique<MultiQuadBatch>(
          std::vector<MultiQuadBatchIndex>{MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)})),
      _frameBatch(std::make_shared<engine::displaylist::QuadBatch>()),
      _gradientTexture(required(assets, "ui/window_gradient")) {
    // The three window backgrounds: upgrades, the structures below them, the ships right of them.
    _backgrounds[0] = HudPanelParts::windowPanel(assets, UPGRADES_POLYGON_DATA, false);
    _backgrounds[1] = HudPanelParts::windowPanel(assets, MONOLITH_ORBITAL_POLYGON_DATA, false);
    _backgrounds[2] = HudPanelParts::windowPanel(assets, SHIPS_POLYGON_DATA, false);
    // Window 0 is the anchor: its declared height sets the top of window 1 and its declared width
    // plus 1 the left of window 2, so a change of its size moves both.
    _backgrounds[0]->setPosition(-2, -3);
    _backgrounds[1]->setPosition(-2, _backgrounds[0]->declaredHeight());
    _backgrounds[2]->setPosition(_backgrounds[0]->declaredWidth() + 1, -3);
    for (const auto& background : _backgrounds) {
        addChild(background);
    }

    const std::string titleText = texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::SHIPS_TRACK_LABEL);
    _title = std::make_shared<TextField>(80, 14, titleText, assets.font("hero_9pt"), 0, kGlowBlue);
    _title->setHAlign(engine::text::HAlign::Left);
    _title->setVAlign(engine::text::VAlign::Bottom);
    _title->setPivotY(14);
    // In the lower tab at the bottom of the ships area, left of the hide button.
    _title->setPosition(312, 494);
    _title->setBlendMode(BlendMode::Add);
    addChild(_title);

    auto hideSkin = std::make_shared<Image>(required(assets, "ui/back_arrows_glow"));
    hideSkin->setBlendMode(BlendMode::Add);
    // Mirroring about x 0 puts the picture at −width to 0; moving it right by the texture width
    // brings it back to 0 to width, so the skin starts at the button's origin.
    hideSkin->setScaleX(-1);
    hideSkin->setX(hideSkin->texture()->width());
    _hideButton = std::make_shared<PanelButton>(hideSkin);
    _hideButton->setPivotX(_hideButton->buttonWidth());
    _hideButton->setPivotY(_hideButton->buttonHeight());
    _hideButton->setPosition(398, 506);
    addChild(_hideButton);

    auto showSkin = std::make_shared<tavimore::display::components::FixedSizeSprite>(60, 20, false);
    auto arrow = std::make_shared<Image>(required(assets, "ui/arrow_glow"));
    arrow->setBlendMode(BlendMode::Add);
    arrow->setY(std::round((20 - arrow->height()) / 2));
    showSkin->addChild(arrow);
    auto showTitle = std::make_shared<TextField>(60, 20, titleText, assets.font("hero_11pt"), 0, kGlowBlue);
    showTitle->setAutoSize(TextField::AutoSize::Horizontal);
    showTitle->setHAlign(engine::text::HAlign::Left);
    showTitle->setBlendMode(BlendMode::Add);
    showTitle->setX(arrow->width() + 8);
    showSkin->addChild(showTitle);
    _showButton = std::make_shared<PanelButton>(showSkin);
    // Pivot and quarter turn stand the 60 by 20 skin on end: its top right corner lands at (4, 52)
    // and its left end at y 112, so the title reads upwards.
    _showButton->setPivotX(60);
    _showButton->setRotation(-std::numbers::pi / 2);
    _showButton->setPosition(4, 52);
    addChild(_showButton);

    _monolith = makeRow(texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::MONOLITH_LABEL), 74, "10",
                        "ui/ships/structures/monolith", kMonolithTop);
    _structureSeparator = separator(assets, 101);
    _structureSeparator->setPosition(9, kOrbitalTop - 1 - _structureSeparator->height() / 2);
    addChild(_structureSeparator);
    _orbital = makeRow(texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::ORBITAL_LABEL), 68, "8",
                       "ui/ships/structures/orbital", kOrbitalTop);
    _monolithCost = _monolith.cost;
    _orbitalCost = _orbital.cost;

    const auto custom = required(assets, "ui/ships/background_custom_part");
    const auto glow = required(assets, "ui/ships/background_glow");
    // Slots and names grow together, so index i means the same tile in both; the lookups rely on
    // that equal length.
    for (int32_t i = 0; i < UNUSED_PART_COUNT; ++i) {
        auto slot = std::make_shared<ShipPartDisplay>(custom, nullptr, glow);
        slot->setVisible(false);
        addChild(slot);
        _slots.push_back(std::move(slot));
        _slotNames.emplace_back();
    }
    for (int32_t i = 0; i < UNUSED_PART_COUNT; ++i) {
        // Fills row by row in three columns: slot 4 goes to column 1, row 1, at (47, 55), and slot
        // 32 to column 2, row 10, at (82, 370).
        _slots[static_cast<size_t>(i)]->setPosition(12 + kSlotPitch * (i % 3), 20 + kSlotPitch * (i / 3));
    }
    // Card tops are 12, 129, 246 and 363. getIntersectingShipType measures with the same
    // constants, so a card placed in another way would be drawn in one spot and hit in another.
    for (int32_t t = 0; t < SCHEME_COUNT; ++t) {
        auto scheme = std::make_shared<ShipSchemeDisplay>(assets);
        scheme->setPosition(SCHEME_X, SCHEME_TOP + SCHEME_PITCH * t);
        addChild(scheme);
        _schemes[static_cast<size_t>(t)] = std::move(scheme);
        if (t < SCHEME_COUNT - 1) {
            auto line = separator(assets, ShipSchemeDisplay::WIDTH);
            line->setPosition(SCHEME_X, SCHEME_TOP + ShipSchemeDisplay::HEIGHT + SCHEME_PITCH * t);
            addChild(line);
            _separators[static_cast<size_t>(t)] = std::move(line);
        }
    }
}

ShipsPanelDisplay::~ShipsPanelDisplay() = default;

ShipsPanelDisplay::StructureRow ShipsPanelDisplay::makeRow(const std::string& label, double labelWidth,
                                                           const char* cost, const char* image, double top) {
    StructureRow row;
    const auto& labelFont = _assets->font("hero_11pt");
    row.label = std::make_shared<TextField>(labelWidth, 34, label, labelFont, 0, kGlowBlue);
    row.label->setHAlign(engine::text::HAlign::Left);
    row.label->setPosition(6, top - 8);
    row.label->setBlendMode(BlendMode::Add);
    addChild(row.label);
    row.cost = std::make_shared<TextField>(30, 50, cost, _assets->font("hero_glow_18pt"), 0, kMaterials);
    row.cost->setHAlign(engine::text::HAlign::Right);
    row.cost->setPosition(4, top - 1);
    row.cost->setBlendMode(BlendMode::Add);
    addChild(row.cost);
    row.image = std::make_shared<Image>(required(*_assets, image));
    // The scale is set first, since width() and height() are read for the placement. The image
    // ends near x 118 and is centred in a band 32 high: with height 24 in the monolith row its top
    // is 418 + 4 = 422.
    row.image->setScale(kStructureScale);
    row.image->setPosition(std::round(118 - row.image->width()), std::round(top + (32 - row.image->height()) / 2));
    row.image->setBlendMode(BlendMode::Add);
    addChild(row.image);
    return row;
}

// Rejects negatives before the cast to size_t, where −1 would turn into a huge index. 32 is the
// last index accepted.
size_t ShipsPanelDisplay::checkedSlot(int32_t index) const {
    if (index < 0 || index >= UNUSED_PART_COUNT) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) +
                                         ", Size: " + std::to_string(UNUSED_PART_COUNT));
    }
    return static_cast<size_t>(index);
}

// The image's alpha stands for the whole row, as the three parts are set together here. An
// unchanged state returns early and keeps the cached batch, so repeating a value costs no refill.
void ShipsPanelDisplay::setRowAvailable(const StructureRow& row, bool value) {
    const double alpha = value ? 1 : kUnavailable;
    if (row.image->alpha() == alpha) {
        return;
    }
    row.label->setAlpha(alpha);
    row.cost->setAlpha(alpha);
    row.image->setAlpha(alpha);
    invalidateContents();
}

void ShipsPanelDisplay::setRowCost(const StructureRow& row, const std::string& value) {
    if (row.cost->text() == value) {
        return;
    }
    row.cost->setText(value);
    invalidateContents();
}

void ShipsPanelDisplay::setMonolithAvailable(bool value) {
    setRowAvailable(_monolith, value);
}

void ShipsPanelDisplay::setMonolithCost(const std::string& value) {
    setRowCost(_monolith, value);
}

void ShipsPanelDisplay::setOrbitalAvailable(bool value) {
    setRowAvailable(_orbital, value);
}

void ShipsPanelDisplay::setOrbitalCost(const std::string& value) {
    setRowCost(_orbital, value);
}

// A card's place in _schemes is its type's index(), the same order getIntersectingShipType assumes
// for ShipType::all().
const components::ShipSchemeDisplayPtr& ShipsPanelDisplay::getScheme(const ShipType& shipType) const {
    const int32_t index = shipType.index();
    if (index < 0 || index >= SCHEME_COUNT) {
        throw runtime::error::ArgumentError("invalid shipType: " + shipType.name);
    }
    return _schemes[static_cast<size_t>(index)];
}

// Keeps a slot's symbol, visibility and name in step. A name whose texture is not found still
// shows the slot and is stored; setSymbolTexture then leaves just the background. Alpha and glow
// are not reset, so they carry over to the next part put in this slot.
void ShipsPanelDisplay::setupUnusedPartAt(int32_t index, std::optional<std::string_view> name) {
    const size_t i = checkedSlot(index);
    const auto& slot = _slots[i];
    if (name) {
        slot->setSymbolTexture(_assets->texture("ui/ships/parts/normal/" + std::string(*name)));
        slot->setVisible(true);
        _slotNames[i] = std::string(*name);
        invalidateContents();
    } else {
        slot->setVisible(false);
        _slotNames[i].reset();
        slot->invalidateContents();
    }
}

void ShipsPanelDisplay::setupUnusedPartStatsAt(int32_t index, bool available) {
    _slots[checkedSlot(index)]->setAlpha(available ? 1 : kUnavailable);
    invalidateContents();
}

void ShipsPanelDisplay::setupUnusedPartGlowAt(int32_t index, bool visible) {
    _slots[checkedSlot(index)]->setGlowVisible(visible);
    invalidateContents();
}

const components::ShipPartDisplayPtr& ShipsPanelDisplay::unusedPartAt(int32_t index) const {
    return _slots[checkedSlot(index)];
}

// Refers into _slotNames, whose length is fixed after construction: the reference lasts as long as
// the panel and shows later changes, so copy it to keep an old name.
const std::optional<std::string>& ShipsPanelDisplay::unusedPartNameAt(int32_t index) const {
    return _slotNames[checkedSlot(index)];
}

// Visibility is not tested here; the search relies on setupUnusedPartAt clearing the name when it
// hides a slot. Of two slots with one name the lower index wins.
components::ShipPartDisplayPtr ShipsPanelDisplay::getUnusedPartByName(std::string_view partName) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slotNames[i] && *_slotNames[i] == partName) {
            return _slots[i];
        }
    }
    return nullptr;
}

// The point is in panel coordinates. Slots are direct children, so their x and y are compared as
// they stand, without regard to scale or rotation.
std::optional<std::string> ShipsPanelDisplay::getUnusedPartNameAt(double x, double y) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        const auto& slot = _slots[i];
        if (!_slotNames[i] || !slot->visible()) {
            continue;
        }
        if (x >= slot->x() && x < slot->x() + ShipPartDisplay::WIDTH && y >= slot->y() &&
            y < slot->y() + ShipPartDisplay::HEIGHT) {
            return _slotNames[i];
        }
    }
    return std::nullopt;
}

// Measures the cards from the layout constants, not from their display objects, with the rectangle
// in panel coordinates.
std::shared_ptr<ShipsPanelDisplay::ShipType> ShipsPanelDisplay::getIntersectingShipType(const Rectangle& rect) const {
    const int32_t best = nearestOverlap(rect, SCHEME_COUNT, [](int32_t t) {
        return std::optional<Rectangle>(
            Rectangle(SCHEME_X, SCHEME_TOP + SCHEME_PITCH * t, ShipSchemeDisplay::WIDTH, ShipSchemeDisplay::HEIGHT));
    });
    return best < 0 ? nullptr : ShipType::all()[static_cast<size_t>(best)];
}

// Works in the card's own space: the rectangle goes through the inverse of the card's matrix and
// meets slot bounds taken relative to the card. For the third card, at (128, 246), a panel
// rectangle at (138, 256) becomes (10, 10). Hidden slots give no box but keep their index, so the
// result fits getPartAt.
int32_t ShipsPanelDisplay::getIntersectingPartSlotIndex(const Rectangle& rect, const ShipType& shipType) const {
    const ShipSchemeDisplay& scheme = *getScheme(shipType);
    Rectangle local;
    orvik::geom::GeomUtil::transformBounds2D(scheme.transformationMatrix().inverted(), rect.x, rect.y, rect.width,
                                             rect.height, local);
    return nearestOverlap(local, scheme.partCount(), [&scheme](int32_t i) -> std::optional<Rectangle> {
        const auto& part = scheme.getPartAt(i);
        if (!part->visible()) {
            return std::nullopt;
        }
        return part->getBounds(&scheme);
    });
}

// batchContents appends to the glow batch without clearing it, so it is emptied whenever the
// contents are dropped; otherwise the next refill would add the glows on top of the old ones.
void ShipsPanelDisplay::invalidateContents() {
    if (_glowBatch) {
        _glowBatch->clear();
    }
    MultiQuadBatchDisplayObjectContainer::invalidateContents();
}

// Folds the three windows into the panel itself, so callers see one target for the empty areas,
// while hits on buttons pass through unchanged.
engine::displaylist::DisplayObject* ShipsPanelDisplay::hitTest(const runtime::geom::Point& localPoint, bool forTouch) {
    DisplayObject* hit = MultiQuadBatchDisplayObjectContainer::hitTest(localPoint, forTouch);
    for (const auto& background : _backgrounds) {
        if (hit == background.get()) {
            return this;
        }
    }
    return hit;
}

// Needs the glow batch emptied by invalidateContents beforehand. Glows go apart because render
// draws them at a pulsing alpha; merged into the contents batch they could not fade by themselves.
void ShipsPanelDisplay::batchContents(MultiQuadBatch& batch) {
    for (const auto& slot : _slots) {
        if (!slot->contentsValid()) {
            slot->validateContents();
        }
        if (!slot->visible()) {
            continue;
        }
        batchChild(batch, *slot);
        if (_glowBatch && slot->glowVisible()) {
            BatchPieces::image(*_glowBatch, *slot->glowImage(), *this, 1, BlendMode::Add);
        }
    }
    for (const StructureRow* row : {&_monolith, &_orbital}) {
        BatchPieces::text(batch, *row->label, *this, 1, BlendMode::Add);
        BatchPieces::text(batch, *row->cost, *this, 1, BlendMode::Add);
        BatchPieces::image(batch, *row->image, *this, 1, BlendMode::Add);
        if (row == &_monolith) {
            BatchPieces::slices(batch, *_structureSeparator, *this, 1, BlendMode::Add);
        }
    }
    for (size_t t = 0; t < _schemes.size(); ++t) {
        ShipSchemeDisplay& scheme = *_schemes[t];
        batchChild(batch, scheme);
        if (_glowBatch) {
            // The card collects its glows in its own coordinates, so the matrix to the panel and
            // the card's alpha are applied while copying.
            const runtime::geom::Matrix m = scheme.getTransformationMatrix(this);
            _glowBatch->addMultiQuadBatch(scheme.glowBatch(), &m, scheme.alpha());
        }
        if (t < _separators.size()) {
            BatchPieces::slices(batch, *_separators[t], *this, 1, BlendMode::Add);
        }
    }
}

// Merges the three windows into one vertex and one index list; passing the current lengths makes
// each window's data follow the previous one's. Positions are baked in through the matrix, and
// render calls this just when a buffer is not valid in the renderer, so moving a window later does
// not show until then. Indices are 16 bits wide, so the windows together can address at most 65536
// vertices.
void ShipsPanelDisplay::rebuildBackground(engine::render::Renderer& renderer) {
    _vertices.clear();
    _indices.clear();
    _frameBatch->reset();
    for (const auto& background : _backgrounds) {
        const runtime::geom::Matrix m = background->getTransformationMatrix(this);
        background->copyBackgroundBatched(_vertices.size(), _vertices, _indices.size(), _indices, &m);
        background->copyFrameBatched(*_frameBatch, &m);
    }
    renderer.createBuffer(_vertexBuffer, engine::render::GpuHandle::Kind::VertexBuffer);
    renderer.createBuffer(_indexBuffer, engine::render::GpuHandle::Kind::IndexBuffer);
    renderer.uploadBuffer(_vertexBuffer, _vertices.data(), _vertices.size() * sizeof(float));
    renderer.uploadBuffer(_indexBuffer, _indices.data(), _indices.size() * sizeof(uint16_t));
    _indexCount = static_cast<int32_t>(_indices.size());
    ++_backgroundBuilds;
}

void ShipsPanelDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (_disposed) {
        return;
    }
    const double alpha = parentAlpha * this->alpha();
    const BlendMode before = state.blendMode();
    engine::render::Renderer& renderer = state.renderer();
    // Must precede the drawing below, because validating is what runs batchContents and so fills
    // both batches.
    if (!contentsValid()) {
        validateContents();
    }
    // Without a graphics context the buffers cannot be made, so the windows are skipped. One
    // invalid buffer is enough to rebuild both, since they are filled in the same pass.
    if (!_mergedByHolder && renderer.hasContext()) {
        if (!_vertexBuffer.isValidIn(renderer) || !_indexBuffer.isValidIn(renderer)) {
            rebuildBackground(renderer);
        }
        tavimore::display::components::GlowPanel::renderBackground(state, *_gradientTexture, _vertexBuffer,
                                                                   _indexBuffer, _indexCount);
        // The frame is drawn through renderCustom, outside the running quad batch, so quads
        // already collected are flushed first to keep the drawing order.
        state.finishQuadBatch();
        _frameBatch->renderCustom(state, state.modelviewMatrix(), alpha, BlendMode::Add);
    }
    if (_hidden) {
        HudPanelParts::renderChild(state, *_showButton, alpha);
    } else {
        HudPanelParts::renderChild(state, *_hideButton, alpha);
        HudPanelParts::renderChild(state, *_title, alpha);
        if (!_mergedByHolder) {
            // Glows go below the contents. The pulse is a factor at drawing time, so the animation
            // needs no refill of the batch.
            _glowBatch->render(state, alpha * HudPanelParts::glowPulseAlpha());
            batch()->render(state, alpha);
        }
    }
    state.setBlendMode(before);
}

// Takes effect once. The flag also makes render return at once, since the buffers and batches it
// draws from are released here.
void ShipsPanelDisplay::dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _vertexBuffer.release();
    _indexBuffer.release();
    _frameBatch->dispose();
    _glowBatch->dispose();
    MultiQuadBatchDisplayObjectContainer::dispose();
}

void ShipsPanelDisplay::onChildContentsInvalidated(engine::notice::Notice& notice) {
    if (contentsValid()) {
        MultiQuadBatchDisplayObjectContainer::onChildContentsInvalidated(notice);
    }
}

}  // namespace tavimore::display::game::ui::ships

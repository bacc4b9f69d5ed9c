/*
 * Turns touches into a pressed flag and a trigger notice, and turns the item's child images into
 * quads of its own batch. The constructor places the background and subscribes to touches;
 * afterwards a change of the pressed or enabled flag invalidates the contents, and batchContents
 * reads the flags again to choose alphas. Children supply transforms and hit areas, while drawing
 * goes through the batch helpers, so a new piece must be both added as a child and batched.
 */
#include "tavimore/display/game/ui/actions/ActionDisplay.h"

#include "engine/displaylist/Image.h"
#include "engine/input/TouchNotice.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"

namespace tavimore::display::game::ui::actions {

ORVIK_DEFINE_CLASS(ActionDisplay, "com.veltrane.display.game.ui.actions::ActionDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using components::MultiQuadBatch;
using components::MultiQuadBatchIndex;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;

ActionDisplay::ActionDisplay(double width, engine::texture::TexturePtr backgroundTexture)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true),
                                            MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)}),
      _width(width) {
    if (!backgroundTexture) {
        throw runtime::error::ArgumentError("backgroundTexture must not be null");
    }
    setBackgroundImage(makeBackground(std::move(backgroundTexture), width + LEFT_MARGIN + RIGHT_MARGIN));
    // The handler is virtual, so a kind that overrides onTouched is reached through this one
    // subscription and needs none of its own.
    addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice& n) {
        if (auto* touches = dynamic_cast<engine::input::TouchNotice*>(&n)) {
            onTouched(*touches);
        }
    });
}

ActionDisplay::~ActionDisplay() = default;

void ActionDisplay::setEnabled(bool value) {
    if (value != _enabled) {
        _enabled = value;
        invalidateContents();
    }
}

std::shared_ptr<engine::displaylist::DisplayObject> ActionDisplay::removeFromParent(bool dispose) {
    // A strong reference taken before the removal keeps the item alive to the return, even if its
    // parent held the last one.
    auto self = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
    if (auto* bar = dynamic_cast<ActionBarDisplay*>(parent())) {
        bar->removeDisplay(*this, dispose);
        return self;
    }
    // The qualified name matters: a plain removeFromParent() would call this same method again
    // without end.
    DisplayObject::removeFromParent();
    if (dispose) {
        this->dispose();
    }
    return self;
}

runtime::geom::Rectangle ActionDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    components::FixedSizeSprite::fixedSizeBounds(*this, _width, HEIGHT, targetSpace, result);
    return result;
}

engine::displaylist::DisplayObject* ActionDisplay::hitTest(const runtime::geom::Point& p, bool forTouch) {
    // Needed here because the box test below looks at coordinates alone and would accept a touch
    // on a hidden item.
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    const bool inBox = p.x >= 0 && p.y >= 0 && p.x < _width && p.y < HEIGHT;
    // Returning the item instead of the child that was hit makes it the touch target. A point at x
    // -10 misses the box but can still hit the background, which starts at x -18.
    return inBox || MultiQuadBatchDisplayObjectContainer::hitTest(p, forTouch) ? this : nullptr;
}

void ActionDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    renderBatch(state, parentAlpha);
}

void ActionDisplay::batchContents(MultiQuadBatch& batch) {
    // The pointer needs no check: the constructor sets it and setBackgroundImage ignores null.
    batchSlices(batch, *_backgroundImage, _enabled ? 1 : 0.5, BlendMode::Normal);
}

void ActionDisplay::onTouched(engine::input::TouchNotice& notice) {
    if (!_enabled) {
        // No rebatch is needed, since pressedAlpha is already 0.4 for a disabled item whatever
        // this flag says.
        _pressed = false;
        return;
    }
    engine::input::Touch* touch = notice.touch(*this);
    if (!touch) {
        setPressed(false);
        return;
    }
    const runtime::geom::Rectangle box = getBounds(nullptr);
    const bool inside = box.contains(touch->globalX(), touch->globalY());
    switch (touch->phase()) {
        case engine::input::TouchPhase::Began:
            // A second touch that begins while the item is pressed neither changes the press nor
            // stops the notice.
            if (!_pressed) {
                setPressed(inside);
                notice.stopPropagation();
            }
            break;
        case engine::input::TouchPhase::Moved:
            // Judged afresh on every move. With an unscaled item 100 wide, dragging from x 50 to
            // 110 releases it, though 110 is still on the background's margin, and coming back to
            // 90 presses it again.
            setPressed(inside);
            notice.stopPropagation();
            break;
        case engine::input::TouchPhase::Ended:
            if (_pressed) {
                // The press is cleared before the dispatch, so listeners see the item released.
                // Nothing below the dispatch uses the item's state, which matters if a listener
                // removes it.
                setPressed(false);
                notice.stopPropagation();
                if (!touch->cancelled() && inside) {
                    engine::notice::Notice triggered(TRIGGERED);
                    dispatchNotice(triggered);
                }
            }
            break;
        case engine::input::TouchPhase::Stationary: break;
    }
}

void ActionDisplay::setPressed(bool value) {
    // Repeated moves inside the box store the same value, and this test spares a rebatch for each
    // of them.
    if (value != _pressed) {
        _pressed = value;
        invalidateContents();
    }
}

// The width is that of the whole image, margins included. For a box 100 wide the constructor
// passes 136, and the shift by -18 makes the image span x -18 to 118.
std::shared_ptr<engine::ui::ThreeSliceImage> ActionDisplay::makeBackground(engine::texture::TexturePtr texture,
                                                                           double width) const {
    auto image =
        std::make_shared<engine::ui::ThreeSliceImage>(std::move(texture), FIRST_SEGMENT_SIZE, SECOND_SEGMENT_SIZE);
    image->setWidth(width);
    image->setPosition(-LEFT_MARGIN, -TOP_MARGIN);
    image->setBlendMode(BlendMode::Normal);
    return image;
}

void ActionDisplay::setBackgroundImage(std::shared_ptr<engine::ui::ThreeSliceImage> image) {
    if (!image || image == _backgroundImage) {
        return;
    }
    if (_backgroundImage && _backgroundImage->parent() == this) {
        removeChild(_backgroundImage);
    }
    _backgroundImage = std::move(image);
    // Index 0 keeps a replaced background behind the pieces already added in child order.
    addChildAt(_backgroundImage, 0);
}

// Appends to the symbols already there; a second call does not replace the first call's images.
void ActionDisplay::addSymbols(const std::vector<ActionSymbols::Piece>& pieces) {
    for (const ActionSymbols::Piece& piece : pieces) {
        auto image = std::make_shared<engine::displaylist::Image>(piece.texture);
        image->setPosition(piece.x, piece.y);
        image->setScale(piece.scale);
        image->setBlendMode(BlendMode::Add);
        addChild(image);
        _symbols.push_back(std::move(image));
    }
}

// The base batchContents does not call this, so a kind with symbols calls it from its own
// override.
void ActionDisplay::batchSymbols(MultiQuadBatch& batch) const {
    for (const auto& image : _symbols) {
        batchImage(batch, *image, pressedAlpha(), BlendMode::Add);
    }
}

void ActionDisplay::batchImage(MultiQuadBatch& batch, const engine::displaylist::Image& image, double alpha,
                               BlendMode mode) const {
    if (!image.hasVisibleArea()) {
        return;
    }
    const runtime::geom::Matrix m = image.getTransformationMatrix(this);
    batch.addQuad(image, nullptr, alpha, image.smoothing(), &m, mode);
}

void ActionDisplay::batchSlices(MultiQuadBatch& batch, const engine::ui::SliceImage& image, double alpha,
                                BlendMode mode) const {
    if (!image.hasVisibleArea()) {
        return;
    }
    const runtime::geom::Matrix placement = image.getTransformationMatrix(this);
    for (const auto& slice : image.slices()) {
        if (slice->hasVisibleArea()) {
            // The slice's own transform comes first, then the image's placement in the item: x 28
            // in an unscaled background becomes x 10. Swapping the two would go wrong once the
            // image is scaled.
            const runtime::geom::Matrix m = slice->transformationMatrix().then(placement);
            // The quad handed over is the slice, so the alpha of the image holding it has to be
            // multiplied in here.
            batch.addQuad(*slice, nullptr, alpha * image.alpha(), image.smoothing(), &m, mode);
        }
    }
}

void ActionDisplay::batchText(MultiQuadBatch& batch, const engine::text::TextField& field, double alpha,
                              BlendMode mode) const {
    if (!field.hasVisibleArea()) {
        return;
    }
    const runtime::geom::Matrix m = field.getTransformationMatrix(this);
    // The field's glyph quads go in as one finished batch under a single matrix, with the field's
    // alpha multiplied in.
    batch.addQuadBatch(field.quadBatch(), alpha * field.alpha(), &m, mode);
}

}  // namespace tavimore::display::game::ui::actions

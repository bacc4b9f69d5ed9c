/*
 * Lays out and draws a vertical, paged list of shots with a glowing trail behind each one. Adding
 * shots or changing the height leaves the layout stale; the next drawing recomputes rows and
 * pages, then draws in two passes. The first pass draws lines and dots in additive mode from the
 * shots' current x, so trails follow the shots as they move. The second draws the shots over them,
 * one piece layer at a time, inside the same clip rectangle.
 */
#include "tavimore/display/game/battle/center/ShotResultsSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/render/RenderState.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"

namespace tavimore::display::game::battle::center {

ORVIK_DEFINE_CLASS(ShotResultsSprite, "com.veltrane.display.game.battle.center::ShotResultsSprite",
                   components::PagingSprite)

using engine::render::BlendMode;

namespace {

constexpr double kDotAlpha = 0.7;
constexpr double kLineOverhang = 4;

}  // namespace

// Neither image becomes a child here: internalRender positions and draws the same two objects
// again for each trail, so their size and position hold just for the draw at hand.
ShotResultsSprite::ShotResultsSprite(double w, double h, engine::assets::AssetStore& assets) : PagingSprite(w, h) {
    _lineImage = std::make_shared<engine::ui::ThreeSliceImage>(assets.texture("ui/thin_edge"), 6, 2);
    _lineImage->setPivotX(4);
    _lineImage->setPivotY(5.5);
    _lineImage->setWidth(18);
    _lineImage->setBlendMode(BlendMode::Add);
    _dotImage = std::make_shared<engine::displaylist::Image>(assets.texture("ui/battle/shot_dot"));
    _dotImage->setPivotX(_dotImage->width() / 2);
    _dotImage->setPivotY(_dotImage->height() / 2);
    _dotImage->setBlendMode(BlendMode::Add);
}

ShotResultsSprite::~ShotResultsSprite() = default;

// The check comes before the assignment, so a rejected value leaves the old side in place.
void ShotResultsSprite::setHAlign(std::string_view value) {
    if (value != "left" && value != "right") {
        throw runtime::error::ArgumentError("invalid hAlign: " + std::string(value));
    }
    _hAlign = std::string(value);
}

// Row spacing and page offsets both derive from the height, so the cached layout cannot outlive
// it.
void ShotResultsSprite::setH(double h) {
    PagingSprite::setH(h);
    _layoutValid = false;
}

void ShotResultsSprite::validateLayout() {
    const int32_t n = numChildren();
    if (_layoutValid || n == 0) {
        return;
    }
    _layoutValid = true;
    const double listH = h();
    // The first shot's height stands for all rows, so shots are expected to be equally tall.
    const double s = children().front()->getBounds(children().front().get()).height;
    // At least one row per page, since the count divides the index below. With a height of 300 and
    // shots of 64, four fit; six shots then get a spacing of trunc((300 - 256) / 5) = 8 and two
    // pages.
    _shotsPerPage = std::max(1, static_cast<int32_t>((listH - MIN_SHOT_SPACING) / (s + MIN_SHOT_SPACING)));
    const int32_t k = std::min(_shotsPerPage, n);
    _shotSpacing = std::trunc((listH - k * s) / (k + 1));
    _verticalPageCount = (n - 1) / _shotsPerPage + 1;
    const bool left = _hAlign == "left";
    for (int32_t i = 0; i < n; ++i) {
        auto* shot = dynamic_cast<ShotResultDisplay*>(children()[static_cast<size_t>(i)].get());
        if (!shot) {
            continue;
        }
        // A shot that has finished its entry keeps its x and alignment; a new layout changes just
        // its row.
        if (!shot->animationFinished()) {
            // Waiting just outside the entry edge, its leading edge on it.
            shot->setHAlign(left ? "right" : "left");
            shot->setX(left ? 0 : w());
        }
        // Pages follow each other at full list height: in the example above shot 5 is row 1 of
        // page 1, at 8 + 72 + 300 = 380.
        shot->setY(_shotSpacing + (i % _shotsPerPage) * (s + _shotSpacing) + (i / _shotsPerPage) * listH);
    }
}

void ShotResultsSprite::render(engine::render::RenderState& state, double parentAlpha) {
    validateLayout();
    PagingSprite::render(state, parentAlpha);
}

void ShotResultsSprite::drawLine(engine::render::RenderState& state, double x0, double x1, double y, double alpha) {
    _lineImage->setWidth(x1 - x0 + 2 * kLineOverhang);
    // The half pixel offsets the vertical pivot of 5.5, so the image's top lands on a whole pixel:
    // y 37.8 gives 37.5 - 5.5 = 32.
    _lineImage->setPosition(x0, std::trunc(y) + 0.5);
    state.pushMatrix();
    state.prependMatrix(_lineImage->transformationMatrix());
    _lineImage->render(state, alpha);
    state.popMatrix();
}

void ShotResultsSprite::internalRender(engine::render::RenderState& state, double parentAlpha) {
    const double alpha = parentAlpha * this->alpha();
    runtime::geom::Rectangle clip;
    fixedSizeBounds(*this, w(), h(), nullptr, clip);
    state.pushClipRect(clip);
    const BlendMode before = state.blendMode();
    state.setBlendMode(BlendMode::Add);
    const bool left = _hAlign == "left";
    for (const auto& child : children()) {
        if (!child->visible()) {
            continue;
        }
        const runtime::geom::Rectangle box = child->getBounds(child.get());
        const double half = std::trunc(box.width / 2);
        // A shot's x is its leading edge, so the centre lies half a box behind it. On the left,
        // width 80 at x 120 gives centre 80 and a trail from 0 to 80; a shot still waiting at x 0
        // has centre -40 and gets no line.
        const double c = left ? child->x() - half : child->x() + half;
        const double y = child->y() + std::trunc(box.height / 2);
        const double from = left ? 0 : c;
        const double to = left ? c : w();
        if (to > from) {
            drawLine(state, from, to, y, alpha);
        }
        for (double column : BattleCenterPanelDisplay::DIVISION_X_OFFSETS) {
            if (left ? column < c : column > c) {
                _dotImage->setPosition(column, y);
                state.pushMatrix();
                state.prependMatrix(_dotImage->transformationMatrix());
                _dotImage->render(state, alpha * kDotAlpha);
                state.popMatrix();
            }
        }
    }
    state.setBlendMode(before);
    // The shots over their trails, piece by piece across all shots (every
    // box, then every weapon, …): rows never overlap, so this looks the same
    // as drawing shot by shot and keeps the batch to a few draws, however
    // many shots there are.
    for (int32_t piece = 0; piece < ShotResultDisplay::PIECE_COUNT; ++piece) {
        for (const auto& child : children()) {
            auto* shot = dynamic_cast<ShotResultDisplay*>(child.get());
            if (!shot || !shot->hasVisibleArea()) {
                continue;
            }
            // The shot's own render is bypassed here, so its pending layout must be run by hand
            // before its pieces are drawn.
            shot->validateLayout();
            state.pushMatrix();
            state.prependMatrix(shot->transformationMatrix());
            shot->renderPiece(state, piece, alpha * shot->alpha());
            state.popMatrix();
            // Restored after each piece, so a blend mode set by one piece does not carry over to
            // the next shot.
            state.setBlendMode(before);
        }
    }
    state.popClipRect();
}

}  // namespace tavimore::display::game::battle::center

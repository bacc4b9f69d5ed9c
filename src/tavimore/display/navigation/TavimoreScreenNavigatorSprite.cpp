/*
 * Draws the menu background, the screens and one popup itself, choosing on each frame between the
 * wipe and the ordinary drawing. The background layers are made in the constructor but join the
 * child list when the display first reaches a stage, because the star field needs the stage size.
 * Every later size change runs through the same layout, which fits the popup and the background
 * again. Others drive the animations by setting plain progress values (wipe, planet, popup
 * reveal), and the drawing code reads them. Child order carries meaning: background first, then
 * screens, then the dim and the popup, and the wipe finds its two screens by counting down from
 * the top.
 */
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Stage.h"
#include "engine/notice/Notice.h"
#include "engine/render/RenderState.h"
#include "engine/texture/SubTexture.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/RequiredTexture.h"

namespace tavimore::display::navigation {

ORVIK_DEFINE_CLASS(TavimoreScreenNavigatorSprite, "com.veltrane.display.navigation::TavimoreScreenNavigatorSprite",
                   components::FixedSizeSprite)

using engine::displaylist::DisplayObject;
using engine::displaylist::DisplayObjectPtr;
using engine::displaylist::Image;
using engine::render::BlendMode;
using runtime::geom::Rectangle;

namespace {

// One tint shared by both overlays and the glow; the planet itself keeps its own colours.
constexpr uint32_t BACKGROUND_TINT = 0x92B3FF;
constexpr double BOTTOM_OVERLAY_ALPHA = 0.1;
constexpr double TOP_OVERLAY_ALPHA = 0.05;
constexpr double PLANET_GLOW_ALPHA = 0.1;
constexpr double DESIGN_HEIGHT = 768;
constexpr double POPUP_MIN_VISIBILITY = 0.0125;
// The edge lines have faded out completely at this reveal, just before the popup is fully open.
constexpr double POPUP_LINE_END = 0.9875;
constexpr double FLICKER_PERIOD = 0.05;
constexpr double WIPE_LINE_OVERHANG = 20;
constexpr double WIPE_LINE_SCALE = 10;
constexpr double ALIGN_MARGIN = 20;
constexpr double ALIGN_TOP = 60;

std::shared_ptr<Image> tintedImage(const engine::assets::AssetStore& store, const char* name, double alpha,
                                   BlendMode mode) {
    auto image = std::make_shared<Image>(requiredTexture(store, name));
    image->setColor(BACKGROUND_TINT);
    image->setAlpha(alpha);
    image->setBlendMode(mode);
    return image;
}

// +1 on the first half of every 0.05 of the value, −1 on the second.
double flicker(double value) {
    // A value of 0.06 leaves 0.01 and gives 1, while 0.08 leaves 0.03 and gives −1. The sign
    // depends on the progress value alone, so a paused animation does not flicker.
    return std::fmod(value, FLICKER_PERIOD) < FLICKER_PERIOD / 2 ? 1 : -1;
}

}  // namespace

// Only the dim becomes a child here. The background layers wait for the stage, and the wipe line
// and the two popup lines never join the child list: they are placed and drawn by hand while
// rendering. The base size of 1024 × 768 holds until a stage gives its own.
TavimoreScreenNavigatorSprite::TavimoreScreenNavigatorSprite(double maxScale,
                                                             std::shared_ptr<engine::assets::AssetStore> assetManager)
    : FixedSizeSprite(1024, 768, false),
      _maxScale(maxScale),
      _assetManager(std::move(assetManager)),
      _popupAlignment(PopupAlignment::Center()) {
    // Tests the member, since the parameter has already been moved from, and does so before the
    // store is dereferenced below.
    if (!_assetManager) {
        throw runtime::error::ArgumentError("assetManager must not be null");
    }
    const engine::assets::AssetStore& store = *_assetManager;
    _bottomOverlay = tintedImage(store, "menu/bottom_overlay", BOTTOM_OVERLAY_ALPHA, BlendMode::Add);
    // With the pivot on its lower edge, the overlay can be placed at the stage height and grow
    // upwards when scaled.
    _bottomOverlay->setPivotY(_bottomOverlay->texture()->height());
    _topOverlay = tintedImage(store, "menu/top_overlay", TOP_OVERLAY_ALPHA, BlendMode::Add);
    _planetGlow = tintedImage(store, "menu/planet_blast", PLANET_GLOW_ALPHA, BlendMode::Add);
    // The glow and the planet pivot on their right edge, so placing them at the stage width keeps
    // them in the corner at every scale.
    _planetGlow->setPivotX(_planetGlow->texture()->width());
    _planet = std::make_shared<Image>(requiredTexture(store, "menu/planet"));
    _planet->setBlendMode(BlendMode::Normal);
    _planet->setPivotX(_planet->texture()->width());

    // A region of one by one makes the scale equal to the size: layoutBackground stretches the dim
    // by setting its scale to the width and height. The black tint hides whatever colour the
    // texture has there.
    _dim = std::make_shared<Image>(std::make_shared<engine::texture::SubTexture>(
        requiredTexture(store, "ui/background_color"), Rectangle(1, 1, 1, 1)));
    _dim->setColor(0x000000);
    _dim->setTouchable(true);
    _dim->setVisible(false);
    _dim->setAlpha(0);
    addChild(_dim);

    _wipeLine = std::make_shared<Image>(requiredTexture(store, "ui/menu/animation_line"));
    _wipeLine->setBlendMode(BlendMode::Add);
    // The line art runs across its texture; turned a quarter, it stands on
    // the split with its length down the screen, anchored at its top centre.
    _wipeLine->setRotation(std::numbers::pi / 2);
    _wipeLine->setPivotY(_wipeLine->texture()->height() / 2);
    for (auto* line : {&_topLine, &_bottomLine}) {
        *line = std::make_shared<Image>(requiredTexture(store, "ui/popup/animation_line"));
        (*line)->setBlendMode(BlendMode::Add);
        (*line)->setPivotY((*line)->texture()->height() / 2);
    }

    addNoticeListener(engine::notice::Notice::ADDED_TO_STAGE, [this](engine::notice::Notice&) { onAddedToStage(); });
    addNoticeListener(engine::notice::Notice::REMOVED_FROM_STAGE,
                      [this](engine::notice::Notice&) { onRemovedFromStage(); });
}

// The stage's resize listener captures this object as a plain pointer, so it has to be gone before
// the object is. After a dispose the stage pointer is already empty and nothing more happens.
TavimoreScreenNavigatorSprite::~TavimoreScreenNavigatorSprite() {
    onRemovedFromStage();
}

void TavimoreScreenNavigatorSprite::setPlanetVisibility(double value) {
    // The planet starts at 1, so setting 1 first causes no layout.
    if (value == _planetVisibility) {
        return;
    }
    _planetVisibility = value;
    layoutBackground();
}

void TavimoreScreenNavigatorSprite::setBackgroundVisible(bool value) {
    // Remembered as well as applied, because the star field may not exist yet; onAddedToStage and
    // buildStarField read the flag when they add the layers.
    _backgroundVisible = value;
    if (_starField) {
        _starField->setVisible(value);
    }
    for (const auto& layer : {_bottomOverlay, _topOverlay, _planetGlow, _planet}) {
        layer->setVisible(value);
    }
}

// Does not move a popup that is already there: its position follows at the next scaleToFit. Set
// the alignment before setPopupDisplay, which fits the popup at once. Null means centred.
void TavimoreScreenNavigatorSprite::setPopupAlignment(PopupAlignmentPtr alignment) {
    _popupAlignment = alignment ? std::move(alignment) : PopupAlignment::Center();
}

void TavimoreScreenNavigatorSprite::setPopupDisplay(std::shared_ptr<game::ui::PopupDisplay> popup) {
    if (popup == _popupDisplay) {
        return;
    }
    if (_popupDisplay) {
        // The place is emptied before the old popup is removed and disposed, so code called back
        // from either step finds no popup here. The local pointer keeps the popup alive until both
        // are done.
        std::shared_ptr<game::ui::PopupDisplay> leaving = std::move(_popupDisplay);
        _popupDisplay = nullptr;
        leaving->removeFromParent();
        leaving->dispose();
        addChildAt(_dim, 0);
    }
    if (!popup) {
        return;
    }
    _popupDisplay = std::move(popup);
    addChild(_dim);
    addChild(_popupDisplay);
    // Fitted after joining the child list, because the fit measures the popup in this display's
    // space and in stage space.
    scaleToFit(w(), h());
}

void TavimoreScreenNavigatorSprite::raisePopupPlace() {
    if (_popupDisplay) {
        addChild(_dim);
        addChild(_popupDisplay);
    }
}

void TavimoreScreenNavigatorSprite::setPopupVisibility(double value) {
    if (value == _popupVisibility) {
        return;
    }
    // The dim darkens faster than the popup opens: a reveal of 0.1 gives an alpha of 0.21, and
    // from one third on it stays at 0.7.
    _popupVisibility = value;
    _dim->setVisible(value != 0);
    _dim->setAlpha(std::min(POPUP_BACKGROUND_ALPHA, 3 * value * POPUP_BACKGROUND_ALPHA));
}

// The arguments decide the scale only; the position uses this display's own size, so a resize has
// to store the new size before calling this.
void TavimoreScreenNavigatorSprite::scaleToFit(double newWidth, double newHeight) {
    if (!_popupDisplay) {
        return;
    }
    game::ui::PopupDisplay& popup = *_popupDisplay;
    const double ratio = newWidth / newHeight;
    // The tighter side decides. A stage of 1024 × 768 has a ratio of 1.333, below the target, so
    // the width gives a scale of 1; 1920 × 1080 has 1.778, so the height gives 1080 / 745, about
    // 1.45, before the cap.
    double scale = ratio < TARGET_RATIO ? newWidth / TARGET_WIDTH : newHeight / TARGET_HEIGHT;
    scale = std::min(scale, _maxScale);
    popup.setScale(scale);
    // The popup is scaled first, since its width and height enter the centring. Truncation keeps
    // it on whole points.
    popup.setPosition(std::trunc((w() - popup.width()) / 2), std::trunc((h() - popup.height()) / 2));
    const Rectangle bounds = popup.getBounds(this);
    // An alignment replaces one coordinate and leaves the other centred: a popup 400 wide at the
    // right of a 1024 wide stage gets x = 604. Other alignments keep the centre.
    if (_popupAlignment == PopupAlignment::Right()) {
        popup.setX(w() - bounds.width - ALIGN_MARGIN);
    } else if (_popupAlignment == PopupAlignment::Top()) {
        popup.setY(ALIGN_TOP);
    } else if (_popupAlignment == PopupAlignment::Bottom()) {
        popup.setY(h() - bounds.height - ALIGN_MARGIN);
    }
    popup.onResize();
    // Taken last, after every move and after the popup's own onResize. The reveal band is cut from
    // this stored rectangle, so a popup moved or resized by other means keeps its old band until
    // the next fit.
    _popupClip = popup.getBounds(nullptr);
}

void TavimoreScreenNavigatorSprite::layoutBackground() {
    const double width = w();
    const double height = h();
    // The field is rebuilt only when it is absent or too small in one direction; a shrinking stage
    // keeps the larger one. Before the layers have been added nothing is built here.
    if (_backgroundAdded && (!_starField || _starFieldWidth < width || _starFieldHeight < height)) {
        buildStarField();
    }
    for (const auto& overlay : {_bottomOverlay, _topOverlay}) {
        overlay->setScale(width / overlay->texture()->width());
    }
    _bottomOverlay->setPosition(0, height);
    _topOverlay->setPosition(0, 0);
    const double eased = engine::animation::Tween::ease(engine::animation::Tween::Easing::EaseInOut, _planetVisibility);
    // An eased value of 1 puts the planet at the top edge, 0 puts it 160 points above it, and 0.25
    // gives trunc(0.75 × −160) = −120.
    const double offset = std::trunc((1 - eased) * MAX_PLANET_OFFSET);
    _planetGlow->setPosition(width, offset);
    // The glow is kept at twice the planet's scale: at a height of 1152 the planet has 1.5 and the
    // glow 3.
    _planetGlow->setScale(2 * height / DESIGN_HEIGHT);
    _planet->setPosition(width, offset);
    _planet->setScale(height / DESIGN_HEIGHT);
    _dim->setScaleX(width);
    _dim->setScaleY(height);
}

DisplayObjectPtr TavimoreScreenNavigatorSprite::createStarField(double width, double height) {
    // A new generator of the one seed each time: a rebuilt field is the same sky, larger.
    orvik::random::Random random(STAR_FIELD_SEED);
    return std::make_shared<components::ParallaxBackgroundDisplay>(width, height, width, height, width, height, width,
                                                                   height, _assetManager, random, BIG_STARS_DENSITY,
                                                                   SMALL_STARS_DENSITY);
}

void TavimoreScreenNavigatorSprite::buildStarField() {
    // A scale factor that is not positive counts as 1, which also keeps the divisions below valid.
    const double s = _assetManager->scaleFactor() > 0 ? _assetManager->scaleFactor() : 1;
    // The field is sized in unscaled points and then enlarged by the store's scale. With a scale
    // of 2, a stage 1920 wide asks for 960 points; if that is adjusted to 1280, the field covers
    // 2560 stage points, the value kept for layoutBackground's comparison.
    const double fieldWidth = components::ParallaxBackgroundDisplay::adjustedWidth(w() / s);
    const double fieldHeight = components::ParallaxBackgroundDisplay::adjustedHeight(h() / s);
    DisplayObjectPtr field = createStarField(fieldWidth, fieldHeight);
    field->setScale(s);
    field->setTouchable(false);
    if (_starField) {
        // A replacement takes over the old field's visibility, so growing the stage while a game
        // screen hides the background does not bring the stars back.
        field->setVisible(_starField->visible());
        _starField->removeFromParent();
        _starField->dispose();
    } else {
        field->setVisible(_backgroundVisible);
    }
    _starField = std::move(field);
    _starFieldWidth = fieldWidth * s;
    _starFieldHeight = fieldHeight * s;
    addChildAt(_starField, 0);
}

void TavimoreScreenNavigatorSprite::onAddedToStage() {
    engine::displaylist::Stage* stage = this->stage();
    if (!stage) {
        return;
    }
    // The listener is registered once per stage. On a different stage the old listener goes first;
    // on the same one only the size is taken again.
    if (_stage.lock().get() != stage) {
        onRemovedFromStage();
        _stage = stage->selfAs<engine::displaylist::Stage>();
        _resizeListener = stage->addNoticeListener(engine::notice::Notice::RESIZE,
                                                   [this](engine::notice::Notice&) { onStageResize(); });
    }
    // The size has to be set before buildStarField, which reads it.
    setW(stage->stageWidth());
    setH(stage->stageHeight());
    // The layers join the child list once and stay there when the display leaves the stage and
    // returns.
    if (!_backgroundAdded) {
        _backgroundAdded = true;
        buildStarField();
        // Just above the star field, beneath the dim and every screen.
        int32_t at = getChildIndex(_starField.get()) + 1;
        for (const auto& layer : {_bottomOverlay, _topOverlay, _planetGlow, _planet}) {
            layer->setVisible(_backgroundVisible);
            addChildAt(layer, at++);
        }
    }
    layoutBackground();
}

// Also called from the destructor, from dispose and on a change of stage, so it has to bear
// repeated calls. The stage is held weakly: if it no longer exists, there is nothing to unregister
// from.
void TavimoreScreenNavigatorSprite::onRemovedFromStage() {
    if (std::shared_ptr<engine::displaylist::Stage> stage = _stage.lock()) {
        stage->removeNoticeListener(_resizeListener);
    }
    _stage.reset();
    _resizeListener = 0;
}

void TavimoreScreenNavigatorSprite::onStageResize() {
    std::shared_ptr<engine::displaylist::Stage> stage = _stage.lock();
    if (!stage) {
        return;
    }
    setW(stage->stageWidth());
    setH(stage->stageHeight());
    // The popup is fitted to the size just stored; layoutBackground then stretches the dim to
    // match.
    scaleToFit(w(), h());
    layoutBackground();
}

// Draws any display object in this display's space, whether or not it is a child, which lets the
// glow lines use it too. Visibility is left to the caller. A blend mode other than Auto is set for
// the object and the former one put back, so additive art does not affect what is drawn next; Auto
// keeps the mode in force.
void TavimoreScreenNavigatorSprite::drawChild(engine::render::RenderState& state, DisplayObject& child, double alpha) {
    const BlendMode before = state.blendMode();
    const BlendMode mode = child.blendMode();
    if (mode != BlendMode::Auto) {
        state.setBlendMode(mode);
    }
    state.pushMatrix();
    state.prependMatrix(child.transformationMatrix());
    child.render(state, alpha);
    state.popMatrix();
    if (mode != BlendMode::Auto) {
        state.setBlendMode(before);
    }
}

void TavimoreScreenNavigatorSprite::render(engine::render::RenderState& state, double parentAlpha) {
    const double alpha = parentAlpha * this->alpha();
    // The wipe replaces the whole ordinary drawing, so a popup is then drawn without its band or
    // edge lines.
    if (_screenTransitionActive) {
        drawWipe(state, alpha);
        return;
    }
    // By index and holding each child, as the engine's containers draw.
    for (int32_t i = 0; i < numChildren(); ++i) {
        DisplayObjectPtr child = getChildAt(i);
        // The popup is held back here because it needs its own clip after everything else.
        if (child == _popupDisplay || !child->hasVisibleArea()) {
            continue;
        }
        drawChild(state, *child, alpha);
    }
    if (!_popupDisplay) {
        return;
    }
    const double v = _popupVisibility;
    const bool whole = _popupAlignment == PopupAlignment::HelpScreen();
    if (v > POPUP_MIN_VISIBILITY && _popupDisplay->hasVisibleArea()) {
        if (whole) {
            drawChild(state, *_popupDisplay, alpha);
        } else {
            // The band shrinks equally from both ends. With a clip of y = 100 and height 400, a
            // reveal of 0.5 gives y = 200 and height 200, still centred on 300.
            const Rectangle band(_popupClip.x, _popupClip.y + _popupClip.height * 0.5 * (1 - v), _popupClip.width,
                                 _popupClip.height * v);
            state.pushClipRect(band);
            drawChild(state, *_popupDisplay, alpha);
            state.popClipRect();
        }
    }
    if (!whole) {
        drawPopupLines(state, alpha);
    }
}

void TavimoreScreenNavigatorSprite::drawPopupLines(engine::render::RenderState& state, double alpha) {
    const double v = _popupVisibility;
    // The lines keep full strength up to a reveal of 0.8875, have half at 0.9375 and vanish at
    // 0.9875.
    const double lineAlpha = alpha * std::min(1.0, (POPUP_LINE_END - v) * 10);
    if (lineAlpha <= 0) {
        return;
    }
    const game::ui::PopupDisplay& popup = *_popupDisplay;
    const double popupWidth = popup.width();
    const double popupHeight = popup.height();
    // The lines stick out by 2.5 % of the popup's width on each side: for a popup 800 wide they
    // start 20 points to its left and are 840 long. These positions are in this display's space,
    // while the clip band is in stage space.
    const double x = popup.x() - 0.025 * popupWidth;
    const double topY = popup.y() + popupHeight * 0.5 * (1 - v);
    const double bottomY = topY + popupHeight * v;
    const double sign = flicker(v);
    const double scaleX = 1.05 * popupWidth / _topLine->texture()->width();
    _topLine->setPosition(x, topY);
    _topLine->setScaleX(scaleX);
    // A negative scale mirrors the line about its pivot at half height, so it flickers without
    // leaving the edge. The opposite signs make the two lines mirror each other.
    _topLine->setScaleY(sign);
    _bottomLine->setPosition(x, bottomY);
    _bottomLine->setScaleX(scaleX);
    _bottomLine->setScaleY(-sign);
    drawChild(state, *_topLine, lineAlpha);
    drawChild(state, *_bottomLine, lineAlpha);
}

void TavimoreScreenNavigatorSprite::drawWipe(engine::render::RenderState& state, double alpha) {
    const double t = _screenTransition;
    const Rectangle bounds = getBounds(nullptr);
    // At t = 0.25 and a width of 1000, the lower screen shows in the first 250 points and the
    // topmost in the remaining 750.
    const double split = bounds.width * t;
    const Rectangle left(bounds.x, bounds.y, split, bounds.height);
    const Rectangle right(bounds.x + split, bounds.y, bounds.width - split, bounds.height);
    // The two topmost screen displays: the popup place stays above them.
    const int32_t count = numChildren();
    int32_t top = count - 1;
    // The popup and its dim are passed over so that the clips fall on screens. Without a popup the
    // dim already lies beneath the screens, so the last child is taken as it is.
    if (_popupDisplay) {
        while (top >= 0 && (getChildAt(top) == _popupDisplay || getChildAt(top) == _dim)) --top;
    }
    for (int32_t i = 0; i < count; ++i) {
        DisplayObjectPtr child = getChildAt(i);
        const bool clipped = i == top || i == top - 1;
        if (clipped) {
            state.pushClipRect(i == top ? right : left);
        }
        // Hidden layers too: the menu background shows behind a menu
        // uncovered by a game screen that had hidden it. The engine's
        // drawing skips what is hidden, so the flag is lifted meanwhile.
        const bool hidden = !child->visible();
        // This lifts the dim's flag too, but a hidden dim has an alpha of 0 and so does not darken
        // the wipe.
        child->setVisible(true);
        drawChild(state, *child, alpha);
        child->setVisible(!hidden);
        if (clipped) {
            state.popClipRect();
        }
    }
    // No line is drawn at either end, where one of the two screens fills the whole width.
    if (t > 0 && t < 1) {
        _wipeLine->setPosition(t * w(), -WIPE_LINE_OVERHANG);
        // After the quarter turn the x scale runs down the screen and the y scale sets the
        // thickness. At a height of 768 the line is 808 long, from −20 to 788, so its ends stay
        // out of sight.
        _wipeLine->setScaleX((h() + 2 * WIPE_LINE_OVERHANG) / _wipeLine->texture()->width());
        _wipeLine->setScaleY(WIPE_LINE_SCALE * flicker(t));
        drawChild(state, *_wipeLine, alpha);
    }
}

void TavimoreScreenNavigatorSprite::dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    onRemovedFromStage();
    // Only the pointer is dropped; the popup stays in the child list when the base class disposes.
    _popupDisplay = nullptr;
    FixedSizeSprite::dispose();
}

}  // namespace tavimore::display::navigation

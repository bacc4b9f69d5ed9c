/*
 * Builds the in-game scene graph and keeps its zoom, scroll and layout consistent. Two board
 * stacks of different tile size lie on one another; the small stack's alpha is the one store of
 * the zoom blend, and both stacks' scales and the scroll limits follow from it. Scroll setters
 * clamp against those limits, then place both stacks and the background, so a change of zoom or
 * size has to end by setting the scroll again. Each render settles which stack draws the shared
 * glows before the children are drawn. Stage keys are relayed to registered listeners while the
 * sprite is on a stage.
 */
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Stage.h"
#include "engine/notice/KeyCodeNotice.h"
#include "engine/notice/Notice.h"
#include "engine/render/RenderState.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/IllegalOperationError.h"
#include "engine/displaylist/StillPictureSprite.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/base/HexGridDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexGridDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexGridDisplay.h"
#include "tavimore/display/game/board/small/SmallHexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexLayerDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::navigation::screens::game {

namespace board = ::tavimore::display::game::board;
using ::tavimore::display::components::FixedSizeSprite;

ORVIK_DEFINE_CLASS(GameScreenSprite, "com.veltrane.display.navigation.screens.game::GameScreenSprite",
                   BaseScreenSprite)

namespace {
// The blend factor comes first, then the start and the end. Equal ends return the value itself,
// without the rounding that the weighted sum could add.
double lerp(double a, double s, double e) { return s == e ? s : (1 - a) * s + a * e; }
// int(x) of the layout arithmetic: toward zero, of the value exact
// arithmetic gives (a scaled stack may land an ulp short of a whole number).
double trunc(double x) { return static_cast<double>(static_cast<int64_t>(x + (x >= 0 ? 1e-6 : -1e-6))); }
}  // namespace

// Builds both stacks before the first scroll call, because the scroll setters read the stacks and
// the background. Child order is paint order: within a stack influence, stats, hexes, grid and
// animation from bottom to top, and the small stack above the normal one.
GameScreenSprite::GameScreenSprite(std::shared_ptr<engine::assets::AssetStore> assetManager,
                                   std::shared_ptr<locale::LocaleService> localeService, double uiScale,
                                   uint32_t starSeed)
    : BaseScreenSprite(assetManager, localeService) {
    std::shared_ptr<const engine::assets::AssetStore> art = assetManager;
    std::shared_ptr<const locale::LocaleService> texts = localeService;
    auto gradient = art->texture("board/influence/gradient");
    auto edge = art->texture("board/hex_edge");
    // One texture's scale is taken for the board art as a whole. It is also the floor of
    // viewScaleFor, and it serves as the internal scale until the first updateLayout.
    _artScale = gradient->scale();
    _internalScale = _artScale;

    _normalInfluence = std::make_shared<board::normal::NormalHexInfluenceLayerDisplay>(HEX_RADIUS, gradient);
    _normalStats = std::make_shared<board::normal::NormalHexExplorationStatsLayerDisplay>(HEX_RADIUS, art, texts);
    _normalHexes =
        std::make_shared<board::normal::NormalHexLayerDisplay>(HEX_RADIUS, art, WIDTH_MARGIN, HEIGHT_MARGIN);
    _normalGrid = std::make_shared<board::normal::NormalHexGridDisplay>(HEX_RADIUS, edge);
    const double normalW = _normalHexes->geometry().layerWidth(), normalH = _normalHexes->geometry().layerHeight();
    _normalSprite = std::make_shared<FixedSizeSprite>(normalW, normalH, false);
    // The unscaled normal layer size is the fixed extent that scroll positions refer to. Zooming
    // changes a stack's scale but never these two values.
    _initialWidth = normalW;
    _initialHeight = normalH;

    _smallInfluence = std::make_shared<board::small::SmallHexInfluenceLayerDisplay>(HEX_RADIUS, gradient);
    _smallStats = std::make_shared<board::small::SmallHexExplorationStatsLayerDisplay>(HEX_RADIUS, art, texts);
    _smallHexes = std::make_shared<board::small::SmallHexLayerDisplay>(HEX_RADIUS, art, WIDTH_MARGIN, HEIGHT_MARGIN);
    _smallGrid = std::make_shared<board::small::SmallHexGridDisplay>(HEX_RADIUS, edge);
    const double smallW = _smallHexes->geometry().layerWidth(), smallH = _smallHexes->geometry().layerHeight();
    _smallSprite = std::make_shared<FixedSizeSprite>(smallW, smallH, false);

    // The sky's base size exceeds the board by one margin, 1050 units across. Each parallax layer
    // takes its own fraction of that size.
    const double bw = normalW + WIDTH_MARGIN, bh = normalH + HEIGHT_MARGIN;
    // A seed of 0 counts as no seed, so 0 cannot be used to get a repeatable sky.
    auto random = starSeed ? std::make_shared<orvik::random::Random>(starSeed) : orvik::random::Random::fromDate();
    _background = std::make_shared<components::ParallaxBackgroundDisplay>(
        bw * STARTS_RATIO, bh * STARTS_RATIO, bw * SMALL_STARTS_RATIO, bh * SMALL_STARTS_RATIO,
        bw * FOREGROUND_NEBULAS_RATIO, bh * FOREGROUND_NEBULAS_RATIO, bw * BACKGROUND_NEBULAS_RATIO,
        bh * BACKGROUND_NEBULAS_RATIO, art, *random, BIG_STARS_DENSITY, SMALL_STARS_DENSITY);

    _normalSprite->setTouchable(false);
    _smallSprite->setTouchable(false);
    _background->setTouchable(false);
    _uiLayer = std::make_shared<::tavimore::display::game::ui::UILayerDisplay>(*assetManager, *localeService, uiScale);
    // The HUD is fitted to the view's design window for now; updateLayout fits it again to the
    // real size.
    _uiLayer->scaleToFit(1024, 768);

    _normalAnimation = std::make_shared<FixedSizeSprite>(normalW, normalH, false);
    _normalAnimation->setTouchable(false);
    _smallAnimation = std::make_shared<FixedSizeSprite>(smallW, smallH, false);
    _smallAnimation->setTouchable(false);

    _normalSprite->addChild(_normalInfluence);
    _normalSprite->addChild(_normalStats);
    _normalSprite->addChild(_normalHexes);
    _normalSprite->addChild(_normalGrid);
    _normalSprite->addChild(_normalAnimation);
    _smallSprite->addChild(_smallInfluence);
    _smallSprite->addChild(_smallStats);
    _smallSprite->addChild(_smallHexes);
    _smallSprite->addChild(_smallGrid);
    _smallSprite->addChild(_smallAnimation);
    _skyPicture = std::make_shared<engine::displaylist::StillPictureSprite>();
    _skyPicture->setTouchable(false);
    _skyPicture->addChild(_background);
    addChild(_skyPicture);
    addChild(_normalSprite);
    addChild(_smallSprite);
    addChild(_uiLayer);

    _normalInfluence->setVisible(false);
    _normalStats->setVisible(false);
    _smallInfluence->setVisible(false);
    _smallStats->setVisible(false);

    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
    // Gives the small stack alpha 0 and stretches it to the normal stack's size, so a later fade
    // starts with both boards covering the same area. It also sets the scroll again under the
    // final scales.
    setNormalLayersVisibility(1);

    addNoticeListener(engine::notice::Notice::ADDED_TO_STAGE, [this](engine::notice::Notice&) { listenToStageKeys(); });
    addNoticeListener(engine::notice::Notice::REMOVED_FROM_STAGE,
                      [this](engine::notice::Notice&) { stopListeningToStageKeys(); });
}

// Moves the key listeners to the stage the sprite is on now. Being called again for the same stage
// changes nothing, so a key is not forwarded twice; a different stage first loses the old
// listeners.
void GameScreenSprite::listenToStageKeys() {
    engine::displaylist::Stage* stage = this->stage();
    if (!stage || _keyStage.lock().get() == stage) return;
    stopListeningToStageKeys();
    _keyStage = stage->selfAs<engine::displaylist::DisplayObject>();
    // One handler serves both notices, since the notice itself tells whether the key is down. It
    // captures a bare this, so the listeners must be gone from the stage before the sprite is
    // destroyed.
    auto forward = [this](engine::notice::Notice& n) {
        if (auto* key = dynamic_cast<engine::notice::KeyCodeNotice*>(&n)) forwardKey(key->keyCode(), key->down());
    };
    _keyDownListener = stage->addNoticeListener(engine::notice::KeyCodeNotice::KEY_CODE_DOWN, forward);
    _keyUpListener = stage->addNoticeListener(engine::notice::KeyCodeNotice::KEY_CODE_UP, forward);
}

// Can be called repeatedly: removal from the stage, dispose and the destructor all come here, and
// after the first call the weak pointer is empty. A stage that has already been destroyed is
// skipped, as the sprite does not keep it alive.
void GameScreenSprite::stopListeningToStageKeys() {
    if (auto stage = _keyStage.lock()) {
        stage->removeNoticeListener(_keyDownListener);
        stage->removeNoticeListener(_keyUpListener);
    }
    _keyStage.reset();
    _keyDownListener = _keyUpListener = 0;
}

std::shared_ptr<engine::displaylist::DisplayObject> GameScreenSprite::gestureTarget() const {
    return selfAs<engine::displaylist::DisplayObject>();
}

GameScreenSprite::~GameScreenSprite() { stopListeningToStageKeys(); }

std::shared_ptr<board::base::HexGridDisplay> GameScreenSprite::normalHexGrid() const { return _normalGrid; }
std::shared_ptr<board::base::HexLayerDisplay> GameScreenSprite::normalHexLayer() const { return _normalHexes; }
std::shared_ptr<board::base::HexInfluenceLayerDisplay> GameScreenSprite::normalHexInfluence() const {
    return _normalInfluence;
}
std::shared_ptr<board::base::HexExplorationStatsLayerDisplay> GameScreenSprite::normalHexStatsLayer() const {
    return _normalStats;
}
std::shared_ptr<engine::displaylist::Sprite> GameScreenSprite::normalHexAnimationLayer() const {
    return _normalAnimation;
}
std::shared_ptr<board::base::HexGridDisplay> GameScreenSprite::smallHexGrid() const { return _smallGrid; }
std::shared_ptr<board::base::HexLayerDisplay> GameScreenSprite::smallHexLayer() const { return _smallHexes; }
std::shared_ptr<board::base::HexInfluenceLayerDisplay> GameScreenSprite::smallHexInfluence() const {
    return _smallInfluence;
}
std::shared_ptr<board::base::HexExplorationStatsLayerDisplay> GameScreenSprite::smallHexStatsLayer() const {
    return _smallStats;
}
std::shared_ptr<engine::displaylist::Sprite> GameScreenSprite::smallHexAnimationLayer() const { return _smallAnimation; }
std::shared_ptr<board::base::HexInfluenceLayerDisplay> GameScreenSprite::activeHexInfluence() const {
    // Active means the stack that shows more. At exactly 0.5 the normal one is chosen, here and in
    // the two methods below.
    return smallLayersVisibility() > 0.5 ? _smallInfluence : _normalInfluence;
}
std::shared_ptr<board::base::HexGridDisplay> GameScreenSprite::activeHexGrid() const {
    return smallLayersVisibility() > 0.5 ? _smallGrid : _normalGrid;
}
std::shared_ptr<engine::displaylist::Sprite> GameScreenSprite::activeHexAnimationLayer() const {
    return smallLayersVisibility() > 0.5 ? smallHexAnimationLayer() : normalHexAnimationLayer();
}

// The stack's own width stays fixed under zoom, so the drawn width needs the scale: a 4000 unit
// stack at scale 0.75 covers 3000.
double GameScreenSprite::stackWidth(const FixedSizeSprite& stack) const { return stack.w() * stack.scaleX(); }
double GameScreenSprite::stackHeight(const FixedSizeSprite& stack) const { return stack.h() * stack.scaleY(); }

// Lowest scroll position for a stack centred in the full extent. With extent 4000, stack 2000 and
// view 1000 the stack begins at (4000 - 2000) / 2 = 1000. A view wider than the stack takes the
// stack's place in the sum, and the result never goes below 0.
double GameScreenSprite::scrollMin(double initial, double stack, double view) const {
    const double m = std::max(stack, view);
    return std::max(0.0, trunc((initial - m) / 2));
}

// Highest position, at which the view's far edge meets the stack's: with extent 4000, stack 2000
// and view 1000 it is 2000 - 1000 + 1000 = 2000. With a view of 3000 both limits become 500, which
// leaves one position and centres the stack in the view.
double GameScreenSprite::scrollMax(double initial, double stack, double view) const {
    const double m = std::max(stack, view);
    return std::max(0.0, trunc(m - view + (initial - m) / 2));
}

double GameScreenSprite::horizontalScrollMin() const {
    return scrollMin(_initialWidth, stackWidth(*_normalSprite), w());
}
double GameScreenSprite::horizontalScrollMax() const {
    return scrollMax(_initialWidth, stackWidth(*_normalSprite), w());
}
double GameScreenSprite::verticalScrollMin() const {
    return scrollMin(_initialHeight, stackHeight(*_normalSprite), h());
}
double GameScreenSprite::verticalScrollMax() const {
    return scrollMax(_initialHeight, stackHeight(*_normalSprite), h());
}

// The positions are kept exactly: read back from the stacks' whole-unit
// places, every step of the zoom's cross-fade (which reads the position,
// then writes it again) would lose up to a unit and the view would creep.
double GameScreenSprite::horizontalScrollPosition() const { return _horizontalScroll; }

double GameScreenSprite::verticalScrollPosition() const { return _verticalScroll; }

void GameScreenSprite::setHorizontalScrollPosition(double value) {
    // std::clamp requires that the lower bound not exceed the upper one, so the upper bound is
    // raised to the lower if needed.
    value = std::clamp(value, horizontalScrollMin(), std::max(horizontalScrollMin(), horizontalScrollMax()));
    _horizontalScroll = value;
    // Each stack is centred in the full extent by half of what its scaled width leaves free.
    // Extent 4000, drawn width 3000 and position 1500 give -1500 + 500 = -1000. Both stacks are
    // drawn equally large during a fade, so they land on the same place.
    _normalSprite->setX(trunc(-value + (_initialWidth - stackWidth(*_normalSprite)) / 2));
    _smallSprite->setX(trunc(-value + (_initialWidth - stackWidth(*_smallSprite)) / 2));
    const double bw = _background->w();
    // A view exactly as wide as the board or the background leaves the
    // background without parallax rather than dividing by zero.
    const double span = _initialWidth - w();
    // At position 0 half a margin of sky hangs over the near edge, and at the far end of the full
    // extent half a margin hangs over the other. With extent 4000, view 1000, background 4800 and
    // position 1500 the result is -1500 - 525 + 250 * 0.5 = -1900, the exact middle.
    const double bx = -value - WIDTH_MARGIN / 2 + (span != 0 ? (_initialWidth - (bw - WIDTH_MARGIN)) * (value / span) : 0);
    _background->setX(bx);
    // The alignment is the view's place along the background as a fraction. For x = -1900,
    // background 4800 and view 1000 it is 1900 / 3800 = 0.5.
    if (bw - w() != 0) _background->setHorizontalAlign(-bx / (bw - w()));
}

// Same steps as the horizontal setter, with the heights and the height margin.
void GameScreenSprite::setVerticalScrollPosition(double value) {
    value = std::clamp(value, verticalScrollMin(), std::max(verticalScrollMin(), verticalScrollMax()));
    _verticalScroll = value;
    _normalSprite->setY(trunc(-value + (_initialHeight - stackHeight(*_normalSprite)) / 2));
    _smallSprite->setY(trunc(-value + (_initialHeight - stackHeight(*_smallSprite)) / 2));
    const double bh = _background->h();
    const double span = _initialHeight - h();
    const double by = -value - HEIGHT_MARGIN / 2 + (span != 0 ? (_initialHeight - (bh - HEIGHT_MARGIN)) * (value / span) : 0);
    _background->setY(by);
    if (bh - h() != 0) _background->setVerticalAlign(-by / (bh - h()));
}

double GameScreenSprite::smallLayersVisibility() const { return _smallSprite->alpha(); }

// Fades between the stacks while both keep one common drawn size. With widths 4000 and 2000 and v
// = 0.5, the small stack is scaled by 1.5 and the normal one by 0.75, and both cover 3000. The
// point under the view centre is remembered as a fraction of the board and put back after the
// scaling.
void GameScreenSprite::setSmallLayersVisibility(double v) {
    const double cx = w() / 2, cy = h() / 2;
    const double minX = horizontalScrollMin(), minY = verticalScrollMin();
    // Must be read before the scales change, since the limits depend on the normal stack's scale.
    // With extent 4000, view 1000, position 1500 and no offset the fraction is (1500 + 500) / 4000
    // = 0.5.
    const double fx = (horizontalScrollPosition() - minX + cx + _centerOffset.x) / (horizontalScrollMax() - minX + w());
    const double fy = (verticalScrollPosition() - minY + cy + _centerOffset.y) / (verticalScrollMax() - minY + h());
    _smallSprite->setAlpha(v);
    _normalSprite->setAlpha(1 - v);
    const double rx = _normalSprite->w() / _smallSprite->w();
    const double ry = _normalSprite->h() / _smallSprite->h();
    _smallSprite->setScaleX(lerp(v, rx, 1));
    _smallSprite->setScaleY(lerp(v, ry, 1));
    _normalSprite->setScaleX(lerp(v, 1, 1 / rx));
    _normalSprite->setScaleY(lerp(v, 1, 1 / ry));
    const double newMinX = horizontalScrollMin(), newMinY = verticalScrollMin();
    // Inverts the fraction under the new limits. If the stack shrank to 2000, they are 1000 and
    // 2000, and a fraction of 0.5 gives 2000 * 0.5 + 1000 - 500 = 1500. The setter clamps, so near
    // an edge the point may shift.
    setHorizontalScrollPosition((horizontalScrollMax() - newMinX + w()) * fx + newMinX - cx - _centerOffset.x);
    setVerticalScrollPosition((verticalScrollMax() - newMinY + h()) * fy + newMinY - cy - _centerOffset.y);
}

// The key is an identity, compared by address only. Adding under a key already in use replaces the
// old listener and puts the new one last in the calling order.
void GameScreenSprite::addKeyListener(const void* key, KeyListener listener) {
    removeKeyListener(key);
    _keyListeners.emplace_back(key, std::move(listener));
}

void GameScreenSprite::removeKeyListener(const void* key) {
    _keyListeners.erase(std::remove_if(_keyListeners.begin(), _keyListeners.end(),
                                       [key](const auto& entry) { return entry.first == key; }),
                        _keyListeners.end());
}

void GameScreenSprite::forwardKey(int32_t keyCode, bool down) {
    // A listener may drop itself or another while being called.
    auto listeners = _keyListeners;
    // Because the loop runs over a copy, a listener removed during the call still receives this
    // key, and one added during it waits for the next.
    for (auto& entry : listeners) entry.second(keyCode, down);
}

void GameScreenSprite::setBattleLayer(std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer) {
    if (layer) {
        if (_battleLayer) throw runtime::error::IllegalOperationError("battle layer already set");
        _battleLayer = std::move(layer);
        // Placed directly above the HUD, and fitted at once because a battle can begin without a
        // layout following.
        addChildAt(_battleLayer, getChildIndex(_uiLayer.get()) + 1);
        _battleLayer->scaleToFit(w(), h());
        return;
    }
    if (!_battleLayer) return;
    // The member is emptied before the removal and the dispose, so code that runs during either
    // finds no battle layer through battleLayer().
    auto old = std::move(_battleLayer);
    _battleLayer.reset();
    removeChild(old.get());
    old->dispose();
}

// The tighter axis decides. With art scale 1, a 1920 x 1080 window gives min(1.875, 1.406) =
// 1.406, while a window smaller than the design size stays at 1.
double GameScreenSprite::viewScaleFor(double artScale, double width, double height) {
    return std::max(artScale, std::min(width / VIEW_DESIGN_WIDTH, height / VIEW_DESIGN_HEIGHT));
}

// Takes the outer size and lays the content out in board units: 2048 x 1536 at art scale 1 gives
// scale 2 and a view of 1024 x 768. The board point in the middle of the view stays there unless
// the new limits prevent it.
void GameScreenSprite::updateLayout(double newW, double newH) {
    _internalScale = viewScaleFor(_artScale, newW, newH);
    newW /= _internalScale;
    newH /= _internalScale;
    setScaleX(_internalScale);
    setScaleY(_internalScale);
    // The centre has to be taken with the old size, before the base class lays out the new one.
    const double centerX = horizontalScrollPosition() + w() / 2;
    const double centerY = verticalScrollPosition() + h() / 2;
    BaseScreenSprite::updateLayout(newW, newH);
    setHorizontalScrollPosition(centerX - newW / 2);
    setVerticalScrollPosition(centerY - newH / 2);
    _uiLayer->scaleToFit(newW, newH);
    if (_battleLayer) _battleLayer->scaleToFit(newW, newH);
}

void GameScreenSprite::shareNebulae() {
    const double v = smallLayersVisibility();
    const bool both = v > 0 && v < 1 && _normalSprite->visible() && _smallSprite->visible() &&
                      _normalHexes->visible() && _normalHexes->alpha() == 1 && _smallHexes->visible() &&
                      _smallHexes->alpha() == 1;
    // The factors stay in the layers from frame to frame, so outside a fade they must be put back
    // to 1, or one stack would stay without its nebulae.
    if (!both) {
        _normalHexes->setGlowFactor(1);
        _smallHexes->setGlowFactor(1);
        return;
    }
    // Both stacks show the board at one size and place, so their tiles'
    // nebulae (one texture each, the widest additive fill there is) lie on
    // one another, the small stack's up to a few units off (its tiles stand
    // on whole units of their own): one stack draws them for both. Without
    // the normal stack's overlay, the stack that shows more draws them at
    // full alpha, the same sum. Under it the normal stack's overlay
    // darkens its half: the small stack draws them at what the two gave
    // where it darkens, which leaves them a little dimmer inside its
    // cut-outs while the fade is under way.
    const double overlay = _normalHexes->overlayAlpha();
    // The factor cancels the drawing stack's own alpha: at v = 0.25 the normal stack gets 1 /
    // 0.75, which times alpha 0.75 is 1. The tests on v above rule out a division by zero.
    if (overlay == 0) {
        const bool small = v >= 0.5;
        _normalHexes->setGlowFactor(small ? 0 : 1 / (1 - v));
        _smallHexes->setGlowFactor(small ? 1 / v : 0);
        return;
    }
    const double darkened = 1 - (1 - v) * overlay;
    _normalHexes->setGlowFactor(0);
    // With v = 0.5 and an overlay of 0.6, darkened is 0.7 and the factor is (0.35 + 0.5) / 0.5 =
    // 1.7; times the stack's alpha of 0.5 that gives 0.85, the sum of both halves.
    _smallHexes->setGlowFactor(((1 - v) * darkened + v) / v);
}

// Differs from shareNebulae in that the stack showing more draws even under an overlay, and the
// hex layer may be hidden or translucent, so its alpha weighs the overlay.
void GameScreenSprite::shareInfluence() {
    const double v = smallLayersVisibility();
    const bool both = v > 0 && v < 1 && _normalSprite->visible() && _smallSprite->visible() &&
                      _normalInfluence->visible() && _smallInfluence->visible() &&
                      _normalInfluence->alpha() == _smallInfluence->alpha();
    if (!both) {
        _normalInfluence->setShareFactor(1);
        _smallInfluence->setShareFactor(1);
        return;
    }
    // A cell's two rings lie on one another like its nebulae (the small
    // size's band reaches a little further in): the stack that shows more
    // draws its rings at what both gave, where the normal stack's overlay
    // darkens the normal half, and the other leaves them out. The band's
    // width and shading are the drawing stack's, so the rings change from
    // one size's to the other's at the fade's middle, not at its ends.
    const double overlay = _normalHexes->visible() ? _normalHexes->alpha() * _normalHexes->overlayAlpha() : 0;
    const double darkened = 1 - (1 - v) * overlay;
    const double sum = (1 - v) * darkened + v;
    const bool small = v >= 0.5;
    // With v = 0.25 and an overlay of 0.6, darkened is 0.55, the sum is 0.4125 + 0.25 = 0.6625 and
    // the normal factor is about 1.61.
    _normalInfluence->setShareFactor(small ? 0 : sum / ((1 - v) * darkened));
    _smallInfluence->setShareFactor(small ? sum / v : 0);
}

void GameScreenSprite::render(engine::render::RenderState& state, double parentAlpha) {
    if (!_battleLayer || _battleLayer->alpha() != 1) {
        // The galaxy's tiles are drawn opaque: where their layer lies, the
        // sky's picture may replace what is beneath.
        const auto& galaxy = *_background->galaxyLayer();
        if (_background->visible() && _background->alpha() == 1 && _background->scaleX() == 1 &&
            _background->scaleY() == 1 && _background->rotation() == 0 && galaxy.visible() && galaxy.alpha() == 1) {
            // The bounds come in the background's own space. Adding its position brings them into
            // the holder's space, which holds only for an unscaled, unrotated background, hence
            // the conditions above.
            FixedSizeSprite::fixedSizeBounds(galaxy, galaxy.w(), galaxy.h(), _background.get(), _scratchRect);
            _scratchRect.x += _background->x();
            _scratchRect.y += _background->y();
            _skyPicture->setOpaqueArea(&_scratchRect);
        } else {
            _skyPicture->setOpaqueArea(nullptr);
        }
        // Both calls must precede the base render, which draws the stacks with the factors they
        // set.
        shareNebulae();
        shareInfluence();
        BaseScreenSprite::render(state, parentAlpha);
        return;
    }
    FixedSizeSprite::fixedSizeBounds(*this, w(), h(), nullptr, _scratchRect);
    state.pushClipRect(_scratchRect);
    const auto before = state.blendMode();
    const auto mode = _battleLayer->blendMode();
    // The base render is bypassed here, so the layer's blend mode and matrix are applied by hand.
    // Auto keeps the mode already in force. The layer's own alpha is 1 in this branch and needs no
    // factor.
    if (mode != engine::render::BlendMode::Auto) state.setBlendMode(mode);
    state.pushMatrix();
    state.prependMatrix(_battleLayer->transformationMatrix());
    _battleLayer->render(state, parentAlpha * alpha());
    state.popMatrix();
    state.setBlendMode(before);
    state.popClipRect();
}

// Children are asked in their own coordinates, by the inverse of their matrix. While a battle
// shows the HUD is not asked at all, and a point the battle layer does not claim falls through to
// the sprite.
engine::displaylist::DisplayObject* GameScreenSprite::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    auto mapInto = [&](const engine::displaylist::DisplayObject& child) {
        const runtime::geom::Matrix m = child.transformationMatrix().inverted();
        _scratchPoint.x = m.transformX(p.x, p.y);
        _scratchPoint.y = m.transformY(p.x, p.y);
    };
    if (_battleLayer && _battleLayer->visible() && _battleLayer->alpha() != 0) {
        mapInto(*_battleLayer);
        if (auto* hit = _battleLayer->hitTest(_scratchPoint, forTouch)) return hit;
    } else {
        mapInto(*_uiLayer);
        if (auto* hit = _uiLayer->hitTest(_scratchPoint, forTouch)) return hit;
    }
    if (p.x < 0 || p.y < 0 || p.x > w() || p.y > h()) return nullptr;
    return this;
}

// The battle layer goes first and its pointer is dropped, so the loop over the remaining children
// does not dispose it again. The stacks are emptied before that loop disposes the stacks
// themselves.
void GameScreenSprite::dispose() {
    runtime::Trace::line("GameScreenSprite: disposed");
    stopListeningToStageKeys();
    _keyListeners.clear();
    if (_battleLayer) {
        removeChild(_battleLayer.get());
        _battleLayer->dispose();
        _battleLayer.reset();
    }
    for (const auto& stack : {_normalSprite, _smallSprite}) {
        // Each removal moves the next child to index 0. The local pointer keeps the child alive
        // between its removal and its dispose.
        while (stack->numChildren() > 0) {
            auto child = stack->getChildAt(0);
            stack->removeChild(child.get());
            child->dispose();
        }
    }
    while (numChildren() > 0) {
        auto child = getChildAt(0);
        removeChild(child.get());
        child->dispose();
    }
    BaseScreenSprite::dispose();
}

// The panel is constructed before the HUD exists and holds only its owner, so each call looks the
// display up afresh. The coordinates are passed on unchanged.
int32_t GameScreenSprite::RoundOrderPanel::getPlayerIndexAtLocation(double x, double y) const {
    return _owner._uiLayer->roundOrderDisplay()->getPlayerIndexAtLocation(runtime::geom::Point(x, y));
}

int32_t GameScreenSprite::RoundOrderPanel::selectedPlayerIndex() const {
    return _owner._uiLayer->roundOrderDisplay()->selectedPlayerIndex();
}

std::shared_ptr<engine::displaylist::DisplayObject> GameScreenSprite::RoundOrderPanel::touchDisplay() const {
    return _owner._uiLayer->roundOrderDisplay();
}

void GameScreenSprite::RoundOrderPanel::setSelectedPlayerIndex(int32_t index) {
    _owner._uiLayer->roundOrderDisplay()->setSelectedPlayerIndex(index);
}

}  // namespace tavimore::display::navigation::screens::game

/*
 * Builds the panel's display tree, keeps its shots and moves them with tweens. addShot, setHAlign
 * and setH leave positions stale; validateLayout applies the change later, at the latest when
 * render runs. The tweens run on _juggler, so nothing flies or scrolls until that clock is
 * advanced. Header and shots take their columns from the same offsets, read forwards or mirrored
 * according to _hAlign. Animations and paging buttons report back through notices dispatched on
 * the panel itself.
 */
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "engine/render/RenderState.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/center/DieResultDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultsSprite.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::battle::center {

ORVIK_DEFINE_CLASS(BattleCenterPanelDisplay, "com.veltrane.display.game.battle.center::BattleCenterPanelDisplay",
                   components::FixedSizeSprite)

using engine::animation::Tween;
using engine::displaylist::Image;
using engine::render::BlendMode;

namespace {

constexpr double kBuiltHeight = 768;
constexpr double kBackdropSize = 2000;
constexpr double kBackdropX = -400;
constexpr uint32_t kColor = ui::UIConst::STANDARD_UI_COLOR;

std::string_view checkedAlign(std::string_view hAlign) {
    if (hAlign != "left" && hAlign != "right") {
        throw runtime::error::ArgumentError("invalid hAlign: " + std::string(hAlign));
    }
    return hAlign;
}

// Nearest whole number, halves upwards.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace

// The order of the addChild calls is the drawing order. The six dice must stay next to each other
// in it, because render draws them all when it reaches the first. Only a plain pointer to the
// asset store is kept for addShot, so the store must still exist whenever a shot is added.
BattleCenterPanelDisplay::BattleCenterPanelDisplay(engine::assets::AssetStore& assets,
                                                   const locale::LocaleService& locale, orvik::random::Random& random)
    : FixedSizeSprite(WIDTH, kBuiltHeight, true),
      _juggler(std::make_shared<engine::animation::AnimationClock>()),
      _assets(&assets) {
    // A still sky of nebulas and galaxy, no stars.
    _backdrop = std::make_shared<components::ParallaxBackgroundDisplay>(
        0, 0, 0, 0, kBackdropSize, kBackdropSize, kBackdropSize, kBackdropSize,
        assets.selfAs<engine::assets::AssetStore>(), random);
    _backdrop->setX(kBackdropX);
    addChild(_backdrop);
    _overlay = std::make_shared<engine::ui::ThreeSliceImage>(assets.texture("ui/battle/center_background"), 70, 663,
                                                             engine::ui::ThreeSliceImage::Direction::Vertical);
    _overlay->setTouchable(false);
    addChild(_overlay);
    for (size_t i = 0; i < _dieResults.size(); ++i) {
        _dieResults[i] =
            std::make_shared<DieResultDisplay>(assets, std::to_string(i + 1), assets.texture("ui/battle/die_bg"), kColor);
        _dieResults[i]->setTouchable(false);
        addChild(_dieResults[i]);
    }
    _shotList = std::make_shared<ShotResultsSprite>(WIDTH, kBuiltHeight, assets);
    addChild(_shotList);
    const std::string label = locale.getString(BattleConsts::BATTLE_UI_BUNDLE, BattleConsts::MORE_SHOTS_LABEL);
    _upButton = makePagingButton(assets, label, false, MORE_SHOTS_UP_EVENT);
    _downButton = makePagingButton(assets, label, true, MORE_SHOTS_DOWN_EVENT);
    addChild(_upButton);
    addChild(_downButton);
}

// Tweens on the clock hold bare pointers to the panel, its list and its shots, and juggler() hands
// the clock out, so it may outlive the panel. Purging drops those callbacks before their targets
// go.
BattleCenterPanelDisplay::~BattleCenterPanelDisplay() { _juggler->purge(); }

// Stacks the skin from back to front and wraps it in a button whose trigger is dispatched again on
// the panel as `event`. The listener captures that pointer, not the text, so it must stay valid as
// long as the button, as the class's string constants do.
std::shared_ptr<components::PanelButton> BattleCenterPanelDisplay::makePagingButton(engine::assets::AssetStore& assets,
                                                                                    const std::string& label,
                                                                                    bool lower, const char* event) {
    auto skin = std::make_shared<components::FixedSizeSprite>(WIDTH, MORE_SHOTS_BUTTON_HEIGHT, false);
    auto shade = std::make_shared<Image>(assets.texture("ui/background_color"));
    shade->setWidth(WIDTH);
    shade->setHeight(MORE_SHOTS_BUTTON_HEIGHT);
    shade->setColor(0x000000);
    shade->setAlpha(0.3);
    skin->addChild(shade);
    for (double y : {0.0, MORE_SHOTS_BUTTON_HEIGHT}) {
        auto line = std::make_shared<engine::ui::ThreeSliceImage>(assets.texture("ui/thin_edge"), 6, 2);
        line->setPivotX(4);
        line->setPivotY(5.5);
        line->setWidth(WIDTH + 8);
        line->setY(y);
        line->setBlendMode(BlendMode::Add);
        skin->addChild(line);
    }
    for (bool atRight : {false, true}) {
        auto arrow = std::make_shared<Image>(assets.texture("ui/arrow_glow"));
        arrow->setBlendMode(BlendMode::Add);
        const double aw = arrow->width();
        const double ah = arrow->height();
        arrow->setX(atRight ? 186 - aw : 14);
        if (lower) {
            // Flipped, the image extends upwards from its position, so y is its lower edge. For an
            // arrow 20 high that is (32 + 20) / 2 = 26, covering 6 to 26, the same span as the
            // unflipped arrow that starts at 6.
            arrow->setScaleY(-1);
            arrow->setY(std::trunc((MORE_SHOTS_BUTTON_HEIGHT + ah) / 2));
        } else {
            arrow->setY(std::trunc((MORE_SHOTS_BUTTON_HEIGHT - ah) / 2));
        }
        skin->addChild(arrow);
    }
    auto text = std::make_shared<engine::text::TextField>(WIDTH, MORE_SHOTS_BUTTON_HEIGHT, label,
                                                          assets.font(DieResultDisplay::FONT), 0, kColor);
    text->setHAlign(engine::text::HAlign::Center);
    text->setBlendMode(BlendMode::Add);
    text->setPosition(-2, 0);  // our fonts centre their glyphs in the line
    skin->addChild(text);
    skin->flatten();
    auto button = std::make_shared<components::PanelButton>(skin);
    button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, event](engine::notice::Notice& notice) {
        // Reacts to a trigger of the button itself, not to one that bubbled up from something
        // inside it.
        if (notice.target() == notice.currentTarget()) {
            dispatchSimple(event);
        }
    });
    return button;
}

// Alignment mirrors the columns: a 2 stands at index 1 (x = 52) for "left" and at index 4 (x =
// 147) for "right". The range is checked first because a value of 0 or 7 would give an index
// outside the array.
double BattleCenterPanelDisplay::columnOf(int32_t dieValue, std::string_view hAlign) {
    if (dieValue < 1 || dieValue > 6) {
        throw runtime::error::ArgumentError("die value out of range: " + std::to_string(dieValue));
    }
    const size_t index = checkedAlign(hAlign) == "left" ? static_cast<size_t>(dieValue - 1)
                                                        : static_cast<size_t>(6 - dieValue);
    return DIVISION_X_OFFSETS[index];
}

// A shot is held twice: in _shotResults for lookup and animation, and as a child of the list for
// drawing. A bad die value or missing texture throws before either is touched.
std::shared_ptr<ShotResultDisplay> BattleCenterPanelDisplay::addShot(const std::string& shotID, int32_t attackValue,
                                                                     int32_t computersBonus) {
    auto shot = std::make_shared<ShotResultDisplay>(shotID, attackValue, computersBonus, *_assets);
    _shotResults.push_back(shot);
    _shotList->addChild(shot);
    _shotList->invalidateLayout();
    _layoutValid = false;
    return shot;
}

void BattleCenterPanelDisplay::clear() {
    for (const auto& shot : _shotResults) {
        // The entry tween moves the shot through a bare pointer, so it has to leave the clock
        // before the shot is disposed. It is found by the shot, which was given as its target.
        _juggler->removeTweens(shot.get());
        shot->removeFromParent();
        shot->dispose();
    }
    _shotResults.clear();
    _shotList->invalidateLayout();
}

std::shared_ptr<ShotResultDisplay> BattleCenterPanelDisplay::getShotByName(std::string_view name) const {
    for (const auto& shot : _shotResults) {
        if (shot->name() == name) {
            return shot;
        }
    }
    return nullptr;
}

std::shared_ptr<ShotResultDisplay> BattleCenterPanelDisplay::getShotAt(double x, double y) const {
    const double lx = x - _shotList->x();
    const double ly = y - _shotList->y();
    // The window includes its top and left edges but not the bottom and right ones: with the list
    // at y 66 and 670 high, y 736 already belongs to the lower button.
    if (lx < 0 || ly < 0 || lx >= _shotList->w() || ly >= _shotList->h()) {
        return nullptr;
    }
    // Shots keep their content position while the page scrolls. With a list 670 high, a point 34
    // below its top lies at 34 + 670 = 704 on page 1, and at 34 + 335 = 369 in mid-scroll at page
    // 0.5.
    const runtime::geom::Point content(lx, ly + _shotList->verticalPage() * _shotList->h());
    for (const auto& shot : _shotResults) {
        if (shot->getBounds(_shotList.get()).contains(content.x, content.y)) {
            return shot;
        }
    }
    return nullptr;
}

double BattleCenterPanelDisplay::columnX(const ShotResultDisplay& shot) const {
    const double half = std::trunc(shot.getBounds(&shot).width / 2);
    const double column = columnOf(shot.attackValue(), _hAlign);
    return _hAlign == "left" ? column + half : column - half;
}

void BattleCenterPanelDisplay::placeOnColumn(ShotResultDisplay& shot) const { shot.setX(columnX(shot)); }

// All shots start together and fly for the same time. When the last one's tween completes, every
// shot starts to fade its values in, and the end of the last shot's fade is reported as the end of
// the entry.
void BattleCenterPanelDisplay::animateShotsEntry() {
    // back() below needs at least one shot. This notice goes out before the call returns, so
    // listeners must be attached beforehand.
    if (_shotResults.empty()) {
        dispatchSimple(SHOT_ENTRY_FINISHED_EVENT);
        return;
    }
    const std::shared_ptr<ShotResultDisplay> last = _shotResults.back();
    for (const auto& shot : _shotResults) {
        auto tween = std::make_shared<Tween>(shot.get(), SHOT_ENTRY_ANIM_DURATION, Tween::Easing::EaseOut);
        ShotResultDisplay* target = shot.get();
        tween->animate([target] { return target->x(); }, [target](double v) { target->setX(v); }, columnX(*shot));
        if (shot == last) {
            tween->onComplete([this, target] {
                for (const auto& each : _shotResults) {
                    if (each.get() == target) {
                        each->addNoticeListener(ShotResultDisplay::SHOW_ATTACKS_FINISHED_EVENT,
                                                [this](engine::notice::Notice&) {
                                                    dispatchSimple(SHOT_ENTRY_FINISHED_EVENT);
                                                });
                    }
                    each->showAttackStats(*_juggler);
                }
            });
        }
        _juggler->add(tween);
    }
}

void BattleCenterPanelDisplay::scrollShotsUp() {
    const double page = _shotList->verticalPage();
    // Any page from 0 up to but not including 1 counts as the first, so the finish notice goes out
    // at once, without a tween.
    if (std::trunc(page) == 0) {
        dispatchSimple(SCROLL_SHOTS_UP_FINISHED_EVENT);
        return;
    }
    auto tween = std::make_shared<Tween>(_shotList.get(), SHOT_SCROLL_ANIM_DURATION, Tween::Easing::EaseInOut);
    ShotResultsSprite* list = _shotList.get();
    // The goal is rounded to a whole page, so a call in mid-scroll still ends on one: from 1.5 it
    // is floor(0.5 + 0.5) = 1.
    tween->animate([list] { return list->verticalPage(); }, [list](double v) { list->setVerticalPage(v); },
                   roundHalfUp(page - 1));
    tween->onComplete([this] { dispatchSimple(SCROLL_SHOTS_UP_FINISHED_EVENT); });
    _juggler->add(tween);
}

void BattleCenterPanelDisplay::scrollShotsDown() {
    const double page = _shotList->verticalPage();
    // With 3 pages, page 2 gives 3 and finishes at once, while page 1 gives 2 and scrolls on.
    // Truncation makes 2.4 count as the last page too.
    if (std::trunc(page + 1) == _shotList->verticalPageCount()) {
        dispatchSimple(SCROLL_SHOTS_DOWN_FINISHED_EVENT);
        return;
    }
    auto tween = std::make_shared<Tween>(_shotList.get(), SHOT_SCROLL_ANIM_DURATION, Tween::Easing::EaseInOut);
    ShotResultsSprite* list = _shotList.get();
    tween->animate([list] { return list->verticalPage(); }, [list](double v) { list->setVerticalPage(v); },
                   roundHalfUp(page + 1));
    tween->onComplete([this] { dispatchSimple(SCROLL_SHOTS_DOWN_FINISHED_EVENT); });
    _juggler->add(tween);
}

void BattleCenterPanelDisplay::setHAlign(std::string_view value) {
    // Checked before anything changes, so a bad value leaves the panel as it was.
    checkedAlign(value);
    if (value == _hAlign) {
        return;
    }
    _hAlign = std::string(value);
    _shotList->setHAlign(value);
    _layoutValid = false;
}

void BattleCenterPanelDisplay::setH(double h) {
    FixedSizeSprite::setH(h);
    _layoutValid = false;
}

// Enabled means visible here: a disabled button disappears, yet validateLayout still reserves its
// height.
bool BattleCenterPanelDisplay::moreShotsUpEnabled() const noexcept { return _upButton->visible(); }
void BattleCenterPanelDisplay::setMoreShotsUpEnabled(bool value) { _upButton->setVisible(value); }
bool BattleCenterPanelDisplay::moreShotsDownEnabled() const noexcept { return _downButton->visible(); }
void BattleCenterPanelDisplay::setMoreShotsDownEnabled(bool value) { _downButton->setVisible(value); }
double BattleCenterPanelDisplay::verticalPage() const noexcept { return _shotList->verticalPage(); }
int32_t BattleCenterPanelDisplay::verticalPageCount() const noexcept { return _shotList->verticalPageCount(); }

void BattleCenterPanelDisplay::validateLayout() {
    if (!_layoutValid) {
        _layoutValid = true;
        const double height = h();
        for (size_t i = 0; i < _dieResults.size(); ++i) {
            // Position i runs from left to right. Under "right" position 0 gets label 5, the die
            // reading 6, which matches columnOf(6, "right") = 20.
            const size_t label = _hAlign == "left" ? i : 5 - i;
            DieResultDisplay& die = *_dieResults[label];
            die.setPosition(std::trunc(DIVISION_X_OFFSETS[i] - die.getBounds(&die).width / 2), DIVISION_Y_OFFSET);
        }
        _upButton->setY(SHOT_Y_START);
        _downButton->setY(height - MORE_SHOTS_BUTTON_HEIGHT);
        _shotList->setY(SHOT_Y_START + MORE_SHOTS_BUTTON_HEIGHT);
        // 98 is the header's 34 plus two buttons of 32. A panel 768 high leaves the list 670, from
        // y 66 to 736, where the lower button starts.
        if (_shotList->h() != height - 98) {
            _shotList->setH(height - 98);
        }
        for (const auto& shot : _shotResults) {
            // Shots still waiting or in flight are left alone, since placing them here would jump
            // ahead of their entry tween. Finished ones follow a change of alignment at once.
            if (shot->animationFinished()) {
                placeOnColumn(*shot);
            }
        }
        _overlay->setHeight(height);
    }
    // Runs on every call, because clear invalidates the list but leaves the panel's own flag as it
    // is.
    _shotList->validateLayout();
}

void BattleCenterPanelDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    validateLayout();
    runtime::geom::Rectangle clip;
    fixedSizeBounds(*this, w(), h(), nullptr, clip);
    state.pushClipRect(clip);
    const double alpha = parentAlpha * this->alpha();
    const BlendMode before = state.blendMode();
    // Draws one object with its own blend mode and matrix, then puts both back so that the next
    // object starts from the same state. `outer` is the matrix of a parent that is not rendered
    // itself, and goes on before the object's own.
    auto draw = [&state, before](engine::displaylist::DisplayObject& object, double objectAlpha,
                                 const runtime::geom::Matrix* outer) {
        if (!object.hasVisibleArea()) {
            return;
        }
        state.setBlendMode(object.blendMode());
        state.pushMatrix();
        if (outer) {
            state.prependMatrix(*outer);
        }
        state.prependMatrix(object.transformationMatrix());
        object.render(state, objectAlpha);
        state.popMatrix();
        state.setBlendMode(before);
    };
    for (const auto& child : children()) {
        // All six dice are drawn at the first one's place in the child list; the search further
        // down skips the others when the loop meets them.
        if (child == _dieResults.front()) {
            // The header's backgrounds, then its digits: two draws, not twelve.
            for (int pass = 0; pass < 2; ++pass) {
                for (const auto& die : _dieResults) {
                    if (!die->hasVisibleArea()) {
                        continue;
                    }
                    // The die's own render is bypassed, so its visibility, matrix and alpha have
                    // to be applied by hand to each of its two pieces.
                    const runtime::geom::Matrix m = die->transformationMatrix();
                    engine::displaylist::DisplayObject& piece =
                        pass == 0 ? static_cast<engine::displaylist::DisplayObject&>(*die->backgroundImage())
                                  : static_cast<engine::displaylist::DisplayObject&>(*die->textField());
                    draw(piece, alpha * die->alpha(), &m);
                }
            }
            continue;
        }
        if (std::find(_dieResults.begin(), _dieResults.end(), child) != _dieResults.end()) {
            continue;
        }
        draw(*child, alpha, nullptr);
    }
    state.popClipRect();
}

void BattleCenterPanelDisplay::dispatchSimple(const char* type) {
    engine::notice::Notice notice(type);
    dispatchNotice(notice);
}

}  // namespace tavimore::display::game::battle::center

/*
 * Shows one shot: a box with the shot's image in it and, beside it, an attack icon, a die value
 * and sometimes a bonus value. The values start transparent; showAttackStats fades them in, and
 * its completion sets _animationFinished, which the panel's layout checks before it places the
 * shot. A new alignment or showAttackStats marks the layout stale, and render brings it up to
 * date. The box alone defines the bounds, so the values beside it do not count in placement or hit
 * tests.
 */
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"

#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "engine/render/RenderState.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/battle/center/DieResultDisplay.h"
#include "tavimore/display/game/ui/UIConst.h"

namespace tavimore::display::game::battle::center {

ORVIK_DEFINE_CLASS(ShotResultDisplay, "com.veltrane.display.game.battle.center::ShotResultDisplay",
                   engine::displaylist::Sprite)

using engine::animation::Tween;
using engine::displaylist::Image;

namespace {

// Turns a null texture into an argument error that names it, so an unknown shot ID fails while the
// shot is built and not when it is drawn.
engine::texture::TexturePtr required(engine::assets::AssetStore& assets, const std::string& name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + name);
    }
    return texture;
}

int32_t checkedDie(int32_t value) {
    if (value < 1 || value > 6) {
        throw runtime::error::ArgumentError("die value out of range: " + std::to_string(value));
    }
    return value;
}

double trunc(double value) { return std::trunc(value); }

}  // namespace

ShotResultDisplay::ShotResultDisplay(std::string shotID, int32_t attackValue, int32_t computersBonus,
                                     engine::assets::AssetStore& assets)
    : _shotID(std::move(shotID)), _attackValue(checkedDie(attackValue)), _computersBonus(computersBonus) {
    _box = std::make_shared<Image>(required(assets, "ui/battle/attack_bg"));
    _shot = std::make_shared<Image>(required(assets, "ui/battle/shots/" + _shotID));
    _shot->setBlendMode(engine::render::BlendMode::Add);
    // With the pivot in the middle, the negative x scale that validateLayout sets for "right"
    // mirrors the image in place instead of swinging it out of the box.
    _shot->setPivotX(_shot->texture()->width() / 2);
    _shot->setPivotY(_shot->texture()->height() / 2);
    _shot->setPosition(_box->width() / 2, _box->height() / 2);
    _attack = std::make_shared<Image>(required(assets, "ui/battle/attacks/" + _shotID));
    _attack->setAlpha(0);
    _die = std::make_shared<DieResultDisplay>(assets, std::to_string(_attackValue), required(assets, "ui/battle/die_bg"),
                                              ui::UIConst::STANDARD_UI_COLOR);
    _die->setAlpha(0);
    addChild(_box);
    addChild(_shot);
    addChild(_attack);
    addChild(_die);
    // A bonus of zero or less creates no label: _bonus stays null, and the other methods have to
    // allow for that.
    if (_computersBonus > 0) {
        _bonus = std::make_shared<DieResultDisplay>(assets, "+" + std::to_string(_computersBonus),
                                                    required(assets, "ui/battle/computer_bg"), 0x000000);
        _bonus->setAlpha(0);
        addChild(_bonus);
    }
    setTouchable(false);
    placePivot();
}

ShotResultDisplay::~ShotResultDisplay() = default;

void ShotResultDisplay::setHAlign(std::string_view value) {
    if (value != "left" && value != "right") {
        throw runtime::error::ArgumentError("invalid hAlign: " + std::string(value));
    }
    _hAlign = std::string(value);
    _layoutValid = false;
    placePivot();
}

// Puts the origin on the edge that the alignment names, so x means the box's right edge for
// "right" and its left edge for "left".
void ShotResultDisplay::placePivot() {
    setPivotX(_hAlign == "right" ? _box->width() : 0);
    setPivotY(0);
}

// Starts two or three fades of equal length on the given clock. Only the icon's fade carries the
// completion callback, which stands for them all.
void ShotResultDisplay::showAttackStats(engine::animation::AnimationClock& juggler) {
    _layoutValid = false;
    auto fade = [&juggler](const std::shared_ptr<engine::displaylist::DisplayObject>& object) {
        auto tween = std::make_shared<Tween>(object.get(), SHOW_ATTACKS_DURATION, Tween::Easing::EaseOut);
        engine::displaylist::DisplayObject* target = object.get();
        target->setAlpha(0);
        tween->animate([target] { return target->alpha(); }, [target](double v) { target->setAlpha(v); }, 1);
        juggler.add(tween);
        return tween;
    };
    auto iconFade = fade(_attack);
    fade(_die);
    if (_bonus) {
        fade(_bonus);
    }
    iconFade->onComplete([this] {
        // Set before the notice goes out, so a listener that asks already finds the shot finished.
        _animationFinished = true;
        engine::notice::Notice notice(SHOW_ATTACKS_FINISHED_EVENT);
        dispatchNotice(notice);
    });
}

void ShotResultDisplay::validateLayout() {
    if (_layoutValid) {
        return;
    }
    _layoutValid = true;
    const bool right = _hAlign == "right";
    _shot->setScaleX(right ? -SHOT_SCALE : SHOT_SCALE);
    _shot->setScaleY(SHOT_SCALE);
    // Low dice sit near the entry edge, so their values go ahead of the
    // shot; higher ones go behind it, over the trail.
    const bool valuesRight = right ? _attackValue <= 2 : _attackValue >= 3;
    const double w = _box->width();
    const double mid = trunc(_box->height() / 2);
    const double iconW = _attack->width();
    const double iconH = _attack->height();
    const double dieW = _die->backgroundImage()->width();
    // The icon ends 1 above the box's middle and the values start 1 below it. With a box 40 high
    // and an icon 16 high, the icon covers 3 to 19 and the values start at 21.
    _attack->setY(mid - 1 - iconH);
    _die->setY(mid + 1);
    if (_bonus) {
        _bonus->setY(mid + 1);
    }
    const double bonusW = _bonus ? _bonus->backgroundImage()->width() : 0;
    if (valuesRight) {
        // The values overlap the box by 12. With a bonus, a die 20 wide has the bonus start 16
        // further on, over the die's last 4, and the icon moves out by 0.4 of its width.
        _attack->setX(_bonus ? w - 12 + trunc(0.4 * iconW) : w - 12);
        _die->setX(w - 12);
        if (_bonus) {
            _bonus->setX(w - 12 + trunc(0.8 * dieW));
        }
        return;
    }
    if (!_bonus) {
        _attack->setX(12 - iconW);
        _die->setX(12 - dieW);
        return;
    }
    _attack->setX(12 - trunc(0.4 * iconW) - iconW);
    // Alignment decides which label sits next to the box. With both 20 wide, "right" puts the die
    // at -24 and the bonus at -8, and "left" the other way round.
    if (right) {
        _die->setX(12 - trunc(0.8 * dieW) - dieW);
        _bonus->setX(12 - bonusW);
    } else {
        _die->setX(12 - dieW);
        _bonus->setX(12 - trunc(0.8 * dieW) - bonusW);
    }
}

runtime::geom::Rectangle ShotResultDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _box->width(), _box->height(), targetSpace, result);
}

// Draws a single layer of the shot. It changes the matrix and blend mode without restoring them
// and does not run the layout, so the caller has to see to both.
void ShotResultDisplay::renderPiece(engine::render::RenderState& state, int32_t piece, double alpha) {
    engine::displaylist::DisplayObject* label = nullptr;
    engine::displaylist::DisplayObject* object = nullptr;
    switch (piece) {
        case 0: object = _box.get(); break;
        case 1: object = _shot.get(); break;
        case 2: object = _attack.get(); break;
        case 3: case 4: label = _die.get(); break;
        default: label = _bonus.get(); break;
    }
    if (label) {
        if (!label->hasVisibleArea()) {
            return;
        }
        auto* die = static_cast<DieResultDisplay*>(label);
        // Odd pieces are backgrounds and even ones texts: 3 and 4 belong to the die, 5 and 6 to
        // the bonus.
        object = piece % 2 ? static_cast<engine::displaylist::DisplayObject*>(die->backgroundImage().get())
                           : static_cast<engine::displaylist::DisplayObject*>(die->textField().get());
        // The label itself is not rendered, so its alpha and matrix are applied here, ahead of the
        // piece's own matrix.
        alpha *= label->alpha();
        state.prependMatrix(label->transformationMatrix());
    }
    // Pieces 5 and 6 of a shot without a bonus end here, with both pointers still null.
    if (!object || !object->hasVisibleArea()) {
        return;
    }
    state.setBlendMode(object->blendMode());
    state.prependMatrix(object->transformationMatrix());
    object->render(state, alpha);
}

void ShotResultDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    validateLayout();
    Sprite::render(state, parentAlpha);
}

}  // namespace tavimore::display::game::battle::center

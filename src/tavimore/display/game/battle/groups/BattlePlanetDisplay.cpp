/*
 * Shows a planet or orbital with its hit readout, and plays incoming salvos and a nuclear glare
 * over it. One of the two setup calls must come before receiveSalvo(), because they supply the
 * points that shots aim at. Changes of art or size only clear _layoutValid; validateLayout() later
 * recomputes _artScale and the positions, on drawing or when a salvo or damage point needs them.
 * The effects run as tweens on the group's clock and end in a notice.
 */
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/displaylist/Image.h"
#include "engine/texture/SubTexture.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/ExplosionDisplay.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::battle::groups {

ORVIK_DEFINE_CLASS(BattlePlanetDisplay, "com.veltrane.display.game.battle.groups::BattlePlanetDisplay",
                   BattleGroupDisplay)

using engine::animation::Tween;
using engine::displaylist::Image;
using engine::render::BlendMode;

BattlePlanetDisplay::BattlePlanetDisplay(double w, double h, std::string_view hAlign, BattleAssets& assets,
                                         const locale::LocaleService& locale,
                                         std::shared_ptr<orvik::random::Random> random)
    : BattleGroupDisplay(w, h, hAlign, assets, locale), _random(std::move(random)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_random) {
        throw runtime::error::ArgumentError("random must not be null");
    }
    _hitDisplay = std::make_shared<hits::BattleSelectedShipHitDisplay>(hAlign, assets.store(), locale);
    // The readout stays invisible until setup() has given it colonies to show.
    _hitDisplay->setAlpha(0);
    _hitDisplay->setHitCount(0, 0, 0);
    addChild(_hitDisplay);
    // A one-by-one region of the texture, which validateLayout() stretches over the whole group.
    auto white = std::make_shared<engine::texture::SubTexture>(assets.requireTexture("ui/background_color"),
                                                               runtime::geom::Rectangle(1, 1, 1, 1));
    _nukeImage = std::make_shared<Image>(white);
    _nukeImage->setColor(0xFFFFFF);
    _nukeImage->setTouchable(false);
    _nukeImage->setAlpha(0);
    _nukeImage->setBlendMode(BlendMode::Add);
    addChild(_nukeImage);
}

// A null resource type selects the "universal" art.
void BattlePlanetDisplay::setupPlanet(const model::ResourceType* resourceType, int32_t colonies, int32_t maxColonies) {
    setup("ui/battle/planets/" + (resourceType ? resourceType->name : std::string("universal")),
          PLANET_DAMAGE_POINT_OFFSETS.data(), PLANET_DAMAGE_POINT_OFFSETS.size(), colonies, maxColonies);
}

void BattlePlanetDisplay::setupOrbital(int32_t colonies, int32_t maxColonies) {
    setup("ui/battle/planets/orbital", ORBITAL_DAMAGE_POINT_OFFSETS.data(), ORBITAL_DAMAGE_POINT_OFFSETS.size(),
          colonies, maxColonies);
}

void BattlePlanetDisplay::setup(const std::string& art, const std::array<double, 2>* points, size_t count,
                                int32_t colonies, int32_t maxColonies) {
    _damagePoints.assign(points, points + count);
    // Setup may be repeated: the former art is taken out first, or it would stay as a child
    // beneath the new one.
    if (_planetImage) {
        removeChild(_planetImage.get());
        _planetImage->dispose();
    }
    _planetImage = std::make_shared<Image>(_assets->requireTexture(art));
    _planetImage->setTouchable(false);
    // Index 0 keeps the art behind the readout, the glare and any shots in flight.
    addChildAt(_planetImage, 0);
    setColonies(colonies, maxColonies);
    _hitDisplay->setAlpha(1);
    // The new art may differ in height, which makes the old _artScale stale.
    _layoutValid = false;
}

void BattlePlanetDisplay::setColonies(int32_t colonies, int32_t maxColonies) { _hitDisplay->setHull(colonies, maxColonies); }

void BattlePlanetDisplay::setHits(int32_t count) { _hitDisplay->setHitCount(count, 0, 0); }

// setW() and setH() also arrive here, so every resize through them renews the layout and the
// pivot.
void BattlePlanetDisplay::setSize(double w, double h) {
    _layoutValid = false;
    BattleGroupDisplay::setSize(w, h);
}

void BattlePlanetDisplay::validateLayout() {
    if (_layoutValid) {
        return;
    }
    _layoutValid = true;
    placePivot();
    const double width = w();
    const double height = h();
    const bool right = rightAligned();
    if (_planetImage) {
        const double artWidth = _planetImage->texture()->width();
        const double artHeight = _planetImage->texture()->height();
        // Art is shrunk to nine tenths of the group's height but never enlarged: in a group 300
        // high, art 450 high gets 0.6, while art 200 high would get 1.35 and is held at 1.
        _artScale = std::min(1.0, 0.9 * height / artHeight);
        _planetImage->setScale(_artScale);
        // With the pivot on the art's lower edge, placing it at y = height stands it on the bottom
        // of the group.
        _planetImage->setPivotY(artHeight);
        // Mirrored in a right-aligned group: its bottom-right corner at (w, h).
        _planetImage->setScaleX(right ? -_artScale : _artScale);
        _planetImage->setPosition(right ? width : 0, height);
        // Centres the readout on the drawn art, cut to whole units: art 401 wide at scale 0.6
        // gives 120, or 380 in a right-aligned group 500 wide. Vertically it sits five ninths of
        // the drawn height above the bottom.
        const double readoutX = std::trunc(artWidth * _artScale / 2);
        _hitDisplay->setPosition(right ? width - readoutX : readoutX,
                                 std::trunc(height - 5.0 / 9.0 * artHeight * _artScale));
    }
    _nukeImage->setScaleX(width / _nukeImage->texture()->width());
    _nukeImage->setScaleY(height / _nukeImage->texture()->height());
    _nukeImage->setPosition(0, 0);
}

// Damage points are in unscaled art units, measured inward from the outer bottom corner and
// upward. At scale 0.5 in a group of 500 by 300, the point (100, 80) becomes (50, 260) on the left
// and (450, 260) on the right. An index outside the list throws from at().
runtime::geom::Point BattlePlanetDisplay::damagePointAt(size_t index) {
    validateLayout();
    const std::array<double, 2>& p = _damagePoints.at(index);
    const double x = p[0] * _artScale;
    return runtime::geom::Point(rightAligned() ? w() - x : x, h() - p[1] * _artScale);
}

void BattlePlanetDisplay::receiveSalvo(int32_t count, double distance, engine::audio::SoundPtr hitSound,
                                       engine::audio::SoundManager* audioManager) {
    // An empty salvo returns without dispatching the finished notice, so a caller must not wait
    // for one.
    if (count <= 0) {
        return;
    }
    if (_damagePoints.empty()) {
        throw runtime::error::IllegalOperationError("the planet group is not set up");
    }
    // The loop reads _artScale before its first damagePointAt() call, so the layout must be
    // current here.
    validateLayout();
    const double direction = rightAligned() ? -1 : 1;
    double start = 0;
    for (int32_t i = 0; i < count; ++i) {
        auto shot = std::make_shared<Image>(_assets->requireTexture(std::string("ui/battle/shots/") + SHOT_WEAPON));
        shot->setPivotX(shot->width() / 2);
        shot->setPivotY(shot->height() / 2);
        // Hidden until its tween starts; otherwise the shot would be visible at its initial
        // position during the delay.
        shot->setVisible(false);
        shot->setTouchable(false);
        shot->setBlendMode(BlendMode::Add);
        shot->setScaleX(_artScale * direction);
        shot->setScaleY(_artScale);
        addChild(shot);
        // The remainder keeps the index within the list, so several shots may pick the same point.
        const runtime::geom::Point target = damagePointAt(_random->nextUnsignedInteger() % _damagePoints.size());
        auto burst = std::make_shared<ships::ExplosionDisplay>(ships::ExplosionDisplay::burstId(SHOT_WEAPON), *_assets);
        burst->setTouchable(false);
        burst->setScaleX(_artScale * direction);
        burst->setScaleY(_artScale);
        burst->setPosition(target.x, target.y);
        const bool last = i + 1 == count;
        // A shared pointer captured in the burst's own callback would make the burst keep itself
        // alive.
        ships::ExplosionDisplay* raw = burst.get();
        burst->setOnComplete([this, raw, last] {
            _juggler->remove(raw);
            raw->removeFromParent();
            raw->dispose();
            // Only the burst of the shot created last reports the end of the salvo, once its own
            // animation is over.
            if (last) {
                dispatchSimple(RECEIVE_SALVO_FINISHED_EVENT);
            }
        });
        // Delays add up from shot to shot: gaps of 0.1 and 0.2 would start the first shot at 0.1
        // and the second at 0.3. The flight time is the same for all.
        start += _random->nextNumberInRange(SALVO_DELAY_MIN, SALVO_DELAY_MAX);
        auto tween = std::make_shared<Tween>(shot.get(), distance / SHOT_SPEED);
        tween->setDelay(start);
        // Shots enter from the group's inner side. With a distance of 400, a target at x = 50 on
        // the left is approached from 450, and one at 450 on the right from 50.
        const double fromX = target.x + direction * distance;
        // The plain pointer stays valid during the flight because the completion callback below
        // holds the shared one.
        Image* image = shot.get();
        tween->onStart([image, fromX, target] {
            image->setPosition(fromX, target.y);
            image->setVisible(true);
        });
        // The value runs from 0 to 1 as the share of the path covered; going from 450 to 50, a
        // share of 0.5 puts the shot at 250.
        tween->animate([] { return 0.0; }, [image, fromX, target](double r) {
            image->setPosition(fromX + (target.x - fromX) * r, target.y);
        }, 1);
        tween->onComplete([this, shot, burst, hitSound, audioManager] {
            shot->removeFromParent();
            shot->dispose();
            // The burst joins the display and the clock only on impact, so its animation does not
            // run during the flight.
            addChild(burst);
            _juggler->add(burst);
            if (hitSound && audioManager) {
                audioManager->playEffect(hitSound);
            }
        });
        _juggler->add(tween);
    }
}

// Plays the glare as two chained tweens, a rise and then a fall back to transparent, after which
// the finished notice goes out. The two unnamed counts have no effect here.
void BattlePlanetDisplay::receiveNuke(double delay, int32_t, int32_t, engine::audio::SoundPtr nukeSound,
                                      engine::audio::SoundManager* audioManager) {
    Image* glare = _nukeImage.get();
    auto rise = std::make_shared<Tween>(glare, NUKE_START_DURATION, Tween::Easing::EaseIn);
    rise->setDelay(delay);
    rise->animate([glare] { return glare->alpha(); }, [glare](double a) { glare->setAlpha(a); }, NUKE_GLARE_ALPHA);
    // Tied to the start of the rise, so the sound waits for the delay too; either pointer may be
    // null for silence.
    rise->onStart([nukeSound, audioManager] {
        if (nukeSound && audioManager) {
            audioManager->playEffect(nukeSound);
        }
    });
    rise->onComplete([this, glare] {
        // Created only when the rise has ended, so both tweens never drive the alpha at once.
        auto fall = std::make_shared<Tween>(glare, NUKE_FINISH_DURATION, Tween::Easing::EaseIn);
        fall->animate([glare] { return glare->alpha(); }, [glare](double a) { glare->setAlpha(a); }, 0);
        fall->onComplete([this] { dispatchSimple(NUKE_FINISHED_EVENT); });
        _juggler->add(fall);
    });
    _juggler->add(rise);
}

void BattlePlanetDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Brings the pivot and positions up to date before the base class draws with them.
    validateLayout();
    BattleGroupDisplay::render(state, parentAlpha);
}

}  // namespace tavimore::display::game::battle::groups

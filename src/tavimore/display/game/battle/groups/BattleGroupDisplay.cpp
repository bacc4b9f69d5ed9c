/*
 * Gives a battle group its pivot at the outer edge, a clock of its own and the timed shrink of its
 * visibility. The constructor creates the clock, minimize() puts a tween on it, and the tween
 * reports its start and end through dispatchSimple(). The tween moves only while something
 * advances that clock.
 */
#include "tavimore/display/game/battle/groups/BattleGroupDisplay.h"

#include "engine/animation/Tween.h"
#include "engine/notice/Notice.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::battle::groups {

ORVIK_DEFINE_CLASS(BattleGroupDisplay, "com.veltrane.display.game.battle.groups::BattleGroupDisplay",
                   components::FixedSizeSprite)

namespace {

std::string_view checkedAlign(std::string_view hAlign) {
    if (hAlign != "left" && hAlign != "right") {
        throw runtime::error::ArgumentError("invalid hAlign: " + std::string(hAlign));
    }
    return hAlign;
}

}  // namespace

BattleGroupDisplay::BattleGroupDisplay(double w, double h, std::string_view hAlign, BattleAssets& assets,
                                       const locale::LocaleService& locale)
    : FixedSizeSprite(w, h, true),
      _assets(&assets),
      _localeService(&locale),
      _hAlign(checkedAlign(hAlign)),
      _juggler(std::make_shared<engine::animation::AnimationClock>()) {
    // Needs _hAlign, which the initializer list has already checked and stored.
    placePivot();
}

// The clock is shared and may outlive the group, while its tweens capture a plain this; purging
// drops them first.
BattleGroupDisplay::~BattleGroupDisplay() { _juggler->purge(); }

void BattleGroupDisplay::placePivot() {
    setPivotX(rightAligned() ? w() : 0);
    setPivotY(0);
}

// The qualified calls matter: this class's setW() and setH() forward to setSize(), so unqualified
// ones would recurse without end. The pivot is not moved here.
void BattleGroupDisplay::setSize(double w, double h) {
    FixedSizeSprite::setW(w);
    FixedSizeSprite::setH(h);
}

void BattleGroupDisplay::minimize() {
    auto tween = std::make_shared<engine::animation::Tween>(this, MINIMIZE_DURATION,
                                                            engine::animation::Tween::Easing::EaseInOut);
    // Goes through the virtual accessors, so a subclass that overrides them takes part in the
    // shrink.
    tween->animate([this] { return visibility(); }, [this](double v) { setVisibility(v); }, 0);
    tween->onStart([this] { dispatchSimple(MINIMIZE_STARTED); });
    tween->onComplete([this] { dispatchSimple(MINIMIZE_FINISHED); });
    _juggler->add(tween);
}

void BattleGroupDisplay::dispatchSimple(const char* type) {
    engine::notice::Notice notice(type);
    dispatchNotice(notice);
}

}  // namespace tavimore::display::game::battle::groups

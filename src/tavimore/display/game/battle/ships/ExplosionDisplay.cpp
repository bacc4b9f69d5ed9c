#include "tavimore/display/game/battle/ships/ExplosionDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/battle/BattleAssets.h"

namespace tavimore::display::game::battle::ships {

ORVIK_DEFINE_CLASS(ExplosionDisplay, "com.veltrane.display.game.battle.ships::ExplosionDisplay",
                   engine::skeleton::SkeletonDisplay)

using engine::skeleton::AnimationState;

ExplosionDisplay::ExplosionDisplay(const std::string& explosionID, BattleAssets& assets, Callback onStart)
    : SkeletonDisplay(assets.skeleton(explosionID)), _id(explosionID), _onStart(std::move(onStart)) {
    setMeshesEnabled(false);
    state().addListener(AnimationState::Event::Start, [this](engine::skeleton::TrackEntry&) {
        if (_onStart) {
            _onStart();
        }
    });
    state().addListener(AnimationState::Event::End, [this](engine::skeleton::TrackEntry&) {
        _finished = true;
        if (_onComplete) {
            _onComplete();
        }
    });
    state().setAnimation(0, ANIMATION, false);
    // The first frame, so that a burst shown before it moves is not in its setup pose.
    SkeletonDisplay::advanceTime(0);
}

void ExplosionDisplay::advanceTime(double seconds) {
    // The completion function usually lets go of this display while its
    // animation state is still updating.
    auto keep = self();
    SkeletonDisplay::advanceTime(seconds);
}

}  // namespace tavimore::display::game::battle::ships

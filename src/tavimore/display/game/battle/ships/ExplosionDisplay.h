#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animated.h"
#include "engine/skeleton/SkeletonDisplay.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::game::battle {
class BattleAssets;
}

namespace tavimore::display::game::battle::ships {

// One play of an explosion skeleton (its animation "animation"): the burst of
// a shot ("<weapon id>-explosion") or a blast of a destruction ("explosion"),
// drawn without meshes. It moves only while its owner keeps it on a clock and
// never removes itself: the owner's completion function takes it off the
// clock and out of the display.
class ExplosionDisplay : public engine::skeleton::SkeletonDisplay, public engine::animation::Animated {
    ORVIK_CLASS(ExplosionDisplay)
public:
    using Callback = std::function<void()>;
    static constexpr const char* ANIMATION = "animation";
    static constexpr const char* DESTRUCTION_ID = "explosion";
    static std::string burstId(std::string_view weaponId) { return std::string(weaponId) + "-explosion"; }

    // The start function runs here, when the animation is set on its track.
    ExplosionDisplay(const std::string& explosionID, BattleAssets& assets, Callback onStart = {});

    const std::string& explosionID() const noexcept { return _id; }
    const Callback& onStart() const noexcept { return _onStart; }
    const Callback& onComplete() const noexcept { return _onComplete; }
    void setOnComplete(Callback callback) { _onComplete = std::move(callback); }
    // Whether its play has ended.
    bool finished() const noexcept { return _finished; }

    void advanceTime(double seconds) override;

private:
    std::string _id;
    Callback _onStart;
    Callback _onComplete;
    bool _finished = false;
};

using ExplosionDisplayPtr = std::shared_ptr<ExplosionDisplay>;

}  // namespace tavimore::display::game::battle::ships
